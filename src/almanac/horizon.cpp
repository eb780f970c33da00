// SPDX-License-Identifier: GPL-3.0-or-later
// sin Hc = sin Lat sin Dec + cos Lat cos Dec cos LHA; Zn from the two components of the
// direction toward the body, north and east.
#include "almanac/horizon.h"

#include <erfam.h>

#include <algorithm>
#include <cmath>

HorizonPlace horizon_place(double gha_deg, double dec_deg, GeoPoint at) {
  const double lat = at.lat_deg * ERFA_DD2R;
  const double dec = dec_deg * ERFA_DD2R;
  const double lha = (gha_deg + at.lon_deg) * ERFA_DD2R;
  const double sin_h =
      std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha);
  const double north =
      std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(lha);
  const double east = -std::cos(dec) * std::sin(lha);
  double zn = std::atan2(east, north) * ERFA_DR2D;
  if (zn < 0) zn += 360.0;
  return {std::asin(std::clamp(sin_h, -1.0, 1.0)) * ERFA_DR2D, zn};
}
