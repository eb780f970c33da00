// SPDX-License-Identifier: GPL-3.0-or-later
// The cases of --case: their names read and written, the pairs no sight can have, and the
// sights drawn with cases, each checked against the figures of its own key (not the
// table's tests): ten thousand of them with only the cases named, every pair the table
// allows found, and the seed's sight with cases the same each time.
#include "practice/sight_cases.h"

#include <gtest/gtest.h>

#include "practice/drawn_sight.h"
#include "practice/practice_pages.h"

namespace {

TEST(SightCases, AreReadByTheirNames) {
  EXPECT_EQ(read_cases("f-over-90"), case_bit(SightCase::f_over_90));
  EXPECT_EQ(read_cases("contrary,zn-360-minus-z"),
            case_bit(SightCase::contrary) | case_bit(SightCase::zn_360_minus_z));
  for (const char* refused : {"", "f-over-90,", ",same", "F-OVER-90", "same contrary", "north,x"}) {
    EXPECT_FALSE(read_cases(refused).has_value()) << refused;
  }
  EXPECT_EQ(cases_text(*read_cases("zn-z,north,f-over-90")), "north,f-over-90,zn-z");
}

TEST(SightCases, ThePairsNoSightHas) {
  EXPECT_EQ(incompatible_cases(*read_cases("contrary,same")), "same and contrary");
  EXPECT_EQ(incompatible_cases(*read_cases("zn-360-minus-z,south")), "zn-360-minus-z and south");
  EXPECT_EQ(incompatible_cases(*read_cases("f-over-90,b-negative")), "f-over-90 and b-negative");
  EXPECT_EQ(incompatible_cases(*read_cases("f-over-90,same,north,corr1-negative")), std::nullopt);
}

// The cases of a sight read from its key's own figures: the names, the AP's LHA, F, the
// corrections, Zn against Z, the intercept.
bool has_by_its_figures(const SightKey& key, SightCase c) {
  const WorkedValues& w = key.reduction.worked;
  const double lha = key.reduction.position.ap_lha;
  const bool north = key.sight.dr_lat_name == LatitudeName::north;
  const double z = w.z;
  const double zn = key.azimuth.zn;
  const StepFigure& intercept = key.right[step_index(Step::intercept)];
  switch (c) {
    case SightCase::same:
      return key.sight.dr_lat_name == key.sight.dec_name;
    case SightCase::contrary:
      return key.sight.dr_lat_name != key.sight.dec_name;
    case SightCase::north:
      return north;
    case SightCase::south:
      return !north;
    case SightCase::east:
      return lha > 180;
    case SightCase::west:
      return lha <= 180;
    case SightCase::b_negative:
      return lha > 90 && lha < 270 && w.b < 0;
    case SightCase::f_over_90:
      return w.f > 90;
    case SightCase::corr1_negative:
      return w.corr1 < 0 || key.reduction.notes.corr1_rule != Corr1Rule::positive;
    case SightCase::corr2_negative:
      return w.a_min < 30;
    case SightCase::zn_z:
      return north && lha > 180 && zn == z;
    case SightCase::zn_360_minus_z:
      return north && lha <= 180 && zn == 360 - z;
    case SightCase::zn_180_minus_z:
      return !north && lha > 180 && zn == 180 - z;
    case SightCase::zn_180_plus_z:
      return !north && lha <= 180 && zn == 180 + z;
    case SightCase::toward:
      return intercept.value > 0 && intercept.toward;
    case SightCase::away:
      return intercept.value > 0 && !intercept.toward;
  }
  return false;
}

void expect_only_sights_with(CaseSet cases, std::uint64_t seeds, bool whole) {
  const SightChoice choice{.whole = whole, .body = {}, .cases = cases};
  for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
    const SightKey key = drawn_sight(seed, choice);
    for (const SightCaseRow& row : sight_case_table()) {
      if ((cases & case_bit(row.sight_case)) == 0) continue;
      ASSERT_TRUE(has_by_its_figures(key, row.sight_case))
          << cases_text(cases) << " seed " << seed << ": not " << row.name;
    }
  }
}

TEST(SightCases, TenThousandDrawsHaveOnlyTheCasesNamed) {
  expect_only_sights_with(*read_cases("f-over-90"), 4000, false);
  expect_only_sights_with(*read_cases("contrary,corr2-negative,away"), 3000, false);
  expect_only_sights_with(*read_cases("b-negative,zn-180-plus-z"), 3000, false);
}

TEST(SightCases, WholeSightsHaveOnlyTheCasesNamed) {
  expect_only_sights_with(*read_cases("east,corr1-negative"), 60, true);
  expect_only_sights_with(*read_cases("f-over-90"), 30, true);
}

// Every pair the table does not keep apart is found: the table names every impossible pair.
TEST(SightCases, EveryPairTheTableAllowsIsDrawn) {
  const std::span<const SightCaseRow> rows = sight_case_table();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      const CaseSet pair = case_bit(rows[i].sight_case) | case_bit(rows[j].sight_case);
      if (incompatible_cases(pair)) continue;
      EXPECT_NO_THROW(drawn_sight(1, SightChoice{.whole = false, .body = {}, .cases = pair}))
          << rows[i].name << "," << rows[j].name;
    }
  }
}

// --case f-over-90 --seed 7 is always the same sight, and another than seed 7's own.
TEST(SightCases, TheSeedNumbersTheSightsWithTheCases) {
  const SightChoice f_over_90{.whole = false, .body = {}, .cases = case_bit(SightCase::f_over_90)};
  EXPECT_EQ(brief_key(7, 7, f_over_90), brief_key(7, 7, f_over_90));
  EXPECT_EQ(brief_key(7, 7, f_over_90),
            "  SEED       Hc  INTERCEPT      Zn\n"
            "     7  +59°49'       47 T  122.0°\n");
  EXPECT_NE(brief_key(7, 7, f_over_90), brief_key(7, 7));
}

}  // namespace
