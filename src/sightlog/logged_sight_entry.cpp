// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts of a logged sight and the ranges they accept. Each refusal names the range,
// and the prompt comes again with the value it offered before.
#include "sightlog/logged_sight_entry.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/almanac_input.h"
#include "almanac/bodies.h"
#include "console/entry.h"
#include "console/text_columns.h"
#include "navigation/body_identification.h"
#include "navigation/sight_limits.h"
#include "navigation/sky_commands.h"
#include "records/sight_record.h"
#include "sight/sight_entry.h"
#include "sightlog/log_texts.h"

namespace {

// A number the navigator types at one prompt, and what it may be: the log's own limits
// (navigation/sight_limits.h and the altitude corrections'), so that every sight kept is a
// line the log reads back.
struct NumberRule {
  std::string_view prompt;
  std::string_view what;  // the refusal's subject and verb: "THE MONTH IS"
  double low = 0;
  double high = 0;
  bool whole = false;       // digits only, no fraction
  bool below_high = false;  // high itself is refused
  std::string_view unit{};  // after the range: " M", " KNOTS"
};

constexpr NumberRule YEAR_RULE{"YEAR ", "THE YEAR IS", FIRST_YEAR, LAST_YEAR, true};
constexpr NumberRule MONTH_RULE{"MONTH ", "THE MONTH IS", 1, 12, true};
constexpr NumberRule DAY_RULE{"DAY ", "THE DAY IS", 1, 31, true};
constexpr NumberRule HOURS_RULE{"UT HOURS ", "THE UT HOUR IS", 0, 23, true};
constexpr NumberRule MINUTES_RULE{"UT MINUTES ", "THE UT MINUTE IS", 0, 59, true};
constexpr NumberRule SECONDS_RULE{"UT SECONDS ", "THE UT SECOND IS", 0, 59, true};
constexpr NumberRule HS_DEGREES_RULE{"HS DEGREES ", "HS DEGREES ARE", 0, MAX_HS_DEG, true};
constexpr NumberRule HS_MINUTES_RULE{"HS MINUTES ", "HS MINUTES ARE", 0, MINUTES_PER_DEGREE, false,
                                     true};
constexpr NumberRule INDEX_RULE{"INDEX CORRECTION (MIN) ",
                                "THE INDEX CORRECTION IS",
                                -MAX_INDEX_CORRECTION_MIN,
                                MAX_INDEX_CORRECTION_MIN,
                                false,
                                false,
                                " MINUTES, + ADDED TO HS"};
constexpr NumberRule HEIGHT_RULE{
    "HEIGHT OF EYE (M) ", "THE HEIGHT OF EYE IS", 0, MAX_HEIGHT_OF_EYE_M, false, false, " M"};
constexpr NumberRule TEMPERATURE_RULE{"TEMPERATURE (C) ",
                                      "THE TEMPERATURE IS",
                                      MIN_TEMPERATURE_C,
                                      MAX_TEMPERATURE_C,
                                      false,
                                      false,
                                      " C"};
constexpr NumberRule PRESSURE_RULE{
    "PRESSURE (HPA) ", "THE PRESSURE IS", MIN_PRESSURE_HPA, MAX_PRESSURE_HPA, false, false, " HPA"};
constexpr NumberRule COURSE_RULE{"COURSE (DEG) ", "THE COURSE IS", 0, MAX_COURSE_DEG, false,
                                 false,           " DEGREES TRUE"};
constexpr NumberRule SPEED_RULE{"SPEED (KN) ", "THE SPEED IS", 0,       MAX_SPEED_KN,
                                false,         false,          " KNOTS"};

bool accepts(const NumberRule& rule, double value) {
  if (!(value >= rule.low && value <= rule.high)) return false;  // NaN too
  if (rule.below_high && value == rule.high) return false;
  return !rule.whole || std::trunc(value) == value;
}

// "THE MONTH IS A WHOLE NUMBER FROM 1 TO 12", "HS MINUTES ARE FROM 0 TO UNDER 60".
std::string refusal(const NumberRule& rule) {
  return std::string(rule.what) + (rule.whole ? " A WHOLE NUMBER FROM " : " FROM ") +
         plain_text(rule.low) + " TO " + (rule.below_high ? "UNDER " : "") + plain_text(rule.high) +
         std::string(rule.unit);
}

// One number, asked until the rule accepts it and the check, which gives the answer to a
// value it refuses, gives none.
template <typename Check>
void ask_value(Console& console, const NumberRule& rule, double& value, Check check) {
  for (;;) {
    double typed = value;
    enter_value(console, rule.prompt, typed);
    if (!accepts(rule, typed)) {
      print_line(console, refusal(rule));
      continue;
    }
    const std::string answer = check(typed);
    if (answer.empty()) {
      value = typed;
      return;
    }
    print_line(console, answer);
  }
}

void ask_value(Console& console, const NumberRule& rule, double& value) {
  ask_value(console, rule, value, [](double) { return std::string(); });
}

// A whole-number field of the instant, through the double the entry routines read.
void ask_field(Console& console, const NumberRule& rule, int& field) {
  double value = field;
  ask_value(console, rule, value);
  field = static_cast<int>(value);  // whole and within the rule's range
}

void enter_instant(Console& console, CivilInstant& utc) {
  ask_field(console, YEAR_RULE, utc.year);
  ask_field(console, MONTH_RULE, utc.month);
  double day = utc.day;
  ask_value(console, DAY_RULE, day, [&](double typed) {
    const int whole = static_cast<int>(typed);  // 1 to 31, by the rule
    if (is_calendar_date(utc.year, utc.month, whole)) return std::string();
    return "MONTH " + std::to_string(utc.month) + " OF " + std::to_string(utc.year) +
           " HAS NO DAY " + std::to_string(whole);
  });
  utc.day = static_cast<int>(day);
  ask_field(console, HOURS_RULE, utc.hour);
  ask_field(console, MINUTES_RULE, utc.minute);
  ask_field(console, SECONDS_RULE, utc.second);
}

constexpr NumberRule ROUGH_ALTITUDE_RULE{"ROUGH ALTITUDE (DEG) ", "THE ALTITUDE IS", 0, 90};
constexpr NumberRule ROUGH_BEARING_RULE{"ROUGH TRUE BEARING (DEG) ", "THE BEARING IS", 0, 360};

// "?" at the BODY prompt: a rough altitude and bearing, then the bodies that fit them at the
// sight's time and the DR it offers, nearest first, one to pick by its number. The name
// picked, or none.
std::optional<std::string> identify(Console& console, const LoggedSight& sight) {
  double altitude = sight.hs.degrees;
  double bearing = 0;
  ask_value(console, ROUGH_ALTITUDE_RULE, altitude);
  ask_value(console, ROUGH_BEARING_RULE, bearing);
  const std::vector<Candidate> found =
      identify_body(sight.utc, {dr_lat_deg(sight), dr_lon_deg(sight)}, altitude, bearing);
  if (found.empty()) {
    print_line(console, "NO BODY WITHIN 3 DEGREES OF THAT ALTITUDE AND 10 OF THAT BEARING");
    return std::nullopt;
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    std::string row = std::to_string(i + 1) + "  ";
    if (i < 9) row.insert(0, " ");
    print_line(console, fit_row(row + candidate_row(found[i])));
  }
  const auto last = static_cast<double>(found.size());
  const NumberRule pick{"PICK THE BODY (0 FOR NONE) ", "THE NUMBER IS", 0, last, true};
  double number = 1;
  ask_value(console, pick, number);
  if (number < 1) return std::nullopt;
  return std::string(found[static_cast<std::size_t>(number) - 1].name);
}

// The body by any name the almanac knows, kept as the almanac spells it; "?" finds it from
// a rough altitude and bearing.
std::optional<Body> enter_body(Console& console, const LoggedSight& sight, std::string& name) {
  for (;;) {
    std::string typed = name;
    print_text(console, "BODY ");
    enter_text(console, typed);
    if (typed == "?") {
      if (const std::optional<std::string> picked = identify(console, sight)) name = *picked;
      continue;
    }
    const std::optional<Body> body = find_body(typed);
    if (body && body->kind != BodyKind::aries) {
      name = std::string(body->name);
      return body;
    }
    if (body) {
      print_line(console, "ARIES IS A POINT, NOT A BODY: IT HAS NO DECLINATION TO TAKE A SIGHT OF");
    } else {
      print_line(console, "THE ALMANAC HAS NO BODY '" + typed +
                              "': NAME THE SUN, THE MOON, A PLANET OR A STAR");
    }
  }
}

void enter_limb(Console& console, Limb& limb) {
  for (;;) {
    std::string typed = limb == Limb::upper ? "U" : "L";
    print_text(console, "LIMB (L/U) ");
    enter_text(console, typed);
    if (typed == "L" || typed == "l" || typed == "U" || typed == "u") {
      limb = typed == "U" || typed == "u" ? Limb::upper : Limb::lower;
      return;
    }
    print_line(console, "THE LIMB IS L (LOWER) OR U (UPPER)");
  }
}

void enter_hs(Console& console, DegreesMinutes& hs) {
  ask_value(console, HS_DEGREES_RULE, hs.degrees);
  ask_value(console, HS_MINUTES_RULE, hs.minutes, [&](double minutes) {
    if (hs.degrees + minutes / MINUTES_PER_DEGREE <= MAX_HS_DEG) return std::string();
    return "HS IS AT MOST " + plain_text(MAX_HS_DEG) + " DEGREES";
  });
}

// An angle of the DR as choice 3 takes it, and whether it lies within limit_deg degrees
// with whole degrees and minutes under 60.
bool is_dr_angle(double degrees, double minutes, double limit_deg) {
  return degrees >= 0 && std::trunc(degrees) == degrees && minutes >= 0 &&
         minutes < MINUTES_PER_DEGREE && degrees + minutes / MINUTES_PER_DEGREE <= limit_deg;
}

// One angle of the DR at its three entries of choice 3, asked again with what was typed
// until it lies within limit_deg, in whole degrees and minutes under 60, named by one of
// the two names: "THE DR LATITUDE IS 0 TO 90 WHOLE DEGREES AND 0 TO UNDER 60 MINUTES, N OR S".
void enter_dr_angle(Console& console, SightRecord& record,
                    void (*enter)(Console&, SightRecord&, HelpPage), const double& degrees,
                    const double& minutes, const std::string& name, double limit_deg,
                    std::string_view what, std::string_view names) {
  for (;;) {
    enter(console, record, nullptr);
    if (is_dr_angle(degrees, minutes, limit_deg) && name.size() == 1 &&
        names.find(name[0]) != std::string_view::npos) {
      return;
    }
    print_line(console, "THE DR " + std::string(what) + " IS 0 TO " + plain_text(limit_deg) +
                            " WHOLE DEGREES AND 0 TO UNDER " + plain_text(MINUTES_PER_DEGREE) +
                            " MINUTES, " + std::string(names.substr(0, 1)) + " OR " +
                            std::string(names.substr(1)));
  }
}

// The DR's latitude and longitude at choice 3's entries.
void enter_dr(Console& console, LoggedSight& sight) {
  SightRecord record;
  record.dr_lat_deg = sight.dr_lat.degrees;
  record.dr_lat_min = sight.dr_lat.minutes;
  record.dr_lat_name = std::string(1, sight.dr_lat_name);
  record.dr_lon_deg = sight.dr_lon.degrees;
  record.dr_lon_min = sight.dr_lon.minutes;
  record.dr_lon_name = std::string(1, sight.dr_lon_name);
  enter_dr_angle(console, record, enter_dr_latitude, record.dr_lat_deg, record.dr_lat_min,
                 record.dr_lat_name, MAX_LAT_DEG, "LATITUDE", "NS");
  enter_dr_angle(console, record, enter_dr_longitude, record.dr_lon_deg, record.dr_lon_min,
                 record.dr_lon_name, MAX_LON_DEG, "LONGITUDE", "WE");
  sight.dr_lat = {record.dr_lat_deg, record.dr_lat_min};
  sight.dr_lat_name = record.dr_lat_name[0];
  sight.dr_lon = {record.dr_lon_deg, record.dr_lon_min};
  sight.dr_lon_name = record.dr_lon_name[0];
}

}  // namespace

