// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a report as JSON (through nlohmann-json, which keeps the keys in their order and
// writes each double in its shortest exact form) and as TSV, whose numbers are JSON's.
#include "formats/machine_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Turns a MachineReport into JSON or TSV text, and instants into the ISO 8601 strings that reports
// carry. Both writers pass their numbers through json_of and dumped, so a figure reads the same in
// either format; they part over absent values, null in JSON and an empty cell in TSV. Rows are
// matched to their section's columns by position, so a row must hold at least as many values as
// its section has columns.
Json json_of(const ReportValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else {
          return v;
        }
      },
      value);
}

// A text whose invalid UTF-8 is replaced (U+FFFD), as JSON holds only valid text.
std::string dumped(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Escapes what would break the table, as a tab or a line end inside a text would start a new cell
// or row. The backslash is doubled so that an escape can be told from the same characters in the
// text. Bytes from 0x80 up pass unchanged, which keeps UTF-8 whole.
std::string tsv_text(std::string_view text) {
  std::string cell;
  for (const char c : text) {
    // char may be signed, and a UTF-8 byte would then be negative and pass for a control character
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      cell += "\\\\";
    } else if (c == '\t') {
      cell += "\\t";
    } else if (c == '\n') {
      cell += "\\n";
    } else if (c == '\r') {
      cell += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      std::array<char, 8> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
      cell += hex.data();
    } else {
      cell += c;
    }
  }
  return cell;
}

std::string tsv_cell(const ReportValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* text = std::get_if<std::string>(&value)) return tsv_text(*text);
  return dumped(json_of(value), -1);
}

std::string tsv_line(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += '\t';
    line += cells[i];
  }
  return line + "\n";
}

}  // namespace

std::string report_json(const MachineReport& report) {
  Json object = Json::object();
  for (const auto& [key, value] : report.values) object[std::string(key)] = json_of(value);
  for (const ReportSection& section : report.sections) {
    Json rows = Json::array();
    for (const std::vector<ReportValue>& row : section.rows) {
      Json fields = Json::object();
      for (std::size_t i = 0; i < section.columns.size(); ++i) {
        fields[std::string(section.columns[i])] = json_of(row[i]);
      }
      rows.push_back(std::move(fields));
    }
    object[std::string(section.name)] = std::move(rows);
  }
  return dumped(object, 2) + "\n";
}

std::string report_tsv(const MachineReport& report) {
  // A report of single values alone is one row of them.
  if (report.sections.empty()) {
    std::vector<std::string> heading;
    std::vector<std::string> cells;
    for (const auto& [key, value] : report.values) {
      heading.emplace_back(key);
      cells.push_back(tsv_cell(value));
    }
    return tsv_line(heading) + tsv_line(cells);
  }
  // Several sections share one table: its columns are the union of theirs in order of first
  // appearance, and a leading column tells which section a row is from.
  const bool sectioned = report.sections.size() > 1;
  std::vector<std::string_view> columns;
  for (const ReportSection& section : report.sections) {
    for (std::string_view column : section.columns) {
      if (std::find(columns.begin(), columns.end(), column) == columns.end()) {
        columns.push_back(column);
      }
    }
  }
  std::vector<std::string> heading;
  if (sectioned) heading.emplace_back("section");
  for (std::string_view column : columns) heading.emplace_back(column);
  std::string text = tsv_line(heading);
  for (const ReportSection& section : report.sections) {
    for (const std::vector<ReportValue>& row : section.rows) {
      std::vector<std::string> cells;
      if (sectioned) cells.emplace_back(section.name);
      for (std::string_view column : columns) {
        // Sought by name, since a section's own column order can differ from the table's; a column
        // it lacks gives an empty cell.
        const auto at = std::find(section.columns.begin(), section.columns.end(), column);
        cells.push_back(
            at == section.columns.end()
                ? std::string()
                : tsv_cell(row[static_cast<std::size_t>(at - section.columns.begin())]));
      }
      text += tsv_line(cells);
    }
  }
  return text;
}

std::string iso_utc(const CivilInstant& t) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text.data();
}

// t_h counts hours from 00:00 of the date, whatever time of day the date itself holds, and may be
// negative or past 24.
std::string iso_utc_at(const CivilInstant& date, double t_h) {
  constexpr long long MS_PER_DAY = 24LL * 3600 * 1000;
  // Rounded to whole milliseconds before the split, so that a carry reaches the day: 23.9999999 h
  // is 86399999.64 ms, which rounds to 86400000, the next day's 00:00:00.000.
  const long long ms = std::llround(t_h * 3600.0 * 1000.0);
  // Integer division truncates toward zero, so a negative time is rounded down by hand, which
  // keeps of_day within 0 to 86399999. For -0.5 h, ms is -1800000, days is -1 and of_day is
  // 84600000: 23:30 on the day before.
  const long long days = ms >= 0 ? ms / MS_PER_DAY : -((-ms + MS_PER_DAY - 1) / MS_PER_DAY);
  const long long of_day = ms - days * MS_PER_DAY;
  CivilInstant midnight = date;
  midnight.hour = 0;
  midnight.minute = 0;
  midnight.second = 0;
  const CivilInstant day = add_days(midnight, static_cast<int>(days));
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02lld:%02lld:%02lld.%03lldZ", day.year,
                day.month, day.day, of_day / 3600000, of_day / 60000 % 60, of_day / 1000 % 60,
                of_day % 1000);
  return text.data();
}

std::string iso_date(const CivilInstant& t) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", t.year, t.month, t.day);
  return text.data();
}
