// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the plan's values: a position as degrees, minutes and its name, or as one signed
// number; the date and the instant as the almanac reads them; the course, speed and height
// of eye within the limits of the sight log and the altitude corrections.
#include "planning/plan_request.h"

#include <cmath>
#include <vector>

#include "almanac/almanac_input.h"
#include "almanac/altitude_corrections.h"
#include "almanac/plain_number.h"
#include "navigation/sight_limits.h"

namespace {

// Checks the texts of a plan request one after another and builds the request from them, or fills
// one from a logged sight. Reading stops at the first text refused, so a request is handed out
// only when every given text has passed; options not given keep the defaults of PlanRequest.
// Course, speed and height share one range check, which answers nullopt for an absent text as well
// as a bad one, so the reader tests for presence first.
std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Splits at blanks only, so a tab stays inside its word; leading, trailing and repeated blanks
// give no empty words. The parts are views into the text and must not outlive it.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // After the last word find gives npos, which min cuts down to the text's length.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    found.push_back(text.substr(start, end - start));
    at = end;
  }
  return found;
}

// Degrees and minutes are written without a sign: the name gives it.
bool unsigned_number(std::string_view text) {
  return !text.empty() && text.front() != '+' && text.front() != '-';
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A plain number from low to high, or nullopt.
std::optional<double> ranged(std::optional<std::string_view> text, double low, double high) {
  if (!text) return std::nullopt;
  const std::optional<double> value = read_plain_number(*text);
  // The negated range also refuses a NaN, for which both comparisons are false.
  if (!value || !(*value >= low && *value <= high)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> read_position_angle(std::string_view text, bool latitude) {
  const double max_deg = latitude ? MAX_LAT_DEG : MAX_LON_DEG;
  const std::vector<std::string_view> parts = words(text);
  double value = 0;
  if (parts.size() == 1) {
    const std::optional<double> number = read_plain_number(parts[0]);
    if (!number) return std::nullopt;
    value = *number;
  } else if (parts.size() == 3 && parts[2].size() == 1) {
    const char name = upper(parts[2][0]);
    const std::string_view names = latitude ? "NS" : "EW";
    const std::optional<double> degrees = read_plain_number(parts[0]);
    const std::optional<double> minutes = read_plain_number(parts[1]);
    // Degrees must be whole and minutes below one degree's worth. The sign is looked for in the
    // text as well, because "-0" reads as a zero that passes the < 0 test.
    if (names.find(name) == std::string_view::npos || !degrees || !minutes || *degrees < 0 ||
        *minutes < 0 || *minutes >= MINUTES_PER_DEGREE || std::floor(*degrees) != *degrees ||
        !unsigned_number(parts[0]) || !unsigned_number(parts[1])) {
      return std::nullopt;
    }
    // For "24 31.4 S" this is 24 + 31.4 / 60 = 24.5233, made negative because S, like W, is the
    // second of its names.
    value = *degrees + *minutes / MINUTES_PER_DEGREE;
    if (name == names[1]) value = -value;
  } else {
    return std::nullopt;
  }
  // The limit is tested on the sum, so "90 0 N" passes and "90 0.1 N" does not.
  if (!(std::fabs(value) <= max_deg)) return std::nullopt;
  // Adding 0.0 turns a minus zero, as from "0 0 S", into plain zero.
  return value + 0.0;
}

PlanRequestReading read_plan_request(const PlanTexts& texts) {
  PlanRequest request;
  const WhenParse date = parse_almanac_when(texts.date);
  if (!date.when) return {std::nullopt, date.error};
  if (!date.when->date_only) {
    return {std::nullopt,
            "the plan's DATE is a date alone, as 2026-06-21, not " + quoted(texts.date)};
  }
  request.date = date.when->instant;
  const std::optional<double> lat = read_position_angle(texts.lat, true);
  if (!lat) {
    return {std::nullopt,
            "LAT takes a latitude up to 90 degrees, as '24 31.4 S' or -24.5233, "
            "not " +
                quoted(texts.lat)};
  }
  const std::optional<double> lon = read_position_angle(texts.lon, false);
  if (!lon) {
    return {std::nullopt,
            "LON takes a longitude up to 180 degrees, as '027 43.8 W' or -27.73, "
            "not " +
                quoted(texts.lon)};
  }
  request.dr = {*lat, *lon};
  if (texts.course) {
    // The message below spells its limits out as text, as do those for speed and height, so a
    // changed limit needs its message changed too.
    const std::optional<double> course = ranged(texts.course, 0, MAX_COURSE_DEG);
    if (!course) {
      return {std::nullopt, "--course takes degrees from 0 to 360, not " + quoted(*texts.course)};
    }
    request.course_deg = *course;
  }
  if (texts.speed) {
    const std::optional<double> speed = ranged(texts.speed, 0, MAX_SPEED_KN);
    if (!speed) {
      return {std::nullopt, "--speed takes knots from 0 to 100, not " + quoted(*texts.speed)};
    }
    request.speed_kn = *speed;
  }
  if (texts.from) {
    const WhenParse from = parse_almanac_when(*texts.from);
    if (!from.when) return {std::nullopt, "--from: " + from.error};
    request.from = from.when->instant;
  }
  if (texts.height) {
    const std::optional<double> height = ranged(texts.height, 0, MAX_HEIGHT_OF_EYE_M);
    if (!height) {
      return {std::nullopt, "--height takes metres from 0 to 1000, not " + quoted(*texts.height)};
    }
    request.height_m = *height;
  }
  return {request, ""};
}

// lround takes halves away from zero: 7.5 gives -1 and -7.5 gives 1. For -27.73 the quotient is
// -1.85, so the zone is 2. Longitudes within 180 degrees give -12 to 12.
int zone_description(double lon_deg) {
  return -static_cast<int>(std::lround(lon_deg / 15.0));
}

PlanRequest plan_request_for(const LoggedSight& sight) {
  PlanRequest request;
  request.dr = {dr_lat_deg(sight), dr_lon_deg(sight)};
  // UT = ZT + ZD: the zone time of the sight, and its date.
  request.date = add_hours(sight.utc, -zone_description(request.dr.lon_deg));
  // The clock is cleared only after the shift to zone time, or the date could be a day off: 01:00
  // UT in zone 2 is 23:00 of the day before.
  request.date.hour = 0;
  request.date.minute = 0;
  request.date.second = 0;
  // This stays in UT and keeps its time of day, since the DR holds for the sight's instant and not
  // for the day's start.
  request.from = sight.utc;
  request.course_deg = sight.course_deg;
  request.speed_kn = sight.speed_kn;
  request.height_m = sight.height_m;
  return request;
}
