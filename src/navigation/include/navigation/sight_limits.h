// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges a logged sight's values must lie in. The log's reader refuses a line with a
// value outside them, and the sight entry refuses a typed value outside them, so that a
// sight the screen keeps is always a line the reader takes back. The height of eye, the
// temperature and the pressure have the altitude corrections' own limits
// (almanac/altitude_corrections.h); the years are the almanac's (almanac/time_scales.h).
#pragma once

// Angles are whole degrees and minutes from 0 up to, not including, 60.
inline constexpr double MINUTES_PER_DEGREE = 60;
inline constexpr double MAX_HS_DEG = 90;    // Hs from 0°00.0' to 90°00.0'
inline constexpr double MAX_LAT_DEG = 90;   // the DR's latitude, N or S
inline constexpr double MAX_LON_DEG = 180;  // the DR's longitude, W or E
// An angle of whole degrees and minutes from 0 to under 60 lies within max_deg when its
// degrees are below it, or at it with no minutes. The one check of the entry and the
// reader: on the figures as typed, never on their sum in doubles, in which 90 degrees and
// 1e-300 minutes come to 90 exactly.
constexpr bool within_degrees(double degrees, double minutes, double max_deg) {
  return degrees < max_deg || (degrees == max_deg && minutes == 0);
}

// The index correction, either sign: a sextant further out than a degree wants adjusting,
// and a larger figure is a slip of the keyboard.
inline constexpr double MAX_INDEX_CORRECTION_MIN = 60;
// The course from 000 to 360 (360 is north, as navigators write it).
inline constexpr double MAX_COURSE_DEG = 360;
// The speed from 0 to this.
inline constexpr double MAX_SPEED_KN = 100;
