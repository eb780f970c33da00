// SPDX-License-Identifier: GPL-3.0-or-later
// Which body is that? Every navigational body (the Sun, the Moon, the four planets, the 57
// stars and Polaris) whose altitude above the sea horizon and true azimuth at a time and
// place lie within 3 degrees and 10 degrees of a rough altitude and bearing, the nearest
// first: nearness is the larger of the altitude's difference over 2 degrees and the
// bearing's over 5, so that a body within 2 and 5 degrees always comes before one that
// is not.
#pragma once

#include <string_view>
#include <vector>

#include "almanac/time_scales.h"
#include "navigation/position.h"

inline constexpr double IDENTIFY_ALTITUDE_DEG = 3;
inline constexpr double IDENTIFY_BEARING_DEG = 10;

struct Candidate {
  std::string_view name;        // as the almanac spells it
  double altitude_deg = 0;      // above the sea horizon, eye at the sea (refraction and parallax)
  double zn_deg = 0;            // true azimuth
  double off_altitude_deg = 0;  // its altitude less the rough one
  double off_bearing_deg = 0;   // its azimuth less the rough bearing, -180 to 180
};

std::vector<Candidate> identify_body(const CivilInstant& utc, Position at, double altitude_deg,
                                     double bearing_deg);
