// SPDX-License-Identifier: GPL-3.0-or-later
// Fix exercises: the rounds and running fixes drawn (their sights at one time or on the
// run, their LOPs apart), the plotted fix against the true position the sights were made
// from (a known answer made backwards), and the fix typed: within 0.5 NM right, from the
// student's own LOPs right from their own figures, else wrong with where the LOPs cross.
#include "practice/fix_exercise.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "console/text_columns.h"
#include "practice/practice_pages.h"
#include "practice/practice_rows.h"
#include "support/answer_key.h"
#include "support/screen_text.h"

namespace {

TEST(FixExercise, RoundsOfStarsAndRunningFixesOfTheSun) {
  std::set<FixKind> kinds;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const FixExercise e = generate_fix_exercise(seed);
    kinds.insert(e.kind);
    const SextantSight& first = e.sights.front().sextant;
    const SextantSight& last = e.sights.back().sextant;
    if (e.kind == FixKind::star_round) {
      ASSERT_TRUE(e.sights.size() == 2 || e.sights.size() == 3) << seed;
      EXPECT_EQ(e.speed_kn, 0);
      for (const WholeSight& sight : e.sights) {
        EXPECT_EQ(sight.sextant.body.kind, BodyKind::star) << seed;
        EXPECT_EQ(sight.sextant.utc.minute, first.utc.minute) << seed;
        EXPECT_EQ(sight.sextant.dr_lat_minutes, first.dr_lat_minutes) << seed;
        EXPECT_EQ(sight.sextant.dr_lon_minutes, first.dr_lon_minutes) << seed;
      }
    } else {
      ASSERT_EQ(e.sights.size(), 2u) << seed;
      EXPECT_EQ(first.body.kind, BodyKind::sun);
      EXPECT_EQ(last.body.kind, BodyKind::sun);
      EXPECT_GE(e.speed_kn, 6);
      // The second DR is the first advanced by the run, to the minute.
      const double hours = std::fmod(last.utc.hour - first.utc.hour + 24, 24) +
                           (last.utc.minute - first.utc.minute) / 60.0;
      EXPECT_GE(hours, 2.0 - 1e-9) << seed;
      EXPECT_LE(hours, 4.0 + 1e-9) << seed;
      const Position from{
          (first.dr_lat_south ? -1 : 1) * static_cast<double>(first.dr_lat_minutes) / 60,
          (first.dr_lon_west ? -1 : 1) * static_cast<double>(first.dr_lon_minutes) / 60};
      const Position dr = position_after(from, e.course_deg, e.speed_kn * hours);
      EXPECT_NEAR(std::fabs(dr.lat_deg) * 60, static_cast<double>(last.dr_lat_minutes), 0.5001);
      EXPECT_NEAR(std::fabs(dr.lon_deg) * 60, static_cast<double>(last.dr_lon_minutes), 0.5001);
    }
  }
  EXPECT_EQ(kinds, (std::set<FixKind>{FixKind::star_round, FixKind::sun_running}));
}

// The sights made backwards from the ship's true position: their LOPs, drawn with each
// AP's exact Hc and Zn by the direct formulas, cross within a mile and a half of it (the
// straight LOP stands for the circle of equal altitude, the almanac's figures are to
// 0.1'); the table method's own fix is further off only by the tables' Hc, which may be a
// minute or so out at high altitudes, magnified where the LOPs cut at 30°.
TEST(FixExercise, ThePlottedFixIsWhereTheShipTrulyWas) {
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    const FixKey key = fix_key(generate_fix_exercise(seed));
    std::vector<Figures> exact;
    for (const SightKey& sight : key.keys) {
      Figures figures = sight.right;
      const double hc_less_ho = (sight.reduction.check.hc - sight.reduction.position.ho) * 60;
      figures[step_index(Step::intercept)] =
          StepFigure{.value = std::fabs(hc_less_ho), .toward = hc_less_ho < 0};
      figures[step_index(Step::zn)].value = sight.reduction.check.zn * 10;
      exact.push_back(figures);
    }
    const Position by_exact_lops = plotted_lops(key, exact).plotted;
    EXPECT_LT(distance_bearing(key.exercise.truly, by_exact_lops).distance_nm, 1.5) << seed;
    EXPECT_LT(distance_bearing(key.exercise.truly, key.plot.plotted).distance_nm, 6.0) << seed;
    for (std::size_t i = 0; i < key.keys.size(); ++i) {
      for (std::size_t j = i + 1; j < key.keys.size(); ++j) {
        double cut = std::fmod(std::fabs(key.keys[i].azimuth.zn - key.keys[j].azimuth.zn), 180);
        EXPECT_GE(std::min(cut, 180 - cut), 30) << seed;
      }
    }
  }
}

std::string minutes_text(double deg, char positive, char negative) {
  const double minutes = std::fabs(deg) * 60;
  char text[40];
  std::snprintf(text, sizeof text, "%d %.1f %c", static_cast<int>(minutes / 60),
                std::fmod(minutes, 60), deg < 0 ? negative : positive);
  return text;
}

