// SPDX-License-Identifier: GPL-3.0-or-later
// The step checker against worked sights (the printout fixtures sight-example.txt and
// sight-53N-5E.txt, and sights worked by hand with the concise formulas): every right
// answer accepted with the value the printout shows; the hint table, for each sign rule and
// each of its cases a wrong sign, a wrong size and both, with the words for this sight;
// the marking that follows the student's own figures; lines not in the step's form left
// unread.
#include "practice/step_checker.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Rules = std::vector<std::string>;

// The two names of a latitude, as the sights below are typed.
constexpr LatitudeName N = LatitudeName::north;
constexpr LatitudeName S = LatitudeName::south;

// DR 15°00' S, 152°00' W; Dec 38°47' N; GHA 99°54'; Ho +17°00'. AP Lat 15°, LHA 308°.
SightRecord example() {
  return example_sight();
}
// DR 53°00' N, 5°00' E; Dec 56°34' N; GHA 222°20'; Ho +27°00'. AP Lat 53°, LHA 227°.
SightRecord north_sight() {
  return SightRecord{53, 0, N, 56, 34, N, 27, 0, {"+"}, 222, 20, 5, 0, {"E"}};
}

// Worked by hand with the concise formulas. Lat 50° N, Dec 60° N, LHA 10°: A 6°25' (A°
// 6, A' 25), B +39°34', F 99°34' (F° 100, F' 34), Z1 82.3, Z2 59.3 made (-) for F > 90, so
// Z = 23.0; corr1 +22 (F > 90 and F' 34), corr2 -13; Hc +78°30', 30 NM away; Zn 337.0.
SightRecord f_above_90() {
  return SightRecord{50, 0, N, 60, 0, N, 78, 0, {"+"}, 10, 0, 0, 0, {"E"}};
}
// Lat 50° N, Dec 10° S, LHA 100°: A 39°16' (A° 39), B -8°17', F = -18°17' (F° 18), the
// body below the horizon; Hc -14°04'; Z1 -13.0 and Z2 78.4 replaced by 180 - 78.4, so
// Z = 88.6.
SightRecord f_negative() {
  return SightRecord{50, 0, N, 10, 0, S, 14, 0, {"-"}, 100, 0, 0, 0, {"E"}};
}
// Lat 50° N, Dec 60° N, LHA 20°: A 12°42' (A° 13, A' 42), B +38°15', F 98°15' (F° 98,
// F' 15), H 74°46', P° 31, Z2 32.0; corr1 sin 31° x 15' = 7.7, so -8 (F > 90 and F' < 30).
SightRecord f_above_90_f_min_15() {
  return SightRecord{50, 0, N, 60, 0, N, 75, 0, {"+"}, 20, 0, 0, 0, {"E"}};
}

// The start-up example with the declination typed to a tenth of a minute, 38°47.5' N.
SightRecord dec_in_tenths() {
  SightRecord sight = example_sight();
  sight.dec_min = 47.5;
  return sight;
}

// The generated sight of seed 1 (the manual's session): DR 59°03' S, 69°14' E; Dec
// 51°49' S; GHA 70°31'; AP Lat 59°, LHA 140; B -24°43', Z 26.3, Zn = 180 + Z = 206.3.
SightRecord seed_one() {
  return SightRecord{59, 3, S, 51, 49, S, 25, 31, {"+"}, 70, 31, 69, 14, {"E"}};
}

// DR 55°40' N, 17°37' W; Dec 13°46' N; GHA 166°06'; Ho +57°29': B -29°46' and Dec +13°46'
// sum to the double just below -16, which is F = -16°00' with F° 16 and F' 0.
SightRecord f_just_below_16() {
  return SightRecord{55, 40, N, 13, 46, N, 57, 29, {"+"}, 166, 6, 17, 37, {"W"}};
}

// The generated sight of seed 73: DR 60°20' N, 82°20' W; Dec 29°47' N; GHA 194°08';
// AP LHA 112: B -12°12', Z1 -25.0.
SightRecord seed_73() {
  return SightRecord{60, 20, N, 29, 47, N, 15, 32, {"+"}, 194, 8, 82, 20, {"W"}};
}

// Sights on the meridian, as the sheets of seeds 17112, 138, 804 and 2584 give them. The
// Zn rule is taken with the AP's LHA, the one the sheet shows (180 counts as west):
// 17112: DR 40°30' N, 165°31' W; Dec 58°14' N; GHA 345°46': AP LHA 180 (the DR's 180°15'),
//   the body below the pole, Z 0.0, so Zn = 360 - Z = 360.0.
SightRecord seed_17112() {
  return SightRecord{40, 30, N, 58, 14, N, 8, 54, {"+"}, 345, 46, 165, 31, {"W"}};
}
// 138: DR 4°34' S, 140°36' W; Dec 20°02' N; GHA 140°15': AP LHA 0 (the DR's 359°39'), Z
//   180.0 from the south, so Zn = 180 + Z = 360.0.
SightRecord seed_138() {
  return SightRecord{4, 34, S, 20, 2, N, 65, 10, {"+"}, 140, 15, 140, 36, {"W"}};
}
// 804: DR 32°19' N, 99°12' E; Dec 46°01' S; GHA 261°07': AP LHA 360 (the DR's 0°19'), Z
//   180.0, so Zn = Z = 180.0.
SightRecord seed_804() {
  return SightRecord{32, 19, N, 46, 1, S, 11, 39, {"+"}, 261, 7, 99, 12, {"E"}};
}
// 2584: DR 21°38' S, 147°06' E; Dec 17°59' N; GHA 212°28': AP LHA 360, Z 180.0, so Zn =
//   180 - Z = 0.0.
SightRecord seed_2584() {
  return SightRecord{21, 38, S, 17, 59, N, 50, 2, {"+"}, 212, 28, 147, 6, {"E"}};
}

