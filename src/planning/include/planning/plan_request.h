// SPDX-License-Identifier: GPL-3.0-or-later
// What the navigator asks the day's plan for: the date of the ship's day, the DR and the
// instant it holds for, the course and speed it runs on, and the height of eye; read from
// the texts of the command line, each refused in one line when it is not a value.
// Positions are taken in the sight log's forms ("24 31.4 S", "027 43.8 W") and as signed
// decimal degrees, north and east positive ("-24.5233", "-27.73").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "almanac/horizon.h"
#include "almanac/time_scales.h"
#include "navigation/logged_sight.h"

inline constexpr double DEFAULT_HEIGHT_OF_EYE_M = 2.0;

struct PlanRequest {
  CivilInstant date;  // the ship's day in zone time (00:00)
  GeoPoint dr;        // the DR at `from`
  double course_deg = 0;
  double speed_kn = 0;
  std::optional<CivilInstant> from;  // the DR's instant, UT; none: 00:00 ZT of the date
  double height_m = DEFAULT_HEIGHT_OF_EYE_M;
};

// The texts as given; an option not given is nullopt.
struct PlanTexts {
  std::string_view date;
  std::string_view lat;
  std::string_view lon;
  std::optional<std::string_view> course;
  std::optional<std::string_view> speed;
  std::optional<std::string_view> from;
  std::optional<std::string_view> height;
};

struct PlanRequestReading {
  std::optional<PlanRequest> request;
  std::string error;  // one line, when there is no request
};

// The texts in the order given above; the first that is not a value is the one refused.
PlanRequestReading read_plan_request(const PlanTexts& texts);

// A latitude (at most 90) or longitude (at most 180) in degrees, or nullopt.
std::optional<double> read_position_angle(std::string_view text, bool latitude);

// The nautical zone of a longitude: ZD = -round(lon / 15), so that UT = ZT + ZD; a
// longitude on a zone's edge takes the zone farther from Greenwich.
int zone_description(double lon_deg);

// The plan of the ship's day a logged sight was taken in: its DR at its UT, its course and
// speed, its height of eye; the day is the sight's date in the zone time of its DR.
PlanRequest plan_request_for(const LoggedSight& sight);
