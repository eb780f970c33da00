// SPDX-License-Identifier: GPL-3.0-or-later
// The corrections reversed by iteration: Hs is moved by what Ho still misses of Hc, and
// since each correction changes slowly with the altitude (refraction least slowly, a few
// tenths of a minute per degree near the horizon) it settles in a few steps.
#include "planning/sextant_preset.h"

#include <cmath>

#include "navigation/sight_limits.h"

namespace {

constexpr int STEPS = 20;
constexpr double SETTLED_DEG = 1e-9;

std::optional<double> observed_deg(double hs_deg, const PresetDisc& disc, double height_m,
                                   const SightGeometry& geometry) {
  AltitudeInput input;
  input.hs_deg = hs_deg;
  input.height_of_eye_m = height_m;
  input.limb = disc.limb;
  input.semidiameter_min = disc.semidiameter_min;
  input.horizontal_parallax_min = disc.horizontal_parallax_min;
  input.moon = disc.moon;
  const AltitudeCorrection corrected = correct_altitude(input, geometry);
  if (!corrected.steps) return std::nullopt;
  return corrected.steps->ho_deg;
}

}  // namespace

std::optional<double> sextant_preset_deg(double hc_deg, const PresetDisc& disc, double height_m,
                                         const SightGeometry& geometry) {
  double hs = hc_deg;
  for (int i = 0; i < STEPS; ++i) {
    const std::optional<double> ho = observed_deg(hs, disc, height_m, geometry);
    if (!ho) return std::nullopt;
    const double miss = hc_deg - *ho;
    hs += miss;
    if (std::fabs(miss) < SETTLED_DEG) break;
  }
  // A sextant altitude is read from 0 to 90 degrees, as the sight log takes it.
  if (!(hs >= 0 && hs <= MAX_HS_DEG)) return std::nullopt;
  return hs;
}