// The generated sight of seed 9: DR 18°37' S, 49°32' W; Dec 41°52' S; GHA 342°21'; Ho
// +29°30', which is Hc: an intercept of 0 NM, with no direction.
SightRecord seed_9() {
  return SightRecord{18, 37, S, 41, 52, S, 29, 30, {"+"}, 342, 21, 49, 32, {"W"}};
}

struct RightCase {
  const char* what;
  SightRecord (*sight)();
  Step step;
  const char* answer;
  const char* shown;  // as the printout shows the value
};

void PrintTo(const RightCase& c, std::ostream* os) {
  *os << c.what << " " << step_name(c.step) << " '" << c.answer << "'";
}

class RightAnswer : public ::testing::TestWithParam<RightCase> {};

TEST_P(RightAnswer, IsMarkedRight) {
  const RightCase& c = GetParam();
  Verdict verdict = check_step(sight_key(c.sight()), c.step, c.answer);
  EXPECT_EQ(verdict.mark, Mark::right);
  EXPECT_EQ(verdict.expected, c.shown);
  EXPECT_EQ(verdict.rules, Rules{});
}

INSTANTIATE_TEST_SUITE_P(
    StartUpExample, RightAnswer,
    ::testing::Values(RightCase{"example", example, Step::a, "49 34", "49°34'"},
                      RightCase{"example", example, Step::a_deg, "50", "50°"},
                      RightCase{"example", example, Step::a_min, "34", "34'"},
                      RightCase{"example", example, Step::z1, "71.7", "71.7°"},
                      RightCase{"example", example, Step::b, "66 29", "+66°29'"},
                      RightCase{"example", example, Step::dec, "-38 47", "-38°47'"},
                      RightCase{"example", example, Step::f, "27 42", "27°42'  (+) sign of F"},
                      RightCase{"example", example, Step::f_deg, "28", "28°"},
                      RightCase{"example", example, Step::f_min, "42", "42'"},
                      RightCase{"example", example, Step::h, "17 34", "17°34'"},
                      RightCase{"example", example, Step::p_deg, "37", "37°"},
                      RightCase{"example", example, Step::z2, "67.8", "67.8°"},
                      RightCase{"example", example, Step::corr1, "-11", "-11'"},
                      RightCase{"example", example, Step::corr2, "10", "10'"},
                      RightCase{"example", example, Step::hc, "17 33", "+17°33'"},
                      RightCase{"example", example, Step::intercept, "33 A", "33 NM Away, Ho<Hc"},
                      RightCase{"example", example, Step::z, "139.5", "139.5°"},
                      RightCase{"example", example, Step::zn, "40.5", "40.5°"}));

INSTANTIATE_TEST_SUITE_P(
    SecondWorkedSight, RightAnswer,
    ::testing::Values(
        RightCase{"53N", north_sight, Step::a, "26 7", "26°07'"},
        RightCase{"53N", north_sight, Step::a_min, "7", "7'"},
        RightCase{"53N", north_sight, Step::z1, "49.4", "49.4°"},    // as the table reads it
        RightCase{"53N", north_sight, Step::z1, "-49.4", "-49.4°"},  // or signed like B
        RightCase{"53N", north_sight, Step::b, "-27 12", "-27°12'"},
        RightCase{"53N", north_sight, Step::dec, "+56 34", "+56°34'"},
        RightCase{"53N", north_sight, Step::f, "29 22", "29°22'  (+) sign of F"},
        RightCase{"53N", north_sight, Step::f_min, "22", "22'"},
        RightCase{"53N", north_sight, Step::h, "25 50", "25°50'"},
        RightCase{"53N", north_sight, Step::p_deg, "61", "61°"},
        RightCase{"53N", north_sight, Step::z2, "76.3", "76.3°"},
        RightCase{"53N", north_sight, Step::corr1, "+19", "19'"},
        RightCase{"53N", north_sight, Step::corr2, "-2", "-2'"},
        RightCase{"53N", north_sight, Step::hc, "+26 07", "+26°07'"},
        RightCase{"53N", north_sight, Step::intercept, "53 T", "53 NM Toward, Ho>Hc"},
        RightCase{"53N", north_sight, Step::intercept, "53toward", "53 NM Toward, Ho>Hc"},
        RightCase{"53N", north_sight, Step::z, "26.9", "26.9°"},
        RightCase{"53N", north_sight, Step::zn, "26.9", "26.9°"}));

INSTANTIATE_TEST_SUITE_P(
    FAbove90AndBelowTheHorizon, RightAnswer,
    ::testing::Values(
        RightCase{"F > 90", f_above_90, Step::f, "99 34", "99°34'  (+) sign of F"},
        RightCase{"F > 90", f_above_90, Step::f_deg, "100", "100°"},
        RightCase{"F > 90", f_above_90, Step::corr1, "22", "22'"},
        RightCase{"F > 90", f_above_90, Step::z2, "59.3", "59.3°"},
        RightCase{"F > 90", f_above_90, Step::z2, "-59.3", "-59.3°"},  // signed for Z
        RightCase{"F > 90", f_above_90, Step::z, "23", "23.0°"},
        RightCase{"F < 0", f_negative, Step::f, "-18 17", "18°17'  (-) sign of F"},
        RightCase{"F < 0", f_negative, Step::hc, "-14 04", "-14°04'"},
        RightCase{"F < 0", f_negative, Step::z2, "101.6", "+101.6°"},  // 180 - Z2, for Z
        RightCase{"F < 0", f_negative, Step::z, "88.6", "88.6°"},
        RightCase{"F just below 16", f_just_below_16, Step::f, "-16 00", "16°00'  (-) sign of F"},
        RightCase{"F just below 16", f_just_below_16, Step::hc, "-15 16", "-15°16'"}));

