// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the main menu through the scripted terminal: the first screen, the
// rounding of the choice, the redraw after every entry, and the three ways a run ends.
#include "program/menu_program.h"

#include <gtest/gtest.h>

#include "support/case_text.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"

namespace {

struct MenuRun {
  int status;
  Screen shown;  // what the terminal showed last
  double menu_choice;
};

MenuRun run(const std::vector<std::string>& bursts) {
  ScriptedTerminal term;
  for (const std::string& burst : bursts) term.type(burst);
  Console console = open_console(term);
  ProgramState state;
  int status = run_program(console, state);
  return MenuRun{status, term.shown, state.menu_choice};
}

// The menu on a cleared screen, waiting at its prompt on row 9 with this default.
std::vector<std::string> menu_rows(const std::string& brackets) {
  std::vector<std::string> rows = {
      "",
      " 1 = REDUCTION TABLE",
      " 2 = AUXILIARY TABLE",
      " 3 = LOP SIGHT REDUCTION",
      " 4 = INPTERPOLATE Z2 ANGLE",
      " 5 = HELP",
      " 6 = EXIT",
      "",
      "ENTER CHOICE " + brackets + " ?",
  };
  rows.resize(SCREEN_ROWS);
  return rows;
}

TEST(StartUp, BannerAndMenuWithThePromptOnRowThirteen) {
  MenuRun r = run({});
  EXPECT_EQ(r.status, 1);  // the keyboard ended at the first prompt
  std::vector<std::string> expected = built_fixture_rows("startup.txt");
  std::vector<std::string> actual = screen_rows(r.shown);
  EXPECT_TRUE(rows_equal(expected, actual));
  EXPECT_EQ(r.shown.row, 13);
  EXPECT_EQ(r.shown.col, 23);  // after "ENTER CHOICE  [ 3 ] ? "
}

struct MenuCase {
  const char* name;
  std::vector<std::string> bursts;
  int status;
  double menu_choice;        // kept unrounded
  std::string next_default;  // the brackets of the menu drawn next ("" when the run ended)
};

void PrintTo(const MenuCase& c, std::ostream* os) {
  *os << "typed " << case_text(c.bursts);
}

const MenuCase MENU_CASES[] = {
    // Choice 3 is the sight reduction: Enter at its fourteen entries, then Y.
    {"EnterAloneRunsChoiceThree",
     {"\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r",
      "y"},
     1,
     3,
     " [ 3 ]"},
    // Choice 4 is the Z2 screen: Enter at its five entries and at its closing prompt.
    {"FourXRunsChoiceFour", {"4x\r", "\r", "\r", "\r", "\r", "\r", "\r"}, 1, 4, " [ 4 ]"},
    // Choice 2 is the auxiliary table: minutes 0, the page runs, Enter returns to the menu.
    {"OnePointFiveRoundsToTwo", {"1.5\r", "0\r", "\r"}, 1, 1.5, " [ 1.5 ]"},
    {"TwoPointSixIsShownUnrounded",
     {"2.6\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r",
      "y"},
     1,
     2.6,
     " [ 2.6 ]"},
    {"SixExits", {"6\r"}, 0, 6, ""},
    {"SixPointFiveRoundsToEvenSixAndExits", {"6.5\r"}, 0, 6.5, ""},
    {"FivePointFiveRoundsToSixAndExits", {"5.5\r"}, 0, 5.5, ""},
    {"PointFiveRoundsToZeroAndRedraws", {"0.5\r"}, 1, 0.5, " [ .5 ]"},
    {"SevenRedraws", {"7\r"}, 1, 7, " [ 7 ]"},
    {"MinusOneRedraws", {"-1\r"}, 1, -1, " [-1 ]"},
    {"HugeRedraws", {"1e300\r"}, 1, 1e300, " [ 1D+300 ]"},
    {"HugeNegativeRedraws", {"-1e300\r"}, 1, -1e300, " [-1D+300 ]"},
    {"NotANumberBecomesZero", {"abc\r"}, 1, 0, " [ 0 ]"},
    {"RefusedLineAsksAgainBeforeTheMenuSeesIt", {"1,5\r", "7\r"}, 1, 7, " [ 7 ]"},
    {"TooLargeIsRefusedAndTheChoiceKept",
     {"1e400\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r",
      "\r", "y"},
     1,
     3,
     " [ 3 ]"},
    {"TheDefaultCarriesFromPassToPass", {"7\r", "\r", "\r"}, 1, 7, " [ 7 ]"},
};

class Menu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(Menu, StatusDefaultAndTheNextMenu) {
  const MenuCase& c = GetParam();
  MenuRun r = run(c.bursts);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.menu_choice, c.menu_choice);
  if (c.status == 0) {
    // Choice 6 ends at once on the screen the entry's clear left.
    EXPECT_TRUE(rows_equal(std::vector<std::string>(SCREEN_ROWS), screen_rows(r.shown)));
  } else {
    EXPECT_TRUE(rows_equal(menu_rows(c.next_default), screen_rows(r.shown)));
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, Menu, ::testing::ValuesIn(MENU_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

struct ActionCase {
  double choice;
  double action;  // 0: draw the menu again
};

void PrintTo(const ActionCase& c, std::ostream* os) {
  print_call(os, "menu_action", c.choice);
}

const ActionCase ACTION_CASES[] = {
    {1, 1},      {1.5, 2},
    {2.5, 2},    {2.6, 3},
    {3, 3},      {3.5, 4},
    {4.4999, 4}, {5, 5},
    {5.5, 6},    {6.5, 6},
    {6, 6},      {0.5, 0},
    {-0.5, 0},   {0, 0},
    {-1, 0},     {7, 0},
    {7.4, 0},    {300, 0},
    {1e9, 0},    {1e300, 0},
    {-1e300, 0}, {0.5000000000000001, 1},
};

class MenuAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(MenuAction, HalvesGoToTheEvenChoice) {
  // The menu as the program has it: choices 1 to 6.
  EXPECT_EQ(menu_action(GetParam().choice, 6), GetParam().action) << GetParam().choice;
}

INSTANTIATE_TEST_SUITE_P(Rounding, MenuAction, ::testing::ValuesIn(ACTION_CASES));

TEST(Menu, AfterAScreenTheMenuStartsOnRowOne) {
  MenuRun r = run({"5\r", "\r"});  // the help page, then Enter at its prompt
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(rows_equal(menu_rows(" [ 5 ]"), screen_rows(r.shown)));
  EXPECT_EQ(r.shown.row, 9);
}

TEST(Menu, BreakShowsBreakAtTheCursorAndEndsWith130) {
  ScriptedTerminal term;
  term.type("12");
  term.break_at_next_block();
  Console console = open_console(term);
  ProgramState state;
  EXPECT_EQ(run_program(console, state), 130);
  EXPECT_EQ(row_text(term.shown, 13), "ENTER CHOICE  [ 3 ] ? 12*Break*");
  EXPECT_EQ(state.menu_choice, 3);
}

TEST(Menu, BreakInsideAScreenAlsoEndsWith130) {
  ScriptedTerminal term;
  term.type("5\r");
  term.break_at_next_block();  // at the help page's prompt
  Console console = open_console(term);
  ProgramState state;
  EXPECT_EQ(run_program(console, state), 130);
  EXPECT_EQ(row_text(term.shown, 27), "PRESS ENTER TO CONTINUE ? *Break*");
}

}  // namespace
