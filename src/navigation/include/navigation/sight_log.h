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
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "navigation/line_counts.h"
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

// The columns of a new log: the table's required ones, in its order. An optional column
// (the GPS's position) is given to a log when a sight with a value for it goes in.
LogColumns new_log_columns();
// The optional columns the sight has a value for that `columns` lacks, and those they go
// with, added at the end in the table's order; whether any was.
bool add_columns_for(LogColumns& columns, const LoggedSight& sight);

// How the file ends its lines: as its first line ends (a new log: LF), every line written
// so.
enum class LineEnds : std::uint8_t { lf, crlf };

// A UTF-8 byte-order mark, which some editors put at the start of a file.
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The two heading lines of a log with these columns, each ended by "\n" (or "\r\n").
std::string log_heading(const LogColumns& columns = new_log_columns(),
                        LineEnds ends = LineEnds::lf);

enum class LogLineKind : std::uint8_t {
  sight,       // a sight, numbered 1, 2, ... in file order
  comment,     // "#..." (or a blank line): kept as it is
  unreadable,  // kept as it is, with its reason; no number
  removed,     // a sight deleted since the reading: no longer written, its place kept
};

// One line below the heading as every question about the whole log needs it: where its
// text is, and for a sight its instant and whether it is in the fix. The rest of a sight
// is read from its text when it is looked at or worked.
struct LogLine {
  std::uint64_t at = 0;      // where its text begins: in the text read, or (added) in the
  std::uint64_t length = 0;  //   text of the lines made or changed since; without "\n"
  double utc_s = 0;          // a sight's instant, as the fix orders sights (utc_seconds)
  LogLineKind kind = LogLineKind::comment;
  bool added = false;   // made or changed since the reading
  bool in_fix = false;  // a sight's in_fix
};

// A sight log: the text it was read from, its columns, its lines in file order (a line
// deleted since stays in its place as `removed`, so that no line moves) and the counts
// that number them. The log's text is only what was read and the lines made or changed
// since: a sight is read from its line when it is looked at, and the file is written as
// the runs of unchanged lines and the changed ones between them. Each change and each
// question below costs O(log n) in the lines of the log, whatever its size.
class SightLog {
 public:
  SightLog();  // a new, empty log, in the columns of a new log

  const LogColumns& columns() const { return columns_; }
  // The byte-order mark and the line ends the file had, written back as they were.
  bool byte_order_mark() const { return byte_order_mark_; }
  LineEnds line_ends() const { return line_ends_; }

  // The lines, removed ones included: indexes 0 .. line_count() - 1.
  std::size_t line_count() const { return lines_.size(); }
  const LogLine& line(std::size_t index) const { return lines_[index]; }
  // A line's text word for word, without its line end (in a log of CRLF line ends, without
  // the carriage return that ends it).
  std::string_view text(std::size_t index) const;
  // The sight of a sight line, read from its text.
  LoggedSight sight(std::size_t index) const;
  // Why a line that cannot be read cannot be read: "hs '31 7x.4' is not an angle".
  std::string reason(std::size_t index) const;
  // The line's number in the file as it is written (1-based, the two heading lines counted).
  int file_line_number(std::size_t index) const;

  // The sights, numbered 1, 2, ... in file order.
  std::size_t sight_count() const { return sights_.total(); }
  std::size_t line_of(std::size_t number) const { return sights_.nth(number - 1); }
  // The number of the sight on that line.
  std::size_t number_of(std::size_t index) const { return sights_.before(index) + 1; }
  // The rows of the log's screens: the sights and the lines that cannot be read, in file
  // order, numbered from 0.
  std::size_t row_count() const { return rows_.total(); }
  std::size_t row_line(std::size_t row) const { return rows_.nth(row); }
  // The rows before that line (its own row, when it has one).
  std::size_t row_of(std::size_t index) const { return rows_.before(index); }
  // The lines that cannot be read, in file order.
  const std::vector<std::size_t>& unreadable_lines() const { return unreadable_; }

  // The sights in the fix (in_fix), newest first (of one instant, the later line first),
  // each given to `take` until it says it has what it wants.
  void visit_marked_newest_first(const std::function<bool(std::size_t index)>& take) const;
  // The lines of the sights at or after start_s (utc_seconds), in file order.
  std::vector<std::size_t> sights_since(double start_s) const;
  // The line of the newest sight (of one instant, the last in the file), if there is one.
  std::optional<std::size_t> newest_sight() const;

