// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet and the answer key. The heading, the position block or a whole sight's
// rows, and the start of each step's row are the practice screen's own (the block printed
// by the screen's printer on a console with no terminal); the values and the rules are the
// checker's, so the key gives exactly the answers the screen accepts.
#include "practice/practice_pages.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "console/printed_rows.h"
#include "console/text_columns.h"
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

namespace {

// The intercept as the compact key writes it: "53 T", "7 A", "0".
std::string brief_intercept(const SightKey& key) {
  const StepFigure& miles = key.right[step_index(Step::intercept)];
  std::string nm = std::to_string(static_cast<long long>(miles.value));
  if (miles.value == 0) return nm;
  return nm + (miles.toward ? " T" : " A");
}

// text right-aligned in width columns.
std::string right_aligned(const std::string& text, int width) {
  const int columns = text_columns(text);
  return columns >= width ? text
                          : std::string(static_cast<std::size_t>(width - columns), ' ') + text;
}

}  // namespace

std::string brief_key(std::uint64_t low, std::uint64_t high, const SightChoice& choice) {
  // Each figure right-aligned in its column, the seed's as wide as the highest seed.
  struct Column {
    const char* name;
    int width;
  };
  const int seed_width = std::max(6, static_cast<int>(std::to_string(high).size()));
  const std::vector<Column> columns =
      choice.whole ? std::vector<Column>{{"GHA", 10}, {"DEC", 12},       {"Ho", 10},
                                         {"Hc", 9},   {"INTERCEPT", 11}, {"Zn", 8}}
                   : std::vector<Column>{{"Hc", 9}, {"INTERCEPT", 11}, {"Zn", 8}};
  std::string heading = right_aligned("SEED", seed_width);
  for (const Column& column : columns) heading += right_aligned(column.name, column.width);
  std::string text;
  add_line(text, heading);
  for (std::uint64_t seed = low;; ++seed) {
    const SightKey key = drawn_sight(seed, choice);
    std::vector<std::string> figures;
    if (key.whole) {
      figures = {step_value_text(key, Step::gha), step_value_text(key, Step::decl),
                 step_value_text(key, Step::ho)};
    }
    figures.insert(figures.end(), {step_value_text(key, Step::hc), brief_intercept(key),
                                   step_value_text(key, Step::zn)});
    std::string line = right_aligned(std::to_string(seed), seed_width);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      line += right_aligned(figures[i], columns[i].width);
    }
    add_line(text, line);
    if (seed == high) break;  // high may be the largest seed: no seed follows it
  }
  return text;
}
