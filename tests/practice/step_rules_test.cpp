// SPDX-License-Identifier: GPL-3.0-or-later
// The sign cases of a sight at the very edges of their rules, as the answer key and a
// wrong answer give them: F' of 29' under 90° and of 30' over it, F of exactly 90°, A' of
// exactly 30'. Each sight is a generated one, worked by hand with the concise formulas;
// the case on the wrong side of its edge would name the other rule.
#include "practice/step_rules.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Seed 159: DR 16°27' S, 4°25' W; Dec 0°40' N; GHA 288°22'. B +40°09' and Dec -0°40'
// give F 39°29': under 90°, and F' 29' is not over 29'.
SightRecord f_min_29_under_90() {
  return SightRecord{
      16, 27, LatitudeName::south, 0, 40, LatitudeName::north, 12, 55, AngleSign{"+"}, 288, 22,
      4,  25, LongitudeName{"W"}};
}
// Seed 119: DR 11°59' S, 161°55' W; Dec 33°49' S; GHA 105°13'. B +68°41' and Dec
// +33°49' give F 102°30': over 90°, and F' 30' is not under 30'.
SightRecord f_min_30_over_90() {
  return SightRecord{
      11,  59, LatitudeName::south, 33, 49, LatitudeName::south, 33, 50, AngleSign{"+"}, 105, 13,
      161, 55, LongitudeName{"W"}};
}
// Seed 5604: DR 2°00' S, 152°57' E; Dec 2°06' S; GHA 225°13'. B +87°54' and Dec +2°06'
// give F exactly 90°00': neither under nor over 90°.
SightRecord f_exactly_90() {
  return SightRecord{
      2,   0,  LatitudeName::south, 2, 6, LatitudeName::south, 72, 6, AngleSign{"+"}, 225, 13,
      152, 57, LongitudeName{"E"}};
}
// Seed 117: DR 19°15' S, 76°45' E; Dec 3°45' N; GHA 349°56'. A 61°30': A' 30' is not
// under 30'.
SightRecord a_min_30() {
  return SightRecord{
      19, 15, LatitudeName::south, 3, 45, LatitudeName::north, 20, 59, AngleSign{"+"}, 349, 56,
      76, 45, LongitudeName{"E"}};
}

struct EdgeCase {
  const char* what;
  SightRecord (*sight)();
  Step step;
  std::vector<std::string> sign;  // the sign rules the key gives the step
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.what;
}

class SignCaseAtItsEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SignCaseAtItsEdge, NamesTheRuleOfItsSide) {
  const EdgeCase& c = GetParam();
  EXPECT_EQ(step_rules(sight_key(c.sight()), c.step).sign, c.sign);
}

INSTANTIATE_TEST_SUITE_P(
    Corr1Corr2AndZ2, SignCaseAtItsEdge,
    ::testing::Values(
        EdgeCase{"F' 29 under 90",
                 f_min_29_under_90,
                 Step::corr1,
                 {"F = 39°29' is under 90° and F' = 29' is not over 29', so corr1 is (+)"}},
        EdgeCase{"F' 30 over 90",
                 f_min_30_over_90,
                 Step::corr1,
                 {"F = 102°30' is over 90° and F' = 30' is not under 30', so corr1 is (+)"}},
        EdgeCase{"F 90, corr1",
                 f_exactly_90,
                 Step::corr1,
                 {"F = 90°00' is neither under nor over 90°, so corr1 is (+)"}},
        EdgeCase{"F 90, Z2", f_exactly_90, Step::z2, {"F = 90°00' is not over 90°, so Z2 is (+)"}},
        EdgeCase{
            "F 102 30, Z2", f_min_30_over_90, Step::z2, {"F = 102°30' is over 90°, so Z2 is (-)"}},
        EdgeCase{"A' 30", a_min_30, Step::corr2, {"A' = 30' is not under 30', so corr2 is (+)"}}));

// The values the rules sign, as the key gives them: corr1 +8' for F' 29', +5' for F'
// 30' over 90° (sin 9° x 30' = 4.7), corr2 +20' for A' 30' (cos 49° x 30' = 19.7).
TEST(SignCaseAtItsEdge, SignsTheValue) {
  EXPECT_EQ(step_value_text(sight_key(f_min_29_under_90()), Step::corr1), "8'");
  EXPECT_EQ(step_value_text(sight_key(f_min_30_over_90()), Step::corr1), "5'");
  EXPECT_EQ(step_value_text(sight_key(a_min_30()), Step::corr2), "20'");
}

}  // namespace