// On the meridian 0.0° and 360.0° are the same bearing; the key gives the rule's value.
INSTANTIATE_TEST_SUITE_P(ZnOnTheMeridian, RightAnswer,
                         ::testing::Values(RightCase{"17112", seed_17112, Step::zn, "360.0",
                                                     "360.0°"},
                                           RightCase{"17112", seed_17112, Step::zn, "0", "360.0°"},
                                           RightCase{"138", seed_138, Step::zn, "360", "360.0°"},
                                           RightCase{"138", seed_138, Step::zn, "0.0", "360.0°"},
                                           RightCase{"804", seed_804, Step::zn, "180", "180.0°"},
                                           RightCase{"2584", seed_2584, Step::zn, "0.0", "0.0°"},
                                           RightCase{"2584", seed_2584, Step::zn, "360", "0.0°"}));

// An intercept of 0 NM has no direction: either letter is right.
INSTANTIATE_TEST_SUITE_P(
    InterceptZero, RightAnswer,
    ::testing::Values(RightCase{"9", seed_9, Step::intercept, "0 T", "0 NM, Ho = Hc"},
                      RightCase{"9", seed_9, Step::intercept, "0 away", "0 NM, Ho = Hc"},
                      RightCase{"73", seed_73, Step::intercept, "0 A", "0 NM, Ho = Hc"},
                      RightCase{"73", seed_73, Step::intercept, "0toward", "0 NM, Ho = Hc"}));

// Equal at the printout's precision, whatever way the line writes it.
INSTANTIATE_TEST_SUITE_P(
    Writings, RightAnswer,
    ::testing::Values(RightCase{"sign apart", north_sight, Step::b, "- 27 12", "-27°12'"},
                      RightCase{"blanks around", example, Step::a, "  49   34 ", "49°34'"},
                      RightCase{"leading zero", north_sight, Step::a, "26 07", "26°07'"},
                      RightCase{"tenths as 0", example, Step::z1, "71.70", "71.7°"}));

struct WrongCase {
  const char* what;
  SightRecord (*sight)();
  Step step;
  const char* answer;
  const char* shown;
  Rules rules;
};

void PrintTo(const WrongCase& c, std::ostream* os) {
  *os << c.what << " " << step_name(c.step) << " '" << c.answer << "'";
}

class WrongAnswer : public ::testing::TestWithParam<WrongCase> {};

TEST_P(WrongAnswer, IsMarkedWrongWithTheRulesOfWhatWasWrong) {
  const WrongCase& c = GetParam();
  Verdict verdict = check_step(sight_key(c.sight()), c.step, c.answer);
  EXPECT_EQ(verdict.mark, Mark::wrong);
  EXPECT_EQ(verdict.expected, c.shown);
  EXPECT_EQ(verdict.rules, c.rules);
}

// The readings of the sights, worded for each (which table, which arguments, which
// rounding), and their sign rules.
const std::string EXAMPLE_FIRST = "Reduction table, Lat 15° and LHA 308°: ";
const std::string NORTH_FIRST = "Reduction table, Lat 53° and LHA 227°: ";
const std::string F_ABOVE_90_FIRST = "Reduction table, Lat 50° and LHA 10°: ";
const std::string SEED_ONE_FIRST = "Reduction table, Lat 59° and LHA 140°: ";
const std::string EXAMPLE_SECOND = "Reduction table, A° 50° and F° 28°: ";
const std::string F_ABOVE_90_SECOND = "Reduction table, A° 6° and F° 100°: ";
const std::string F_NEGATIVE_SECOND = "Reduction table, A° 39° and F° 18°: ";

const std::string B_308 = "LHA 308° is not between 90° and 270°, so B is (+)";
const std::string B_227 = "LHA 227° is between 90° and 270°, so B is (-)";
const std::string B_140 = "LHA 140° is between 90° and 270°, so B is (-)";
const std::string B_10 = "LHA 10° is not between 90° and 270°, so B is (+)";

