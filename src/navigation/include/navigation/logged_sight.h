// SPDX-License-Identifier: GPL-3.0-or-later
// One sight as the sight log keeps it: the instant, the body, the sextant's reading and the
// conditions it was taken in, the DR at the sight and the run since the sight before it,
// and whether it is in the fix, and where the ship's GPS put the ship then. Angles are kept in
// degrees and minutes as typed (the minutes with their own decimals), so that a value written and
// read back is the same value, and a rewrite of the log never changes what the navigator typed.
#pragma once

#include <optional>
#include <string>

#include "almanac/altitude_corrections.h"
#include "almanac/time_scales.h"
#include "navigation/position.h"
#include "reduction/named_angle.h"

// Each angle holds whole degrees and minutes, both >= 0; the DR's carry their names, as the
// menu's sight does.
struct LoggedSight {
  CivilInstant utc;                        // UTC, seconds 0..59
  std::string body;                        // upper case, a name the almanac knows
  Limb limb = Limb::centre;                // lower or upper for the Sun and the Moon
  DegreesMinutes hs;                       // sextant altitude
  double ic_min = 0;                       // index correction, signed, added to Hs
  double height_m = 0;                     // height of eye, 0..1000 m
  double temp_c = STANDARD_TEMPERATURE_C;  // air temperature
  double pressure_hpa = STANDARD_PRESSURE_HPA;
  Latitude dr_lat;              // the DR at the sight, named N or S
  Longitude dr_lon{{}, {"W"}};  // named W or E
  double course_deg = 0;        // true course since the sight before
  double speed_kn = 0;          // speed since the sight before
  bool in_fix = true;
  // The GPS's position at the sight's UT, when the GPS was asked as it was entered: both or
  // neither (the log's optional columns gps_lat and gps_lon).
  std::optional<Latitude> gps_lat;
  std::optional<Longitude> gps_lon;
};

// Signed decimal degrees of the DR: north and east positive.
double dr_lat_deg(const LoggedSight& sight);
double dr_lon_deg(const LoggedSight& sight);

// The minutes' decimals of the GPS columns: 0.0001' is 0.2 m, finer than a receiver's fix.
inline constexpr int GPS_MINUTE_DECIMALS = 4;

// Signed degrees as whole degrees and minutes rounded to `decimals`, both of the magnitude
// (59.96' to the tenth carries into the next degree as 00.0').
DegreesMinutes rounded_degrees_minutes(double signed_deg, int decimals);

// The sight's GPS position in signed degrees, when it has both columns.
std::optional<Position> gps_position(const LoggedSight& sight);
// The position into the GPS columns, to GPS_MINUTE_DECIMALS.
void set_gps_position(LoggedSight& sight, Position position);
