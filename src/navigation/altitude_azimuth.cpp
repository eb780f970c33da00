// SPDX-License-Identifier: GPL-3.0-or-later
// The direct formulas for a body's altitude and azimuth from a position.
#include "altitude_azimuth.h"

#include <algorithm>
#include <cmath>

#include "almanac/degree_trig.h"
#include "reduction/constants.h"

AltitudeAzimuth altitude_azimuth(Position at, double gha_deg, double dec_deg) {
  const double lha = gha_deg + at.lon_deg;
  const double sin_hc = sin_deg(at.lat_deg) * sin_deg(dec_deg) +
                        cos_deg(at.lat_deg) * cos_deg(dec_deg) * cos_deg(lha);
  AltitudeAzimuth aa;
  aa.hc_deg = std::asin(std::clamp(sin_hc, -1.0, 1.0)) * DEG_PER_RAD;
  // East of the meridian (sin LHA negative) the azimuth lies between 0 and 180.
  const double east = -cos_deg(dec_deg) * sin_deg(lha);
  const double north = cos_deg(at.lat_deg) * sin_deg(dec_deg) -
                       sin_deg(at.lat_deg) * cos_deg(dec_deg) * cos_deg(lha);
  double zn = std::atan2(east, north) * DEG_PER_RAD;
  if (zn < 0) zn += 360;
  aa.zn_deg = zn;
  return aa;
}
