// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the almanac's pages are laid out with (the module's own, not offered to
// others): a text put at a column, two-digit numbers, a date, the trailing blanks taken off,
// and the hourly change of a declination as the printed almanac gives d.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "almanac/time_scales.h"

namespace page_layout {

// text placed so that it begins at the 1-based column.
inline void put(std::string& line, std::size_t column, const std::string& text) {
  if (line.size() < column - 1) line.resize(column - 1, ' ');
  line += text;
}

inline std::string without_trailing_blanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

inline std::string two_digits(long long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

inline std::string date_text(const CivilInstant& t) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buffer;
}

// Change from one declination to the next in minutes, + when it grows in size.
inline double declination_change_min(double from_deg, double to_deg) {
  const double change = std::fabs(to_deg - from_deg) * 60.0;
  return std::fabs(to_deg) > std::fabs(from_deg) ? change : -change;
}

}  // namespace page_layout
