// SPDX-License-Identifier: GPL-3.0-or-later
// The altitude corrections: dip, refraction and semi-diameter by the formulas of the
// printed almanac's correction tables, the parallax on the ellipsoid from the centre's
// direction as seen, and the refusals outside the range where those formulas hold.
#include "almanac/altitude_corrections.h"

#include <erfam.h>

#include <cmath>

#include "almanac/degree_trig.h"
#include "almanac/geocentric_altitude.h"

namespace {

constexpr double DIP_MIN_PER_ROOT_M = 1.76;
constexpr double REFRACTION_SCALE_DEG = 0.0167;
constexpr double ZERO_CELSIUS_K = 273.0;

bool within(double value, double low, double high) {
  return value >= low && value <= high;  // false for NaN
}

}  // namespace

double dip_min(double height_of_eye_m) {
  return DIP_MIN_PER_ROOT_M * std::sqrt(height_of_eye_m);
}

double refraction_min(double ha_deg, double temperature_c, double pressure_hpa) {
  const double argument_deg = ha_deg + 7.32 / (ha_deg + 4.32);
  const double r_deg = REFRACTION_SCALE_DEG / std::tan(argument_deg * ERFA_DD2R) * 0.28 *
                       pressure_hpa / (temperature_c + ZERO_CELSIUS_K);
  return r_deg > 0 ? r_deg * 60.0 : 0.0;
}

double augmented_moon_semidiameter_min(double sd_min, double hp_min, double ha_deg) {
  return sd_min * (1.0 + sin_deg(hp_min / 60.0) * sin_deg(ha_deg));
}

double parallax_in_altitude_min(double hp_min, double centre_altitude_deg) {
  return hp_min * cos_deg(centre_altitude_deg);
}

AltitudeCorrection correct_altitude(const AltitudeInput& input, const SightGeometry& geometry) {
  if (!within(input.height_of_eye_m, 0.0, MAX_HEIGHT_OF_EYE_M)) {
    return {std::nullopt, "the height of eye must be from 0 to 1000 m"};
  }
  if (!within(input.temperature_c, MIN_TEMPERATURE_C, MAX_TEMPERATURE_C) ||
      !within(input.pressure_hpa, MIN_PRESSURE_HPA, MAX_PRESSURE_HPA)) {
    return {std::nullopt,
            "the refraction needs a temperature from -80 to 60 C and a pressure from 500 to "
            "1100 hPa"};
  }
  if (!within(geometry.latitude_deg, -90.0, 90.0) || !std::isfinite(geometry.azimuth_deg)) {
    return {std::nullopt, "the parallax needs a latitude from -90 to 90 degrees and an azimuth"};
  }
  AltitudeSteps s;
  s.hs_deg = input.hs_deg;
  s.index_correction_min = input.index_correction_min;
  s.dip_min = dip_min(input.height_of_eye_m);
  s.ha_deg = input.hs_deg + (input.index_correction_min - s.dip_min) / 60.0;
  if (!within(s.ha_deg, MIN_APPARENT_ALTITUDE_DEG, MAX_APPARENT_ALTITUDE_DEG)) {
    return {std::nullopt, "the apparent altitude must be from -1 to 90 degrees"};
  }
  s.refraction_min = refraction_min(s.ha_deg, input.temperature_c, input.pressure_hpa);
  double sd = input.semidiameter_min;
  if (input.moon) sd = augmented_moon_semidiameter_min(sd, input.horizontal_parallax_min, s.ha_deg);
  if (input.limb == Limb::lower) s.semidiameter_min = sd;
  if (input.limb == Limb::upper) s.semidiameter_min = -sd;
  TopocentricSight centre;
  centre.altitude_deg = s.ha_deg + (s.semidiameter_min - s.refraction_min) / 60.0;
  centre.azimuth_deg = geometry.azimuth_deg;
  centre.latitude_deg = geometry.latitude_deg;
  centre.height_m = input.height_of_eye_m;
  centre.hp_min = input.horizontal_parallax_min;
  s.ho_deg = geocentric_altitude_deg(centre);
  s.parallax_and_figure_min = (s.ho_deg - centre.altitude_deg) * 60.0;
  return {s, ""};
}
