// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's text, line by line: the two heading lines (the version, then the columns
// by name), then comments and blank lines kept as they are, sight lines read into sights,
// and any other line kept word for word with the reason it cannot be read. A sight is
// written back in the log's forms and its columns.
#include "navigation/sight_log.h"

#include <algorithm>
#include <span>

#include "almanac/echoed_text.h"
#include "log_columns.h"
#include "sight_line_reading.h"

namespace {

// A line as the reader looks at it: without the carriage return of a file written with
// CR LF line ends (the line itself is kept as it was).
std::string_view without_return(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The columns of a heading line, or what is wrong with it. Each name is echoed bounded
// and with its control characters visible: a hostile file's heading is only quoted.
std::optional<std::string> read_columns(std::string_view line, LogColumns& columns) {
  constexpr std::size_t MOST_CHARS = MAX_LOG_COLUMNS * (MAX_COLUMN_NAME_CHARS + 1);
  if (line.size() > MOST_CHARS) {
    return "the heading's column names are over " + std::to_string(MOST_CHARS) + " characters: '" +
           echoed_text(line) + "'";
  }
  const std::span<const LogColumn> table = log_column_table();
  columns = LogColumns{};
  columns.places.assign(table.size(), NO_COLUMN);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(line.find('\t', start), line.size());
    const std::string_view name = line.substr(start, end - start);
    if (name.empty()) return std::string("the heading has a column without a name");
    if (!std::all_of(name.begin(), name.end(), is_name_char)) {
      return "the column name '" + echoed_text(name) + "' is not letters, digits and _";
    }
    if (name.size() > MAX_COLUMN_NAME_CHARS) {
      return "the column name '" + echoed_text(name) + "' is over " +
             std::to_string(MAX_COLUMN_NAME_CHARS) + " characters";
    }
    if (columns.names.size() == MAX_LOG_COLUMNS) {
      return "the heading has over " + std::to_string(MAX_LOG_COLUMNS) + " columns";
    }
    if (std::find(columns.names.begin(), columns.names.end(), name) != columns.names.end()) {
      return "the column " + std::string(name) + " is in the heading twice";
    }
    std::size_t row = 0;
    while (row < table.size() && table[row].name != name) ++row;
    if (row < table.size()) columns.places[row] = columns.names.size();
    columns.rows.push_back(row < table.size() ? row : NO_COLUMN);
    columns.names.emplace_back(name);
    if (end == line.size()) break;
    start = end + 1;
  }
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (table[row].required && columns.places[row] == NO_COLUMN) {
      return "the heading has no column " + std::string(table[row].name);
    }
  }
  return std::nullopt;
}

struct LogHeading {
  std::optional<std::string> refusal;
  LogColumns columns = new_log_columns();
  std::size_t body_at = 0;  // where the line after the heading begins
};

// The two heading lines: the version, then the columns (a log of the first line alone has
// the columns of a new log).
LogHeading read_heading(std::string_view text) {
  LogHeading heading;
  if (text.empty()) return heading;
  std::size_t end = text.find('\n');
  if (without_return(text.substr(0, end)) != LOG_FIRST_LINE) {
    heading.refusal = std::string(NOT_A_LOG_REASON);
    return heading;
  }
  if (end == std::string_view::npos || end + 1 == text.size()) {
    heading.body_at = text.size();
    return heading;
  }
  const std::size_t start = end + 1;
  end = std::min(text.find('\n', start), text.size());
  heading.refusal = read_columns(without_return(text.substr(start, end - start)), heading.columns);
  heading.body_at = std::min(end + 1, text.size());
  return heading;
}

LogLine read_line(const LogColumns& columns, std::string_view line) {
  LogLine read;
  if (blank(line) || line.front() == '#') {
    read.kind = LogLineKind::comment;
    read.text = std::string(line);
    return read;
  }
  SightLineReading reading = read_sight_line(columns, without_return(line));
  if (!reading.sight) {
    read.kind = LogLineKind::unreadable;
    read.text = std::string(line);
    read.reason = std::move(reading.reason);
    return read;
  }
  read.kind = LogLineKind::sight;
  read.sight = std::move(*reading.sight);
  return read;
}

// The text of a line: a sight's as read or as written since, anything else's as it was.
std::string_view line_text(const SightLog& log, const LogLine& line) {
  if (line.kind == LogLineKind::sight && line.source_length > 0) {
    return std::string_view(log.source).substr(line.source_at, line.source_length);
  }
  return line.text;
}

// The texts between the tabs of a line.
std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(line.find('\t', start), line.size());
    fields.push_back(line.substr(start, end - start));
    if (end == line.size()) return fields;
    start = end + 1;
  }
}

}  // namespace