// The hint table: each sign rule in each of its cases, with a wrong sign (the sign rule
// for the sight's case), a wrong size (the reading) and both (the reading, then the rule).
INSTANTIATE_TEST_SUITE_P(
    HintTable, WrongAnswer,
    ::testing::Values(
        // Dec: same and contrary names.
        WrongCase{"same name, sign",
                  north_sight,
                  Step::dec,
                  "-56 34",
                  "+56°34'",
                  {"Lat N, Dec N: same name, so Dec is (+)"}},
        WrongCase{"same name, size",
                  north_sight,
                  Step::dec,
                  "+56 35",
                  "+56°34'",
                  {"Dec is the declination, 56°34.0', to the nearest minute"}},
        WrongCase{"same name, both",
                  north_sight,
                  Step::dec,
                  "-56 35",
                  "+56°34'",
                  {"Dec is the declination, 56°34.0', to the nearest minute",
                   "Lat N, Dec N: same name, so Dec is (+)"}},
        WrongCase{"contrary names, sign",
                  example,
                  Step::dec,
                  "38 47",
                  "-38°47'",
                  {"Lat S, Dec N: contrary names, so Dec is (-)"}},
        WrongCase{"contrary names, size",
                  example,
                  Step::dec,
                  "-38 48",
                  "-38°47'",
                  {"Dec is the declination, 38°47.0', to the nearest minute"}},
        WrongCase{"contrary names, both",
                  example,
                  Step::dec,
                  "+38 48",
                  "-38°47'",
                  {"Dec is the declination, 38°47.0', to the nearest minute",
                   "Lat S, Dec N: contrary names, so Dec is (-)"}},
        // B: the LHA in each quadrant.
        WrongCase{"LHA 10, sign", f_above_90, Step::b, "-39 34", "+39°34'", {B_10}},
        WrongCase{"LHA 10, size",
                  f_above_90,
                  Step::b,
                  "39 35",
                  "+39°34'",
                  {F_ABOVE_90_FIRST + "B to the nearest minute"}},
        WrongCase{"LHA 10, both",
                  f_above_90,
                  Step::b,
                  "-39 35",
                  "+39°34'",
                  {F_ABOVE_90_FIRST + "B to the nearest minute", B_10}},
        WrongCase{"LHA 140, sign", seed_one, Step::b, "24 43", "-24°43'", {B_140}},
        WrongCase{"LHA 140, size",
                  seed_one,
                  Step::b,
                  "-24 44",
                  "-24°43'",
                  {SEED_ONE_FIRST + "B to the nearest minute"}},
        WrongCase{"LHA 140, both",
                  seed_one,
                  Step::b,
                  "+24 44",
                  "-24°43'",
                  {SEED_ONE_FIRST + "B to the nearest minute", B_140}},
        WrongCase{"LHA 227, sign", north_sight, Step::b, "27 12", "-27°12'", {B_227}},
        WrongCase{"LHA 227, size",
                  north_sight,
                  Step::b,
                  "-27 11",
                  "-27°12'",
                  {NORTH_FIRST + "B to the nearest minute"}},
        WrongCase{"LHA 227, both",
                  north_sight,
                  Step::b,
                  "27 11",
                  "-27°12'",
                  {NORTH_FIRST + "B to the nearest minute", B_227}},
        WrongCase{"LHA 308, sign", example, Step::b, "-66 29", "+66°29'", {B_308}},
        WrongCase{"LHA 308, size",
                  example,
                  Step::b,
                  "66 28",
                  "+66°29'",
                  {EXAMPLE_FIRST + "B to the nearest minute"}},
        WrongCase{"LHA 308, both",
                  example,
                  Step::b,
                  "-66 28",
                  "+66°29'",
                  {EXAMPLE_FIRST + "B to the nearest minute", B_308}},
        // Z1 takes the sign of B; only a typed sign can be wrong, and a signed answer is
        // shown the signed value.
        WrongCase{"Z1 with B (-), sign",
                  north_sight,
                  Step::z1,
                  "+49.4",
                  "-49.4°",
                  {"B is (-) for LHA 227°, so Z1 is (-)"}},
        WrongCase{"Z1 with B (-), size",
                  north_sight,
                  Step::z1,
                  "49.5",
                  "49.4°",
                  {NORTH_FIRST + "Z1 to the nearest 0.1°"}},
        WrongCase{"Z1 with B (-), both",
                  north_sight,
                  Step::z1,
                  "+49.5",
                  "-49.4°",
                  {NORTH_FIRST + "Z1 to the nearest 0.1°", "B is (-) for LHA 227°, so Z1 is (-)"}},
        WrongCase{"Z1 with B (-), seed 1's sign",
                  seed_one,
                  Step::z1,
                  "+54.3",
                  "-54.3°",
                  {"B is (-) for LHA 140°, so Z1 is (-)"}},
        WrongCase{"Z1 with B (+), sign",
                  example,
                  Step::z1,
                  "-71.7",
                  "+71.7°",
                  {"B is (+) for LHA 308°, so Z1 is (+)"}},
        // Z2: F under and over 90°, and F negative.
        WrongCase{"F under 90, sign",
                  example,
                  Step::z2,
                  "-67.8",
                  "+67.8°",
                  {"F = 27°42' is under 90°, so Z2 is (+)"}},
        WrongCase{"F under 90, size",
                  example,
                  Step::z2,
                  "67.9",
                  "67.8°",
                  {EXAMPLE_SECOND + "Z2 to the nearest 0.1°"}},
        WrongCase{
            "F under 90, both",
            example,
            Step::z2,
            "-67.9",
            "+67.8°",
            {EXAMPLE_SECOND + "Z2 to the nearest 0.1°", "F = 27°42' is under 90°, so Z2 is (+)"}},
        WrongCase{"F over 90, sign",
                  f_above_90,
                  Step::z2,
                  "+59.3",
                  "-59.3°",
                  {"F = 99°34' is over 90°, so Z2 is (-)"}},
        WrongCase{"F over 90, size",
                  f_above_90,
                  Step::z2,
                  "59.4",
                  "59.3°",
                  {F_ABOVE_90_SECOND + "Z2 to the nearest 0.1°"}},
        WrongCase{
            "F over 90, both",
            f_above_90,
            Step::z2,
            "+59.4",
            "-59.3°",
            {F_ABOVE_90_SECOND + "Z2 to the nearest 0.1°", "F = 99°34' is over 90°, so Z2 is (-)"}},
        WrongCase{"F negative, sign",
                  f_negative,
                  Step::z2,
                  "-78.4",
                  "+101.6°",
                  {"F = -18°17' is (-), so Z2 is replaced with 180° - Z2 for Z"}},
        WrongCase{"F negative, the table's Z2 as the value for Z",
                  f_negative,
                  Step::z2,
                  "+78.4",
                  "+101.6°",
                  {"F = -18°17' is (-), so Z2 is replaced with 180° - Z2 for Z"}},
        WrongCase{"F negative, size of the value for Z",
                  f_negative,
                  Step::z2,
                  "101.7",
                  "+101.6°",
                  {F_NEGATIVE_SECOND + "Z2 to the nearest 0.1°"}},
        WrongCase{"F negative, size",
                  f_negative,
                  Step::z2,
                  "78.5",
                  "78.4°",
                  {F_NEGATIVE_SECOND + "Z2 to the nearest 0.1°"}},
        WrongCase{"F negative, both",
                  f_negative,
                  Step::z2,
                  "-78.5",
                  "+101.6°",
                  {F_NEGATIVE_SECOND + "Z2 to the nearest 0.1°",
                   "F = -18°17' is (-), so Z2 is replaced with 180° - Z2 for Z"}},
        // corr1: F under and over 90°, F' over and under 29' (30').
        WrongCase{"F under 90, F' 42, sign",
                  example,
                  Step::corr1,
                  "11",
                  "-11'",
                  {"F = 27°42' is under 90° and F' = 42' is over 29', so corr1 is (-)"}},
        WrongCase{"F under 90, F' 42, size",
                  example,
                  Step::corr1,
                  "-12",
                  "-11'",
                  {"Auxiliary table, F' 42' and P° 37°: corr1 to the nearest minute"}},
        WrongCase{"F under 90, F' 42, both",
                  example,
                  Step::corr1,
                  "12",
                  "-11'",
                  {"Auxiliary table, F' 42' and P° 37°: corr1 to the nearest minute",
                   "F = 27°42' is under 90° and F' = 42' is over 29', so corr1 is (-)"}},
        WrongCase{"F under 90, F' 22, sign",
                  north_sight,
                  Step::corr1,
                  "-19",
                  "19'",
                  {"F = 29°22' is under 90° and F' = 22' is not over 29', so corr1 is (+)"}},
        WrongCase{"F under 90, F' 22, size",
                  north_sight,
                  Step::corr1,
                  "20",
                  "19'",
                  {"Auxiliary table, F' 22' and P° 61°: corr1 to the nearest minute"}},
        WrongCase{"F under 90, F' 22, both",
                  north_sight,
                  Step::corr1,
                  "-20",
                  "19'",
                  {"Auxiliary table, F' 22' and P° 61°: corr1 to the nearest minute",
                   "F = 29°22' is under 90° and F' = 22' is not over 29', so corr1 is (+)"}},
        WrongCase{"F over 90, F' 34, sign",
                  f_above_90,
                  Step::corr1,
                  "-22",
                  "22'",
                  {"F = 99°34' is over 90° and F' = 34' is not under 30', so corr1 is (+)"}},
        WrongCase{"F over 90, F' 34, size",
                  f_above_90,
                  Step::corr1,
                  "+23",
                  "22'",
                  {"Auxiliary table, F' 34' and P° 59°: corr1 to the nearest minute"}},
        WrongCase{"F over 90, F' 34, both",
                  f_above_90,
                  Step::corr1,
                  "-23",
                  "22'",
                  {"Auxiliary table, F' 34' and P° 59°: corr1 to the nearest minute",
                   "F = 99°34' is over 90° and F' = 34' is not under 30', so corr1 is (+)"}},
        WrongCase{"F over 90, F' 15, sign",
                  f_above_90_f_min_15,
                  Step::corr1,
                  "8",
                  "-8'",
                  {"F = 98°15' is over 90° and F' = 15' is under 30', so corr1 is (-)"}},
        WrongCase{"F over 90, F' 15, size",
                  f_above_90_f_min_15,
                  Step::corr1,
                  "-7",
                  "-8'",
                  {"Auxiliary table, F' 15' and P° 31°: corr1 to the nearest minute"}},
        WrongCase{"F over 90, F' 15, both",
                  f_above_90_f_min_15,
                  Step::corr1,
                  "7",
                  "-8'",
                  {"Auxiliary table, F' 15' and P° 31°: corr1 to the nearest minute",
                   "F = 98°15' is over 90° and F' = 15' is under 30', so corr1 is (-)"}},
        // corr2: A' under and over 30'.
        WrongCase{"A' 7, sign",
                  north_sight,
                  Step::corr2,
                  "2",
                  "-2'",
                  {"A' = 7' is under 30', so corr2 is (-)"}},
        WrongCase{"A' 7, size",
                  north_sight,
                  Step::corr2,
                  "-3",
                  "-2'",
                  {"Auxiliary table, A' 7' and Z2° 76°: corr2 to the nearest minute"}},
        WrongCase{"A' 7, both",
                  north_sight,
                  Step::corr2,
                  "3",
                  "-2'",
                  {"Auxiliary table, A' 7' and Z2° 76°: corr2 to the nearest minute",
                   "A' = 7' is under 30', so corr2 is (-)"}},
        WrongCase{"A' 34, sign",
                  example,
                  Step::corr2,
                  "-10",
                  "10'",
                  {"A' = 34' is not under 30', so corr2 is (+)"}},
        WrongCase{"A' 34, size",
                  example,
                  Step::corr2,
                  "11",
                  "10'",
                  {"Auxiliary table, A' 34' and Z2° 68°: corr2 to the nearest minute"}},
        WrongCase{"A' 34, both",
                  example,
                  Step::corr2,
                  "-11",
                  "10'",
                  {"Auxiliary table, A' 34' and Z2° 68°: corr2 to the nearest minute",
                   "A' = 34' is not under 30', so corr2 is (+)"}},
        // Hc: F (+) and F (-).
        WrongCase{"F (+), sign",
                  example,
                  Step::hc,
                  "-17 33",
                  "+17°33'",
                  {"F = 27°42' is (+), so Hc is (+)"}},
        WrongCase{"F (+), size",
                  example,
                  Step::hc,
                  "17 34",
                  "+17°33'",
                  {"Hc = H + corr1 + corr2, each with its sign: 17°34' - 11' + 10'"}},
        WrongCase{"F (+), both",
                  example,
                  Step::hc,
                  "-17 34",
                  "+17°33'",
                  {"Hc = H + corr1 + corr2, each with its sign: 17°34' - 11' + 10'",
                   "F = 27°42' is (+), so Hc is (+)"}},
        WrongCase{"F (-), sign",
                  f_negative,
                  Step::hc,
                  "14 04",
                  "-14°04'",
                  {"F = -18°17' is (-), so Hc is (-)"}},
        // The intercept: its direction is its sign.
        WrongCase{"toward, way",
                  north_sight,
                  Step::intercept,
                  "53 A",
                  "53 NM Toward, Ho>Hc",
                  {"Ho 27°00' is over Hc 26°07', so the intercept is Toward"}},
        WrongCase{"toward, size",
                  north_sight,
                  Step::intercept,
                  "52 T",
                  "53 NM Toward, Ho>Hc",
                  {"Intercept: Hc 26°07' less Ho 27°00', one NM to the minute of arc"}},
        WrongCase{"toward, both",
                  north_sight,
                  Step::intercept,
                  "52 A",
                  "53 NM Toward, Ho>Hc",
                  {"Intercept: Hc 26°07' less Ho 27°00', one NM to the minute of arc",
                   "Ho 27°00' is over Hc 26°07', so the intercept is Toward"}},
        WrongCase{"away, way",
                  example,
                  Step::intercept,
                  "33 T",
                  "33 NM Away, Ho<Hc",
                  {"Ho 17°00' is under Hc 17°33', so the intercept is Away"}},
        // The four Zn rules: Zn has no sign, so any wrong Zn is given its rule.
        WrongCase{"N. Lat, LHA > 180",
                  north_sight,
                  Step::zn,
                  "153.1",
                  "26.9°",
                  {"N. Lat, LHA > 180°: Zn = Z"}},
        WrongCase{"N. Lat, LHA < 180",
                  f_above_90,
                  Step::zn,
                  "23",
                  "337.0°",
                  {"N. Lat, LHA < 180°: Zn = 360° - Z"}},
        WrongCase{"S. Lat, LHA > 180",
                  example,
                  Step::zn,
                  "139.5",
                  "40.5°",
                  {"S. Lat, LHA > 180°: Zn = 180° - Z"}},
        WrongCase{"S. Lat, LHA < 180",
                  seed_one,
                  Step::zn,
                  "153.7",
                  "206.3°",
                  {"S. Lat, LHA < 180°: Zn = 180° + Z"}}));

