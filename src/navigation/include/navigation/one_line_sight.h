// SPDX-License-Identifier: GPL-3.0-or-later
// A sight typed in one line at the sight log's prompt, as a navigator writes it in the
// deck log: the time, with the date before it when the day is another, the body, the limb
// for the Sun and the Moon, and Hs in degrees and minutes:
//   19:47:30 CAPELLA 38 10.0
//   2027-06-09 19:47:30 SUN L 38 10.0
// Every other value (the date when it is not given, the index correction, height of eye,
// temperature, pressure, the DR, course and speed) is the one a new sight offers. The
// fields are read by the log's own readers (sight_line_reading.h). Pure: a line in, a
// sight or the word that failed out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "navigation/logged_sight.h"

struct OneLineSight {
  std::optional<LoggedSight> sight;
  // The Sun or the Moon without L or U: the limb is still to be asked (the sight holds the
  // one offered).
  bool limb_missing = false;
  // When there is no sight: the word that failed and why ("'3810.0' is not an angle"), or
  // what is missing.
  std::string reason;
};

// Whether a line typed at the log's prompt is a sight rather than a command: its first
// character that is not a blank is a digit (every command begins with a letter).
bool is_one_line_sight(std::string_view line);

// The line: [YYYY-MM-DD] HH:MM:SS BODY [L|U] DD MM.M, words between blanks, the body's
// name in any of its spellings (blanks inside it too) and either case. `offered` is what a
// new sight offers, from the last sight of the log; a log with no sight has none, and
// every line is refused, so that no date or DR is taken by mistake.
OneLineSight read_one_line_sight(std::string_view line, const std::optional<LoggedSight>& offered);

// The same sight when its instant is given apart, a stopwatch mark's: the line is what
// follows the time, BODY [L|U] DD MM.M.
OneLineSight read_marked_sight(std::string_view rest, const CivilInstant& marked,
                               const std::optional<LoggedSight>& offered);
