// SPDX-License-Identifier: GPL-3.0-or-later
// T in the sight log: the day's plan for the newest sight (by UT), at its DR, course and
// speed and for its height of eye, on the screen a page at a time: rows 1-28 the plan's
// lines, row 29 which are in view, row 30 the keys. PgUp, PgDn, Up, Down, Home and End move
// the page, as in the log; Enter or Esc goes back. The same plan --plan prints.
#pragma once

#include <string>

#include "console/console.h"
#include "navigation/sight_log.h"

// The answer for the log's screen: empty when the plan was shown, else why there is none.
std::string plan_screen(Console& console, const SightLog& log);