// On the meridian the rule is the one of the AP's LHA the sheet shows.
INSTANTIATE_TEST_SUITE_P(ZnOnTheMeridian, WrongAnswer,
                         ::testing::Values(WrongCase{"17112, AP LHA 180",
                                                     seed_17112,
                                                     Step::zn,
                                                     "180",
                                                     "360.0°",
                                                     {"N. Lat, LHA < 180°: Zn = 360° - Z"}},
                                           WrongCase{"138, AP LHA 0",
                                                     seed_138,
                                                     Step::zn,
                                                     "180.0",
                                                     "360.0°",
                                                     {"S. Lat, LHA < 180°: Zn = 180° + Z"}},
                                           WrongCase{"804, AP LHA 360",
                                                     seed_804,
                                                     Step::zn,
                                                     "360",
                                                     "180.0°",
                                                     {"N. Lat, LHA > 180°: Zn = Z"}},
                                           WrongCase{"2584, AP LHA 360",
                                                     seed_2584,
                                                     Step::zn,
                                                     "180",
                                                     "0.0°",
                                                     {"S. Lat, LHA > 180°: Zn = 180° - Z"}}));

// A wrong size of a 0 NM intercept is given the reading, and no direction.
INSTANTIATE_TEST_SUITE_P(
    InterceptZero, WrongAnswer,
    ::testing::Values(
        WrongCase{"9, away",
                  seed_9,
                  Step::intercept,
                  "1 A",
                  "0 NM, Ho = Hc",
                  {"Intercept: Hc 29°30' less Ho 29°30', one NM to the minute of arc"}},
        WrongCase{"73, toward",
                  seed_73,
                  Step::intercept,
                  "2 T",
                  "0 NM, Ho = Hc",
                  {"Intercept: Hc 15°32' less Ho 15°32', one NM to the minute of arc"}}));

