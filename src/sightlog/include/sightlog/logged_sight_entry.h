// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of a logged sight, one value per prompt (the entry routines join digits across
// blanks): the UT date and time, the body (and its limb for the Sun and the Moon), Hs, the
// index correction, height of eye, temperature and pressure, the DR as choice 3 asks for
// it, and the course and speed since the sight before. Each prompt offers the sight's value
// in brackets; a value out of range, or a body the almanac does not know, gets a one-line
// answer and is asked again. "?" at the BODY prompt asks for a rough altitude and bearing
// and lists the bodies that fit them at the sight's time, from the DR it offers, to pick
// from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "almanac/bodies.h"
#include "console/console.h"
#include "navigation/logged_sight.h"

// The stopwatch mark at the YEAR prompt of a new sight: the key M, the moment it is
// pressed, hands the sight to the mark, which sets its UT (and what else comes with the
// time) and gives the line that says so; `taken` false when it refused (the line then says
// why) and YEAR is asked again.
struct MarkAnswer {
  bool taken = false;
  std::string line;
};
using StopwatchKey = std::function<MarkAnswer(LoggedSight& sight)>;
inline constexpr char STOPWATCH_LETTER = 'M';

// What the first sight of a log offers, with no sight before it to take the values from:
// 2026-01-01 00:00:00 UT, no body (one must be named), the lower limb, Hs 0°00', no index
// correction, 2 m of height of eye, standard temperature and pressure, DR 0°00' N 0°00' W,
// course 000 at 0 knots, in the fix.
LoggedSight first_sight_defaults();

// Runs the prompts from the cursor and updates the sight in place. With a mark, M at YEAR
// takes the whole UT at once, and the entry goes on at the body.
void enter_logged_sight(Console& console, LoggedSight& sight, const StopwatchKey& mark = {});

// The limb alone, of a sight of the Sun or the Moon, offering the sight's.
void enter_logged_limb(Console& console, LoggedSight& sight);

// The sight's values as E n lists them, numbered from 1 in the order the prompts ask them:
// the date, the UT, the body (with its limb), Hs, the index correction, height of eye,
// temperature, pressure, the DR's latitude and longitude, course and speed, each beside
// its name: " 4  HS                        36°50.9'".
inline constexpr int SIGHT_VALUE_COUNT = 12;
std::vector<std::string> sight_value_rows(const LoggedSight& sight);
// The prompts of value number `value` (1 to SIGHT_VALUE_COUNT) alone, offering the sight's.
void enter_sight_value(Console& console, LoggedSight& sight, int value);

// The prompts of a sight one part at a time, for the other screens that ask for them: its
// UT date and time, its body (with "?" to find it, at the sight's time and DR), its DR.
void enter_sight_instant(Console& console, CivilInstant& utc);
std::optional<Body> enter_sight_body(Console& console, const LoggedSight& sight, std::string& name);
void enter_sight_dr(Console& console, LoggedSight& sight);
