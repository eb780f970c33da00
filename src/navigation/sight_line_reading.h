// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one sight line of the log: its thirteen tab-separated columns, each in any plain
// number form and within the ranges of sight_limits.h, or the reason it cannot be read,
// naming the first column that fails and its text ("hs '31 7x.4' is not an angle"). Also
// the readers of the fields that a sight typed in one line shares with the log.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "navigation/logged_sight.h"

struct SightLineReading {
  std::optional<LoggedSight> sight;
  std::string reason;  // when there is no sight
};

// line: without its newline (a trailing carriage return is the caller's to take off).
SightLineReading read_sight_line(std::string_view line);

// The readers of one field, its text with no blanks around it: each sets its part of the
// sight and returns nothing, or says what is wrong with the text after it is quoted
// ("is not an angle"), leaving the sight as it was.
// YYYY-MM-DD: the date of utc.
std::string read_date(std::string_view text, CivilInstant& utc);
// HH:MM:SS, whole seconds ("30.0" too): the time of day of utc.
std::string read_time(std::string_view text, CivilInstant& utc);
// YYYY-MM-DDTHH:MM:SSZ, T and Z in either case.
std::string read_utc(std::string_view text, CivilInstant& utc);
// A body by any of its names, kept as the almanac spells it; a name it does not know gets
// the names near it.
std::string read_body(std::string_view text, std::string& body);
// L or U for the Sun and the Moon (of `body`), "-" for every other body.
std::string read_limb(std::string_view text, std::string_view body, Limb& limb);
// Hs as "DD MM.M": two words, whole degrees and minutes under 60, at most 90 degrees.
std::string read_hs(std::string_view text, DegreesMinutes& hs);
