// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a sight line, read one by one in the order of the log's heading; the
// first that cannot be read gives the line's reason. Blanks around a column are
// ignored; the names (body, limb, N/S, W/E, yes/no) are taken in either case.
#include "sight_line_reading.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "almanac/almanac_input.h"
#include "almanac/bodies.h"
#include "almanac/body_names.h"
#include "almanac/echoed_text.h"
#include "almanac/plain_number.h"
#include "log_number.h"
#include "navigation/sight_limits.h"

namespace {

constexpr std::size_t COLUMN_COUNT = 13;

// The reader's verdict on one column: empty when it was read.
using Refusal = std::string;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The words between runs of blanks.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  for (std::string_view part : split(text, ' ')) {
    if (!part.empty()) found.push_back(part);
  }
  return found;
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool same_word(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upper(text[i]) != upper(word[i])) return false;
  }
  return true;
}

// A limit as the reasons quote it: 1000, -80, 0.
std::string limit_text(double value) {
  return log_number_text(value, 1, 0);
}

bool within(double value, double low, double high) {
  return value >= low && value <= high;
}

// One whole number of 1 to 4 digits.
std::optional<int> whole_digits(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Whole degrees and minutes under 60, both from 0; the degrees at most max_deg and the
// angle not beyond it. `what` names the angle in the refusal ("an angle", "a latitude").
Refusal read_degrees_minutes(std::string_view degrees_text, std::string_view minutes_text,
                             double max_deg, const std::string& what, DegreesMinutes& angle) {
  const std::optional<double> degrees = read_plain_number(degrees_text);
  const std::optional<double> minutes = read_plain_number(minutes_text);
  if (!degrees || !minutes || *degrees < 0 || *minutes < 0 || std::floor(*degrees) != *degrees) {
    return "is not " + what;
  }
  if (*minutes >= MINUTES_PER_DEGREE) return "has minutes of 60 or more";
  if (!within_degrees(*degrees, *minutes, max_deg)) {
    return "is over " + limit_text(max_deg) + " degrees";
  }
  angle = DegreesMinutes{*degrees, *minutes};
  return {};
}

bool has_limbs(std::string_view body) {
  const std::optional<Body> found = find_body(body);
  return found && found->limbs;
}

constexpr std::string_view NOT_A_TIME = "is not a time";

}  // namespace

// YYYY-MM-DD, fields of one to four digits.
std::string read_date(std::string_view text, CivilInstant& utc) {
  const std::vector<std::string_view> parts = split(text, '-');
  if (parts.size() != 3) return "is not a date";
  const std::optional<int> year = whole_digits(parts[0]);
  const std::optional<int> month = whole_digits(parts[1]);
  const std::optional<int> day = whole_digits(parts[2]);
  if (!year || !month || !day || !is_calendar_date(*year, *month, *day)) return "is not a date";
  if (*year < FIRST_YEAR || *year > LAST_YEAR) {
    return "is outside the almanac's years " + std::to_string(FIRST_YEAR) + " to " +
           std::to_string(LAST_YEAR);
  }
  utc.year = *year;
  utc.month = *month;
  utc.day = *day;
  return {};
}

// HH:MM:SS, fields of one to four digits.
std::string read_time(std::string_view text, CivilInstant& utc) {
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 3) return std::string(NOT_A_TIME);
  const std::optional<int> hour = whole_digits(parts[0]);
  const std::optional<int> minute = whole_digits(parts[1]);
  std::optional<int> second = whole_digits(parts[2]);
  // Seconds with a point are taken when they are whole ("30.0"); a fraction is refused.
  const std::size_t point = parts[2].find('.');
  if (!second && point != std::string_view::npos && parts[2].front() != '+' &&
      parts[2].front() != '-') {
    const std::optional<double> seconds = read_plain_number(parts[2]);
    if (seconds && std::floor(*seconds) != *seconds) {
      return "has a fraction of a second; seconds are whole";
    }
    if (seconds) second = whole_digits(parts[2].substr(0, point));
  }
  if (!hour || !minute || !second) return std::string(NOT_A_TIME);
  if (*hour > 23 || *minute > 59 || *second > 59) return "is not a time of day";
  utc.hour = *hour;
  utc.minute = *minute;
  utc.second = *second;
  return {};
}

// YYYY-MM-DDTHH:MM:SSZ, T and Z in either case.
std::string read_utc(std::string_view text, CivilInstant& utc) {
  constexpr std::string_view NOT_A_DATE = "is not a date";
  const std::size_t t = text.find_first_of("Tt");
  if (t == std::string_view::npos || upper(text.back()) != 'Z') return std::string(NOT_A_DATE);
  CivilInstant read;
  if (Refusal refusal = read_date(text.substr(0, t), read); !refusal.empty()) return refusal;
  Refusal refusal = read_time(text.substr(t + 1, text.size() - t - 2), read);
  if (refusal == NOT_A_TIME) return std::string(NOT_A_DATE);  // the column is one date and time
  if (!refusal.empty()) return refusal;
  utc = read;
  return {};
}

std::string read_body(std::string_view text, std::string& body) {
  const SightBody found = find_sight_body(text);
  if (!found.body) return found.reason;
  body = std::string(found.body->name);
  return {};
}

