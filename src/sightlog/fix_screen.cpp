// SPDX-License-Identifier: GPL-3.0-or-later
// The fix screen: a heading, the sights (those in the fix first), the fix below them and
// the prompt for Enter on the last rows. Sights that do not fit are counted on one row.
#include "sightlog/fix_screen.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "almanac/almanac_fields.h"
#include "console/entry.h"
#include "console/number_display.h"
#include "console/text_columns.h"
#include "navigation/fix_rows.h"
#include "navigation/sight_figures.h"
#include "sightlog/log_texts.h"

namespace {

// Rows 1-3 are the heading and the column names; the fix and the prompt take the last 7.
constexpr int LIST_ROWS = SCREEN_ROWS - 3 - 7;
// Where the fields after the log's number, UT and body begin (1-based), each a blank after
// the one before: the intercept (7), Zn (6), the run (13) and the residual (7), to 80.
constexpr int INTERCEPT_COLUMN = SIGHT_HEAD_COLUMNS + 2;
constexpr int ZN_COLUMN = INTERCEPT_COLUMN + 8;
constexpr int RUN_COLUMN = ZN_COLUMN + 7;
constexpr int RESIDUAL_COLUMN = RUN_COLUMN + 14;
static_assert(RESIDUAL_COLUMN + 6 == SCREEN_COLS);
constexpr int FIX_COLUMN = 15;
constexpr int FROM_DR_COLUMN = 42;

// A residual is at the computed fix: none without one.
std::string in_fix_row(const FixSight& sight, const LoggedSight& logged, bool fixed) {
  std::string row = sight_head(sight.number, logged);
  const SightReduction& reduction = sight.worked->reduction;
  row = padded_to_column(std::move(row), INTERCEPT_COLUMN);
  row += intercept_column_text(reduction);
  row = padded_to_column(std::move(row), ZN_COLUMN);
  row += zn_angle_text(reduction);
  row = padded_to_column(std::move(row), RUN_COLUMN);
  if (sight.run_nm > 0) row += distance_bearing_text({sight.run_nm, sight.run_course_deg});
  if (fixed) {
    row = padded_to_column(std::move(row), RESIDUAL_COLUMN);
    row += tenths_text(sight.residual_nm, 4) + " NM";
  }
  return fit_row(row);
}

std::string other_row(const FixSight& sight, const LoggedSight& logged) {
  std::string row = sight_head(sight.number, logged);
  row = padded_to_column(std::move(row), INTERCEPT_COLUMN);
  switch (sight.use) {
    case SightUse::left_out:
      row += "LEFT OUT OF THE FIX";
      break;
    case SightUse::too_old:
      row += "OVER 12 HOURS BEFORE THE NEWEST";
      break;
    case SightUse::unworkable:
      row += sight.reason;
      break;
    case SightUse::in_fix:
      break;
  }
  return fit_row(row);
}

std::vector<std::string> sight_rows(const SightLog& log, const FixResult& fix) {
  std::vector<std::string> in_fix;
  std::vector<std::string> others;
  for (const FixSight& sight : fix.sights) {
    const LoggedSight logged = log.sight(log.line_of(static_cast<std::size_t>(sight.number)));
    std::string row = fix_sight_screen_row(sight, logged, fix.outcome == FixOutcome::fix);
    (sight.use == SightUse::in_fix ? in_fix : others).push_back(std::move(row));
  }
  // The screen shows a few rows of these and counts the rest; the log keeps them apart, so
  // that finding them is no pass over it.
  for (const std::size_t line : log.unreadable_lines()) {
    others.push_back(unreadable_row(log.file_line_number(line), log.reason(line)));
  }
  in_fix.insert(in_fix.end(), others.begin(), others.end());
  // A fix of a long log works and lists only the sights of its window.
  if (const std::size_t unlisted = log.sight_count() - fix.sights.size(); unlisted > 0) {
    in_fix.push_back(older_sights_row(unlisted));
  }
  return in_fix;
}

void fix_line(Console& console, std::string_view label, Position position, Position dr) {
  std::string row(label);
  row = padded_to_column(std::move(row), FIX_COLUMN);
  row += position_angle_text(position);
  row = padded_to_column(std::move(row), FROM_DR_COLUMN);
  row += distance_bearing_text(distance_bearing(dr, position)) + " FROM DR";
  print_line(console, fit_row(row));
}

}  // namespace

std::string fix_columns_row() {
  std::string row = sight_head_columns();
  row = padded_to_column(std::move(row), INTERCEPT_COLUMN - 1);
  row += "INTERCEPT";
  row = padded_to_column(std::move(row), ZN_COLUMN + 2);
  row += "ZN";
  row = padded_to_column(std::move(row), RUN_COLUMN + 2);
  row += "RUN TO FIX";
  row = padded_to_column(std::move(row), RESIDUAL_COLUMN - 1);
  row += "RESIDUAL";
  return row;
}

std::string fix_sight_screen_row(const FixSight& sight, const LoggedSight& logged, bool fixed) {
  return sight.use == SightUse::in_fix ? in_fix_row(sight, logged, fixed)
                                       : other_row(sight, logged);
}

void fix_screen(Console& console, const SightLog& log, const FixResult& fix,
                std::string_view file) {
  reset_scroll_region(console);
  clear_screen(console);
  print_line(console, fit_row("FIX   " + std::string(file)));
  end_line(console);
  print_line(console, fix_columns_row());

  std::vector<std::string> rows = sight_rows(log, fix);
  const auto shown = static_cast<std::size_t>(LIST_ROWS);
  if (rows.size() > shown) {
    const std::size_t hidden = rows.size() - shown + 1;
    rows.resize(shown - 1);
    rows.push_back("    AND " + std::to_string(hidden) + " MORE ROWS");
  }
  for (const std::string& row : rows) print_line(console, row);
  end_line(console);

  std::string dr = "DR";
  dr = padded_to_column(std::move(dr), FIX_COLUMN);
  print_line(console, dr + position_angle_text(fix.dr));
  switch (fix.outcome) {
    case FixOutcome::fix:
      fix_line(console, "COMPUTED FIX", fix.computed, fix.dr);
      fix_line(console, "PLOTTED FIX", fix.plotted, fix.dr);
      print_line(console, "BETWEEN THE FIXES  " +
                              format_number(distance_bearing(fix.computed, fix.plotted).distance_nm,
                                            "##.#") +
                              " NM");
      break;
    case FixOutcome::too_few_sights:
      print_line(console, TOO_FEW_SIGHTS);
      break;
    case FixOutcome::too_nearly_parallel:
      print_line(console, TOO_NEARLY_PARALLEL);
      break;
  }
  end_line(console);
  press_enter_then_clear(console);
}
