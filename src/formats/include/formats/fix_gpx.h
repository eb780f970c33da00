// SPDX-License-Identifier: GPL-3.0-or-later
// The fix as GPX 1.1, for a chart plotter: a waypoint for the computed fix and one for the
// plotted fix at the fix's time, the GPS's position at that time (when the fix's sights
// have one), the EP at its time (with --at), one for the DR of each
// sight listed at its time, and a track of the DR from sight to sight in the order of
// their times. Every text taken from
// the log or the command line is made safe first: its control characters written as \xHH
// and its length bounded as every echoed text is, then its markup escaped, so that no log
// can break the XML.
#pragma once

#include <string>
#include <string_view>

#include "navigation/fix_report.h"

std::string fix_gpx(const FixFigures& figures);

// A text as XML character data or an attribute's value.
std::string xml_text(std::string_view text);