// Z = Z1 + Z2 with a sign rule left out gives that rule; any other wrong Z its sum.
INSTANTIATE_TEST_SUITE_P(
    SignRulesMissedInZ, WrongAnswer,
    ::testing::Values(WrongCase{"Z1 added without the sign of B",
                                north_sight,
                                Step::z,
                                "125.7",
                                "26.9°",
                                {"B is (-) for LHA 227°, so Z1 is (-)"}},
                      WrongCase{"Z2 not negated for F > 90",
                                f_above_90,
                                Step::z,
                                "141.6",
                                "23.0°",
                                {"F = 99°34' is over 90°, so Z2 is (-)"}},
                      WrongCase{"Z2 not replaced for a negative F",
                                f_negative,
                                Step::z,
                                "65.4",
                                "88.6°",
                                {"F = -18°17' is (-), so Z2 is replaced with 180° - Z2 for Z"}},
                      WrongCase{"Z a tenth out",
                                example,
                                Step::z,
                                "139.6",
                                "139.5°",
                                {"Z = Z1 + Z2, each with its sign: 71.7° + 67.8°"}},
                      WrongCase{"Z with its sign wrong",
                                north_sight,
                                Step::z,
                                "-26.9",
                                "26.9°",
                                {"Z = Z1 + Z2, each with its sign: -49.4° + 76.3°"}}));

