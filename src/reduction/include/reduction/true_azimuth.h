// SPDX-License-Identifier: GPL-3.0-or-later
// Zn from the azimuth angle Z by the Zn rules: the latitude's name and the LHA decide which
// applies. The printout passes the LHA of the DR longitude; the direct check and the
// practice's form pass that of the AP, which the position block shows.
#pragma once

#include <string_view>

#include "reduction/sign_rules.h"

struct TrueAzimuth {
  double zn = 0;      // degrees, as the rule gives it from Z
  bool east = false;  // LHA above 180: the body east of the meridian (LHA 180 is west)
  SignRule rule = SignRule::zn_north_lha_above_180;  // the Zn rule that applied
};

// z: degrees; lat_name compared as an exact text (any name but "N" is south); lha: degrees.
TrueAzimuth true_azimuth(double z, std::string_view lat_name, double lha);
