// SPDX-License-Identifier: GPL-3.0-or-later
// Applying a change to a log by its sight's line, and the recovery file's text both ways.
#include "navigation/log_changes.h"

#include <algorithm>
#include <optional>

#include "ship_track.h"
#include "sight_line_reading.h"

namespace {

constexpr std::string_view RECOVERY_HEADING = "# QUILLOR changes not saved in ";
constexpr std::string_view REPLACES = "# REPLACES: ";
constexpr std::string_view DELETES = "# DELETES: ";

// Whether the line holds the sight: its instant first, which the log keeps for every line,
// then the whole sight, read from the line.
bool holds(const SightLog& log, std::size_t index, double utc_s, const std::string& wanted) {
  const LogLine& line = log.line(index);
  return line.kind == LogLineKind::sight && line.utc_s == utc_s &&
         sight_line(log.sight(index)) == wanted;
}

std::optional<LoggedSight> sight_after(const LogColumns& columns, std::string_view text,
                                       std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
  return read_sight_line(columns, text.substr(prefix.size())).sight;
}

}  // namespace

std::size_t line_of_sight(const SightLog& log, const LoggedSight& sight, std::size_t near_index) {
  const std::string wanted = sight_line(sight);
  const double utc_s = utc_seconds(sight.utc);
  const std::size_t count = log.line_count();
  const std::size_t start = std::min(near_index, count);
  // Outwards from where it stood: after an edit elsewhere it is usually still there.
  for (std::size_t step = 0; step <= count; ++step) {
    if (start + step < count && holds(log, start + step, utc_s, wanted)) return start + step;
    if (step > 0 && step <= start && holds(log, start - step, utc_s, wanted)) return start - step;
  }
  return count;
}

ChangeApplied apply_log_change(SightLog& log, const LogChange& change) {
  if (change.kind == LogChangeKind::add) {
    if (!change.comment_above.empty()) log.add_comment(change.comment_above);
    log.add_sight(change.sight);
    return ChangeApplied::as_made;
  }
  const std::size_t at = line_of_sight(log, change.was, change.line_index);
  if (at == log.line_count()) {
    if (change.kind == LogChangeKind::remove) return ChangeApplied::already_gone;
    log.add_sight(change.sight);  // nothing typed is lost
    return ChangeApplied::added_anew;
  }
  if (change.kind == LogChangeKind::remove) {
    log.remove_sight(at);
  } else {
    log.replace_sight(at, change.sight);  // the columns it does not change as they were
  }
  return ChangeApplied::as_made;
}

std::string recovery_text(std::span<const LogChange> changes, std::string_view file) {
  // In the columns of a new log and those the changes' sights have values for (their GPS
  // positions), so that nothing of theirs is lost.
  LogColumns columns = new_log_columns();
  for (const LogChange& change : changes) {
    add_columns_for(columns, change.sight);
    add_columns_for(columns, change.was);
  }
  const auto line_of = [&](const LoggedSight& sight) { return sight_line(columns, sight); };
  std::string text = log_heading(columns);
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
        text += line_of(change.sight) + "\n";
        break;
      case LogChangeKind::replace:
        text += std::string(REPLACES) + line_of(change.was) + "\n";
        text += line_of(change.sight) + "\n";
        break;
      case LogChangeKind::remove:
        text += std::string(DELETES) + line_of(change.was) + "\n";
        break;
    }
  }
  return text;
}

std::vector<LogChange> read_recovery(std::string_view text) {
  std::vector<LogChange> changes;
  const LogReading reading = read_sight_log(std::string(text));
  const SightLog& log = reading.log;
  if (reading.refusal || log.line_count() == 0 ||
      log.text(0).substr(0, RECOVERY_HEADING.size()) != RECOVERY_HEADING) {
    return changes;
  }
  std::optional<LoggedSight> replaced;
  std::string comment;                                              // above the next added sight
  for (std::size_t index = 1; index < log.line_count(); ++index) {  // after the heading
    const LogLineKind kind = log.line(index).kind;
    if (kind == LogLineKind::sight) {
      LogChange change;
      change.kind = replaced ? LogChangeKind::replace : LogChangeKind::add;
      if (replaced) change.was = *replaced;
      if (!replaced) change.comment_above = std::move(comment);
      change.sight = log.sight(index);
      changes.push_back(std::move(change));
      replaced.reset();
      comment.clear();
    } else if (kind == LogLineKind::comment) {
      replaced = sight_after(log.columns(), log.text(index), REPLACES);
      std::optional<LoggedSight> deleted = sight_after(log.columns(), log.text(index), DELETES);
      if (deleted) {
        LogChange change;
        change.kind = LogChangeKind::remove;
        change.was = *deleted;
        changes.push_back(std::move(change));
      }
      comment = replaced || deleted ? std::string() : std::string(log.text(index));
    }
  }
  return changes;
}