// The readings, the roundings and the sums of the steps without a sign rule.
INSTANTIATE_TEST_SUITE_P(
    WrongReadings, WrongAnswer,
    ::testing::Values(
        WrongCase{"A a minute out",
                  example,
                  Step::a,
                  "49 35",
                  "49°34'",
                  {EXAMPLE_FIRST + "A to the nearest minute"}},
        WrongCase{"A negative",
                  example,
                  Step::a,
                  "-49 34",
                  "49°34'",
                  {EXAMPLE_FIRST + "A to the nearest minute"}},
        WrongCase{"A° not rounded up for A' 34",
                  example,
                  Step::a_deg,
                  "49",
                  "50°",
                  {"A = 49°34': A° is A to the nearest whole degree, 30' going up"}},
        WrongCase{"A' taken as F'",
                  example,
                  Step::a_min,
                  "42",
                  "34'",
                  {"A = 49°34': A' is the whole minutes of A"}},
        WrongCase{"Dec as typed, 38°47.5'",
                  dec_in_tenths,
                  Step::dec,
                  "-38 47",
                  "-38°48'",
                  {"Dec is the declination, 38°47.5', to the nearest minute"}},
        WrongCase{"F from an unsigned Dec",
                  example,
                  Step::f,
                  "105 16",
                  "27°42'  (+) sign of F",
                  {"F = B + Dec, each with its sign: 66°29' - 38°47'"}},
        WrongCase{"F without its sign",
                  f_negative,
                  Step::f,
                  "18 17",
                  "18°17'  (-) sign of F",
                  {"F = B + Dec, each with its sign: -8°17' - 10°00'"}},
        WrongCase{"F° truncated",
                  example,
                  Step::f_deg,
                  "27",
                  "28°",
                  {"F = 27°42': F° is F to the nearest whole degree, 30' going up"}},
        WrongCase{"F' taken as A'",
                  example,
                  Step::f_min,
                  "34",
                  "42'",
                  {"F = 27°42': F' is the whole minutes of F"}},
        WrongCase{"H read with A and F unrounded",
                  example,
                  Step::h,
                  "17 00",
                  "17°34'",
                  {EXAMPLE_SECOND + "H to the nearest minute"}},
        WrongCase{"P° as P truncated",
                  example,
                  Step::p_deg,
                  "36",
                  "37°",
                  {EXAMPLE_SECOND + "P to the nearest whole degree"}},
        WrongCase{"corr2 read with P° (37) for Z2° (68)",
                  example,
                  Step::corr2,
                  "21",
                  "10'",
                  {"Auxiliary table, A' 34' and Z2° 68°: corr2 to the nearest minute"}},
        WrongCase{"Hc without corr2",
                  example,
                  Step::hc,
                  "17 23",
                  "+17°33'",
                  {"Hc = H + corr1 + corr2, each with its sign: 17°34' - 11' + 10'"}},
        WrongCase{"intercept from the DR",
                  example,
                  Step::intercept,
                  "40 A",
                  "33 NM Away, Ho<Hc",
                  {"Intercept: Hc 17°33' less Ho 17°00', one NM to the minute of arc"}}));

// A typed sign must be the right one; unsigned, Z1 and Z2 are sizes and the rest is "+".
TEST(TypedSigns, MustBeRight) {
  const SightKey key = sight_key(seed_73());
  EXPECT_EQ(check_step(key, Step::z1, "25.0").mark, Mark::right);
  EXPECT_EQ(check_step(key, Step::z1, "-25").mark, Mark::right);
  Verdict plus = check_step(key, Step::z1, "+25.0");
  EXPECT_EQ(plus.mark, Mark::wrong);
  EXPECT_EQ(plus.expected, "-25.0°");
  EXPECT_EQ(plus.rules, Rules{"B is (-) for LHA 112°, so Z1 is (-)"});
  // The hints of seed 73 that named the other case or the wrong rule: Dec -29 47 with Lat
  // N and Dec N; Z2 -81.3 with F = 17°35'; Dec -12 12, wrong in sign and size.
  EXPECT_EQ(check_step(key, Step::dec, "-29 47").rules,
            Rules{"Lat N, Dec N: same name, so Dec is (+)"});
  EXPECT_EQ(check_step(key, Step::z2, "-81.3").rules,
            Rules{"F = 17°35' is under 90°, so Z2 is (+)"});
  EXPECT_EQ(check_step(key, Step::dec, "-12 12").rules,
            (Rules{"Dec is the declination, 29°47.0', to the nearest minute",
                   "Lat N, Dec N: same name, so Dec is (+)"}));
  // Unsigned is "+" for B: wrong where B is (-).
  EXPECT_EQ(check_step(key, Step::b, "12 12").mark, Mark::wrong);
  EXPECT_EQ(check_step(key, Step::b, "-12 12").mark, Mark::right);
}

