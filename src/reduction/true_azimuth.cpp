// SPDX-License-Identifier: GPL-3.0-or-later
// The four Zn rules: north latitude Zn = Z east of the meridian, 360 - Z west of it; south
// latitude 180 - Z east, 180 + Z west.
#include "reduction/true_azimuth.h"

TrueAzimuth true_azimuth(double z, LatitudeName lat_name, double lha) {
  TrueAzimuth t;
  t.east = lha > 180;
  if (lat_name == LatitudeName::north) {
    t.zn = t.east ? z : 360 - z;
    t.rule = t.east ? SignRule::zn_north_lha_above_180 : SignRule::zn_north_lha_below_180;
  } else {
    t.zn = t.east ? 180 - z : 180 + z;
    t.rule = t.east ? SignRule::zn_south_lha_above_180 : SignRule::zn_south_lha_below_180;
  }
  return t;
}
