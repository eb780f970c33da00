// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one sight line of the log: its tab-separated columns, in the order its heading
// names them, each in any plain number form and within the ranges of sight_limits.h, or
// the reason it cannot be read, naming the first column of the table that fails and its
// text ("hs '31 7x.4' is not an angle"). Also each column's own reader, for the table and
// for the fields that a sight typed in one line shares with the log.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "log_columns.h"
#include "navigation/logged_sight.h"
#include "navigation/sight_log.h"

struct SightLineReading {
  std::optional<LoggedSight> sight;
  std::string reason;  // when there is no sight
};

// line: without its newline (a trailing carriage return is the caller's to take off).
SightLineReading read_sight_line(const LogColumns& columns, std::string_view line);

// What the reading of a whole log keeps of a sight line that can be read: its instant
// (utc_seconds) and whether it is in the fix; nullopt for a line read_sight_line refuses.
struct SightFigures {
  double utc_s = 0;
  bool in_fix = false;
};
std::optional<SightFigures> sight_figures(const LogColumns& columns, std::string_view line);

// What the check of the lines before keeps for the next: for each row whose column reads
// alone, the last text it took. A text that repeats it is taken without reading it again (a
// log's height of eye, its weather, its course and speed stay the same for many lines).
// The texts are views: the lines' text outlives it.
struct SightLineMemory {
  std::array<std::string_view, LOG_COLUMN_ROWS> taken{};
  std::array<bool, LOG_COLUMN_ROWS> held{};
};
// sight_figures's answer, with the memory of the lines before.
std::optional<SightFigures> sight_figures(const LogColumns& columns, std::string_view line,
                                          SightLineMemory& memory);

// The readers of the table's rows: each reads a column's text (blanks around it taken off)
// and says what is wrong with it, or nothing.
// YYYY-MM-DD: the date of utc.
ColumnRefusal read_date(std::string_view text, CivilInstant& utc);
// HH:MM:SS, whole seconds ("30.0" too): the time of day of utc.
ColumnRefusal read_time(std::string_view text, CivilInstant& utc);
// YYYY-MM-DDTHH:MM:SSZ, T and Z in either case.
ColumnRefusal read_utc(std::string_view text, CivilInstant& utc);
// A body by any of its names, kept as the almanac spells it; a name it does not know gets
// the names near it.
ColumnRefusal read_body(std::string_view text, std::string& body);
// L or U for the Sun and the Moon (of `body`), "-" for every other body.
ColumnRefusal read_limb(std::string_view text, std::string_view body, Limb& limb);
// Hs as "DD MM.M": two words, whole degrees and minutes under 60, at most 90 degrees.
ColumnRefusal read_hs(std::string_view text, DegreesMinutes& hs);
// "DD MM.M N" (N or S) and "DDD MM.M W" (W or E): whole degrees, minutes under 60.
ColumnRefusal read_latitude(std::string_view text, Latitude& latitude);
ColumnRefusal read_longitude(std::string_view text, Longitude& longitude);
// The GPS's position: each empty (no position) or in the DR's form with any decimals; the
// longitude given when the latitude is, and only then.
ColumnRefusal read_gps_latitude(std::string_view text, std::optional<Latitude>& latitude);
ColumnRefusal read_gps_longitude(std::string_view text, const std::optional<Latitude>& latitude,
                                 std::optional<Longitude>& longitude);
// A plain number from low to high; `unit` follows the limits in the refusal.
ColumnRefusal read_ranged(std::string_view text, double low, double high, std::string_view unit,
                          double& value);
ColumnRefusal read_course(std::string_view text, double& course);
ColumnRefusal read_in_fix(std::string_view text, bool& in_fix);