// Marking that follows the student's own figures, on the sight of seed 73 (AP Lat 60° N,
// LHA 112°; B -12°12', Dec +29°47', F +17°35'; A° 28, A' 37) with Dec typed -29°47'. Worked
// on from that by hand: F = -12°12' - 29°47' = -41°59' (F° 42, F' 59); with A° 28 and F°
// 42, H 36°13', P° 54, Z2 67.1; corr1 = sin 54° x 1' = 0.8, -1 (F' > 29); corr2 = cos 67° x
// 23' = 9.0, +9; Hc = -(36°13' - 1' + 9') = -36°21' (F negative).
struct OwnCase {
  Step step;
  const char* answer;
  Mark mark;
  std::vector<Step> own_inputs;
};

void PrintTo(const OwnCase& c, std::ostream* os) {
  *os << step_name(c.step) << " '" << c.answer << "'";
}

// The figures of a student who typed Dec -29 47 and worked every later step from it.
Figures dec_slip_figures(const SightKey& key) {
  Figures own = key.right;
  auto answered = [&](Step step, const char* line) {
    own[step_index(step)] = check_step(key, step, line, own).figure;
  };
  answered(Step::dec, "-29 47");
  answered(Step::f, "-41 59");
  answered(Step::f_deg, "42");
  answered(Step::f_min, "59");
  answered(Step::h, "36 13");
  answered(Step::p_deg, "54");
  answered(Step::z2, "67.1");
  answered(Step::corr1, "-1");
  answered(Step::corr2, "9");
  return own;
}

class FromOwnFigures : public ::testing::TestWithParam<OwnCase> {};

TEST_P(FromOwnFigures, AreMarkedAgainstThem) {
  const OwnCase& c = GetParam();
  const SightKey key = sight_key(seed_73());
  Verdict verdict = check_step(key, c.step, c.answer, dec_slip_figures(key));
  EXPECT_EQ(verdict.mark, c.mark);
  EXPECT_EQ(verdict.own_inputs, c.own_inputs);
}

INSTANTIATE_TEST_SUITE_P(
    DecSignSlip, FromOwnFigures,
    ::testing::Values(
        OwnCase{Step::f, "-41 59", Mark::right_from_own, {Step::dec}},
        OwnCase{Step::f, "+17 35", Mark::right, {}},  // from the right Dec shown
        OwnCase{Step::f_deg, "42", Mark::right_from_own, {Step::f}},
        OwnCase{Step::h, "36 13", Mark::right_from_own, {Step::f_deg}},
        OwnCase{Step::h, "36 14", Mark::wrong, {}},
        OwnCase{Step::corr1, "-1", Mark::right_from_own, {Step::f_min, Step::p_deg}},
        OwnCase{Step::corr2, "9", Mark::right_from_own, {Step::z2}},
        OwnCase{
            Step::hc, "-36 21", Mark::right_from_own, {Step::f, Step::h, Step::corr1, Step::corr2}},
        // The sign of F is the student's own too: their H and corrections with the right F.
        OwnCase{Step::hc, "+36 21", Mark::right_from_own, {Step::h, Step::corr1, Step::corr2}},
        OwnCase{Step::hc, "-36 22", Mark::wrong, {}},
        // A slip that does not reach the step: A' is the right one, so corr2 is Z2's alone.
        OwnCase{Step::corr2, "4", Mark::right, {}}));

struct UnreadCase {
  Step step;
  const char* line;
};

void PrintTo(const UnreadCase& c, std::ostream* os) {
  *os << step_name(c.step) << " '" << c.line << "'";
}

class UnreadableAnswer : public ::testing::TestWithParam<UnreadCase> {};

TEST_P(UnreadableAnswer, IsNeitherRightNorWrong) {
  Verdict verdict = check_step(sight_key(example()), GetParam().step, GetParam().line);
  EXPECT_EQ(verdict.mark, Mark::unreadable);
  EXPECT_EQ(verdict.expected, "");  // nothing given away
}

INSTANTIATE_TEST_SUITE_P(
    NotInTheForm, UnreadableAnswer,
    ::testing::Values(UnreadCase{Step::a, ""}, UnreadCase{Step::a, "49.34"},
                      UnreadCase{Step::a, "49 60"}, UnreadCase{Step::a, "49 34 0"},
                      UnreadCase{Step::a_deg, "50 0"}, UnreadCase{Step::z1, "71.75"},
                      UnreadCase{Step::corr1, "-11'"}, UnreadCase{Step::a_min, "60"},
                      UnreadCase{Step::f_min, "61"}, UnreadCase{Step::corr1, "-60"},
                      UnreadCase{Step::corr2, "60"}, UnreadCase{Step::intercept, "33"},
                      UnreadCase{Step::intercept, "-33 A"}, UnreadCase{Step::intercept, "33 X"}));

// The prompt forms, one per kind of value.
TEST(StepForms, FollowTheKindOfValue) {
  EXPECT_EQ(form_text(step_form(Step::a)), "DEG MIN");
  EXPECT_EQ(form_text(step_form(Step::b)), "+/-DEG MIN");
  EXPECT_EQ(form_text(step_form(Step::a_deg)), "DEG");
  EXPECT_EQ(form_text(step_form(Step::f_min)), "MIN");
  EXPECT_EQ(form_text(step_form(Step::corr2)), "+/-MIN");
  EXPECT_EQ(form_text(step_form(Step::z2)), "DEG.TENTHS");
  EXPECT_EQ(form_text(step_form(Step::z)), "+/-DEG.TENTHS");
  EXPECT_EQ(form_text(step_form(Step::intercept)), "NM T/A");
}

}  // namespace
