// SPDX-License-Identifier: GPL-3.0-or-later
// The fix screen of the sight log: the sights in the fix with their intercepts, Zn, the run
// from each to the last and each LOP's residual at the computed fix; the sights left out,
// too old or that cannot be worked, and the lines that cannot be read; then the DR, the
// computed fix (or the running fix) and the plotted fix each with its distance and bearing
// from the DR, the fix's time, the distance between them, the fix's 95 % ellipse and
// largest residual, what the checks of its sights found and the current since an earlier
// fix; or the reason there is no fix. Enter goes back to the log.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "navigation/fix.h"
#include "navigation/sight_log.h"

void fix_screen(Console& console, const SightLog& log, const FixResult& fix, std::string_view file);

// The screen's column names, and the row of one sight: its number, UT and body as on the
// log, then for a sight in the fix its intercept, Zn, its run to the last sight and, when
// there is a fix, its residual; for another why it is not in the fix. Every field has its
// own columns up to sight 9 999 999, in at most 80:
//         1 2026-03-15 19:30:00 SIRIUS            14.2 T 168.1°   2.3 NM 305°  0.1 NM
//         2 2026-03-15 19:32:30 DUBHE           LEFT OUT OF THE FIX
std::string fix_columns_row();
std::string fix_sight_screen_row(const FixSight& sight, const LoggedSight& logged, bool fixed,
                                 double window_min = DEFAULT_ROUND_MIN);
