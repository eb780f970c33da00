// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a fix as `quillor --fix` prints them, for the fix screen to show the same:
//    1  2026-12-24 06:12:30  SIRIUS           HO  31 02.1   3.2 NM T  ZN 212.4
//       line 7: hs '31 7x.4' is not an angle (left out)
//   FIX          41 19.6 N   70 06.1 W   2.3 NM 305 FROM DR
//   PLOTTED FIX  41 19.9 N   70 05.4 W   1.9 NM 318 FROM DR
//   BETWEEN THE FIXES  0.6 NM
//   RESIDUALS  1 0.1 NM  2 0.2 NM  3 0.1 NM
// A sight left out ends in "  LEFT OUT", one too old for the fix in "  TOO OLD"; one that
// cannot be worked shows the reason instead of its figures. Rows without their newline.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "navigation/fix.h"

// The sight numbers are right-aligned in the places the largest of them needs, at least two,
// so that the columns of a report stand one under the other from its first sight to its
// last: sight_number_width(the number of sights) for every row of one report.
std::size_t sight_number_width(std::size_t sights);
std::string fix_sight_row(const FixSight& sight, const LoggedSight& logged,
                          std::size_t number_width);
// The sights a fix of a long log does not list: "    99963 OLDER SIGHTS NOT LISTED".
std::string older_sights_row(std::size_t count);
// An unreadable line of the log: its file line number and reason.
std::string unreadable_row(int file_line, std::string_view reason);
// A true bearing to the whole degree in three figures, 000 to 359: "005".
std::string three_figure_bearing_text(double bearing_deg);
// A fix with its distance and bearing (000 to 359) from the DR; label "FIX" or
// "PLOTTED FIX".
std::string fix_position_row(std::string_view label, Position fix, Position dr);
std::string fixes_apart_row(const FixResult& fix);
// Each sight in the fix, by its number: Ho - Hc at the computed fix, signed.
std::string residuals_row(const FixResult& fix);
