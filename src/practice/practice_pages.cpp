// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet and the answer key. The heading, the position block or a whole sight's
// rows, and the start of each step's row are the practice screen's own (the block printed
// by the screen's printer on a console with no terminal); the values and the rules are the
// checker's, so the key gives exactly the answers the screen accepts.
#include "practice/practice_pages.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "console/printed_rows.h"
#include "console/screen.h"
#include "console/text_columns.h"
#include "navigation/plotting_sheet.h"
#include "practice/fix_exercise.h"
#include "practice/practice_rows.h"
#include "practice/step_rules.h"
#include "practice/step_table.h"
#include "practice/whole_sight_rows.h"
#include "sight/position_block.h"

namespace {

std::string brief_intercept(const SightKey& key);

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

// A value in a fix exercise's table, within its cell: the intercept as the compact key
// writes it, F with its sign.
std::string cell_value(const SightKey& key, Step step) {
  if (step == Step::intercept) {
    const std::string miles = brief_intercept(key);
    return miles == "0" ? "0 NM" : miles;
  }
  if (step == Step::f) {
    const std::string f = step_value_text(key, step);
    return (key.reduction.notes.f_negative ? "-" : "+") + f.substr(0, f.find(' '));
  }
  return step_value_text(key, step);
}

constexpr int FIX_CELL = 15;
constexpr int FIX_SHEET_ROWS = 15;

// A fix exercise on one page: what it is, each sight's rows (a round's shared rows once),
// its form as a table with a column for each sight, the fix, and a plotting sheet: empty
// but for the DR on the worksheet, the program's LOPs and fix on the key.
std::string fix_exercise_page(std::uint64_t seed, PracticePage page) {
  const FixKey key = fix_key(generate_fix_exercise(seed));
  const FixExercise& exercise = key.exercise;
  std::string text;
  add_line(text, seed_heading(seed, " --fix-exercise"));
  const std::size_t count = exercise.sights.size();
  if (exercise.kind == FixKind::star_round) {
    add_line(text, "A ROUND OF " + std::to_string(count) + " STARS AT ONE TIME, FROM ONE DR");
  } else {
    char run[80];
    std::snprintf(run, sizeof run, "A RUNNING FIX OF %zu SUN SIGHTS, COURSE %03d AT %d KN", count,
                  exercise.course_deg, exercise.speed_kn);
    add_line(text, run);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::vector<std::string> rows = whole_sight_rows(exercise.sights[i]);
    const bool shared = exercise.kind == FixKind::star_round && i > 0;
    for (std::size_t r = shared ? 2 : 0; r < rows.size(); ++r) {
      // The extract's heading names its sight where the page's other rows name the almanac.
      std::string row = rows[r];
      if (r == 2)
        row = "SIGHT " + std::to_string(i + 1) + row.substr(std::string_view("SIGHT 1").size());
      add_line(text, row);
    }
  }
  add_line(text, page == PracticePage::sheet
                     ? "WORK EACH SIGHT IN THE ORDER OF THE FORM, THEN THE FIX BY THE LOPS."
                     : "THE ANSWERS: EACH SIGHT'S STEPS, THE FIX AND THE PLOTTING SHEET.");
  std::string columns = padded_to_column("", ANSWER_COLUMN);
  for (std::size_t i = 0; i < count; ++i) {
    columns = padded_to_column(columns, ANSWER_COLUMN + static_cast<int>(i) * FIX_CELL) + "SIGHT " +
              std::to_string(i + 1);
  }
  add_line(text, columns);
  const std::vector<Step> form = form_steps(key.keys.front());
  for (Step step : form) {
    std::string row = step_row_start(form_number(form, step), step);
    for (std::size_t i = 0; i < count; ++i) {
      const std::string cell = page == PracticePage::sheet ? std::string(FIX_CELL - 1, '_')
                                                           : cell_value(key.keys[i], step);
      row = padded_to_column(row, ANSWER_COLUMN + static_cast<int>(i) * FIX_CELL);
      row += cell;
    }
    add_line(text, row);
  }
  for (FixStep step : {FixStep::lat, FixStep::lon}) {
    std::string row = padded_to_column("", 5) + std::string(fix_step_name(step));
    row = padded_to_column(row, 15) + "(" + std::string(form_text(fix_step_form(step))) + ")";
    row = padded_to_column(row, ANSWER_COLUMN);
    add_line(text, row + (page == PracticePage::sheet ? std::string(FIX_CELL - 1, '_')
                                                      : fix_value_text(key.plot.plotted, step)));
  }
  FixResult sheet = key.plot;
  if (page == PracticePage::sheet) {
    sheet.sights.clear();
    sheet.outcome = FixOutcome::too_few_sights;
  }
  for (const std::string& row :
       draw_plotting_sheet(sheet, 0, SheetGlyphs::plain, FIX_SHEET_ROWS, SCREEN_COLS - 2).rows) {
    add_line(text, row);
  }
  return text;
}

}  // namespace

