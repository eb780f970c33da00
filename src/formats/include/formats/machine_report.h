// SPDX-License-Identifier: GPL-3.0-or-later
// A report as other programs read it, whatever the mode: single values, then sections of
// rows in named columns; and its two machine-readable forms.
// - JSON: one object, the single values first, then each section as an array of objects
//   under its name; a value that does not apply is null. Keys are snake_case with their
//   units in the name; times are ISO 8601 UTC with "Z".
// - TSV: a heading line of column names, then one line per row. A report of several
//   sections begins each line with a `section` column, and its heading holds every
//   section's columns in the order they first come (a cell of another section's column is
//   empty). The single values are JSON's alone, but for a report of nothing else, which is
//   one row of them. A cell that does not apply is empty; in a
//   text, backslash, tab, line feed and carriage return are written \\, \t, \n and \r, any
//   other control character \xHH, so that a line is always one row.
// Numbers are written in the shortest form that reads back as the same double, in both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "almanac/time_scales.h"

// A value: std::monostate for none (null, an empty cell); a count or a line number as
// std::int64_t, a seed (up to 2^64 - 1) as std::uint64_t.
using ReportValue =
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string>;

struct ReportSection {
  std::string_view name;
  std::vector<std::string_view> columns;
  std::vector<std::vector<ReportValue>> rows;  // each in the order of the columns
};

struct MachineReport {
  std::vector<std::pair<std::string_view, ReportValue>> values;
  std::vector<ReportSection> sections;
};

std::string report_json(const MachineReport& report);
std::string report_tsv(const MachineReport& report);

// "2011-01-13T12:00:00Z".
std::string iso_utc(const CivilInstant& instant);
// The instant t_h hours after 0h of the date, to the millisecond: "2011-01-14T00:35:12.345Z".
std::string iso_utc_at(const CivilInstant& date, double t_h);
// "2011-01-13".
std::string iso_date(const CivilInstant& instant);

// A value that may not apply.
template <class T>
ReportValue optional_value(const std::optional<T>& value) {
  if (!value) return std::monostate{};
  return *value;
}
