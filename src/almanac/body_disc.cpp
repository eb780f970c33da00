// SPDX-License-Identifier: GPL-3.0-or-later
// The semi-diameters and horizontal parallaxes of the almanac, from the constants of the
// Astronomical Almanac and the IAU (1976) system.
#include "almanac/body_disc.h"

#include <erfam.h>

#include <cmath>

#include "almanac/degree_trig.h"

namespace {

constexpr double SUN_SEMIDIAMETER_AT_1AU_AS = 959.63;
constexpr double SOLAR_PARALLAX_AS = 8.794;
constexpr double MOON_RADIUS_IN_EARTH_RADII = 0.2725;
constexpr double KM_PER_AU = ERFA_DAU / 1000.0;
constexpr double ARCSEC_PER_MIN = 60.0;

}  // namespace

double sun_semidiameter_min(double distance_au) {
  return SUN_SEMIDIAMETER_AT_1AU_AS / distance_au / ARCSEC_PER_MIN;
}

double horizontal_parallax_min(double distance_au) {
  return SOLAR_PARALLAX_AS / distance_au / ARCSEC_PER_MIN;
}

double moon_horizontal_parallax_min(double distance_au) {
  const double distance_km = distance_au * KM_PER_AU;
  return std::asin(EARTH_EQUATORIAL_RADIUS_KM / distance_km) * ERFA_DR2D * 60.0;
}

double moon_semidiameter_min(double horizontal_parallax_min) {
  const double sin_hp = sin_deg(horizontal_parallax_min / 60.0);
  return std::asin(MOON_RADIUS_IN_EARTH_RADII * sin_hp) * ERFA_DR2D * 60.0;
}
