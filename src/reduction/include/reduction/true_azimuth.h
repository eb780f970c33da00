// SPDX-License-Identifier: GPL-3.0-or-later
// Zn from the azimuth angle Z by the Zn rules: the latitude's name and the LHA decide which
// applies. The printout passes the LHA of the DR longitude; the direct check and the
// practice's form pass that of the AP, which the position block shows.
#pragma once

#include "reduction/angle_names.h"
#include "reduction/sign_rules.h"

struct TrueAzimuth {
  double zn = 0;      // degrees, as the rule gives it from Z
  bool east = false;  // LHA above 180: the body east of the meridian (LHA 180 is west)
  SignRule rule = SignRule::zn_north_lha_above_180;  // the Zn rule that applied
};

// z: degrees; lat_name: the latitude's name, which picks the north or the south rules;
// lha: degrees.
TrueAzimuth true_azimuth(double z, LatitudeName lat_name, double lha);
