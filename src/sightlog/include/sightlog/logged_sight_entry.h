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

#include <optional>
#include <string>

#include "almanac/bodies.h"
#include "console/console.h"
#include "navigation/logged_sight.h"

// What the first sight of a log offers, with no sight before it to take the values from:
// 2026-01-01 00:00:00 UT, no body (one must be named), the lower limb, Hs 0°00', no index
// correction, 2 m of height of eye, standard temperature and pressure, DR 0°00' N 0°00' W,
// course 000 at 0 knots, in the fix.
LoggedSight first_sight_defaults();

// Runs the prompts from the cursor and updates the sight in place.
void enter_logged_sight(Console& console, LoggedSight& sight);

// The prompts of a sight one part at a time, for the other screens that ask for them: its
// UT date and time, its body (with "?" to find it, at the sight's time and DR), its DR.
void enter_sight_instant(Console& console, CivilInstant& utc);
std::optional<Body> enter_sight_body(Console& console, const LoggedSight& sight, std::string& name);
void enter_sight_dr(Console& console, LoggedSight& sight);
