// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts of a logged sight and the ranges they accept. Each refusal names the range,
// and the prompt comes again with the value it offered before.
#include "sightlog/logged_sight_entry.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/almanac_input.h"
#include "almanac/body_names.h"
#include "console/entry.h"
#include "console/text_columns.h"
#include "navigation/body_identification.h"
#include "navigation/sight_figures.h"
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

// YEAR, where M instead marks the whole UT: true when the mark took it.
bool enter_year_or_mark(Console& console, LoggedSight& sight, const StopwatchKey& mark) {
  for (;;) {
    double typed = sight.utc.year;
    if (enter_value_or_key(console, YEAR_RULE.prompt, typed, STOPWATCH_LETTER)) {
      const MarkAnswer answer = mark(sight);
      print_line(console, answer.line);
      if (answer.taken) return true;
    } else if (accepts(YEAR_RULE, typed)) {
      sight.utc.year = static_cast<int>(typed);
      return false;
    } else {
      print_line(console, refusal(YEAR_RULE));
    }
  }
}

void enter_month_and_day(Console& console, CivilInstant& utc);

void enter_date(Console& console, CivilInstant& utc) {
  ask_field(console, YEAR_RULE, utc.year);
  enter_month_and_day(console, utc);
}

void enter_month_and_day(Console& console, CivilInstant& utc) {
  ask_field(console, MONTH_RULE, utc.month);
  double day = utc.day;
  ask_value(console, DAY_RULE, day, [&](double typed) {
    const int whole = static_cast<int>(typed);  // 1 to 31, by the rule
    if (is_calendar_date(utc.year, utc.month, whole)) return std::string();
    return "MONTH " + std::to_string(utc.month) + " OF " + std::to_string(utc.year) +
           " HAS NO DAY " + std::to_string(whole);
  });
  utc.day = static_cast<int>(day);
}

void enter_time(Console& console, CivilInstant& utc) {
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
    const SightBody found = find_sight_body(typed);
    if (found.body) {
      name = std::string(found.body->name);
      return found.body;
    }
    print_line(console, in_capitals("body '" + typed + "' " + found.reason));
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
    if (within_degrees(hs.degrees, minutes, MAX_HS_DEG)) return std::string();
    return "HS IS AT MOST " + plain_text(MAX_HS_DEG) + " DEGREES";
  });
}

// An angle of the DR as choice 3 takes it, and whether it lies within limit_deg degrees
// with whole degrees and minutes under 60.
bool is_dr_angle(double degrees, double minutes, double limit_deg) {
  return degrees >= 0 && std::trunc(degrees) == degrees && minutes >= 0 &&
         minutes < MINUTES_PER_DEGREE && within_degrees(degrees, minutes, limit_deg);
}

// One angle of the DR at its three entries of choice 3 (which say whether the name was one
// of the two names), asked until it lies within limit_deg, in whole degrees and minutes
// under 60, named by one of the two names: "THE DR LATITUDE IS 0 TO 90 WHOLE DEGREES AND 0
// TO UNDER 60 MINUTES, N OR S". The angle is refused as a whole, so its three entries are
// asked again offering the angle last accepted (the one offered before), never what was
// refused.
void enter_dr_angle(Console& console, SightRecord& record,
                    bool (*enter)(Console&, SightRecord&, HelpPage), const double& degrees,
                    const double& minutes, double limit_deg, std::string_view what,
                    std::string_view names) {
  const SightRecord accepted = record;
  for (;;) {
    const bool named = enter(console, record, nullptr);
    if (named && is_dr_angle(degrees, minutes, limit_deg)) return;
    record = accepted;
    print_line(console, "THE DR " + std::string(what) + " IS 0 TO " + plain_text(limit_deg) +
                            " WHOLE DEGREES AND 0 TO UNDER " + plain_text(MINUTES_PER_DEGREE) +
                            " MINUTES, " + std::string(names.substr(0, 1)) + " OR " +
                            std::string(names.substr(1)));
  }
}

// The DR's latitude, its longitude or both at choice 3's entries.
void enter_dr(Console& console, LoggedSight& sight, bool latitude, bool longitude) {
  SightRecord record;
  set_dr_latitude(record, sight.dr_lat);
  set_dr_longitude(record, sight.dr_lon);
  if (latitude) {
    enter_dr_angle(console, record, enter_dr_latitude, record.dr_lat_deg, record.dr_lat_min,
                   MAX_LAT_DEG, "LATITUDE", "NS");
  }
  if (longitude) {
    enter_dr_angle(console, record, enter_dr_longitude, record.dr_lon_deg, record.dr_lon_min,
                   MAX_LON_DEG, "LONGITUDE", "WE");
  }
  sight.dr_lat = dr_latitude(record);
  sight.dr_lon = dr_longitude(record);
}

void enter_body_and_limb(Console& console, LoggedSight& sight) {
  const std::optional<Body> body = enter_body(console, sight, sight.body);
  if (body->limbs) {
    enter_limb(console, sight.limb);
  } else {
    sight.limb = Limb::centre;
  }
}

// The texts of the list of E n, the date and the UT as the log's rows write them.
std::string date_text(const LoggedSight& sight) {
  return utc_text(sight.utc).substr(0, 10);  // "2026-03-15"
}

