// SPDX-License-Identifier: GPL-3.0-or-later
// The shared rows of the practice: headings, the line on working the form, the start of a
// step's row.
#include "practice/practice_rows.h"

#include "console/number_display.h"
#include "console/screen.h"

namespace {

constexpr int NAME_COLUMN = 5;
constexpr int FORM_COLUMN = 15;

}  // namespace

// The options go in straight after "--practice", so a non-empty value must bring its own leading
// space, as " --fix-exercise" does.
std::string seed_heading(std::uint64_t seed, std::string_view options) {
  std::string number = std::to_string(seed);
  std::string heading = "PRACTICE SIGHT    SEED " + number;
  std::string again =
      "    (AGAIN: quillor --practice" + std::string(options) + " --seed " + number + ")";
  // The command is added whole or left out, so a row never shows half of one to retype. Seed 7
  // without options takes 24 + 40 = 64 columns.
  if (heading.size() + again.size() <= static_cast<std::size_t>(SCREEN_COLS)) heading += again;
  return heading;
}

std::string_view own_sight_heading() {
  return "PRACTICE SIGHT    YOUR OWN SIGHT";
}

std::string_view work_in_order(bool whole) {
  return whole ? "WORK EACH STEP IN THE ORDER OF THE FORM"
               : "WORK EACH STEP IN THE ORDER OF THE PRINTOUT";
}

std::string step_row_start(Step step) {
  return step_row_start(step_number(step), step);
}

// Takes the number from the caller, since work_step counts a step by its place in the sight's own
// form.
std::string step_row_start(int number, Step step) {
  std::string row = padded_to_column(format_number(number, "##"), NAME_COLUMN);
  row = padded_to_column(row + std::string(step_name(step)), FORM_COLUMN);
  // wrong_step_row cuts the row at its first "(" to reuse the number and name, so no step name may
  // contain one.
  row += "(" + std::string(form_text(step_form(step))) + ")";
  return padded_to_column(row, ANSWER_COLUMN);
}
