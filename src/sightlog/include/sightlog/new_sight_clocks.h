// SPDX-License-Identifier: GPL-3.0-or-later
// What a new sight of the log takes from outside it: the ship's GPS, whose fix gives the
// defaults of the sight's UT and DR, and the clocks of the stopwatch mark. Pure but for
// the GPS source, which the program gives (gpsd) or the tests (a scripted one).
#pragma once

#include <string_view>

#include "gps/gps_fix.h"
#include "gps/gps_source.h"
#include "navigation/logged_sight.h"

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

// N: the GPS is asked once (within its bound) and its fix, when it has one, becomes the
// sight's UT and DR. The note for the heading, or "" when the sight is as it was.
std::string_view offer_gps_fix(GpsSource* gps, LoggedSight& sight);