std::string time_text(const LoggedSight& sight) {
  return utc_text(sight.utc).substr(11);  // "19:35:10"
}

std::string body_text(const LoggedSight& sight) {
  switch (sight.limb) {
    case Limb::lower:
      return sight.body + ", LOWER LIMB";
    case Limb::upper:
      return sight.body + ", UPPER LIMB";
    case Limb::centre:
      break;
  }
  return sight.body;
}

std::string angle_text(const DegreesMinutes& angle) {
  std::string text = typed_angle_text(angle);
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// The values of a sight in the order N asks them, each with its own prompts: the list that
// E n numbers, and the entry of a whole sight.
struct SightValue {
  std::string_view name;
  std::string (*text)(const LoggedSight& sight);
  void (*enter)(Console& console, LoggedSight& sight);
};

constexpr SightValue SIGHT_VALUES[] = {
    {"DATE", date_text, [](Console& c, LoggedSight& s) { enter_date(c, s.utc); }},
    {"UT", time_text, [](Console& c, LoggedSight& s) { enter_time(c, s.utc); }},
    {"BODY", body_text, enter_body_and_limb},
    {"HS", [](const LoggedSight& s) { return angle_text(s.hs); },
     [](Console& c, LoggedSight& s) { enter_hs(c, s.hs); }},
    {"INDEX CORRECTION (MIN)", [](const LoggedSight& s) { return plain_text(s.ic_min); },
     [](Console& c, LoggedSight& s) { ask_value(c, INDEX_RULE, s.ic_min); }},
    {"HEIGHT OF EYE (M)", [](const LoggedSight& s) { return plain_text(s.height_m); },
     [](Console& c, LoggedSight& s) { ask_value(c, HEIGHT_RULE, s.height_m); }},
    {"TEMPERATURE (C)", [](const LoggedSight& s) { return plain_text(s.temp_c); },
     [](Console& c, LoggedSight& s) { ask_value(c, TEMPERATURE_RULE, s.temp_c); }},
    {"PRESSURE (HPA)", [](const LoggedSight& s) { return plain_text(s.pressure_hpa); },
     [](Console& c, LoggedSight& s) { ask_value(c, PRESSURE_RULE, s.pressure_hpa); }},
    {"DR LATITUDE",
     [](const LoggedSight& s) {
       return angle_text(s.dr_lat) + " " + latitude_name_text(s.dr_lat.name);
     },
     [](Console& c, LoggedSight& s) { enter_dr(c, s, true, false); }},
    {"DR LONGITUDE",
     [](const LoggedSight& s) { return angle_text(s.dr_lon) + " " + s.dr_lon.name.text; },
     [](Console& c, LoggedSight& s) { enter_dr(c, s, false, true); }},
    {"COURSE (DEG)", [](const LoggedSight& s) { return plain_text(s.course_deg); },
     [](Console& c, LoggedSight& s) { ask_value(c, COURSE_RULE, s.course_deg); }},
    {"SPEED (KN)", [](const LoggedSight& s) { return plain_text(s.speed_kn); },
     [](Console& c, LoggedSight& s) { ask_value(c, SPEED_RULE, s.speed_kn); }},
};
static_assert(std::size(SIGHT_VALUES) == SIGHT_VALUE_COUNT);

// Where the values of the list begin, a blank past the longest name.
constexpr int VALUE_TEXT_COLUMN = 30;

}  // namespace

void enter_sight_instant(Console& console, CivilInstant& utc) {
  enter_date(console, utc);
  enter_time(console, utc);
}

void enter_sight_dr(Console& console, LoggedSight& sight) {
  enter_dr(console, sight, true, true);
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
  sight.dr_lat.name = LatitudeName::north;
  sight.dr_lon.name = {"W"};
  return sight;
}

void enter_logged_sight(Console& console, LoggedSight& sight, const StopwatchKey& mark) {
  std::size_t first = 0;  // the DATE
  if (mark) {
    // M at YEAR takes the whole UT, and the entry goes on at the body; else the date's
    // month and day, then the UT, as without a mark.
    if (enter_year_or_mark(console, sight, mark)) {
      first = 2;
    } else {
      enter_month_and_day(console, sight.utc);
      first = 1;
    }
  }
  for (std::size_t i = first; i < std::size(SIGHT_VALUES); ++i) {
    SIGHT_VALUES[i].enter(console, sight);
  }
}

void enter_logged_limb(Console& console, LoggedSight& sight) {
  enter_limb(console, sight.limb);
}

std::vector<std::string> sight_value_rows(const LoggedSight& sight) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < std::size(SIGHT_VALUES); ++i) {
    const std::string number = std::to_string(i + 1);
    std::string row = std::string(number.size() < 2 ? 1 : 0, ' ') + number + "  " +
                      std::string(SIGHT_VALUES[i].name);
    rows.push_back(padded_to_column(std::move(row), VALUE_TEXT_COLUMN) +
                   SIGHT_VALUES[i].text(sight));
  }
  return rows;
}

void enter_sight_value(Console& console, LoggedSight& sight, int value) {
  SIGHT_VALUES[static_cast<std::size_t>(value - 1)].enter(console, sight);
}
