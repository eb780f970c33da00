// SPDX-License-Identifier: GPL-3.0-or-later
// The working of one logged sight on a cleared screen: each altitude correction from Hs
// to Ho, the body's GHA and declination from the almanac, the DR, and the reduction's
// result by the concise tables (Hc, the intercept, Zn), and the latitude the sight gives on
// its own when it is of Polaris or near its meridian passage. The cursor is left on the
// row below, for the lines that say what became of the sight.
#pragma once

#include <string_view>

#include "console/console.h"
#include "navigation/logged_sight.h"
#include "navigation/sight_work.h"

// title heads row 1 ("NEW SIGHT", "SIGHT 4"), beside the sight's UT and body.
void print_sight_working(Console& console, std::string_view title, const LoggedSight& sight,
                         const WorkedSight& worked);

// The latitude by meridian altitude or by Polaris, with its rule, when the sight gives one:
// its rows printed from the cursor (and true), or nothing (false).
bool print_sight_latitude(Console& console, const LoggedSight& sight, const WorkedSight& worked);

// A page of its own for the latitude after choice 3's printout of the sight (W), which fills
// the screen: the sight's heading and its latitude, then Enter. Nothing when the sight gives
// no latitude.
void sight_latitude_page(Console& console, std::string_view title, const LoggedSight& sight,
                         const WorkedSight& worked);