TEST(FixExercise, TheFixWithinHalfAMileIsRight) {
  const FixKey key = fix_key(generate_fix_exercise(3));
  const std::vector<Figures> right = {key.keys[0].right, key.keys[1].right};
  const Position fix = key.plot.plotted;
  EXPECT_EQ(check_fix_step(key, FixStep::lat, minutes_text(fix.lat_deg, 'N', 'S'), right).mark,
            Mark::right);
  EXPECT_EQ(check_fix_step(key, FixStep::lon, minutes_text(fix.lon_deg, 'E', 'W'), right).mark,
            Mark::right);
  // 0.4' of latitude off is right; 0.7' is not, and is given where the LOPs cross.
  EXPECT_EQ(
      check_fix_step(key, FixStep::lat, minutes_text(fix.lat_deg + 0.4 / 60, 'N', 'S'), right).mark,
      Mark::right);
  const Verdict off =
      check_fix_step(key, FixStep::lat, minutes_text(fix.lat_deg + 0.7 / 60, 'N', 'S'), right);
  EXPECT_EQ(off.mark, Mark::wrong);
  EXPECT_EQ(off.expected, fix_value_text(fix, FixStep::lat));
  ASSERT_EQ(off.rules.size(), 1u);
  EXPECT_TRUE(off.rules[0].starts_with("The LOPs cross at " + fix_value_text(fix, FixStep::lat)));
  EXPECT_EQ(check_fix_step(key, FixStep::lat, "2 37.6", right).mark, Mark::unreadable);
}

// A student whose first intercept is 6 NM longer plots their own fix, and it is marked
// right from their own figures.
TEST(FixExercise, TheFixOfTheStudentsOwnLopsIsRightFromTheirFigures) {
  const FixKey key = fix_key(generate_fix_exercise(3));
  std::vector<Figures> own = {key.keys[0].right, key.keys[1].right};
  own[0][step_index(Step::intercept)].value += 6;
  const Position own_fix = plotted_lops(key, own).plotted;
  ASSERT_GT(distance_bearing(own_fix, key.plot.plotted).distance_nm, 1.0);
  const Verdict lat =
      check_fix_step(key, FixStep::lat, minutes_text(own_fix.lat_deg, 'N', 'S'), own);
  const Verdict lon =
      check_fix_step(key, FixStep::lon, minutes_text(own_fix.lon_deg, 'E', 'W'), own);
  EXPECT_TRUE(lat.mark == Mark::right_from_own || lon.mark == Mark::right_from_own);
  EXPECT_NE(lat.mark, Mark::wrong);
  EXPECT_NE(lon.mark, Mark::wrong);
}

}  // namespace

namespace {

// The cells of a row of the fix exercise's key after its step's start: apart by two blanks
// or more (a value holds single blanks, "12°20.0' N").
std::vector<std::string> cells_of(std::string_view row) {
  std::vector<std::string> cells;
  std::size_t i = 0;
  while (i < row.size()) {
    while (i < row.size() && row[i] == ' ') ++i;
    std::size_t end = row.find("  ", i);
    if (end == std::string_view::npos) end = row.size();
    if (end > i) cells.emplace_back(row.substr(i, end - i));
    i = end;
  }
  return cells;
}

// Every sight's answers on the key typed into its form, and the key's fix: all right.
TEST(FixExerciseKey, ItsAnswersTypedAreAllRight) {
  const SightChoice exercise{.fix_exercise = true};
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    const std::string page = practice_page(seed, PracticePage::answers, exercise);
    const FixKey key = fix_key(generate_fix_exercise(seed));
    const std::vector<Step> form = form_steps(key.keys.front());
    std::vector<Figures> own;
    for (const SightKey& sight : key.keys) own.push_back(sight.right);
    std::istringstream lines(page);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    for (Step step : form) {
      const std::string start = step_row_start(form_number(form, step), step);
      const auto row = std::find_if(rows.begin(), rows.end(),
                                    [&](const std::string& r) { return r.starts_with(start); });
      ASSERT_NE(row, rows.end()) << seed << " " << step_name(step);
      const std::vector<std::string> cells = cells_of(row->substr(start.size()));
      ASSERT_EQ(cells.size(), key.keys.size()) << seed << " " << *row;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string typed = typed_answer(cells[i]);
        const Verdict verdict = check_step(key.keys[i], step, typed, own[i]);
        ASSERT_EQ(verdict.mark, Mark::right) << "seed " << seed << " sight " << i + 1 << " "
                                             << step_name(step) << " '" << typed << "'";
        own[i][step_index(step)] = verdict.figure;
      }
    }
    for (FixStep step : {FixStep::lat, FixStep::lon}) {
      const std::string name(fix_step_name(step));
      const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) {
        return r.find(name) != std::string::npos;
      });
      ASSERT_NE(row, rows.end());
      const std::string value = row->substr(row->find(')') + 1);
      const std::string typed = value.substr(value.find_first_not_of(' '));
      std::string line = typed;
      const std::size_t deg = line.find("\u00B0");
      line = line.substr(0, deg) + " " + line.substr(deg + 2);
      line.erase(line.find('\''), 1);
      ASSERT_EQ(check_fix_step(key, step, line, own).mark, Mark::right)
          << "seed " << seed << " " << name << " '" << line << "'";
    }
  }
}

TEST(FixExercisePages, TheKeyAndTheSheetFitAPrintedPage) {
  const SightChoice exercise{.fix_exercise = true};
  EXPECT_EQ(practice_page(3, PracticePage::answers, exercise),
            fixture_text("practice-fix-answers-3.txt"));
  EXPECT_EQ(practice_page(1, PracticePage::sheet, exercise),
            fixture_text("practice-fix-sheet-1.txt"));
  for (PracticePage kind : {PracticePage::sheet, PracticePage::answers}) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      const std::string text = practice_page(seed, kind, exercise);
      EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 66) << seed;
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(text_columns(line), 80) << seed << ": " << line;
      }
    }
  }
}

}  // namespace