void enter_sight_instant(Console& console, CivilInstant& utc) {
  enter_instant(console, utc);
}

void enter_sight_dr(Console& console, LoggedSight& sight) {
  enter_dr(console, sight);
}

std::optional<Body> enter_sight_body(Console& console, const LoggedSight& sight,
                                     std::string& name) {
  return enter_body(console, sight, name);
}

LoggedSight first_sight_defaults() {
  LoggedSight sight;
  sight.utc = CivilInstant{.year = 2026, .month = 1, .day = 1};
  sight.body = "";
  sight.limb = Limb::lower;
  sight.height_m = 2;
  sight.dr_lat_name = 'N';
  sight.dr_lon_name = 'W';
  return sight;
}

void enter_logged_sight(Console& console, LoggedSight& sight) {
  enter_instant(console, sight.utc);
  const std::optional<Body> body = enter_body(console, sight, sight.body);
  const bool has_limb = body->kind == BodyKind::sun || body->kind == BodyKind::moon;
  if (has_limb) {
    enter_limb(console, sight.limb);
  } else {
    sight.limb = Limb::centre;
  }
  enter_hs(console, sight.hs);
  ask_value(console, INDEX_RULE, sight.ic_min);
  ask_value(console, HEIGHT_RULE, sight.height_m);
  ask_value(console, TEMPERATURE_RULE, sight.temp_c);
  ask_value(console, PRESSURE_RULE, sight.pressure_hpa);
  enter_dr(console, sight);
  ask_value(console, COURSE_RULE, sight.course_deg);
  ask_value(console, SPEED_RULE, sight.speed_kn);
}
