// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's text, line by line: the two heading lines (the version, then the columns
// by name), then comments and blank lines kept as they are, sight lines read into sights,
// and any other line kept word for word with the reason it cannot be read. A sight is
// written back in the log's forms and its columns; the byte-order mark and the line ends
// of the file as it had them.
#include "navigation/sight_log.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "almanac/echoed_text.h"
#include "log_columns.h"
#include "ship_track.h"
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
    if (columns.places[row] != NO_COLUMN && !table[row].together_with.empty() &&
        std::find(columns.names.begin(), columns.names.end(), table[row].together_with) ==
            columns.names.end()) {
      return "the heading has " + std::string(table[row].name) + " without " +
             std::string(table[row].together_with);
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

std::string_view without_mark(std::string_view text) {
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  return text;
}

std::string_view line_end(LineEnds ends) {
  return ends == LineEnds::crlf ? "\r\n" : "\n";
}

}  // namespace

namespace {

// The line ends of a text, found by memchr, which looks at many bytes at a time.
std::size_t line_ends_in(std::string_view text) {
  std::size_t count = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end) {
    const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    if (found == nullptr) break;
    ++count;
    at = static_cast<const char*>(found) + 1;
  }
  return count;
}

// The fields of a line's text (one more than its tabs), its carriage return at the end not
// counted.
std::size_t field_count(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t')) + 1;
}

}  // namespace

LogColumns new_log_columns() {
  LogColumns columns;
  const std::span<const LogColumn> table = log_column_table();
  columns.places.assign(table.size(), NO_COLUMN);
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (!table[row].required) continue;
    columns.places[row] = columns.names.size();
    columns.names.emplace_back(table[row].name);
    columns.rows.push_back(row);
  }
  return columns;
}

std::string log_heading(const LogColumns& columns, LineEnds ends) {
  std::string heading = std::string(LOG_FIRST_LINE);
  heading += line_end(ends);
  for (std::size_t i = 0; i < columns.names.size(); ++i) {
    heading += (i == 0 ? "" : "\t") + columns.names[i];
  }
  return heading += line_end(ends);
}

std::optional<std::string> log_heading_refusal(std::string_view text) {
  return read_heading(without_mark(text)).refusal;
}

// The reading of a text into a log: the one place that fills a log's lines from a text.
struct LogReader {
  static LogReading read(std::string text, const std::function<void(double)>& progress);
};

LogReading LogReader::read(std::string text, const std::function<void(double)>& progress) {
  LogReading reading;
  const std::size_t first = text.size() - without_mark(text).size();
  LogHeading heading = read_heading(std::string_view(text).substr(first));
  if (heading.refusal) {
    reading.refusal = std::move(heading.refusal);
    return reading;
  }
  SightLog& log = reading.log;
  log.columns_ = std::move(heading.columns);
  log.source_ = std::move(text);
  log.body_at_ = first + heading.body_at;
  const std::string_view all = log.source_;
  log.byte_order_mark_ = first > 0;
  // The line ends of the file are those of its first line.
  const std::size_t first_end = all.find('\n', first);
  if (first_end != std::string_view::npos && first_end > first && all[first_end - 1] == '\r') {
    log.line_ends_ = LineEnds::crlf;
  }
  const bool crlf = log.line_ends_ == LineEnds::crlf;
  log.heading_ = log_heading(log.columns_, log.line_ends_);
  // Room for every line, and for a few more sights typed, so that neither the reading nor
  // the first sights typed move the whole log.
  const std::size_t count = line_ends_in(all.substr(log.body_at_)) + 1;
  log.lines_.reserve(count + count / 64 + 16);
  log.read_times_.reserve(count);
  log.read_marked_times_.reserve(count);
  std::vector<std::uint8_t> sights;
  std::vector<std::uint8_t> rows;
  sights.reserve(count);
  rows.reserve(count);
  constexpr std::size_t PROGRESS_EVERY = 16384;
  SightLineMemory memory;  // of views into the log's text, which stays where it is
  for (std::size_t start = log.body_at_; start < all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    // In a log of CRLF line ends the carriage return is the line's end, not its text.
    const bool has_return = end > start && all[end - 1] == '\r';
    const std::size_t text_end = crlf && has_return ? end - 1 : end;
    const std::string_view text_of_line = all.substr(start, text_end - start);
    LogLine line;
    line.at = start;
    line.length = text_end - start;
    // A line of a CRLF log ended by a bare "\n" is written apart, with the file's line end.
    if (crlf && !has_return && end < all.size()) {
      log.changed_.emplace(log.lines_.size(), SightLog::Span{start, end + 1 - start});
    }
    if (blank(text_of_line) || text_of_line.front() == '#') {
      line.kind = LogLineKind::comment;
    } else if (const std::optional<SightFigures> sight =
                   sight_figures(log.columns_, without_return(text_of_line), memory)) {
      line.kind = LogLineKind::sight;
      line.utc_s = sight->utc_s;
      line.in_fix = sight->in_fix;
      log.read_times_.emplace_back(line.utc_s, log.lines_.size());
      if (line.in_fix) log.read_marked_times_.emplace_back(line.utc_s, log.lines_.size());
    } else {
      line.kind = LogLineKind::unreadable;
      log.unreadable_.push_back(log.lines_.size());
    }
    sights.push_back(line.kind == LogLineKind::sight ? 1 : 0);
    rows.push_back(line.kind == LogLineKind::comment ? 0 : 1);
    log.lines_.push_back(line);
    start = end + 1;
    if (progress && log.lines_.size() % PROGRESS_EVERY == 0) {
      progress(static_cast<double>(start) / static_cast<double>(all.size()));
    }
  }
  log.read_count_ = log.lines_.size();
  log.sights_.assign(sights);
  log.rows_.assign(rows);
  log.present_.assign(std::vector<std::uint8_t>(log.lines_.size(), 1));
  for (LineCounts* counts : {&log.sights_, &log.rows_, &log.present_}) {
    counts->reserve(log.lines_.capacity());
  }
  // A log is written in time order as a rule: then it is only looked over.
  for (std::vector<SightLog::TimeEntry>* times : {&log.read_times_, &log.read_marked_times_}) {
    if (!std::is_sorted(times->begin(), times->end())) std::sort(times->begin(), times->end());
  }
  return reading;
}

