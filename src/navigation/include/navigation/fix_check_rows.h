// SPDX-License-Identifier: GPL-3.0-or-later
// The rows that say when a fix is for, how good it is and what its sights' checks found,
// as `quillor --fix` prints them and the fix screen shows them (at most 80 columns each,
// without their newline):
//   TIME         2026-12-24 21:54:00 UT
//   ELLIPSE 95%  1.57 BY 1.29 NM, MAJOR AXIS 034, SIGMA 1.0' (RESIDUALS 0.1')
//   LARGEST RESIDUAL  4 -0.1 NM
//   RUN  1 36.0 NM 090  2 18.0 NM 090  3 0.0 NM 000
//   CHECK 4  RESIDUAL -879.0 NM  FITS ALTAIR
//   CHECK 2  ITS PLOTTED LOP 1200.8 NM OFF  DR LATITUDE S FOR N GIVES 1.4 NM
//   WITHOUT 4    41 19.6 N   70 06.1 W   2.3 NM 305 FROM DR
//   ONE OF SIGHTS 1-3 IS WRONG: RESIDUALS OVER 3 NM; A FOURTH SIGHT WOULD TELL WHICH
//   ZN OF SIGHTS 1 AND 3 WITHIN 45°: A WRONG SIGHT MAY NOT SHOW IN THIS ROUND
//   CAUTION 3  HO OVER 85°: ITS STRAIGHT LOP IS POOR
//   SIGHT 3 FITS THIS FIX DATED 2026-12-24, NOT 2026-12-23: 0.1 NM
//   CURRENT SINCE THE FIX OF 2026-06-10 12:40:00  SET 045  DRIFT 0.8 KN
//   EP 2026-12-25 00:00:00  41 30.0 N   70 00.0 W  BY 090 AT 6.0 KN
//   LATITUDE BY MERIDIAN ALTITUDE  5  41 19.6 N  AT 70 06.1 W
#pragma once

#include <string>
#include <vector>

#include "navigation/fix.h"
#include "navigation/latitude_sight.h"

std::string fix_time_row(const FixResult& fix);
// The ellipse for the sigma given, with sigma from the residuals beside it when there is
// one; or why there is no ellipse.
std::string ellipse_row(const FixResult& fix);
std::string largest_residual_row(const FixResult& fix);
// For a running fix: each sight's run to the fix's time (the last one's is none, 0.0 NM),
// as many rows as they need.
std::vector<std::string> run_rows(const FixResult& fix);
// A fix's row in a screen's own form: its label, the position, its distance and bearing
// from the DR (fix_position_row is --fix's).
using PositionRow = std::string (*)(std::string_view label, Position fix, Position dr);
// What the checks of the sights found, a row each, the fix without the flagged ones among
// them (in the form position_row gives).
std::vector<std::string> check_rows(const FixResult& fix, PositionRow position_row);
// The current since an earlier fix, when there is one.
std::vector<std::string> current_rows(const FixResult& fix);
// The EP at `at`, run on from the computed fix.
std::string estimated_position_row(const FixResult& fix, const CivilInstant& at);
// A sight's latitude by meridian altitude or by Polaris: the latitude with the rule and
// the longitude assumed, then the figures of the rule (the time of the meridian passage or
// the pole-star correction, and how far 1' of longitude moves it).
std::vector<std::string> latitude_rows(int number, const LatitudeSight& latitude);
