// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log as text: a UTF-8 file whose first line is LOG_FIRST_LINE, whose second is
// the column names, then one sight a line, tab-separated. Comments (lines that begin with
// "#") stay in their place above the sight that follows them; a line that cannot be read
// is kept word for word through every rewrite, with the reason it cannot be read, and is
// left out of the fix. Pure: text in, text out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/logged_sight.h"

inline constexpr std::string_view LOG_FIRST_LINE = "# QUILLOR sight log 1";
inline constexpr std::string_view LOG_COLUMNS =
    "utc\tbody\tlimb\ths\tic\theight_m\ttemp_c\tpressure_hpa\tdr_lat\tdr_lon\tcourse\tspeed_kn\t"
    "in_fix";

enum class LogLineKind {
  sight,       // a sight, numbered 1, 2, ... in file order
  comment,     // "#..." (or a blank line): kept as it is
  unreadable,  // kept as it is, with its reason; no number
};

struct LogLine {
  LogLineKind kind = LogLineKind::sight;
  LoggedSight sight;  // for a sight
  // For a comment or an unreadable line: the line word for word. For a sight changed since
  // it was read (replace_sight): its line, when the columns it did not change keep a text
  // other than the log's forms; empty, it is written from `sight`.
  std::string text;
  std::string reason;  // for an unreadable line: "hs '31 7x.4' is not an angle"
  // A sight as it was read: where its line stands in SightLog::source (length 0 for a sight
  // made or changed since), written back word for word rather than formatted anew. Whoever
  // changes `sight` in place sets source_length to 0 and clears `text` (or calls
  // replace_sight).
  std::uint64_t source_at = 0;
  std::uint32_t source_length = 0;
};

// How the file ends its lines: as its first line ends (a new log: LF), every line written
// so.
enum class LineEnds { lf, crlf };

// A UTF-8 byte-order mark, which some editors put at the start of a file.
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The lines below the two heading lines, in file order, and the text they were read from;
// the byte-order mark and the line ends the file had, written back as they were.
struct SightLog {
  std::vector<LogLine> lines;
  std::string source;
  bool byte_order_mark = false;
  LineEnds line_ends = LineEnds::lf;
};

struct LogReading {
  // False when the text is not empty and its first line is not LOG_FIRST_LINE: "not a
  // QUILLOR sight log" (the program then opens it read-only and never writes it).
  bool is_log = true;
  SightLog log;  // empty text: a new, empty log
};

// progress, when given, is told every few thousand lines how far the reading has come (a
// fraction from 0 to 1); it may throw to give the reading up.
LogReading read_sight_log(std::string text, const std::function<void(double)>& progress = {});

// What read_sight_log decides as is_log, from the two heading lines alone (after a
// byte-order mark, when there is one).
bool has_log_heading(std::string_view text);

// The whole file: the byte-order mark when the log had one, the two heading lines, then
// every line, each ended by "\n" (or "\r\n" in a log of CRLF line ends). A sight made or
// changed is written in the log's forms (see sight_line); every other line as it was.
std::string write_sight_log(const SightLog& log);

// The sight on lines[index] replaced by `sight`. The columns whose value it changes are
// written in the log's forms; every other column keeps its text as it stood (" sirius ",
// "35 45"), so that a change of one value changes one column of the file.
void replace_sight(SightLog& log, std::size_t index, const LoggedSight& sight);

// One sight in the log's forms, without the newline: utc 2026-12-24T06:12:30Z, body upper
// case, limb L/U/-, hs "DD MM.M", ic "+1.5"/"-0.3", height_m, temp_c and pressure_hpa with
// one decimal, dr_lat "DD MM.M N", dr_lon "DDD MM.M W", course "090", speed_kn one decimal,
// in_fix yes/no. Degrees are zero-padded to their width; a value with more decimals than
// its form shows is written with all of them, so nothing typed is lost.
std::string sight_line(const LoggedSight& sight);

// The line number in the file (1-based, the two heading lines counted) of lines[index].
int file_line_number(std::size_t index);

// The indexes in log.lines of the sights, in order: sight number n is lines[result[n - 1]].
std::vector<std::size_t> sight_indexes(const SightLog& log);