LogColumns new_log_columns() {
  LogColumns columns;
  const std::span<const LogColumn> table = log_column_table();
  for (std::size_t row = 0; row < table.size(); ++row) {
    columns.names.emplace_back(table[row].name);
    columns.rows.push_back(row);
    columns.places.push_back(row);
  }
  return columns;
}

std::string log_heading(const LogColumns& columns) {
  std::string heading = std::string(LOG_FIRST_LINE) + "\n";
  for (std::size_t i = 0; i < columns.names.size(); ++i) {
    heading += (i == 0 ? "" : "\t") + columns.names[i];
  }
  return heading + "\n";
}

std::optional<std::string> log_heading_refusal(std::string_view text) {
  return read_heading(text).refusal;
}

LogReading read_sight_log(std::string text, const std::function<void(double)>& progress) {
  LogReading reading;
  LogHeading heading = read_heading(text);
  if (heading.refusal) {
    reading.refusal = std::move(heading.refusal);
    return reading;
  }
  SightLog& log = reading.log;
  log.columns = std::move(heading.columns);
  log.source = std::move(text);
  const std::string_view all = log.source;
  // Room for every line, and for a few more sights typed, so that neither the reading nor
  // the first sights typed move the whole log.
  const auto count = static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1;
  log.lines.reserve(count + count / 64 + 16);
  constexpr std::size_t PROGRESS_EVERY = 16384;
  std::size_t number = 0;
  for (std::size_t start = heading.body_at; start < all.size(); ++number) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    LogLine line = read_line(log.columns, all.substr(start, end - start));
    if (line.kind == LogLineKind::sight) {
      line.source_at = start;
      line.source_length = static_cast<std::uint32_t>(end - start);
    }
    log.lines.push_back(std::move(line));
    start = end + 1;
    if (progress && number % PROGRESS_EVERY == PROGRESS_EVERY - 1) {
      progress(static_cast<double>(start) / static_cast<double>(all.size()));
    }
  }
  log.lines.shrink_to_fit();
  log.lines.reserve(log.lines.size() + log.lines.size() / 64 + 16);
  return reading;
}

std::string write_sight_log(const SightLog& log) {
  std::string text = log_heading(log.columns);
  std::size_t size = text.size();
  for (const LogLine& line : log.lines) size += line.source_length + line.text.size() + 128;
  text.reserve(size);
  for (const LogLine& line : log.lines) {
    if (line.kind == LogLineKind::sight && line.source_length == 0 && line.text.empty()) {
      text += sight_line(log.columns, line.sight);
    } else {
      text += line_text(log, line);
    }
    text += '\n';
  }
  return text;
}

void add_sight(SightLog& log, const LoggedSight& sight) {
  LogLine line;
  line.kind = LogLineKind::sight;
  line.sight = sight;
  line.text = sight_line(log.columns, sight);
  log.lines.push_back(std::move(line));
}

void replace_sight(SightLog& log, std::size_t index, const LoggedSight& sight) {
  LogLine& line = log.lines[index];
  std::string text = sight_line(log.columns, sight, without_return(line_text(log, line)));
  line.kind = LogLineKind::sight;
  line.sight = sight;
  line.text = std::move(text);
  line.reason.clear();
  line.source_length = 0;
}

std::string sight_line(const LoggedSight& sight) {
  std::string line;
  for (const LogColumn& column : log_column_table()) {
    if (!line.empty()) line += '\t';
    line += column.write(sight);
  }
  return line;
}

std::string sight_line(const LogColumns& columns, const LoggedSight& sight,
                       std::string_view old_line) {
  const std::span<const LogColumn> table = log_column_table();
  const std::vector<std::string_view> old_fields = fields_of(old_line);
  std::string line;
  for (std::size_t i = 0; i < columns.rows.size(); ++i) {
    if (i > 0) line += '\t';
    if (columns.rows[i] != NO_COLUMN) {
      line += table[columns.rows[i]].write(sight);
    } else if (old_fields.size() == columns.rows.size()) {
      line += old_fields[i];  // a column this program does not know, word for word
    }
  }
  return line;
}

int file_line_number(std::size_t index) {
  // The first line of log.lines is the file's third.
  return static_cast<int>(index) + 3;
}

std::vector<std::size_t> sight_indexes(const SightLog& log) {
  std::vector<std::size_t> indexes;
  for (std::size_t i = 0; i < log.lines.size(); ++i) {
    if (log.lines[i].kind == LogLineKind::sight) indexes.push_back(i);
  }
  return indexes;
}
