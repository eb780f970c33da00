// SPDX-License-Identifier: GPL-3.0-or-later
// The navigator's day at the DR, for a ship that may be under way: the zone and the ship's
// day (00:00 to 24:00 zone time, the zone of the DR at the day's start), the events of the
// Sun, the Moon and the planets each at the ship's position at its own instant, the
// Moon's age and lit fraction, and the morning's and the evening's star time with the
// bodies up then, their presets and the suggested round. Pure: the request in, the plan
// out. Times are hours from 00:00 UT of the plan's date.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "almanac/horizon.h"
#include "almanac/moon_phase.h"
#include "planning/plan_request.h"
#include "planning/sight_round.h"

struct PlanEvent {
  double t_h = 0;
  std::string name;                    // "SUNRISE", "VENUS MERIDIAN PASSAGE"
  std::optional<double> azimuth_deg;   // rise, set, twilight: Zn
  std::optional<double> altitude_deg;  // a meridian passage: Hc
  std::optional<double> preset_deg;    // a meridian passage above the horizon: Hs
  bool uncertain = false;
};

struct StarTime {
  bool morning = true;
  std::optional<double> t_h;  // on the whole minute; none: see none_reason
  std::string none_reason;    // "THE SUN DOES NOT GO 12 DEGREES BELOW THE HORIZON"
  bool uncertain = false;     // a twilight it is the middle of is uncertain
  GeoPoint dr;
  double sun_altitude_deg = 0;
  std::vector<VisibleBody> bodies;  // 10 to 75 degrees up, by Zn
  std::vector<RoundBody> round;     // brightest first
};

struct DayPlan {
  PlanRequest request;
  int zone = 0;                    // ZD
  double start_h = 0;              // 00:00 ZT
  double from_h = 0;               // the DR's instant
  GeoPoint start_dr;               // the DR at 00:00 ZT
  double delta_t_s = 0;            // TT - UT1 at 00:00 ZT
  std::vector<PlanEvent> events;   // in time order
  std::vector<std::string> notes;  // what does not happen this day, in words
  MoonPhase moon;
  double moon_at_h = 0;                // 12:00 ZT
  std::array<StarTime, 2> star_times;  // morning, evening
};

// The bodies of the star time's list.
inline constexpr double LIST_MIN_ALTITUDE_DEG = 10;
inline constexpr double LIST_MAX_ALTITUDE_DEG = 75;

DayPlan day_plan(const PlanRequest& request, double dut1_s = 0.0);

// Where the ship is at t_h on the plan's course and speed (the rhumb line from the DR).
GeoPoint ship_position(const DayPlan& plan, double t_h);
