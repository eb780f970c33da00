// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log as text: a UTF-8 file whose first line is LOG_FIRST_LINE, whose second
// names the columns, then one sight a line, tab-separated, in the columns' order. The
// columns are those of the log's table (navigation/log_columns.h) in any order, and any
// others, which are kept word for word. Comments (lines that begin with "#") stay in their
// place above the sight that follows them; a line that cannot be read is kept word for
// word through every rewrite, with the reason it cannot be read, and is left out of the
// fix. Pure: text in, text out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/logged_sight.h"

// The version line. A column that a reader may do without (an optional one) does not
// change it: a program keeps a column it does not know word for word.
inline constexpr std::string_view LOG_FIRST_LINE = "# QUILLOR sight log 1";
// The reason a text whose first line is not LOG_FIRST_LINE is never written.
inline constexpr std::string_view NOT_A_LOG_REASON = "not a QUILLOR sight log";
// The heading of a hostile file is bounded: at most this many columns, each name of ASCII
// letters, digits and "_", at most MAX_COLUMN_NAME_CHARS long.
inline constexpr std::size_t MAX_LOG_COLUMNS = 64;
inline constexpr std::size_t MAX_COLUMN_NAME_CHARS = 32;

inline constexpr std::size_t NO_COLUMN = static_cast<std::size_t>(-1);

// The columns of a log as its heading names them.
struct LogColumns {
  std::vector<std::string> names;  // in the heading's order
  // For each of them: its row in the log's table, or NO_COLUMN for a column this program
  // does not know.
  std::vector<std::size_t> rows;
  // For each row of the table: its place in the heading, or NO_COLUMN when the log has none.
  std::vector<std::size_t> places;
};

// The columns of a new log: the table's, in its order.
LogColumns new_log_columns();

// The two heading lines of a log with these columns, each ended by "\n".
std::string log_heading(const LogColumns& columns = new_log_columns());

enum class LogLineKind {
  sight,       // a sight, numbered 1, 2, ... in file order
  comment,     // "#..." (or a blank line): kept as it is
  unreadable,  // kept as it is, with its reason; no number
};

struct LogLine {
  LogLineKind kind = LogLineKind::sight;
  LoggedSight sight;  // for a sight
  // For a comment or an unreadable line: the line word for word; for a sight made or
  // changed since the reading, its line as it is written (or empty: written from `sight`).
  std::string text;
  std::string reason;  // for an unreadable line: "hs '31 7x.4' is not an angle"
  // A sight as it was read: where its line stands in SightLog::source (length 0 for a sight
  // made or changed since), written back word for word rather than formatted anew. Whoever
  // changes `sight` in place sets source_length to 0.
  std::uint64_t source_at = 0;
  std::uint32_t source_length = 0;
};

// The lines below the two heading lines, in file order, and the text they were read from.
struct SightLog {
  LogColumns columns = new_log_columns();
  std::vector<LogLine> lines;
  std::string source;
};

struct LogReading {
  // Why the text cannot be read as a log, when it cannot: NOT_A_LOG_REASON when it is not
  // empty and its first line is not LOG_FIRST_LINE, or what is wrong with the heading's
  // columns (one the log's table requires is missing, a name twice, a hostile name). The
  // program then opens it read-only and never writes it.
  std::optional<std::string> refusal;
  SightLog log;  // empty text: a new, empty log
};

// progress, when given, is told every few thousand lines how far the reading has come (a
// fraction from 0 to 1); it may throw to give the reading up.
LogReading read_sight_log(std::string text, const std::function<void(double)>& progress = {});

// What read_sight_log decides as its refusal, from the two heading lines alone.
std::optional<std::string> log_heading_refusal(std::string_view text);

// The whole file: the two heading lines, then every line, each ended by "\n". A sight made
// or changed is written in the log's forms (see sight_line) in the log's columns; every
// other line as it was.
std::string write_sight_log(const SightLog& log);

// A sight added at the end of the log, written in its columns (those this program does not
// know left empty).
void add_sight(SightLog& log, const LoggedSight& sight);
// The sight on lines[index] replaced by `sight`, written in the log's columns: those this
// program does not know keep the text they had.
void replace_sight(SightLog& log, std::size_t index, const LoggedSight& sight);

// One sight in the log's forms, in the columns of a new log, without the newline: utc
// 2026-12-24T06:12:30Z, body upper case, limb L/U/-, hs "DD MM.M", ic "+1.5"/"-0.3", height_m,
// temp_c and pressure_hpa with one decimal, dr_lat "DD MM.M N", dr_lon "DDD MM.M W", course "090",
// speed_kn one decimal, in_fix yes/no. Degrees are zero-padded to their width; a value with more
// decimals than its form shows is written with all of them, so nothing typed is lost.
std::string sight_line(const LoggedSight& sight);
// The same sight in a log's columns and their order; a column this program does not know
// takes its text from old_line (a line of the same columns), or is left empty.
std::string sight_line(const LogColumns& columns, const LoggedSight& sight,
                       std::string_view old_line = {});

// The line number in the file (1-based, the two heading lines counted) of lines[index].
int file_line_number(std::size_t index);

// The indexes in log.lines of the sights, in order: sight number n is lines[result[n - 1]].
std::vector<std::size_t> sight_indexes(const SightLog& log);
