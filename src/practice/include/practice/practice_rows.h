// SPDX-License-Identifier: GPL-3.0-or-later
// The rows the practice screen and its printed pages share, so that a worksheet reads as
// the screen does: the heading of a sight, the line that says how to work the form, and
// the start of a step's row (its number, its name and the form of its answer).
#pragma once

#include "console/text_columns.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "practice/worked_form.h"

// The column where a step's answer stands on the screen (after "? ") and on the pages.
inline constexpr int ANSWER_COLUMN = 32;
// The column of a rule under its step.
inline constexpr int RULE_COLUMN = 7;

// "PRACTICE SIGHT    SEED 1", and how to come back to the seed when that fits the row:
// the practice's options that chose the sight (" --whole --body moon") and the seed.
std::string seed_heading(std::uint64_t seed, std::string_view options = "");
// The heading of a sight the student typed.
std::string_view own_sight_heading();

// "WORK EACH STEP IN THE ORDER OF THE PRINTOUT"; a whole sight's, "OF THE FORM".
std::string_view work_in_order(bool whole = false);

// " 1  A         (DEG MIN)        ": the number, the name at column 5 and the form at
// column 15, in blanks to the column before ANSWER_COLUMN; without a number, the step's
// on the concise form.
std::string step_row_start(int number, Step step);
std::string step_row_start(Step step);
