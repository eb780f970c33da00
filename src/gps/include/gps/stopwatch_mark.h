// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch mark: the whole UT of the moment the navigator presses the key, from the
// GPS when it has a fix, else from the system clock with the watch error added. Pure: the
// sight log reads the clocks (the terminal's clock of the day, the GPS source) and hands
// them here.
#pragma once

#include <optional>

#include "almanac/time_scales.h"
#include "gps/gps_fix.h"

enum class UtcSource {
  system_clock,  // the computer's clock, with the watch error added
  gps,           // the GPS receiver's time
};

// UTC at the mark, and where it came from.
struct UtcReading {
  UtcTime utc;
  UtcSource source = UtcSource::system_clock;
};

// The time of the mark: the fix's time when there is a fix (a receiver's UTC needs no
// correction; it is its last fix's, up to one fix interval old: a second at 1 Hz), else
// the system clock's plus watch_error_s (seconds, signed, finite).
UtcReading stopwatch_reading(const std::optional<GpsFix>& gps, UtcTime system_now,
                             double watch_error_s);

// The instant to the nearest whole second (a half second up), as the log keeps it.
CivilInstant whole_second_instant(UtcTime utc);
