// SPDX-License-Identifier: GPL-3.0-or-later
// The fix against the ship's GPS, which is how a navigator learns how good the sights are:
// the GPS's position carried to a sight's UT for the log's GPS columns, the GPS's position
// at the fix's time from those columns, and how far and which way it lies from the fix.
// Pure: positions and sights in, figures and a row out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "navigation/fix.h"
#include "navigation/logged_sight.h"
#include "navigation/position.h"

// The longest a GPS position is run along the log's course and speed, to a sight's UT or to
// the fix's time: a run longer than this is dead reckoning, not the GPS.
inline constexpr double GPS_RUN_LIMIT_MIN = 10;

// The GPS's position at the sight's UT, from its position `gps` at an instant
// sight_after_gps_s seconds before the sight (negative: after it), run by the sight's
// course and speed; nullopt when the two instants lie over GPS_RUN_LIMIT_MIN apart.
std::optional<Position> gps_position_at_sight(Position gps, double sight_after_gps_s,
                                              const LoggedSight& sight);

struct GpsOffset {
  Position gps;            // the GPS's position at the fix's time
  double distance_nm = 0;  // from the fix, along the rhumb line as every distance of the log
  double bearing_deg = 0;  // of the GPS from the fix, true, 0 to 360
};

GpsOffset gps_offset(Position fix, Position gps);

// The computed fix against the GPS's position at the fix's time: that of the newest sight in
// the fix with a GPS position (the fix's own when it has one), run on to the fix's time as
// the fix runs that sight (FixSight::run_course_deg, run_nm). Nullopt without a fix, or when
// no sight in it has a GPS position within GPS_RUN_LIMIT_MIN of the fix's time.
std::optional<GpsOffset> gps_offset(const FixResult& fix);

// "GPS  0.4 NM 210° FROM THE FIX": the distance to the tenth, the bearing of the GPS from
// the fix to the whole degree.
std::string gps_offset_row(const GpsOffset& offset);
// That row, when the fix has a GPS position to be held to; else none.
std::vector<std::string> gps_rows(const std::optional<GpsOffset>& offset);
