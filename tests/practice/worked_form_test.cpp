// SPDX-License-Identifier: GPL-3.0-or-later
// The working of each step from its inputs, against the printout's own values: from the
// right figures every step gives the right figure, for thousands of generated sights and
// for typed sights with F over 90° and below 0, so that only a real slip in an input can
// move a step off its right value (and be followed as the student's own figure).
#include "practice/worked_form.h"

#include <vector>

#include <gtest/gtest.h>

#include "practice/sight_generator.h"
#include "practice/step_table.h"

namespace {

// The table's own working of each step, from the right figures of its inputs.
void expect_each_step_worked_right(const SightRecord& sight, const char* what) {
  const SightKey key = sight_key(sight);
  for (Step step : PRACTICE_STEPS) {
    const StepFigure worked = step_row(step).work(key.right, key);
    const StepFigure& right = key.right[step_index(step)];
    EXPECT_TRUE(same_figure(step, worked, right))
        << what << " " << step_name(step) << ": worked " << worked.value << "/" << worked.for_z
        << ", right " << right.value << "/" << right.for_z;
  }
}

TEST(WorkedStep, FromTheRightFiguresGivesTheRightOne) {
  for (std::uint64_t seed = 0; seed < 3000; ++seed) {
    expect_each_step_worked_right(generate_sight(seed), "seed");
    if (testing::Test::HasFailure()) {
      ADD_FAILURE() << "seed " << seed;
      return;
    }
  }
}

// Typed sights the generator never gives: F over 90°, F below 0 and below -90°, F a hair
// below a whole degree, Lat 0 and the LHA on the quadrant's edges, tenths of a minute.
TEST(WorkedStep, FromTheRightFiguresOfTypedSights) {
  constexpr LatitudeName N = LatitudeName::north;
  constexpr LatitudeName S = LatitudeName::south;
  const std::vector<SightRecord> sights = {
      {50, 0, N, 60, 0, N, 78, 0, {"+"}, 10, 0, 0, 0, {"E"}},        // F 99°34'
      {50, 0, N, 10, 0, S, 14, 0, {"-"}, 100, 0, 0, 0, {"E"}},       // F -18°17'
      {10, 0, N, 59, 0, S, 10, 0, {"-"}, 170, 0, 0, 0, {"E"}},       // F below -90
      {55, 40, N, 13, 46, N, 57, 29, {"+"}, 166, 6, 17, 37, {"W"}},  // F just below -16
      {0, 0, N, 20, 0, S, 30, 0, {"+"}, 90, 0, 0, 0, {"E"}},         // Lat 0, LHA 90
      {15, 0, S, 38, 47.5, N, 17, 0.5, {"+"}, 180, 0, 0, 0, {"W"}},  // tenths, LHA 180
  };
  for (const SightRecord& sight : sights) expect_each_step_worked_right(sight, "typed");
}

}  // namespace
