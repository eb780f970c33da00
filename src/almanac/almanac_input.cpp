// SPDX-License-Identifier: GPL-3.0-or-later
// The instant and DUT1 of the almanac, read strictly: fixed two-digit fields, a real
// calendar date, hours 00-23, minutes and seconds 00-59, years 1900-2100.
#include "almanac/almanac_input.h"

#include "almanac/echoed_text.h"
#include "almanac/plain_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string quoted(std::string_view text) {
  return "'" + echoed_text(text) + "'";
}

std::string not_an_instant(std::string_view text) {
  return "not an instant: " + quoted(text) + "; write 2011-01-13T12:00:00 or a date, 2011-01-13";
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The number of fixed digits at text[at .. at+count), or nullopt.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!is_digit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

WhenParse parse_almanac_when(std::string_view text) {
  // YYYY-MM-DD, then optionally THH:MM, :SS and Z.
  const std::optional<int> year = digits(text, 0, 4);
  const std::optional<int> month = digits(text, 5, 2);
  const std::optional<int> day = digits(text, 8, 2);
  if (!year || !month || !day || text[4] != '-' || text[7] != '-') {
    return {std::nullopt, not_an_instant(text)};
  }
  AlmanacWhen when;
  std::string_view time_text;
  if (text.size() == 10) {
    when.date_only = true;
  } else {
    if (text[10] != 'T' && text[10] != 't') return {std::nullopt, not_an_instant(text)};
    time_text = text.substr(11);
    if (!time_text.empty() && (time_text.back() == 'Z' || time_text.back() == 'z')) {
      time_text.remove_suffix(1);
    }
    const std::optional<int> hour = digits(time_text, 0, 2);
    const std::optional<int> minute = digits(time_text, 3, 2);
    const bool with_seconds = time_text.size() == 8;
    const std::optional<int> second = with_seconds ? digits(time_text, 6, 2) : 0;
    if ((time_text.size() != 5 && !with_seconds) || !hour || !minute || !second ||
        time_text[2] != ':' || (with_seconds && time_text[5] != ':')) {
      return {std::nullopt, not_an_instant(text)};
    }
    when.instant.hour = *hour;
    when.instant.minute = *minute;
    when.instant.second = *second;
  }
  when.instant.year = *year;
  when.instant.month = *month;
  when.instant.day = *day;
  if (*year < FIRST_YEAR || *year > LAST_YEAR) {
    return {std::nullopt, "the almanac covers the years " + std::to_string(FIRST_YEAR) + " to " +
                              std::to_string(LAST_YEAR) + ", not " + std::to_string(*year)};
  }
  if (!is_calendar_date(*year, *month, *day)) {
    return {std::nullopt, "no such date: " + std::string(text.substr(0, 10))};
  }
  const char* rule = nullptr;
  if (when.instant.hour > 23) {
    rule = "hours run from 00 to 23";
  } else if (when.instant.minute > 59) {
    rule = "minutes run from 00 to 59";
  } else if (when.instant.second > 59) {
    rule = "seconds run from 00 to 59";
  }
  if (rule != nullptr) {
    return {std::nullopt, "no such time: " + std::string(time_text) + "; " + rule};
  }
  return {when, ""};
}

Dut1Parse parse_dut1(std::string_view text) {
  const std::string refusal =
      "--dut1 takes seconds from -0.9 to +0.9 (UT1 - UTC), not " + quoted(text);
  const std::optional<double> value = read_plain_number(text);
  if (!value || !(std::abs(*value) <= MAX_DUT1_S)) return {std::nullopt, refusal};
  return {*value, ""};
}

bool is_calendar_date(int year, int month, int day) {
  constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= (month == 2 && leap ? 29 : DAYS[month - 1]);
}
