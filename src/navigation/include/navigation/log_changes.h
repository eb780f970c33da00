// SPDX-License-Identifier: GPL-3.0-or-later
// The changes a navigator makes to the sight log (a sight added, a sight replaced by its
// edit or by leaving it out of the fix, a sight deleted), kept until they are on disk: each
// is applied to the log in memory at once, and again to the log as it is on disk when
// another program or a hand changed that meanwhile. A change finds its sight by the sight's
// line (what it says), never by its number, which a reading of the log can change. The
// changes not on disk when the program is ended are written as a recovery file, itself a
// sight log, which a later run reads back. Pure: logs and texts in, logs and texts out.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/logged_sight.h"
#include "navigation/sight_log.h"

enum class LogChangeKind { add, replace, remove };

struct LogChange {
  LogChangeKind kind = LogChangeKind::add;
  LoggedSight was;             // replace, remove: the sight as it stood
  LoggedSight sight;           // add, replace: the sight as it is now
  std::size_t line_index = 0;  // replace, remove: where it stood when the change was made
  std::string comment_above;   // add: a comment line put above the sight, or empty for none
};

enum class ChangeApplied {
  as_made,      // the sight found (or, for an add, added)
  added_anew,   // a replace whose sight is no longer in the log: added at the end instead
  already_gone  // a remove whose sight is no longer in the log
};

// The index of the sight line that holds `sight` (the nearest such line to near_index), or
// log.line_count() when none does.
std::size_t line_of_sight(const SightLog& log, const LoggedSight& sight, std::size_t near_index);

ChangeApplied apply_log_change(SightLog& log, const LogChange& change);

// The changes as a sight log, in the columns of a new log and the optional ones their sights
// have values for: "# QUILLOR changes not saved in FILE" first, then each change:
// an added sight as its line (its comment above it), a replaced one as "# REPLACES: <the line as it
// stood>" above its new line, a deleted one as "# DELETES: <the line as it stood>".
std::string recovery_text(std::span<const LogChange> changes, std::string_view file);

// The changes of a recovery file's text, in order (none when it is not such a file).
std::vector<LogChange> read_recovery(std::string_view text);