std::string practice_page(std::uint64_t seed, PracticePage page, const SightChoice& choice) {
  if (choice.fix_exercise) return fix_exercise_page(seed, page);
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

BriefKey brief_key_figures(std::uint64_t low, std::uint64_t high, const SightChoice& choice) {
  BriefKey figures{.whole = choice.whole, .fix_exercise = choice.fix_exercise, .sights = {}};
  for (std::uint64_t seed = low;; ++seed) {
    if (choice.fix_exercise) {
      figures.sights.push_back({seed, {}, fix_key(generate_fix_exercise(seed)).plot.plotted});
    } else {
      figures.sights.push_back({seed, drawn_sight(seed, choice)});
    }
    if (seed == high) break;  // high may be the largest seed: no seed follows it
  }
  return figures;
}

std::string brief_key(const BriefKey& figures) {
  // Each figure right-aligned in its column, the seed's as wide as the highest seed.
  struct Column {
    const char* name;
    int width;
  };
  const std::uint64_t high = figures.sights.empty() ? 0 : figures.sights.back().seed;
  const int seed_width = std::max(6, static_cast<int>(std::to_string(high).size()));
  const std::vector<Column> columns =
      figures.fix_exercise ? std::vector<Column>{{"FIX LAT", 14}, {"FIX LON", 15}}
      : figures.whole      ? std::vector<Column>{{"GHA", 10}, {"DEC", 12},       {"Ho", 10},
                                                 {"Hc", 9},   {"INTERCEPT", 11}, {"Zn", 8}}
                           : std::vector<Column>{{"Hc", 9}, {"INTERCEPT", 11}, {"Zn", 8}};
  std::string heading = right_aligned("SEED", seed_width);
  for (const Column& column : columns) heading += right_aligned(column.name, column.width);
  std::string text;
  add_line(text, heading);
  for (const BriefKeySight& sight : figures.sights) {
    std::vector<std::string> cells;
    if (sight.fix) {
      cells = {fix_value_text(*sight.fix, FixStep::lat), fix_value_text(*sight.fix, FixStep::lon)};
    } else {
      const SightKey& key = sight.key;
      if (key.whole) {
        cells = {step_value_text(key, Step::gha), step_value_text(key, Step::decl),
                 step_value_text(key, Step::ho)};
      }
      cells.insert(cells.end(), {step_value_text(key, Step::hc), brief_intercept(key),
                                 step_value_text(key, Step::zn)});
    }
    std::string line = right_aligned(std::to_string(sight.seed), seed_width);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      line += right_aligned(cells[i], columns[i].width);
    }
    add_line(text, line);
  }
  return text;
}

std::string brief_key(std::uint64_t low, std::uint64_t high, const SightChoice& choice) {
  return brief_key(brief_key_figures(low, high, choice));
}
