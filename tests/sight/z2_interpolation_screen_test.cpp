// SPDX-License-Identifier: GPL-3.0-or-later
// Menu choice 4: the entry with its defaults, the echo and the three Z2 lines, the
// A of 90 read as 89, and the defaults a sight reduction leaves.
#include "sight/z2_interpolation_screen.h"

#include <ostream>

#include <gtest/gtest.h>

#include "sight/sight_reduction_screen.h"
#include "sight_screen_run.h"
#include "support/screen_text.h"

namespace {

std::vector<std::string> screen_of(std::vector<std::string> top) {
  top.resize(SCREEN_ROWS);
  return top;
}

// The result screen, waiting at the Enter prompt.
std::vector<std::string> results(const std::string& echo, const std::string& exact,
                                 const std::string& interpolated, const std::string& whole) {
  return screen_of(
      {"", echo, "", "Z2 = " + exact + "° BY FORMULA, EXACT", "",
       "Z2 = " + interpolated + "° BY LINEAR INTERPOLATED", "",
       "Z2 = " + whole + "° BY ROUNDING A & F TO NEAREST DEGREE, NAUTICAL ALMANAC METHOD", "",
       "PRESS ENTER TO CONTINUE ?"});
}

ScreenRun z2_with_lines(ProgramState& state, const std::vector<std::string>& lines) {
  ScriptedTerminal term;
  type_lines(term, lines);
  return run_screen(term, state, z2_interpolation_screen);
}

TEST(Z2InterpolationScreen, FirstUseOffersZerosAndAnEmptySign) {
  ScriptedTerminal term;
  ProgramState state;
  press_enter(term, 4);
  ScreenRun run = run_screen(term, state, z2_interpolation_screen);
  EXPECT_TRUE(rows_equal(screen_of({"", "ENTER A/Lat (DEG)  [ 0 ] ?", "ENTER A/Lat (MIN)  [ 0 ] ?",
                                    "", "ENTER F/LHA (DEG)  [ 0 ] ?", "ENTER F/LHA (MIN)  [ 0 ] ?",
                                    "ENTER F SIGN (+-)  [  ] ?"}),
                         run.rows));
}

TEST(Z2InterpolationScreen, AllDefaultsGiveNinetyThreeTimesAndStoreThePlusSign) {
  ProgramState state;
  ScreenRun run = z2_with_lines(state, {"", "", "", "", ""});
  EXPECT_TRUE(rows_equal(
      results("ENTRY: A/Lat =  0°00',  F/LHA =   0°00' (+)", " 90.0", " 90.0", " 90.0"), run.rows));
  EXPECT_EQ(state.z2.f_sign.text, "+");

  ScriptedTerminal term;
  press_enter(term, 4);
  ScreenRun next = run_screen(term, state, z2_interpolation_screen);
  EXPECT_EQ(next.rows[6], "ENTER F SIGN (+-)  [ + ] ?");
}

struct WorkedCase {
  std::vector<std::string> lines;  // A deg, A min, F deg, F min, sign
  std::string echo, exact, interpolated, whole;
};

void PrintTo(const WorkedCase& c, std::ostream* os) {
  *os << c.echo;
}

class Z2ScreenWorkedEntries : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(Z2ScreenWorkedEntries, ThreeMethods) {
  ProgramState state;
  ScreenRun run = z2_with_lines(state, GetParam().lines);
  EXPECT_TRUE(rows_equal(
      results(GetParam().echo, GetParam().exact, GetParam().interpolated, GetParam().whole),
      run.rows));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Z2ScreenWorkedEntries,
    ::testing::Values(
        WorkedCase{{"49", "34", "27", "42", "+"},
                   "ENTRY: A/Lat = 49°34',  F/LHA =  27°42' (+)",
                   " 68.2",
                   " 68.2",
                   " 67.8"},
        WorkedCase{{"38", "30", "52", "50", "+"},
                   "ENTRY: A/Lat = 38°30',  F/LHA =  52°50' (+)",
                   " 50.6",
                   " 50.6",
                   " 50.1"},
        WorkedCase{{"22", "30", "130", "15", "-"},
                   "ENTRY: A/Lat = 22°30',  F/LHA = 130°15' (-)",
                   "245.7",
                   "245.7",
                   "245.0"},
        // Any sign but "-" is positive and is echoed as typed.
        WorkedCase{{"22", "30", "130", "15", "x"},
                   "ENTRY: A/Lat = 22°30',  F/LHA = 130°15' (x)",
                   "-65.7",
                   "-65.7",
                   "-65.0"},
        // F above 90 makes the exact and interpolated Z2 negative; F° = 90 does not.
        WorkedCase{{"10", "0", "90", "24", "+"},
                   "ENTRY: A/Lat = 10°00',  F/LHA =  90°24' (+)",
                   " -2.3",
                   " -2.3",
                   "  0.0"},
        // An A of exactly 90 is read as 89; the test is on the signed sum.
        WorkedCase{{"90", "0", "27", "42", "+"},
                   "ENTRY: A/Lat = 89°00',  F/LHA =  27°42' (+)",
                   " 62.3",
                   " 62.3",
                   " 62.0"},
        WorkedCase{{"89", "60", "27", "42", "+"},
                   "ENTRY: A/Lat = 89°00',  F/LHA =  27°42' (+)",
                   " 62.3",
                   " 62.3",
                   " 62.0"},
        // Minutes that make A and F the double just below 16 and 128: the echo
        // shows the whole degrees, and Z2 is that of 16°00' and 128°00' (by hand:
        // H = asin(cos 16° sin 128°) = 49.243°, Z2 = asin(cos 128° / cos H) = -70.6°).
        WorkedCase{{"15", "59.9999999999999", "127", "59.999999999999", "+"},
                   "ENTRY: A/Lat = 16°00',  F/LHA = 128°00' (+)",
                   "-70.6",
                   "-70.6",
                   "-70.6"},
        WorkedCase{{"16", "0", "128", "0", "+"},
                   "ENTRY: A/Lat = 16°00',  F/LHA = 128°00' (+)",
                   "-70.6",
                   "-70.6",
                   "-70.6"},
        WorkedCase{{"-90", "0", "27", "42", "+"},
                   "ENTRY: A/Lat = 90°00',  F/LHA =  27°42' (+)",
                   " 62.3",
                   " 62.3",
                   " 62.0"}));

TEST(Z2InterpolationScreen, OffersTheLastSightsAAndF) {
  ScriptedTerminal term;
  ProgramState state;
  press_enter(term, 14);
  term.type("y");
  ASSERT_TRUE(run_screen(term, state, sight_reduction_screen).returned);

  ScriptedTerminal entry;
  press_enter(entry, 4);
  ScreenRun offered = run_screen(entry, state, z2_interpolation_screen);
  EXPECT_TRUE(
      rows_equal(screen_of({"", "ENTER A/Lat (DEG)  [ 49 ] ?", "ENTER A/Lat (MIN)  [ 34 ] ?", "",
                            "ENTER F/LHA (DEG)  [ 27 ] ?", "ENTER F/LHA (MIN)  [ 42 ] ?",
                            "ENTER F SIGN (+-)  [ + ] ?"}),
                 offered.rows));

  ScreenRun run = z2_with_lines(state, {"", "", "", "", ""});
  EXPECT_TRUE(rows_equal(
      results("ENTRY: A/Lat = 49°34',  F/LHA =  27°42' (+)", " 68.2", " 68.2", " 67.8"), run.rows));
}

TEST(Z2InterpolationScreen, EnterReturnsWithTheScreenCleared) {
  ProgramState state;
  ScreenRun run = z2_with_lines(state, {"49", "34", "27", "42", "+", ""});
  ASSERT_TRUE(run.returned);
  EXPECT_TRUE(rows_equal(screen_of({}), run.rows));
  EXPECT_EQ(run.screen.row, 1);
  EXPECT_EQ(run.screen.col, 1);
  EXPECT_EQ(state.z2.a_deg, 49);
  EXPECT_EQ(state.z2.f_min, 42);
}

}  // namespace
