// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's printouts, as text, from their figures (almanac_figures.h): the bodies at
// an instant, the day's page of the Sun and the Moon hour by hour, and the whole daily
// page. Lines have no trailing blanks and end in "\n".
#pragma once

#include <optional>
#include <span>
#include <string>

#include "almanac/almanac_entry.h"
#include "almanac/almanac_figures.h"
#include "almanac/bodies.h"
#include "almanac/time_scales.h"

// "QUILLOR ALMANAC  2011-01-13 12:00:00 UTC  DELTA T 66.2 S", then "  DUT1 +0.3 S" when
// given and "  PREDICTED" past the leap-second table. A date alone shows no time; before
// 1972 the scale is UT1. No newline.
std::string heading_line(const CivilInstant& instant, bool with_time, const TimeScales& time,
                         std::optional<double> dut1_s);

// "BODY            GHA         DEC          SHA          SD    HP"
std::string column_line();

// A body in fixed columns: name 1-16, GHA 17-24, Dec 29-37, SHA 42-49, SD 54-58,
// HP 60-64; a field that does not apply is blank. No newline.
std::string body_line(const AlmanacEntry& entry);

// The heading, the column line and one line per body.
std::string instant_page(const InstantFigures& figures);
std::string instant_page(const CivilInstant& instant, std::optional<double> dut1_s,
                         std::span<const Body> bodies);

// The day's page of the Sun and the Moon: the heading, a column line, hours 00 to 23 UT with
// GHA Aries, the Sun's GHA and Dec, the Moon's GHA, v, Dec, d and HP; then the Sun's SD and
// d and the Moon's SD at 12h.
std::string sun_moon_page(const DayFigures& day);
std::string day_page(const CivilInstant& date, std::optional<double> dut1_s);

// The whole daily page: the page of the Sun and the Moon at its head, then Aries and the
// planets hour by hour with v and d, the planets' SHA and meridian passage, the stars' SHA
// and Dec, the Sun's equation of time and meridian passage, the Moon's meridian passages,
// age and phase, and the twilights, sunrise, sunset, moonrise and moonset at the printed
// latitudes (daily_page.cpp).
std::string daily_page(const DailyFigures& figures);
std::string daily_page(const CivilInstant& date, std::optional<double> dut1_s);
