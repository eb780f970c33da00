// SPDX-License-Identifier: GPL-3.0-or-later
// Applying a change to a log by its sight's line, and the recovery file's text both ways.
#include "navigation/log_changes.h"

#include <algorithm>
#include <optional>

#include "sight_line_reading.h"

namespace {

constexpr std::string_view RECOVERY_HEADING = "# QUILLOR changes not saved in ";
constexpr std::string_view REPLACES = "# REPLACES: ";
constexpr std::string_view DELETES = "# DELETES: ";

bool holds(const LogLine& line, const std::string& wanted) {
  return line.kind == LogLineKind::sight && sight_line(line.sight) == wanted;
}

LogLine sight_log_line(const LoggedSight& sight) {
  LogLine line;
  line.kind = LogLineKind::sight;
  line.sight = sight;
  return line;
}

std::optional<LoggedSight> sight_after(std::string_view text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
  return read_sight_line(text.substr(prefix.size())).sight;
}

}  // namespace

std::size_t line_of_sight(const SightLog& log, const LoggedSight& sight, std::size_t near_index) {
  const std::string wanted = sight_line(sight);
  const std::size_t count = log.lines.size();
  const std::size_t start = std::min(near_index, count);
  // Outwards from where it stood: after an edit elsewhere it is usually still there.
  for (std::size_t step = 0; step <= count; ++step) {
    if (start + step < count && holds(log.lines[start + step], wanted)) return start + step;
    if (step > 0 && step <= start && holds(log.lines[start - step], wanted)) return start - step;
  }
  return count;
}

ChangeApplied apply_log_change(SightLog& log, const LogChange& change) {
  if (change.kind == LogChangeKind::add) {
    if (!change.comment_above.empty()) {
      LogLine comment;
      comment.kind = LogLineKind::comment;
      comment.text = change.comment_above;
      log.lines.push_back(std::move(comment));
    }
    log.lines.push_back(sight_log_line(change.sight));
    return ChangeApplied::as_made;
  }
  const std::size_t at = line_of_sight(log, change.was, change.line_index);
  if (at == log.lines.size()) {
    if (change.kind == LogChangeKind::remove) return ChangeApplied::already_gone;
    log.lines.push_back(sight_log_line(change.sight));  // nothing typed is lost
    return ChangeApplied::added_anew;
  }
  if (change.kind == LogChangeKind::remove) {
    log.lines.erase(log.lines.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    replace_sight(log, at, change.sight);  // the columns it does not change as they were
  }
  return ChangeApplied::as_made;
}

std::string recovery_text(std::span<const LogChange> changes, std::string_view file) {
  std::string text = std::string(LOG_FIRST_LINE) + "\n" + std::string(LOG_COLUMNS) + "\n";
  // The file's name goes in as a comment's text: one line whatever it holds.
  std::string name(file);
  for (char& c : name) {
    if (c == '\n' || c == '\r') c = '?';
  }
  text += std::string(RECOVERY_HEADING) + name + "\n";
  for (const LogChange& change : changes) {
    switch (change.kind) {
      case LogChangeKind::add:
        if (!change.comment_above.empty()) text += change.comment_above + "\n";
        text += sight_line(change.sight) + "\n";
        break;
      case LogChangeKind::replace:
        text += std::string(REPLACES) + sight_line(change.was) + "\n";
        text += sight_line(change.sight) + "\n";
        break;
      case LogChangeKind::remove:
        text += std::string(DELETES) + sight_line(change.was) + "\n";
        break;
    }
  }
  return text;
}

std::vector<LogChange> read_recovery(std::string_view text) {
  std::vector<LogChange> changes;
  const LogReading reading = read_sight_log(std::string(text));
  if (!reading.is_log || reading.log.lines.empty() ||
      reading.log.lines.front().text.substr(0, RECOVERY_HEADING.size()) != RECOVERY_HEADING) {
    return changes;
  }
  std::optional<LoggedSight> replaced;
  std::string comment;                                          // above the next added sight
  for (std::size_t i = 1; i < reading.log.lines.size(); ++i) {  // after the heading
    const LogLine& line = reading.log.lines[i];
    if (line.kind == LogLineKind::sight) {
      LogChange change;
      change.kind = replaced ? LogChangeKind::replace : LogChangeKind::add;
      if (replaced) change.was = *replaced;
      if (!replaced) change.comment_above = std::move(comment);
      change.sight = line.sight;
      changes.push_back(std::move(change));
      replaced.reset();
      comment.clear();
    } else if (line.kind == LogLineKind::comment) {
      replaced = sight_after(line.text, REPLACES);
      std::optional<LoggedSight> deleted = sight_after(line.text, DELETES);
      if (deleted) {
        LogChange change;
        change.kind = LogChangeKind::remove;
        change.was = *deleted;
        changes.push_back(std::move(change));
      }
      comment = replaced || deleted ? std::string() : line.text;
    }
  }
  return changes;
}
