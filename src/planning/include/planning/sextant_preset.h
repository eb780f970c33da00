// SPDX-License-Identifier: GPL-3.0-or-later
// The sextant's preset: the altitude Hs the navigator will read for a body whose computed
// altitude is Hc, the altitude corrections taken the other way (dip and refraction added
// back; the lower limb's semi-diameter and the parallax taken off again), for a height of
// eye, no index error, and the refraction's standard air. The one place the plan calls the
// altitude corrections.
#pragma once

#include <optional>

#include "almanac/altitude_corrections.h"

// The disc of the body the preset is for: the Sun and the Moon are brought down by their
// lower limb; a planet's parallax counts, a star's disc is none.
struct PresetDisc {
  Limb limb = Limb::centre;
  double semidiameter_min = 0;
  double horizontal_parallax_min = 0;
  bool moon = false;
};

// Hs such that the corrections give Ho = Hc, or none where they do not reach (an apparent
// altitude below -1 or above 90 degrees) or Hs would be below 0 or above 90 degrees. The
// geometry (the DR's latitude, the body's Zn) places the parallax on the Earth's figure.
std::optional<double> sextant_preset_deg(double hc_deg, const PresetDisc& disc, double height_m,
                                         const SightGeometry& geometry);
