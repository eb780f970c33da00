// SPDX-License-Identifier: GPL-3.0-or-later
// The reduction of a sight as figures, without the screen: the values a navigator writes
// down for the two worked sights, the notes that apply, the direct check and the
// defaults left for the Z2 screen.
#include "records/sight_reduction.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

constexpr double MINUTE = 1.0 / 60;
constexpr double TOLERANCE = 1e-9;
constexpr LatitudeName N = LatitudeName::north;

TEST(WorkReduction, StartUpExample) {
  const SightReduction w = reduce_sight(example_sight());
  const WorkedValues& work = w.worked;
  EXPECT_NEAR(work.a, 49 + 34 * MINUTE, TOLERANCE);
  EXPECT_EQ(work.a_deg, 50);
  EXPECT_EQ(work.a_min, 34);
  EXPECT_NEAR(work.z1, 71.7, TOLERANCE);
  EXPECT_NEAR(work.b, 66 + 29 * MINUTE, TOLERANCE);
  EXPECT_NEAR(work.dec, -(38 + 47 * MINUTE), TOLERANCE);
  EXPECT_NEAR(work.f, 27 + 42 * MINUTE, TOLERANCE);
  EXPECT_EQ(f_sign_text(w.notes.f_negative), "+");
  EXPECT_EQ(work.f_deg, 28);
  EXPECT_EQ(work.f_min, 42);
  EXPECT_NEAR(work.h, 17 + 34 * MINUTE, TOLERANCE);
  EXPECT_EQ(work.p_deg, 37);
  EXPECT_NEAR(work.z2, 67.8, TOLERANCE);
  EXPECT_EQ(work.z2_deg, 68);
  EXPECT_EQ(work.corr1, -11);
  EXPECT_EQ(work.corr2, 10);
  EXPECT_NEAR(work.hc, 17 + 33 * MINUTE, TOLERANCE);
  EXPECT_EQ(work.intercept_minutes, 33);
  EXPECT_NEAR(work.hc_minus_ho, 0.55, TOLERANCE);
  EXPECT_NEAR(work.z2_signed, 67.8, TOLERANCE);
  EXPECT_NEAR(work.z, 139.5, TOLERANCE);
  EXPECT_NEAR(work.zn, 40.5, TOLERANCE);
  EXPECT_EQ(w.notes.zn_rule, SignRule::zn_south_lha_above_180);
  EXPECT_NEAR(work.z2_formula, 68.2174353566, 1e-9);
  EXPECT_NEAR(work.z2_interpolated, 68.2, TOLERANCE);

  EXPECT_FALSE(w.notes.b_negated);
  EXPECT_TRUE(w.notes.contrary_names);
  EXPECT_EQ(w.notes.corr1_rule, Corr1Rule::negative_f_below_90);
  EXPECT_FALSE(w.notes.corr2_negated);
  EXPECT_FALSE(w.notes.f_above_90);
  EXPECT_FALSE(w.notes.f_negative);
  EXPECT_FALSE(w.notes.toward);
}

TEST(WorkReduction, SecondWorkedSight) {
  SightRecord sight{53, 0, N, 56, 34, N, 27, 0, {"+"}, 222, 20, 5, 0, {"E"}};
  const SightReduction w = reduce_sight(sight);
  EXPECT_NEAR(w.worked.b, -(27 + 12 * MINUTE), TOLERANCE);
  EXPECT_NEAR(w.worked.z1, -49.4, TOLERANCE);
  EXPECT_NEAR(w.worked.f, 29 + 22 * MINUTE, TOLERANCE);
  EXPECT_EQ(w.worked.p_deg, 61);
  EXPECT_EQ(w.worked.corr1, 19);
  EXPECT_EQ(w.worked.corr2, -2);
  EXPECT_NEAR(w.worked.hc, 26 + 7 * MINUTE, TOLERANCE);
  EXPECT_EQ(w.worked.intercept_minutes, -53);
  EXPECT_NEAR(w.worked.zn, 26.9, TOLERANCE);
  EXPECT_EQ(w.notes.zn_rule, SignRule::zn_north_lha_above_180);
  EXPECT_TRUE(w.notes.b_negated);
  EXPECT_FALSE(w.notes.contrary_names);
  EXPECT_EQ(w.notes.corr1_rule, Corr1Rule::positive);
  EXPECT_TRUE(w.notes.corr2_negated);
  EXPECT_TRUE(w.notes.toward);
}

TEST(WorkReduction, HoEqualToHcIsExactlyZeroAndAway) {
  // Ho typed as Hc's figures: the difference is formed in whole minutes, so it is 0.
  SightRecord sight{53, 0, N, 56, 34, N, 26, 7, {"+"}, 222, 20, 5, 0, {"E"}};
  const SightReduction w = reduce_sight(sight);
  EXPECT_EQ(w.worked.intercept_minutes, 0);
  EXPECT_EQ(w.worked.hc_minus_ho, 0);
  EXPECT_FALSE(w.notes.toward);
}

TEST(WorkReduction, HalfMileInterceptIsExactInMinutes) {
  SightRecord sight = example_sight();
  sight.ho_deg = 16;
  sight.ho_min = 31.5;
  const SightReduction w = reduce_sight(sight);
  EXPECT_EQ(w.worked.intercept_minutes, 61.5);
}

TEST(SightReductionCheck, StartUpExampleUsesTheApAndTheRoundedDec) {
  const DirectCheckResult check = reduce_sight(example_sight()).check;
  EXPECT_NEAR(check.hc, 17.5446748457, 1e-9);
  EXPECT_NEAR(check.z, 139.8913665273, 1e-9);
  EXPECT_NEAR(check.zn, 40.1086334727, 1e-9);
  EXPECT_TRUE(check.east);
}

struct EntryCase {
  const char* what;
  double a, f;
  bool f_negative;
  Z2Entry expected;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.what;
}

class Z2EntryOf : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Z2EntryOf, DegreesAndMinutesToTheTenth) {
  SightReduction reduction;
  reduction.worked.a = GetParam().a;
  reduction.worked.f = GetParam().f;
  reduction.notes.f_negative = GetParam().f_negative;
  Z2Entry entry = z2_entry_of(reduction);
  EXPECT_EQ(entry.a_deg, GetParam().expected.a_deg);
  EXPECT_NEAR(entry.a_min, GetParam().expected.a_min, 1e-12);
  EXPECT_EQ(entry.f_deg, GetParam().expected.f_deg);
  EXPECT_NEAR(entry.f_min, GetParam().expected.f_min, 1e-12);
  EXPECT_EQ(entry.f_sign.text, GetParam().expected.f_sign.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Z2EntryOf,
    ::testing::Values(
        EntryCase{
            "start-up example", 49 + 34 * MINUTE, 27 + 42 * MINUTE, false, {49, 34, 27, 42, {"+"}}},
        EntryCase{
            "sign of F kept", 26 + 7 * MINUTE, 118 + 29 * MINUTE, true, {26, 7, 118, 29, {"-"}}},
        // A hair under a whole degree: whole tenths carry into the degrees, never 60.0'.
        EntryCase{"never 60 minutes", 29.999999999999996, 12.99999, false, {30, 0, 13, 0, {"+"}}},
        EntryCase{"tenths of a minute", 49 + 34.25 * MINUTE, 0, false, {49, 34.3, 0, 0, {"+"}}}));

}  // namespace
