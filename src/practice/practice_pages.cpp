// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet and the answer key. The heading, the position block or a whole sight's
// rows, and the start of each step's row are the practice screen's own (the block printed
// by the screen's printer on a console with no terminal); the values and the rules are the
// checker's, so the key gives exactly the answers the screen accepts.
#include "practice/practice_pages.h"

#include <string_view>

#include "console/printed_rows.h"
#include "practice/practice_rows.h"
#include "practice/step_rules.h"
#include "practice/step_table.h"
#include "practice/whole_sight_rows.h"
#include "sight/position_block.h"

namespace {

// Room to write an answer: a line to column 61.
constexpr std::string_view WRITING_LINE = "______________________________";

void add_line(std::string& text, std::string_view line) {
  text += line;
  text += '\n';
}

// The heading and what the sight gives the student.
std::string given_rows(std::uint64_t seed, const SightChoice& choice, const SightKey& key) {
  std::string text;
  add_line(text, seed_heading(seed, choice_arguments(choice)));
  if (key.whole) {
    for (const std::string& row : whole_sight_rows(*key.whole)) add_line(text, row);
    return text;
  }
  for (const std::string& row : printed_rows([&key](Console& console) {
         print_position_block(console, key.sight, key.reduction.position);
       })) {
    add_line(text, row);
  }
  return text;
}

void add_rules(std::string& text, const SightKey& key, Step step) {
  const StepRules rules = step_rules(key, step);
  for (const auto* part : {&rules.size, &rules.sign}) {
    for (const std::string& rule : *part) add_line(text, padded_to_column("", RULE_COLUMN) + rule);
  }
}

// A whole sight's form fills a page without a blank row under each step: a blank row
// stands between its parts instead. Its key gives the rules of the sight's own steps, and
// the concise steps' values alone (their rules are the concise key's and the printout's).
std::string whole_page(const SightKey& key, PracticePage page) {
  std::string text;
  const std::vector<Step> form = form_steps(key);
  add_line(text, page == PracticePage::sheet
                     ? std::string(work_in_order(true)) + "."
                     : "THE ANSWERS, THE SIGHT'S OWN STEPS WITH THEIR RULES.");
  std::optional<FormPart> part;
  for (Step step : form) {
    const StepRow& row = step_row(step);
    if (row.part != part) add_line(text, "");
    part = row.part;
    const std::string start = step_row_start(form_number(form, step), step);
    if (page == PracticePage::sheet) {
      add_line(text, start + std::string(WRITING_LINE));
    } else {
      add_line(text, start + step_value_text(key, step));
      if (row.part != FormPart::concise) add_rules(text, key, step);
    }
  }
  return text;
}

}  // namespace

std::string practice_page(std::uint64_t seed, PracticePage page, const SightChoice& choice) {
  const SightKey key = drawn_sight(seed, choice);
  std::string text = given_rows(seed, choice, key);
  if (key.whole) return text + whole_page(key, page);
  if (page == PracticePage::sheet) {
    // A blank row under each step, to work the figures in.
    add_line(text, std::string(work_in_order()) + ".");
    for (Step step : PRACTICE_STEPS) {
      add_line(text, "");
      add_line(text, step_row_start(step) + std::string(WRITING_LINE));
    }
    return text;
  }
  // The rules under each step keep the key on one printed page (66 lines).
  add_line(text, "THE ANSWERS, EACH STEP WITH ITS RULES.");
  add_line(text, "");
  for (Step step : PRACTICE_STEPS) {
    add_line(text, step_row_start(step) + step_value_text(key, step));
    add_rules(text, key, step);
  }
  return text;
}

std::string practice_pages(std::uint64_t low, std::uint64_t high, PracticePage page,
                           const SightChoice& choice) {
  std::string text;
  for (std::uint64_t seed = low;; ++seed) {
    text += practice_page(seed, page, choice);
    if (seed == high) break;  // high may be the largest seed: no seed follows it
    text += '\f';
  }
  return text;
}
