// SPDX-License-Identifier: GPL-3.0-or-later
// The fix screen of the sight log: the sights in the fix with their intercepts, Zn, the run
// from each to the last and each LOP's residual at the computed fix; the sights left out,
// too old or that cannot be worked, and the lines that cannot be read; then the DR, the
// computed fix (or the running fix) and the plotted fix each with its distance and bearing
// from the DR, the fix's time, the distance between them, the fix's 95 % ellipse and
// largest residual, what the checks of its sights found and the current since an earlier
// fix; or the reason there is no fix. Enter goes back to the log.
#pragma once

#include <string_view>

#include "console/console.h"
#include "navigation/fix.h"
#include "navigation/sight_log.h"

void fix_screen(Console& console, const SightLog& log, const FixResult& fix, std::string_view file);