// L or U for the Sun and the Moon, '-' for every other body, nothing else.
std::string read_limb(std::string_view text, std::string_view body, Limb& limb) {
  const bool lower = same_word(text, "L");
  const bool upper_limb = same_word(text, "U");
  if (!lower && !upper_limb && text != "-") return "is not L, U or -";
  if (has_limbs(body)) {
    if (text == "-") return "must be L or U for the " + std::string(body);
    limb = lower ? Limb::lower : Limb::upper;
    return {};
  }
  if (text != "-") return "must be - for " + std::string(body);
  limb = Limb::centre;
  return {};
}

// DD MM.M.
std::string read_hs(std::string_view text, DegreesMinutes& hs) {
  const std::vector<std::string_view> parts = words(text);
  if (parts.size() != 2) return "is not an angle";
  return read_degrees_minutes(parts[0], parts[1], MAX_HS_DEG, "an angle", hs);
}

namespace {

// A column's reader and the column's name and text before its refusal.
Refusal quoted(std::string_view column, std::string_view text, Refusal refusal) {
  if (refusal.empty()) return refusal;
  return std::string(column) + " '" + echoed_text(text) + "' " + refusal;
}

// dr_lat: DD MM.M N, dr_lon: DDD MM.M W; name_of reads the name (N or S, W or E).
template <typename Name>
Refusal read_position_angle(std::string_view column, std::string_view text, double max_deg,
                            std::optional<Name> (*name_of)(std::string_view),
                            const std::string& what, NamedAngle<Name>& angle) {
  const std::string quoted = std::string(column) + " '" + echoed_text(text) + "'";
  const std::vector<std::string_view> parts = words(text);
  const std::optional<Name> name = parts.size() == 3 ? name_of(parts[2]) : std::nullopt;
  if (!name) return quoted + " is not " + what;
  Refusal refusal = read_degrees_minutes(parts[0], parts[1], max_deg, what, angle);
  if (refusal.empty()) angle.name = *name;
  return refusal.empty() ? refusal : quoted + " " + refusal;
}

// A plain number from low to high; `unit` follows the limits in the reason.
Refusal read_ranged(std::string_view column, std::string_view text, double low, double high,
                    std::string_view unit, double& value) {
  const std::string quoted = std::string(column) + " '" + echoed_text(text) + "'";
  const std::optional<double> number = read_plain_number(text);
  if (!number) return quoted + " is not a number";
  if (!within(*number, low, high)) {
    return quoted + " is not from " + limit_text(low) + " to " + limit_text(high) +
           std::string(unit);
  }
  value = *number;
  return {};
}

Refusal read_course(std::string_view text, double& course) {
  const std::string quoted = "course '" + echoed_text(text) + "'";
  const std::optional<double> number = read_plain_number(text);
  if (!number) return quoted + " is not a number";
  if (!within(*number, 0, MAX_COURSE_DEG)) return quoted + " is not from 000 to 360";
  course = *number;
  return {};
}

Refusal read_in_fix(std::string_view text, bool& in_fix) {
  if (same_word(text, "yes") || same_word(text, "no")) {
    in_fix = same_word(text, "yes");
    return {};
  }
  return "in_fix '" + echoed_text(text) + "' is not yes or no";
}

}  // namespace

SightLineReading read_sight_line(std::string_view line) {
  std::vector<std::string_view> columns = split(line, '\t');
  if (columns.size() != COLUMN_COUNT) {
    return {std::nullopt, std::to_string(columns.size()) +
                              (columns.size() == 1 ? " column, not " : " columns, not ") +
                              std::to_string(COLUMN_COUNT)};
  }
  for (std::string_view& column : columns) column = trimmed(column);

  LoggedSight s;
  const double max_ic = MAX_INDEX_CORRECTION_MIN;
  // In the order of the heading, so the reason names the first column that fails.
  const std::function<Refusal()> steps[] = {
      [&] { return quoted("utc", columns[0], read_utc(columns[0], s.utc)); },
      [&] { return quoted("body", columns[1], read_body(columns[1], s.body)); },
      [&] { return quoted("limb", columns[2], read_limb(columns[2], s.body, s.limb)); },
      [&] { return quoted("hs", columns[3], read_hs(columns[3], s.hs)); },
      [&] { return read_ranged("ic", columns[4], -max_ic, max_ic, " minutes", s.ic_min); },
      [&] { return read_ranged("height_m", columns[5], 0, MAX_HEIGHT_OF_EYE_M, " m", s.height_m); },
      [&] {
        return read_ranged("temp_c", columns[6], MIN_TEMPERATURE_C, MAX_TEMPERATURE_C, " C",
                           s.temp_c);
      },
      [&] {
        return read_ranged("pressure_hpa", columns[7], MIN_PRESSURE_HPA, MAX_PRESSURE_HPA, " hPa",
                           s.pressure_hpa);
      },
      [&] {
        return read_position_angle("dr_lat", columns[8], MAX_LAT_DEG, latitude_name_from_text,
                                   "a latitude", s.dr_lat);
      },
      [&] {
        return read_position_angle("dr_lon", columns[9], MAX_LON_DEG, west_or_east, "a longitude",
                                   s.dr_lon);
      },
      [&] { return read_course(columns[10], s.course_deg); },
      [&] { return read_ranged("speed_kn", columns[11], 0, MAX_SPEED_KN, " kn", s.speed_kn); },
      [&] { return read_in_fix(columns[12], s.in_fix); },
  };
  for (const auto& step : steps) {
    Refusal refusal = step();
    if (!refusal.empty()) return {std::nullopt, std::move(refusal)};
  }
  return {s, ""};
}
