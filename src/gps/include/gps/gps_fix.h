// SPDX-License-Identifier: GPL-3.0-or-later
// A position fix from the ship's GPS receiver, as gpsd reports it: the instant, the
// position on WGS 84 and whether the receiver has a height too (3D) or not (2D).
#pragma once

#include <chrono>

// UTC to the millisecond, as gpsd gives it (a leap second's 60th second has no value here).
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// gpsd's "mode" of a report with a position; 0 and 1 (no fix) are not fixes.
enum class GpsFixMode { two_d = 2, three_d = 3 };

struct GpsFix {
  UtcTime utc;         // the instant of the fix
  double lat_deg = 0;  // north positive, -90..90
  double lon_deg = 0;  // east positive, -180..180
  GpsFixMode mode = GpsFixMode::two_d;
};
