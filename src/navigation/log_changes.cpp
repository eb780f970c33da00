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

std::optional<LoggedSight> sight_after(const LogColumns& columns, std::string_view text,
                                       std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
  return read_sight_line(columns, text.substr(prefix.size())).sight;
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
    add_sight(log, change.sight);
    return ChangeApplied::as_made;
  }
  const std::size_t at = line_of_sight(log, change.was, change.line_index);
  if (at == log.lines.size()) {
    if (change.kind == LogChangeKind::remove) return ChangeApplied::already_gone;
    add_sight(log, change.sight);  // nothing typed is lost
    return ChangeApplied::added_anew;
  }
  if (change.kind == LogChangeKind::remove) {
    log.lines.erase(log.lines.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    replace_sight(log, at, change.sight);  // the columns this program does not know kept
  }
  return ChangeApplied::as_made;
}

std::string recovery_text(std::span<const LogChange> changes, std::string_view file) {
  std::string text = log_heading();
  // The file's name goes in as a comment's text: one line whatever it holds.
  std::string name(file);
  for (char& c : name) {
    if (c == '\n' || c == '\r') c = '?';
  }
  text += std::string(RECOVERY_HEADING) + name + "\n";
  for (const LogChange& change : changes) {
    switch (change.kind) {
      case LogChangeKind::add:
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
  if (reading.refusal || reading.log.lines.empty() ||
      reading.log.lines.front().text.substr(0, RECOVERY_HEADING.size()) != RECOVERY_HEADING) {
    return changes;
  }
  std::optional<LoggedSight> replaced;
  for (const LogLine& line : reading.log.lines) {
    if (line.kind == LogLineKind::sight) {
      LogChange change;
      change.kind = replaced ? LogChangeKind::replace : LogChangeKind::add;
      if (replaced) change.was = *replaced;
      change.sight = line.sight;
      changes.push_back(std::move(change));
      replaced.reset();
    } else if (line.kind == LogLineKind::comment) {
      replaced = sight_after(reading.log.columns, line.text, REPLACES);
      if (std::optional<LoggedSight> deleted =
              sight_after(reading.log.columns, line.text, DELETES)) {
        LogChange change;
        change.kind = LogChangeKind::remove;
        change.was = *deleted;
        changes.push_back(std::move(change));
      }
    }
  }
  return changes;
}
