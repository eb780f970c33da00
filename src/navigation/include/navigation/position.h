// SPDX-License-Identifier: GPL-3.0-or-later
// A position on the sphere and the rhumb line between two (Mercator sailing).
#pragma once

// Degrees, north and east positive.
struct Position {
  double lat_deg = 0;
  double lon_deg = 0;
};

struct DistanceBearing {
  double distance_nm = 0;
  double bearing_deg = 0;  // true, 0..360
};

// Along the rhumb line (Mercator sailing), from one position to another.
DistanceBearing distance_bearing(Position from, Position to);
// The position reached from `from` on true course course_deg over distance_nm (rhumb line).
Position position_after(Position from, double course_deg, double distance_nm);
// The position `hours` on from `from` at course_deg and speed_kn, or run back along the same
// course for negative hours.
Position position_run(Position from, double course_deg, double speed_kn, double hours);
