// SPDX-License-Identifier: GPL-3.0-or-later
// The day's plan as lines of text, each at most 80 columns and without trailing blanks:
// the heading (the date, the zone, the DR, its course and speed, the height of eye and the
// ship's day in UT), one line per event in time order (its name, "HH:MM UT", "HH:MM ZT +2",
// then Zn, or Hc and the preset Hs), what does not happen this day, the Moon's age and lit
// fraction, then each star time with the bodies up and the suggested round. The same lines
// make the printout of --plan and the pages of the sight log's T.
#pragma once

#include <string>
#include <vector>

#include "planning/day_plan.h"

std::vector<std::string> plan_lines(const DayPlan& plan);

// The lines joined, each ended by "\n".
std::string plan_text(const DayPlan& plan);
