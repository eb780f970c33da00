// SPDX-License-Identifier: GPL-3.0-or-later
// The direct spherical check of Hc, Z and Zn for the assumed position.
#pragma once

#include "reduction/angle_names.h"

struct DirectCheckResult {
  double hc = 0;      // computed altitude, degrees
  double z = 0;       // azimuth angle from the elevated pole, degrees 0..180
  double zn = 0;      // true azimuth, degrees 0..360
  bool east = false;  // the body east of the meridian (AP LHA above 180)
};

// ap_lat: whole degrees (magnitude used); dec: degrees to the minute (magnitude used);
// the two names same or contrary; ap_lha: degrees 0..360.
DirectCheckResult direct_check(double ap_lat, LatitudeName lat_name, double dec,
                               LatitudeName dec_name, double ap_lha);
