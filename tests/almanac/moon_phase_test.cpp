// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's age and lit fraction at the published times of two eclipses of 2026: the new
// Moon of the annular eclipse of the Sun, 17 February 12:01 UT, and the full Moon of the
// total eclipse of the Moon, 3 March 11:38 UT (the lunations from the new Moon of 18
// January 19:52 UT). An eclipse is a new or full Moon that lies on the ecliptic, so the lit
// fraction there is 0 or 1 to a few parts in ten thousand.
#include "almanac/moon_phase.h"

#include <gtest/gtest.h>

namespace {

TEST(MoonPhase, AgeAndLightAtTheEclipsesOf2026) {
  const MoonPhase after_new = moon_phase({2026, 2, 18, 12, 1, 0}, 0.0);
  EXPECT_NEAR(after_new.age_days, 1.0, 0.01);
  const MoonPhase full = moon_phase({2026, 3, 3, 11, 38, 0}, 0.0);
  EXPECT_NEAR(full.age_days, 13.98, 0.01);
  EXPECT_GT(full.illuminated_fraction, 0.9999);
  // Just before the new Moon the age is the whole lunation since 18 January.
  const MoonPhase before_new = moon_phase({2026, 2, 17, 11, 50, 0}, 0.0);
  EXPECT_NEAR(before_new.age_days, 29.665, 0.01);
  EXPECT_LT(before_new.illuminated_fraction, 0.001);
}

}  // namespace