  // A sight added at the end, written in the log's columns (those this program does not
  // know left empty); its line. A sight with a value for an optional column the log lacks
  // (its GPS position) gives the log that column first, at the end of the heading, and every
  // line before an empty field in it.
  std::size_t add_sight(const LoggedSight& sight);
  // A comment line added at the end (its text without the "#" added: whole, as given).
  void add_comment(std::string_view text);
  // The sight on a sight line replaced. The columns whose value it changes are written in
  // the log's forms; every other column keeps its text as it stood (" sirius ", "35 45"),
  // those this program does not know included, so that a change of one value changes one
  // column of the file. The log is given an optional column as by add_sight.
  void replace_sight(std::size_t index, const LoggedSight& sight);
  // The sight on a sight line deleted.
  void remove_sight(std::size_t index);

  // The whole file in order: the byte-order mark when the log had one, the heading, then the
  // runs of the text read that did not change and the lines made or changed since, every
  // line ended as the file ends its lines ("\n", or "\r\n" in a log of CRLF line ends).
  // Views into the log, good until its next change.
  std::vector<std::string_view> pieces() const;

 private:
  friend struct LogReader;
  using TimeEntry = std::pair<double, std::size_t>;  // utc_s, line
  struct Span {
    std::uint64_t at = 0;
    std::uint64_t length = 0;
  };

  // The place in added_ of a line made or changed now.
  Span add_text(std::string_view line);
  // Where a line read stands in the text read, its line end included.
  Span read_span(std::size_t index) const;
  // A line read, changed now: written apart from the runs of the text read from now on.
  void note_changed(std::size_t index);
  // A sight line's text made or changed now, the line read back from it.
  void set_line_text(std::size_t index, std::string_view text);
  void index_time(std::size_t index, bool add);
  // The optional columns the log lacks and the sight has a value for (with the columns they
  // go with) added at the end of the heading, in the table's order, and an empty field added
  // for each at the end of every line of the heading's columns before (a sight, or a line
  // that cannot be read but has as many columns), so that every line keeps a value a
  // column; comments and lines of other counts stay as they are. One pass over the log,
  // made once: a log that has a column keeps it.
  void widen_for(const LoggedSight& sight);
  // Every line of `count` columns given `tabs` at the end of its text.
  void widen_lines(std::size_t count, std::string_view tabs);
  bool read_entry_holds(const TimeEntry& entry) const;

  LogColumns columns_ = new_log_columns();
  bool byte_order_mark_ = false;
  LineEnds line_ends_ = LineEnds::lf;
  std::string heading_;         // the two heading lines as written
  std::string source_;          // the text read
  std::size_t body_at_ = 0;     // where its lines begin
  std::size_t read_count_ = 0;  // lines read from it
  std::string added_;           // the lines made or changed since, one after another
  std::vector<LogLine> lines_;
  LineCounts sights_;   // 1 for a sight line
  LineCounts rows_;     // 1 for a sight or an unreadable line
  LineCounts present_;  // 1 for a line the file has (not removed)
  std::vector<std::size_t> unreadable_;
  // Where each line read that is written apart from the runs stood in the text read: a line
  // changed since, or in a log of CRLF line ends a line that ended in a bare "\n".
  std::map<std::size_t, Span> changed_;
  // The sights by (utc_s, line): those read, all and in the fix, sorted once (an entry
  // whose line changed since no longer holds); those made or changed since, in sets.
  std::vector<TimeEntry> read_times_;
  std::vector<TimeEntry> read_marked_times_;
  std::set<TimeEntry> new_times_;
  std::set<TimeEntry> new_marked_times_;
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

// What read_sight_log decides as its refusal, from the two heading lines alone (after a
// byte-order mark, when there is one).
std::optional<std::string> log_heading_refusal(std::string_view text);

// The whole file at once: its pieces, one after another.
std::string write_sight_log(const SightLog& log);

// One sight in the log's forms, in the columns of a new log (the GPS's left out), without the
// newline: utc
// 2026-12-24T06:12:30Z, body upper case, limb L/U/-, hs "DD MM.M", ic "+1.5"/"-0.3", height_m,
// temp_c and pressure_hpa with one decimal, dr_lat "DD MM.M N", dr_lon "DDD MM.M W", course "090",
// speed_kn one decimal, in_fix yes/no (and in a log that has them, gps_lat and gps_lon as the DR's
// with four decimals of a minute, "36 52.0417 N", or empty). Degrees are zero-padded to their
// width; a value with more decimals than its form shows is written with all of them, so nothing
// typed is lost.
std::string sight_line(const LoggedSight& sight);
// The same sight in a log's columns and their order; a column this program does not know
// takes its text from old_line (a line of the same columns), or is left empty.
std::string sight_line(const LogColumns& columns, const LoggedSight& sight,
                       std::string_view old_line = {});
