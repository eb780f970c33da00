// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the sight log's screens share: an instant, a position, an intercept, Zn, a
// distance and bearing, and a row of the log (a sight or a line that cannot be read), in
// the forms the navigator reads on every one of them. Pure: values in, text out.
#pragma once

#include <string>
#include <string_view>

#include "navigation/fix.h"
#include "navigation/logged_sight.h"
#include "navigation/sight_log.h"
#include "navigation/sight_work.h"
#include "records/sight_reduction.h"

// A number as the navigator typed it, without the blanks of a bracketed default: 2.5, -3.
std::string plain_text(double value);
// An angle as typed, to the tenth of a minute: " 31°05.2'".
std::string typed_angle_text(const DegreesMinutes& angle);
// A position in the screens' angle displays: " 41°19.6' N    70°06.1' W".
std::string position_angle_text(Position position);
// Choice 3's Zn with its degree sign: "212.4°" (the figure of --fix, sight_figures.h).
std::string zn_angle_text(const SightReduction& reduction);
// A whole-degree true bearing in three figures: "005°".
std::string bearing_text(double bearing_deg);
// "  2.3 NM 305°"
std::string distance_bearing_text(DistanceBearing run);

// The places of a sight's number on the screens that list sights: room for 9 999 999.
inline constexpr int SIGHT_NUMBER_DIGITS = 7;
inline constexpr int SIGHT_HEAD_COLUMNS = SIGHT_NUMBER_DIGITS + 1 + 19 + 1 + 15;
// A sight's number right-aligned in those places: "      1", "   1000".
std::string sight_number_text(int number);
// The number, the UT and the body of a sight, in the columns every list of sights shares:
//   "      1 2026-03-15 19:30:00 SIRIUS"
// and the names of those columns: "      N UT                  BODY". Together they take
// SIGHT_HEAD_COLUMNS, the fields after them beginning a blank further on.
std::string sight_head(int number, const LoggedSight& sight);
std::string sight_head_columns();

// The column names above the rows of the log.
std::string log_columns_row();
// One sight of the log: its number, UT, body, Hs, and, when it can be worked, Ho, the
// intercept (T or A, the miles understood) and Zn; then OUT when it is left out of the
// fix, OLD when it is too old for it; a sight that cannot be worked says so in place of Ho
// and names the command that gives the reason, which is longer than the row has room
// for. Every field has its own columns up to sight 9 999 999, in at most 80:
//         1 2026-03-15 19:30:00 SIRIUS          35°45.0' 35°40.2'  14.2 T 168.1°
//   9999999 2026-03-15 19:32:30 RIGIL KENTAURUS 39°09.8' 39°05.1'  15.9 A  35.9° OUT
//         4 2026-03-15 06:30:00 SIRIUS           0°00.0' CANNOT BE WORKED: W 4
std::string sight_row(int number, const LoggedSight& sight, const SightWorking& working,
                      SightUse use);
// A row of the log with a mark in its last columns: OUT, OLD, or CHK for a sight the
// checks of the fix flag.
std::string marked_row(std::string row, std::string_view mark);
// A line that cannot be read: "    line 7: hs '31 7x.4' is not an angle".
std::string unreadable_log_row(int file_line, std::string_view reason);
// A text cut to the 80 columns of a row (counting code points, as the screen does).
std::string fit_row(std::string_view text);
