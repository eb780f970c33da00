// SPDX-License-Identifier: GPL-3.0-or-later
// Longitudes into -180..180 by the exact remainder.
#include "records/longitude_range.h"

#include <cmath>

double longitude_in_range(double lon_deg) {
  if (!(lon_deg > 180 || lon_deg < -180)) return lon_deg;
  lon_deg = std::fmod(lon_deg, 360.0);
  if (lon_deg > 180) lon_deg -= 360;
  if (lon_deg < -180) lon_deg += 360;
  return lon_deg;
}