LogReading read_sight_log(std::string text, const std::function<void(double)>& progress) {
  return LogReader::read(std::move(text), progress);
}

SightLog::SightLog() : heading_(log_heading(columns_)) {}

std::string_view SightLog::text(std::size_t index) const {
  const LogLine& line = lines_[index];
  return std::string_view(line.added ? added_ : source_).substr(line.at, line.length);
}

LoggedSight SightLog::sight(std::size_t index) const {
  return read_sight_line(columns_, without_return(text(index))).sight.value_or(LoggedSight{});
}

std::string SightLog::reason(std::size_t index) const {
  return read_sight_line(columns_, without_return(text(index))).reason;
}

int SightLog::file_line_number(std::size_t index) const {
  // The first line below the heading is the file's third.
  return static_cast<int>(present_.before(index)) + 3;
}

bool SightLog::read_entry_holds(const TimeEntry& entry) const {
  const LogLine& line = lines_[entry.second];
  return line.kind == LogLineKind::sight && !line.added;
}

void SightLog::visit_marked_newest_first(const std::function<bool(std::size_t)>& take) const {
  auto read = read_marked_times_.rbegin();
  auto made = new_marked_times_.rbegin();
  while (true) {
    while (read != read_marked_times_.rend() && !read_entry_holds(*read)) ++read;
    const bool read_left = read != read_marked_times_.rend();
    const bool made_left = made != new_marked_times_.rend();
    if (!read_left && !made_left) return;
    const TimeEntry entry = !made_left || (read_left && *made < *read) ? *read++ : *made++;
    if (take(entry.second)) return;
  }
}

std::vector<std::size_t> SightLog::sights_since(double start_s) const {
  std::vector<std::size_t> found;
  const TimeEntry from{start_s, 0};
  for (auto it = std::lower_bound(read_times_.begin(), read_times_.end(), from);
       it != read_times_.end(); ++it) {
    if (read_entry_holds(*it)) found.push_back(it->second);
  }
  for (auto it = new_times_.lower_bound(from); it != new_times_.end(); ++it) {
    found.push_back(it->second);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<std::size_t> SightLog::newest_sight() const {
  std::optional<TimeEntry> newest;
  for (auto it = read_times_.rbegin(); it != read_times_.rend(); ++it) {
    if (read_entry_holds(*it)) {
      newest = *it;
      break;
    }
  }
  if (!new_times_.empty() && (!newest || *newest < *new_times_.rbegin())) {
    newest = *new_times_.rbegin();
  }
  if (!newest) return std::nullopt;
  return newest->second;
}

SightLog::Span SightLog::read_span(std::size_t index) const {
  const LogLine& line = lines_[index];
  const std::size_t end = source_.find('\n', line.at + line.length);
  return {line.at, (end == std::string::npos ? source_.size() : end + 1) - line.at};
}

void SightLog::note_changed(std::size_t index) {
  if (index < read_count_ && !lines_[index].added) changed_.emplace(index, read_span(index));
}

SightLog::Span SightLog::add_text(std::string_view line) {
  const Span span{added_.size(), line.size()};
  added_ += line;
  return span;
}

// A line made or changed since the reading, into the sets of the sights by time (add) or
// out of them.
void SightLog::index_time(std::size_t index, bool add) {
  const LogLine& line = lines_[index];
  if (line.kind != LogLineKind::sight || !line.added) return;
  const TimeEntry entry{line.utc_s, index};
  if (add) {
    new_times_.insert(entry);
    if (line.in_fix) new_marked_times_.insert(entry);
  } else {
    new_times_.erase(entry);
    new_marked_times_.erase(entry);
  }
}

bool add_columns_for(LogColumns& columns, const LoggedSight& sight) {
  const std::span<const LogColumn> table = log_column_table();
  std::vector<bool> add(table.size(), false);
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (columns.places[row] != NO_COLUMN || table[row].write(sight).empty()) continue;
    add[row] = true;
    for (std::size_t other = 0; other < table.size(); ++other) {
      if (table[other].name == table[row].together_with && columns.places[other] == NO_COLUMN) {
        add[other] = true;
      }
    }
  }
  const std::size_t count = columns.names.size();
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (!add[row]) continue;
    columns.places[row] = columns.names.size();
    columns.names.emplace_back(table[row].name);
    columns.rows.push_back(row);
  }
  return columns.names.size() > count;
}

