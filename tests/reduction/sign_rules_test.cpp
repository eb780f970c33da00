// SPDX-License-Identifier: GPL-3.0-or-later
// The rule table against the texts the program showed before the table held them: each
// rule's help wording as the help page's fixture has its row, its printout wording as a
// printout fixture shows it beside the value (where no fixture holds the rule, the row an
// existing screen test expects; a case the printout states no rule for has none). Its
// hint, the case of a sight and the rule that follows, is filled with that sight's
// figures, worded as the step checker's tests expect them.
#include "reduction/sign_rules.h"

#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/screen_text.h"

namespace {

// A printout row that states a rule: a fixture's row, or a row quoted from a screen test.
struct PrintedRow {
  const char* fixture = nullptr;
  int row = 0;
  const char* quoted = nullptr;
};

// The row's text; "" for a case the printout states no rule for.
std::string text_of(const PrintedRow& printed) {
  if (printed.fixture == nullptr) return printed.quoted == nullptr ? "" : printed.quoted;
  return fixture_rows(printed.fixture)[static_cast<std::size_t>(printed.row - 1)];
}

struct RuleCase {
  SignRule rule;
  const char* name;
  int help_row;         // the rule's row in help.txt; 0 where the page has none for it
  PrintedRow printed;   // a printout row that states it
  const char* value;    // that row before the wording
  HintFigures figures;  // a sight of the case
  const char* hint;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

// In the order of the enumerators.
const RuleCase CASES[] = {
    {SignRule::b_minus_lha_90_to_270,
     "B (-) for 90 < LHA < 270",
     3,
     {"sight-53N-5E.txt", 8},
     "B   = -27°12'  ",
     {.lha = "140°"},
     "LHA 140° is between 90° and 270°, so B is (-)"},
    {SignRule::b_plus_lha_outside_90_to_270,
     "B (+) for LHA up to 90 or from 270",
     0,
     {},
     "",
     {.lha = "308°"},
     "LHA 308° is not between 90° and 270°, so B is (+)"},
    {SignRule::dec_same_name,
     "Dec (+) for the same name",
     0,
     {"sight-53N-5E.txt", 9},
     "Dec = +56°34'  ",
     {.lat_name = "N", .dec_name = "N"},
     "Lat N, Dec N: same name, so Dec is (+)"},
    {SignRule::dec_contrary_names,
     "Dec (-) for contrary names",
     4,
     {"sight-example.txt", 9},
     "Dec = -38°47'  ",
     {.lat_name = "S", .dec_name = "N"},
     "Lat S, Dec N: contrary names, so Dec is (-)"},
    {SignRule::z1_sign_of_b,
     "Z1 same sign as B",
     5,
     {"sight-example.txt", 22},
     "Z1 =   71.7°   ",
     {.lha = "227°", .sign_of_b = "(-)"},
     "B is (-) for LHA 227°, so Z1 is (-)"},
    // sight_reduction_screen_test.cpp: "F' = 30 with F above 90", row 23.
    {SignRule::z2_minus_f_above_90,
     "Z2 (-) for F > 90",
     6,
     {.quoted = "Z2 =   -9.6°   (-) for F > 90"},
     "Z2 =   -9.6°   ",
     {.f = "99°34'"},
     "F = 99°34' is over 90°, so Z2 is (-)"},
    {SignRule::z2_plus_f_below_90,
     "Z2 (+) for F < 90",
     0,
     {},
     "",
     {.f = "17°35'"},
     "F = 17°35' is under 90°, so Z2 is (+)"},
    {SignRule::z2_plus_f_at_90,
     "Z2 (+) for F = 90",
     0,
     {},
     "",
     {.f = "90°00'"},
     "F = 90°00' is not over 90°, so Z2 is (+)"},
    {SignRule::zn_north_lha_above_180,
     "N Lat, LHA > 180",
     7,
     {"sight-53N-5E.txt", 26},
     "Zn =   26.9°  ←",
     {},
     "N. Lat, LHA > 180°: Zn = Z"},
    {SignRule::zn_north_lha_below_180,
     "N Lat, LHA < 180",
     8,
     {"sight-f-just-below-16.txt", 26},
     "Zn =  327.8°  ←",
     {},
     "N. Lat, LHA < 180°: Zn = 360° - Z"},
    {SignRule::zn_south_lha_above_180,
     "S Lat, LHA > 180",
     9,
     {"sight-example.txt", 26},
     "Zn =   40.5°  ←",
     {},
     "S. Lat, LHA > 180°: Zn = 180° - Z"},
    // e2e/practice_test.cpp: the printout of the seed-1 sight, row 26.
    {SignRule::zn_south_lha_below_180,
     "S Lat, LHA < 180",
     10,
     {.quoted = "Zn =  206.3°  ←S Lat, LHA < 180, Zn = 180 + Z"},
     "Zn =  206.3°  ←",
     {},
     "S. Lat, LHA < 180°: Zn = 180° + Z"},
    {SignRule::corr1_minus_f_below_90,
     "corr1 (-) for F < 90 and F' > 29",
     13,
     {"sight-example.txt", 15},
     "corr1 =  -11'  ",
     {.f = "27°42'", .f_min = "42'"},
     "F = 27°42' is under 90° and F' = 42' is over 29', so corr1 is (-)"},
    // sight_reduction_screen_test.cpp: "F below -90: both Z2 notes, 180 + Z2", row 15.
    {SignRule::corr1_minus_f_above_90,
     "corr1 (-) for F > 90 and F' < 30",
     14,
     {.quoted = "corr1 =  -18'  (-) for F > 90° and F' < 30'"},
     "corr1 =  -18'  ",
     {.f = "98°15'", .f_min = "15'"},
     "F = 98°15' is over 90° and F' = 15' is under 30', so corr1 is (-)"},
    {SignRule::corr1_plus_f_below_90,
     "corr1 (+) for F < 90 and F' up to 29",
     0,
     {},
     "",
     {.f = "29°22'", .f_min = "22'"},
     "F = 29°22' is under 90° and F' = 22' is not over 29', so corr1 is (+)"},
    {SignRule::corr1_plus_f_above_90,
     "corr1 (+) for F > 90 and F' from 30",
     0,
     {},
     "",
     {.f = "99°34'", .f_min = "34'"},
     "F = 99°34' is over 90° and F' = 34' is not under 30', so corr1 is (+)"},
    {SignRule::corr1_plus_f_at_90,
     "corr1 (+) for F = 90",
     0,
     {},
     "",
     {.f = "90°00'", .f_min = "0'"},
     "F = 90°00' is neither under nor over 90°, so corr1 is (+)"},
    {SignRule::corr2_minus_a_min_below_30,
     "corr2 (-) for A' < 30",
     15,
     {"sight-53N-5E.txt", 17},
     "corr2 =   -2'  ",
     {.a_min = "7'"},
     "A' = 7' is under 30', so corr2 is (-)"},
    {SignRule::corr2_plus_a_min_from_30,
     "corr2 (+) for A' from 30",
     0,
     {},
     "",
     {.a_min = "34'"},
     "A' = 34' is not under 30', so corr2 is (+)"},
    {SignRule::hc_sign_of_f,
     "Hc same sign as F",
     24,
     {"sight-example.txt", 19},
     "Hc =  +17°33' ←",
     {.signed_f = "-18°17'", .sign_of_f = "(-)"},
     "F = -18°17' is (-), so Hc is (-)"},
    {SignRule::z2_from_180_f_negative,
     "F (-): 180 - Z2",
     25,
     {"sight-f-just-below-16.txt", 23},
     "Z2 =   94.8°   ",
     {.signed_f = "-16°00'"},
     "F = -16°00' is (-), so Z2 is replaced with 180° - Z2 for Z"},
    {SignRule::intercept_toward,
     "intercept Toward",
     0,
     {"sight-53N-5E.txt", 20},
     "Ho =  +27°00'  Intercept =  -53 NM ",
     {.ho = "27°00'", .hc = "26°07'"},
     "Ho 27°00' is over Hc 26°07', so the intercept is Toward"},
    {SignRule::intercept_away,
     "intercept Away",
     0,
     {"sight-example.txt", 20},
     "Ho =  +17°00'  Intercept =   33 NM ",
     {.ho = "17°00'", .hc = "17°33'"},
     "Ho 17°00' is under Hc 17°33', so the intercept is Away"},
};

class SignRuleWordings : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SignRuleWordings, AreTheTextsShownBefore) {
  const RuleCase& c = GetParam();
  const SignRuleWording& wording = sign_rule_wording(c.rule);
  if (c.help_row == 0) {
    EXPECT_EQ(wording.help, "");
  } else {
    // The page indents every row of its sections by three blanks.
    EXPECT_EQ("   " + wording.help,
              fixture_rows("help.txt")[static_cast<std::size_t>(c.help_row - 1)]);
  }
  EXPECT_EQ(c.value + wording.printout, text_of(c.printed));
  EXPECT_EQ(sign_rule_hint(c.rule, c.figures), c.hint);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, SignRuleWordings, ::testing::ValuesIn(CASES));

// sign_rule_wording finds a rule by its place; the cases above cover every row.
TEST(SignRuleTable, HoldsEachRuleOnceInTheOrderOfTheEnumerators) {
  const std::vector<SignRuleRow>& table = sign_rule_table();
  ASSERT_EQ(table.size(), std::size(CASES));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(table[i].rule), i);
    EXPECT_EQ(table[i].rule, CASES[i].rule) << CASES[i].name;
  }
}

}  // namespace
