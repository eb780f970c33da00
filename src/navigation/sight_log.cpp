// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's text, line by line: the two heading lines, then comments and blank
// lines kept as they are, sight lines read into sights, and any other line kept word for
// word with the reason it cannot be read. A sight is written back in the log's forms.
#include "navigation/sight_log.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "log_number.h"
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

LogLine read_line(std::string_view line) {
  LogLine read;
  if (blank(line) || line.front() == '#') {
    read.kind = LogLineKind::comment;
    read.text = std::string(line);
    return read;
  }
  SightLineReading reading = read_sight_line(without_return(line));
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

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

char limb_letter(Limb limb) {
  switch (limb) {
    case Limb::lower:
      return 'L';
    case Limb::upper:
      return 'U';
    case Limb::centre:
      break;
  }
  return '-';
}

// Degrees zero-padded to degree_digits, then the minutes as MM.M.
std::string degrees_minutes_text(const DegreesMinutes& angle, int degree_digits) {
  return log_number_text(angle.degrees, degree_digits, 0) + " " +
         log_number_text(angle.minutes, 2, 1);
}

std::string_view without_mark(std::string_view text) {
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  return text;
}

}  // namespace

bool has_log_heading(std::string_view text) {
  text = without_mark(text);
  if (text.empty()) return true;
  std::size_t end = text.find('\n');
  if (without_return(text.substr(0, end)) != LOG_FIRST_LINE) return false;
  if (end == std::string_view::npos || end + 1 == text.size()) return true;
  const std::size_t start = end + 1;
  end = text.find('\n', start);
  return without_return(text.substr(start, end == std::string_view::npos ? end : end - start)) ==
         LOG_COLUMNS;
}

LogReading read_sight_log(std::string text, const std::function<void(double)>& progress) {
  LogReading reading;
  if (!has_log_heading(text)) {
    reading.is_log = false;
    return reading;
  }
  SightLog& log = reading.log;
  log.source = std::move(text);
  const std::string_view all = log.source;
  const std::size_t first = all.size() - without_mark(all).size();
  log.byte_order_mark = first > 0;
  const std::size_t first_end = all.find('\n', first);
  if (first_end != std::string_view::npos && first_end > first && all[first_end - 1] == '\r') {
    log.line_ends = LineEnds::crlf;
  }
  // Room for every line, and for a few more sights typed, so that neither the reading nor
  // the first sights typed move the whole log.
  const auto count = static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) + 1;
  log.lines.reserve(count + count / 64 + 16);
  constexpr std::size_t PROGRESS_EVERY = 16384;
  std::size_t number = 0;
  for (std::size_t start = first; start < all.size(); ++number) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    // In a log of CRLF line ends the carriage return is the line's end, not its text.
    const std::size_t text_end =
        log.line_ends == LineEnds::crlf && end > start && all[end - 1] == '\r' ? end - 1 : end;
    if (number >= 2) {
      LogLine line = read_line(all.substr(start, text_end - start));
      if (line.kind == LogLineKind::sight) {
        line.source_at = start;
        line.source_length = static_cast<std::uint32_t>(text_end - start);
      }
      log.lines.push_back(std::move(line));
    }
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
  const std::string_view end = log.line_ends == LineEnds::crlf ? "\r\n" : "\n";
  std::string text(log.byte_order_mark ? BYTE_ORDER_MARK : "");
  for (std::string_view heading : {LOG_FIRST_LINE, LOG_COLUMNS}) (text += heading) += end;
  std::size_t size = text.size();
  for (const LogLine& line : log.lines) size += line.source_length + line.text.size() + 128;
  text.reserve(size);
  for (const LogLine& line : log.lines) {
    if (line.source_length > 0) {
      text.append(log.source, line.source_at, line.source_length);
    } else if (line.kind != LogLineKind::sight || !line.text.empty()) {
      text += line.text;  // a comment, a line not read, a sight changed in some columns
    } else {
      text += sight_line(line.sight);
    }
    text += end;
  }
  return text;
}

namespace {

// The thirteen columns of a sight in the log's forms, in the heading's order.
std::array<std::string, 13> sight_columns(const LoggedSight& sight) {
  const CivilInstant& t = sight.utc;
  std::array<char, 64> utc{};
  std::snprintf(utc.data(), utc.size(), "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return {
      utc.data(),
      upper_case(sight.body),
      std::string(1, limb_letter(sight.limb)),
      degrees_minutes_text(sight.hs, 2),
      log_number_text(sight.ic_min, 1, 1, true),
      log_number_text(sight.height_m, 1, 1),
      log_number_text(sight.temp_c, 1, 1),
      log_number_text(sight.pressure_hpa, 1, 1),
      degrees_minutes_text(sight.dr_lat, 2) + " " + latitude_name_text(sight.dr_lat.name),
      degrees_minutes_text(sight.dr_lon, 3) + " " + sight.dr_lon.name.text,
      log_number_text(sight.course_deg, 3, 0),
      log_number_text(sight.speed_kn, 1, 1),
      sight.in_fix ? "yes" : "no",
  };
}

// The text of a line as it was read or last written; empty for a sight written from its
// values.
std::string_view line_text(const SightLog& log, const LogLine& line) {
  if (line.source_length > 0) {
    return std::string_view(log.source).substr(line.source_at, line.source_length);
  }
  return line.text;
}

std::vector<std::string_view> tab_columns(std::string_view line) {
  std::vector<std::string_view> columns;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find('\t', start);
    columns.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return columns;
    start = end + 1;
  }
}

}  // namespace

std::string sight_line(const LoggedSight& sight) {
  const std::array<std::string, 13> columns = sight_columns(sight);
  std::string line = columns[0];
  for (std::size_t i = 1; i < columns.size(); ++i) line += "\t" + columns[i];
  return line;
}

void replace_sight(SightLog& log, std::size_t index, const LoggedSight& sight) {
  LogLine& line = log.lines[index];
  std::string text;
  if (line.kind == LogLineKind::sight) {
    const std::vector<std::string_view> had = tab_columns(line_text(log, line));
    const std::array<std::string, 13> was = sight_columns(line.sight);
    const std::array<std::string, 13> now = sight_columns(sight);
    if (had.size() == now.size()) {
      for (std::size_t i = 0; i < now.size(); ++i) {
        if (i > 0) text += '\t';
        text += was[i] == now[i] ? std::string(had[i]) : now[i];
      }
    }
  }
  // A line in the log's forms throughout is written from the sight, as a new one is.
  if (text == sight_line(sight)) text.clear();
  line = LogLine{LogLineKind::sight, sight, std::move(text), "", 0, 0};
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
