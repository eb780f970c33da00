// SPDX-License-Identifier: GPL-3.0-or-later
// Table arguments from whole minutes, the auxiliary multiplier and corrections with their
// sign rules, and the sign rule of Z2.
#include <gtest/gtest.h>

#include <cmath>

#include "reduction/concise.h"
#include "support/case_text.h"
#include "support/exact_auxiliary_table.h"

namespace {

struct SplitCase {
  double v, degrees, minutes;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  print_call(os, "split_table_argument", c.v);
}

class SplitTableArgument : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTableArgument, NearestDegreeAndWholeMinutesAgree) {
  TableArgument arg = split_table_argument(GetParam().v);
  EXPECT_EQ(arg.degrees, GetParam().degrees);
  EXPECT_EQ(arg.minutes, GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitTableArgument,
    testing::Values(SplitCase{49 + 34.0 / 60, 50, 34},  // 30' or more: the next degree up
                    SplitCase{49 + 29.0 / 60, 49, 29}, SplitCase{14.5, 15, 30}, SplitCase{0, 0, 0},
                    SplitCase{27.7, 28, 42},
                    // A hair under a half or a whole degree, as sums of minutes land in doubles.
                    SplitCase{29.499999999999996, 30, 30}, SplitCase{29.999999999999996, 30, 0},
                    SplitCase{10 + 59.7 / 60, 11, 0}, SplitCase{130.25, 130, 15}));

TEST(SplitTableArgument, FOfTheSouthernSightLandsOnTheHalfDegree) {
  // Lat 32 S, LHA 4, Dec 28 deg 26' N: F = B + Dec with both to the minute, Dec contrary.
  double b = round_to_minute(std::fabs(concise_entry(32, 4).b));
  double dec = -std::fabs(round_to_minute(26.0 / 60 + 28));
  double f = std::fabs(b + dec);
  // 57 deg 56' less 28 deg 26' is 29 deg 30'; the double falls just short of it.
  EXPECT_NEAR(f, 29.5, 1e-12);
  EXPECT_LT(f, 29.5);
  EXPECT_EQ(round_to_degree(f), 29);  // why the degrees cannot come from f alone
  TableArgument arg = split_table_argument(f);
  EXPECT_EQ(arg.degrees, 30);
  EXPECT_EQ(arg.minutes, 30);
}

struct AuxMinutesCase {
  double m, expected;
};

void PrintTo(const AuxMinutesCase& c, std::ostream* os) {
  print_call(os, "aux_minutes", c.m);
}

class AuxMinutes : public testing::TestWithParam<AuxMinutesCase> {};

TEST_P(AuxMinutes, FoldsAtThirty) {
  EXPECT_EQ(aux_minutes(GetParam().m), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AuxMinutes,
                         testing::Values(AuxMinutesCase{0, 0}, AuxMinutesCase{29, 29},
                                         AuxMinutesCase{30, 30}, AuxMinutesCase{31, 29},
                                         AuxMinutesCase{42, 18}, AuxMinutesCase{59, 1},
                                         AuxMinutesCase{60, 0}));

struct CorrectionsCase {
  const char* name;
  double p_deg, z2_deg, f_min, a_min, f;
  double corr1;
  Corr1Rule rule;
  double corr2;
  bool corr2_negated;
};

void PrintTo(const CorrectionsCase& c, std::ostream* os) {
  print_call(os, "auxiliary_corrections", c.p_deg, c.z2_deg, c.f_min, c.a_min, c.f);
}

class AuxiliaryCorrectionsTable : public testing::TestWithParam<CorrectionsCase> {};

TEST_P(AuxiliaryCorrectionsTable, MagnitudesAndSigns) {
  const CorrectionsCase& c = GetParam();
  AuxiliaryCorrections r = auxiliary_corrections(c.p_deg, c.z2_deg, c.f_min, c.a_min, c.f);
  EXPECT_EQ(r.corr1, c.corr1);
  EXPECT_EQ(r.corr1_rule, c.rule);
  EXPECT_EQ(r.corr2, c.corr2);
  EXPECT_EQ(r.corr2_negated, c.corr2_negated);
}

constexpr double F_27_42 = 27.7;
const auto POS = Corr1Rule::positive;
const auto BELOW = Corr1Rule::negative_f_below_90;
const auto ABOVE = Corr1Rule::negative_f_above_90;

INSTANTIATE_TEST_SUITE_P(
    Table, AuxiliaryCorrectionsTable,
    testing::Values(
        // sin 37 * 18 = 10.83 and cos 68 * 26 = 9.74.
        CorrectionsCase{"worked", 37, 68, 42, 34, F_27_42, -11, BELOW, 10, false},
        CorrectionsCase{"f_exactly_90", 37, 68, 42, 34, 90, 11, POS, 10, false},
        CorrectionsCase{"f_exactly_90_low_minutes", 37, 68, 12, 34, 90, 7, POS, 10, false},
        // sin 37 * 29 = 17.45, sin 37 * 30 = 18.05: F' > 29 turns corr1 negative.
        CorrectionsCase{"f_min_29", 37, 68, 29, 34, 27.5, 17, POS, 10, false},
        CorrectionsCase{"f_min_30", 37, 68, 30, 34, 27.5, -18, BELOW, 10, false},
        // Above 90 the rule turns round: F' < 30 negative, 30 and more positive.
        CorrectionsCase{"f_above_90_min_24", 37, 68, 24, 34, 120.4, -14, ABOVE, 10, false},
        CorrectionsCase{"f_above_90_min_30", 37, 68, 30, 34, 120.5, 18, POS, 10, false},
        // A' < 30 negates corr2: cos 68 * 29 = 10.86.
        CorrectionsCase{"a_min_29", 37, 68, 42, 29, F_27_42, -11, BELOW, -11, true},
        CorrectionsCase{"a_min_30", 37, 68, 42, 30, F_27_42, -11, BELOW, 11, false},
        // True halves go up although the doubles fall either side: sin 30 * 21 and cos 60 * 21.
        CorrectionsCase{"sin30_times_21", 30, 60, 21, 21, 10.35, 11, POS, -11, true},
        CorrectionsCase{"cos60_times_39", 30, 60, 39, 39, 12.65, -11, BELOW, 11, false},
        // Where the 16-digit form of sin 30 * k is still below the half (4.499999999999999
        // for k = 9): a true half all the same, and it goes up like the others.
        CorrectionsCase{"sin30_times_1", 30, 60, 1, 1, 10.02, 1, POS, -1, true},
        CorrectionsCase{"sin30_times_11", 30, 60, 11, 11, 10.18, 6, POS, -6, true},
        CorrectionsCase{"sin30_times_19_from_41", 30, 60, 41, 41, 10.68, -10, BELOW, 10, false},
        // Whole numbers a hair short in doubles: sin 30 * 4 is 1.9999999999999998, and
        // sin 30 * 30 is 14.999999999999998; both read as whole in 16 digits.
        CorrectionsCase{"sin30_times_4", 30, 60, 4, 4, 10.07, 2, POS, -2, true},
        CorrectionsCase{"sin30_times_30", 30, 60, 30, 30, 10.5, -15, BELOW, 15, false},
        // No table limits: P above 80 and Z2 below 10 enter the products as they are,
        // and so do whole degrees outside the printed range.
        CorrectionsCase{"p_85_z2_4", 85, 4, 30, 30, 40.5, -30, BELOW, 30, false},
        CorrectionsCase{"p_150_z2_100", 150, 100, 30, 30, 40.5, -15, BELOW, 5, false},
        CorrectionsCase{"zero_products", 0, 90, 0, 0, 0, 0, POS, 0, true}),
    [](const testing::TestParamInfo<CorrectionsCase>& row) { return row.param.name; });

// Every cell of corr1 (P 0..90) and of corr2 (Z2 0..90), for every multiplier 0..30,
// against the table worked exactly outside the code: the true halves of sin 30 (all odd k)
// and of cos 60 go up, and no other cell lies near enough to a half for a double to
// mistake it.
TEST(AuxiliaryCorrectionsExactly, EveryCellAgreesWithTheExactTable) {
  const ExactAuxiliaryTable exact = exact_auxiliary_table();
  ASSERT_TRUE(exact.complete);
  for (std::size_t degrees = 0; degrees < AUX_DEGREES; ++degrees) {
    for (std::size_t k = 0; k < AUX_MULTIPLIERS; ++k) {
      // F' and A' of k are multiplied by k itself; F 0 and A' below 30 only set the signs.
      const double deg = static_cast<double>(degrees);
      const double minutes = static_cast<double>(k);
      EXPECT_EQ(std::fabs(auxiliary_corrections(deg, 0, minutes, 0, 0).corr1),
                exact.corr1[degrees][k])
          << "corr1 for P " << degrees << ", F' " << k;
      EXPECT_EQ(std::fabs(auxiliary_corrections(0, deg, 0, minutes, 0).corr2),
                exact.corr2[degrees][k])
          << "corr2 for Z2 " << degrees << ", A' " << k;
    }
  }
}

struct SignCase {
  double z2, f;
  const char* sign;
  double expected;
};

void PrintTo(const SignCase& c, std::ostream* os) {
  print_call(os, "z2_sign_rule", c.z2, c.f, c.sign);
}

class Z2SignRule : public testing::TestWithParam<SignCase> {};

TEST_P(Z2SignRule, AppliesBothBranchesInOrder) {
  const SignCase& c = GetParam();
  EXPECT_NEAR(z2_sign_rule(c.z2, c.f, c.sign), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Z2SignRule,
    testing::Values(SignCase{67.8, 130, "-", 247.8}, SignCase{67.8, 130, "+", -67.8},
                    SignCase{67.8, 27.7, "-", 112.2}, SignCase{67.8, 27.7, "+", 67.8},
                    SignCase{-67.8, 27.7, "+", 67.8},  // magnitude first
                    SignCase{67.8, 90, "+", 67.8},     // 90 is not above 90
                    SignCase{67.8, 130, "x", -67.8},   // only "-" counts
                    SignCase{67.8, 27.7, "--", 67.8}, SignCase{67.8, 27.7, "", 67.8}));

}  // namespace
