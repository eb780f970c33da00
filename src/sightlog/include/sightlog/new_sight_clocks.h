// SPDX-License-Identifier: GPL-3.0-or-later
// What a new sight of the log takes from outside it: the ship's GPS, whose fix gives the
// defaults of the sight's UT and DR, and the clocks of the stopwatch mark (the GPS, or the
// computer's clock of the day with the watch error), with the watch error's comment in the
// log. The clocks are the terminal's and the GPS source's, which the program gives (gpsd)
// or the tests (scripted ones).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/terminal.h"
#include "gps/gps_fix.h"
#include "gps/gps_source.h"
#include "gps/stopwatch_mark.h"
#include "navigation/logged_sight.h"
#include "navigation/sight_log.h"
#include "sightlog/logged_sight_entry.h"

// What --sights takes besides its log: the GPS (nullptr: none asked for) and the watch
// error, in seconds, which the stopwatch mark adds to the computer's clock.
struct SightLogOptions {
  GpsSource* gps = nullptr;
  double watch_error_s = 0;
};

// The fix as the sight's defaults: its UT to the nearest whole second, and its position as
// the DR, to the tenth of a minute the log's DR is kept to. False, the sight as it was, for
// a fix whose year lies outside the log's years: a receiver that says so is wrong.
bool take_gps_fix(const GpsFix& fix, LoggedSight& sight);

// The line under a new sight's heading when the GPS gave its defaults.
inline constexpr std::string_view GPS_DEFAULTS_NOTE = "UT AND DR OFFERED FROM THE GPS";

// N and a sight in one line: the GPS is asked once (within its bound) and its fix, when it
// has one, becomes the sight's UT and DR, and is kept in `taken` for the sight's GPS
// columns. The note for the heading, or "" when the sight is as it was.
std::string_view offer_gps_fix(GpsSource* gps, LoggedSight& sight, std::optional<GpsFix>& taken);

// The sight's GPS columns from the GPS's fix: its position run by the sight's course and
// speed from the fix's instant to the sight's UT (the navigator may have typed another), or
// none when the two lie over GPS_RUN_LIMIT_MIN apart (navigation/gps_offset.h).
void take_gps_position(const GpsFix& fix, LoggedSight& sight);

// What the stopwatch mark took: the sight's whole UT, the clock it came from, and the watch
// error added to it (to the computer's clock only: a receiver's UTC needs none).
struct StopwatchMark {
  CivilInstant utc;
  UtcSource source = UtcSource::system_clock;
  double watch_error_s = 0;
  std::optional<GpsFix> fix;  // the GPS's, when the mark took its time and position
};

// M: the computer's clock read at once, then the GPS asked (within its bound); the GPS's
// time and position when it has a fix, else the computer's time with the watch error, to
// the nearest second. The sight's UT (and with the GPS its DR) set and `mark` noted; when
// the year lies outside the log's years (a clock set far wrong), refused, the sight and the
// mark as they were. A GPS whose year lies outside them counts as no GPS.
MarkAnswer mark_stopwatch(Terminal& terminal, const SightLogOptions& options, LoggedSight& sight,
                          std::optional<StopwatchMark>& mark);

// The comment to put above a new sight as it is kept: the watch error's, when the sight's
// UT is still the mark's from the computer's clock and the log last noted another watch
// error (a log that noted none, none added: 0); else "".
std::string watch_error_comment_for(const std::optional<StopwatchMark>& mark,
                                    const LoggedSight& sight, const SightLog& log);

// A new sight's entry as N begins it: the line under its heading, M at YEAR, the mark M
// took last (which the key sets), and the GPS's fix that N or the sight's line offered.
struct NewSightEntry {
  std::string_view note;
  StopwatchKey mark;
  const std::optional<StopwatchMark>* marked = nullptr;
  const std::optional<GpsFix>* gps = nullptr;
};

// As a new sight is kept: its GPS columns from the entry's last fix of the GPS (that of M,
// else the one offered), by take_gps_position; as it was without one.
void take_gps_position(const NewSightEntry& entry, LoggedSight& sight);