void SightLog::widen_for(const LoggedSight& sight) {
  const std::size_t count = columns_.names.size();
  if (!add_columns_for(columns_, sight)) return;
  heading_ = log_heading(columns_, line_ends_);
  widen_lines(count, std::string(columns_.names.size() - count, '\t'));
}

void SightLog::widen_lines(std::size_t count, std::string_view tabs) {
  // The place in a line's text where its new fields go: at its end, before a carriage return
  // that the reader does not count as its text's.
  const auto widened = [&](const LogLine& line, std::string_view text, std::string& out) {
    const std::string_view fields = without_return(text);
    const bool wider = line.kind != LogLineKind::comment && field_count(fields) == count;
    out += fields;
    if (wider) out += tabs;
    out += text.substr(fields.size());
    return wider;
  };
  // The text read, line by line as the reader took it. A line changed since is written from
  // its new text, but its old one is kept in step all the same.
  const bool crlf = line_ends_ == LineEnds::crlf;
  std::string source;
  source.reserve(source_.size() + tabs.size() * read_count_);
  source.append(source_, 0, body_at_);
  std::size_t start = body_at_;
  for (std::size_t index = 0; index < read_count_; ++index) {
    std::size_t end = source_.find('\n', start);
    if (end == std::string::npos) end = source_.size();
    const bool has_return = end > start && source_[end - 1] == '\r';
    const std::size_t text_end = crlf && has_return ? end - 1 : end;
    const std::size_t at = source.size();
    LogLine& line = lines_[index];
    const bool wider =
        widened(line, std::string_view(source_).substr(start, text_end - start), source);
    source.append(source_, text_end, std::min(end + 1, source_.size()) - text_end);
    const std::uint64_t more = wider ? tabs.size() : 0;
    if (!line.added) {
      line.at = at;
      line.length += more;
    }
    if (const auto was = changed_.find(index); was != changed_.end()) {
      was->second = {at, was->second.length + more};
    }
    start = end + 1;
  }
  source_ = std::move(source);
  // The lines made or changed since, into a text of their own anew.
  std::string added;
  added.reserve(added_.size() + tabs.size() * (lines_.size() - read_count_ + changed_.size()));
  for (LogLine& line : lines_) {
    if (!line.added) continue;
    const std::size_t at = added.size();
    widened(line, std::string_view(added_).substr(line.at, line.length), added);
    line.at = at;
    line.length = added.size() - at;
  }
  added_ = std::move(added);
  // A line that could not be read for want of the new columns (one that had them already)
  // is the sight it now reads as, as it will be when the file is read again.
  std::vector<std::size_t> still;
  for (const std::size_t index : unreadable_) {
    const std::optional<SightFigures> figures =
        sight_figures(columns_, without_return(this->text(index)));
    if (!figures) {
      still.push_back(index);
      continue;
    }
    LogLine& line = lines_[index];
    if (!line.added) {
      note_changed(index);
      const std::string text_read(this->text(index));
      const Span span = add_text(text_read);
      line.at = span.at;
      line.length = span.length;
      line.added = true;
    }
    line.kind = LogLineKind::sight;
    line.utc_s = figures->utc_s;
    line.in_fix = figures->in_fix;
    sights_.change(index, 1);
    index_time(index, true);
  }
  unreadable_ = std::move(still);
}

