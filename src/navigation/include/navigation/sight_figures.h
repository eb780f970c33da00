// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the sight log's rows and of `quillor --fix`, one home for each: Ho to
// 0.1' with its sign, choice 3's intercept (Hc's whole minutes less Ho) in NM with one
// decimal and T (toward, Ho above Hc) or A, Zn with one decimal, positions in degrees and
// minutes to 0.1'. Every figure rounds half up to the digit shown, as the almanac's pages
// do (their tenths_text, almanac/almanac_fields.h, gives the plain numbers here), and an
// angle's minutes carry into its degrees (59.96' is the next degree and 00.0').
#pragma once

#include <string>

#include "almanac/time_scales.h"
#include "records/sight_reduction.h"

// " 31 02.1", "  5 40.0", " -0 41.3": the sign and degrees right-aligned in three places.
std::string ho_text(double ho_deg);
// "  3.2 NM T", " 12.0 NM A": the magnitude right-aligned in five places.
std::string intercept_text(const SightReduction& reduction);
// "  3.2 T", " 12.0 A": the same in a column headed INTERCEPT, whose miles are understood
// (the rows of the sight log's screens).
std::string intercept_column_text(const SightReduction& reduction);
// "212.4", " 94.6": right-aligned in five places.
std::string zn_text(double zn_deg);
// "41 19.6 N", " 5 00.0 S" (south negative).
std::string latitude_text(double lat_deg);
// " 70 06.1 W", "151 12.0 E" (west negative).
std::string longitude_text(double lon_deg);
// "2026-12-24 06:12:30".
std::string utc_text(const CivilInstant& utc);
