// SPDX-License-Identifier: GPL-3.0-or-later
// The printed almanac's pages of increments and corrections, as the practice works them:
// the increment of GHA for the minutes and seconds past the hour at the body's hourly
// rate (the Sun and the planets 15°00.0', Aries 15°02.46', the Moon 14°19.0'), and the v
// and d corrections, v (or d) x minutes / 60, for the whole minutes past the hour. Each is
// rounded half up to 0.1' in exact integer arithmetic, the same on every machine.
#pragma once

#include <string_view>

#include "practice/whole_sight.h"

enum class HourlyRate { sun_and_planets, aries, moon };

// The rate of the body's column of the increments page.
HourlyRate hourly_rate(const WholeSight& sight);
// "15°00.0'", "15°02.46'", "14°19.0'"; and the column's name, "the Sun and planets".
std::string_view rate_text(HourlyRate rate);
std::string_view rate_column(HourlyRate rate);

// The increment for minutes 0..59 and seconds 0..59 past the hour.
ArcTenths increment(HourlyRate rate, int minutes, int seconds);

// The v or d correction of per_hour for minutes 0..59: its size rounded half up, with the
// sign of per_hour.
ArcTenths hourly_correction(ArcTenths per_hour, int minutes);

// An hour angle brought into 0°00.0'..359°59.9'.
ArcTenths in_circle(ArcTenths angle);