// A sight made or changed is read back from its line, as the next opening will read it: the
// entry keeps to the reader's limits, so it is a sight; were it not, it would show as the
// line that cannot be read it is, with its reason, rather than as a sight it is not.
void SightLog::set_line_text(std::size_t index, std::string_view text) {
  LogLine& line = lines_[index];
  const Span span = add_text(text);
  line.at = span.at;
  line.length = span.length;
  line.added = true;
  const std::optional<SightFigures> figures = sight_figures(columns_, text);
  const bool was_sight = line.kind == LogLineKind::sight;
  line.kind = figures ? LogLineKind::sight : LogLineKind::unreadable;
  line.utc_s = figures ? figures->utc_s : 0;
  line.in_fix = figures && figures->in_fix;
  if (was_sight && !figures) {
    sights_.change(index, -1);
    unreadable_.insert(std::upper_bound(unreadable_.begin(), unreadable_.end(), index), index);
  }
  index_time(index, true);
}

std::size_t SightLog::add_sight(const LoggedSight& sight) {
  widen_for(sight);
  const std::size_t index = lines_.size();
  lines_.push_back(LogLine{.kind = LogLineKind::sight});
  sights_.push_back(true);
  rows_.push_back(true);
  present_.push_back(true);
  set_line_text(index, sight_line(columns_, sight));
  return index;
}

void SightLog::add_comment(std::string_view text) {
  const Span span = add_text(text);
  LogLine line;
  line.at = span.at;
  line.length = span.length;
  line.kind = LogLineKind::comment;
  line.added = true;
  lines_.push_back(line);
  sights_.push_back(false);
  rows_.push_back(false);
  present_.push_back(true);
}

void SightLog::replace_sight(std::size_t index, const LoggedSight& sight) {
  // Each column as it stood, unless its value changes: a column this program does not know,
  // and one whose value stays, keep their text (blanks and forms of their own included).
  widen_for(sight);
  const std::span<const LogColumn> table = log_column_table();
  const std::vector<std::string_view> had = fields_of(without_return(text(index)));
  const bool same_columns = had.size() == columns_.rows.size();
  const LoggedSight was = this->sight(index);
  std::string text_now;
  for (std::size_t i = 0; i < columns_.rows.size(); ++i) {
    if (i > 0) text_now += '\t';
    const std::size_t row = columns_.rows[i];
    if (row == NO_COLUMN) {
      if (same_columns) text_now += had[i];
      continue;
    }
    std::string now = table[row].write(sight);
    if (same_columns && now == table[row].write(was)) {
      text_now += had[i];
    } else {
      text_now += now;
    }
  }
  note_changed(index);
  index_time(index, false);
  set_line_text(index, text_now);
}

void SightLog::remove_sight(std::size_t index) {
  note_changed(index);
  LogLine& line = lines_[index];
  index_time(index, false);
  line.kind = LogLineKind::removed;
  sights_.change(index, -1);
  rows_.change(index, -1);
  present_.change(index, -1);
}

std::vector<std::string_view> SightLog::pieces() const {
  const std::string_view source = source_;
  const std::string_view end = line_end(line_ends_);
  std::vector<std::string_view> pieces;
  if (byte_order_mark_) pieces.push_back(BYTE_ORDER_MARK);
  pieces.push_back(heading_);
  std::size_t from = body_at_;  // the first byte of the text read not written yet
  const auto lines_as_read = [&](std::size_t to) {
    if (to > from) pieces.push_back(source.substr(from, to - from));
  };
  for (const auto& [index, was] : changed_) {
    lines_as_read(was.at);
    from = was.at + was.length;
    if (lines_[index].kind != LogLineKind::removed) {
      pieces.push_back(text(index));
      pieces.push_back(end);
    }
  }
  lines_as_read(source.size());
  // The last line read may have had no line end of its own (or, in a CRLF log, only its
  // carriage return).
  if (from < source.size() && source.back() != '\n') {
    const bool has_return = line_ends_ == LineEnds::crlf && source.back() == '\r';
    pieces.push_back(has_return ? end.substr(1) : end);
  }
  for (std::size_t index = read_count_; index < lines_.size(); ++index) {
    if (lines_[index].kind == LogLineKind::removed) continue;
    pieces.push_back(text(index));
    pieces.push_back(end);
  }
  return pieces;
}

std::string write_sight_log(const SightLog& log) {
  std::string text;
  for (std::string_view piece : log.pieces()) text += piece;
  return text;
}

std::string sight_line(const LoggedSight& sight) {
  std::string line;
  const std::span<const LogColumn> table = log_column_table();
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (!table[row].required) continue;
    if (!line.empty()) line += '\t';
    line += table[row].write(sight);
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
