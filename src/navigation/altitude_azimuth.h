// SPDX-License-Identifier: GPL-3.0-or-later
// A body's exact altitude and true azimuth from a position, by the direct formulas from its
// GHA and Dec: the computed fix's Hc and Zn, and the bearing the altitude corrections take.
#pragma once

#include "navigation/fix.h"

struct AltitudeAzimuth {
  double hc_deg = 0;
  double zn_deg = 0;  // 0 to 360
};

// sin Hc = sin Lat sin Dec + cos Lat cos Dec cos LHA; Zn from the tangent formula.
AltitudeAzimuth altitude_azimuth(Position at, double gha_deg, double dec_deg);
