// SPDX-License-Identifier: GPL-3.0-or-later
// The line-of-position end point: the point where the LOP crosses the azimuth line
// through the AP, and how far it lies from the body's true circle of equal altitude.
#pragma once

#include "records/assumed_position.h"
#include "records/sight_record.h"

struct LopEndPoint {
  double lat = 0;    // degrees, south negative, within -90..90
  double lon = 0;    // degrees, west negative, within -180..180
  double error = 0;  // Ho less the exact altitude at the end point, degrees
};

// From ap_lat, ap_lon, dec_entered, gha and ho of the position, the true azimuth zn and
// hc_minus_ho (degrees, Hc less Ho), and the latitude and declination names.
LopEndPoint lop_end_point(const SightRecord& sight, const AssumedPosition& position, double zn,
                          double hc_minus_ho);
