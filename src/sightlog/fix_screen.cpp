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
#include "navigation/fix_check_rows.h"
#include "navigation/fix_rows.h"
#include "navigation/gps_offset.h"
#include "navigation/sight_figures.h"
#include "sightlog/log_texts.h"

namespace {

// Rows 1-3 are the heading and the column names; the fix, a blank row and the prompt take
// the last rows, the fix at most FIX_ROWS of them; the sights the rest.
constexpr int FIX_ROWS = 14;
// Where the fields after the log's number, UT and body begin (1-based), each a blank after
// the one before: the intercept (7), Zn (6), the run (13) and the residual (7), to 80.
constexpr int FIX_INTERCEPT_COLUMN = SIGHT_HEAD_COLUMNS + 2;
constexpr int FIX_ZN_COLUMN = FIX_INTERCEPT_COLUMN + 8;
constexpr int FIX_RUN_COLUMN = FIX_ZN_COLUMN + 7;
constexpr int FIX_RESIDUAL_COLUMN = FIX_RUN_COLUMN + 14;
static_assert(FIX_RESIDUAL_COLUMN + 6 == SCREEN_COLS);
constexpr int FIX_COLUMN = 15;
constexpr int FROM_DR_COLUMN = 42;

// A residual is at the computed fix: none without one.
std::string in_fix_row(const FixSight& sight, const LoggedSight& logged, bool fixed) {
  std::string row = sight_head(sight.number, logged);
  const SightReduction& reduction = sight.worked->reduction;
  row = padded_to_column(std::move(row), FIX_INTERCEPT_COLUMN);
  row += intercept_column_text(reduction);
  row = padded_to_column(std::move(row), FIX_ZN_COLUMN);
  row += zn_angle_text(reduction);
  row = padded_to_column(std::move(row), FIX_RUN_COLUMN);
  if (sight.run_nm > 0) row += distance_bearing_text({sight.run_nm, sight.run_course_deg});
  if (fixed) {
    row = padded_to_column(std::move(row), FIX_RESIDUAL_COLUMN);
    row += tenths_text(sight.residual_nm, 4) + " NM";
  }
  return fit_row(row);
}

// The fix's window: "60 MINUTES", "12 HOURS".
std::string window_text(double window_min) {
  if (window_min == FIX_WINDOW_HOURS * 60) return plain_text(FIX_WINDOW_HOURS) + " HOURS";
  return plain_text(window_min) + " MINUTES";
}

std::string other_row(const FixSight& sight, const LoggedSight& logged, double window_min) {
  std::string row = sight_head(sight.number, logged);
  row = padded_to_column(std::move(row), FIX_INTERCEPT_COLUMN);
  switch (sight.use) {
    case SightUse::left_out:
      row += "LEFT OUT OF THE FIX";
      break;
    case SightUse::too_old:
      row += "OVER " + window_text(window_min) + " BEFORE THE NEWEST";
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
    std::string row =
        fix_sight_screen_row(sight, logged, fix.outcome == FixOutcome::fix, fix.window_min);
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

std::string fix_line(std::string_view label, Position position, Position dr) {
  std::string row(label);
  row = padded_to_column(std::move(row), FIX_COLUMN);
  row += position_angle_text(position);
  row = padded_to_column(std::move(row), FROM_DR_COLUMN);
  row += distance_bearing_text(distance_bearing(dr, position)) + " FROM DR";
  return fit_row(row);
}

// The rows under the sights: the DR, then the fixes with the fix's time, its ellipse, its
// distance and bearing from the GPS and its largest residual, what the checks of its sights found
// and the current; or the reason there is no fix. At most FIX_ROWS, the last of them saying how
// many more --fix lists.
std::vector<std::string> fix_block(const FixResult& fix) {
  std::string dr = "DR";
  dr = padded_to_column(std::move(dr), FIX_COLUMN);
  std::vector<std::string> rows = {dr + position_angle_text(fix.dr)};
  switch (fix.outcome) {
    case FixOutcome::fix: {
      rows.push_back(fix_line(fix.running ? "RUNNING FIX" : "COMPUTED FIX", fix.computed, fix.dr));
      std::string time = "TIME";
      time = padded_to_column(std::move(time), FIX_COLUMN + 1);  // under the degrees
      rows.push_back(time + utc_text(fix.time) + " UT");
      rows.push_back(fix_line("PLOTTED FIX", fix.plotted, fix.dr));
      rows.push_back(
          "BETWEEN THE FIXES  " +
          format_number(distance_bearing(fix.computed, fix.plotted).distance_nm, "##.#") + " NM");
      rows.push_back(fit_row(ellipse_row(fix)));
      for (const std::string& row : gps_rows(gps_offset(fix))) rows.push_back(row);
      rows.push_back(largest_residual_row(fix));
      for (const std::string& row : check_rows(fix, fix_line)) rows.push_back(fit_row(row));
      for (const std::string& row : current_rows(fix)) rows.push_back(fit_row(row));
      break;
    }
    case FixOutcome::too_few_sights:
      rows.emplace_back(TOO_FEW_SIGHTS);
      break;
    case FixOutcome::too_nearly_parallel:
      rows.emplace_back(TOO_NEARLY_PARALLEL);
      break;
  }
  const auto most = static_cast<std::size_t>(FIX_ROWS);
  if (rows.size() > most) {
    const std::size_t more = rows.size() - most + 1;
    rows.resize(most - 1);
    rows.push_back("AND " + std::to_string(more) + " MORE ROWS: QUILLOR --FIX PRINTS THEM ALL");
  }
  return rows;
}

}  // namespace

std::string fix_columns_row() {
  std::string row = sight_head_columns();
  row = padded_to_column(std::move(row), FIX_INTERCEPT_COLUMN - 1);
  row += "INTERCEPT";
  row = padded_to_column(std::move(row), FIX_ZN_COLUMN + 2);
  row += "ZN";
  row = padded_to_column(std::move(row), FIX_RUN_COLUMN + 2);
  row += "RUN TO FIX";
  row = padded_to_column(std::move(row), FIX_RESIDUAL_COLUMN - 1);
  row += "RESIDUAL";
  return row;
}

std::string fix_sight_screen_row(const FixSight& sight, const LoggedSight& logged, bool fixed,
                                 double window_min) {
  return sight.use == SightUse::in_fix ? in_fix_row(sight, logged, fixed)
                                       : other_row(sight, logged, window_min);
}

void fix_screen(Console& console, const SightLog& log, const FixResult& fix,
                std::string_view file) {
  reset_scroll_region(console);
  clear_screen(console);
  print_line(console, fit_row("FIX   " + std::string(file)));
  end_line(console);
  print_line(console, fix_columns_row());

  const std::vector<std::string> block = fix_block(fix);
  std::vector<std::string> rows = sight_rows(log, fix);
  // Three rows of heading, a blank row above the fix and one above the prompt.
  const auto shown = static_cast<std::size_t>(SCREEN_ROWS - 3 - 2 - 1) - block.size();
  if (rows.size() > shown) {
    const std::size_t hidden = rows.size() - shown + 1;
    rows.resize(shown - 1);
    rows.push_back("    AND " + std::to_string(hidden) + " MORE ROWS");
  }
  for (const std::string& row : rows) print_line(console, row);
  end_line(console);
  for (const std::string& row : block) print_line(console, row);
  end_line(console);
  press_enter_then_clear(console);
}
