// SPDX-License-Identifier: GPL-3.0-or-later
// The screens on the real program, as an 80 x 30 terminal shows them: a reduction-table
// page stopped with Esc, and the worked example sight waiting for Y without using the
// processor, then back to the menu; a latitude name of neither hemisphere refused there.
#include <string>
#include <vector>

#include "e2e/support/pty_program.h"
#include "support/screen_text.h"

namespace {

const char* const MENU_PROMPT = "ENTER CHOICE  [ 3 ] ?";

// True once the row holds an entry waiting after its "? ".
bool waits_on_row(const PtyProgram& program, int row) {
  std::string text = program.row(row);
  CursorPosition cursor = program.screen().cursor();
  return !text.empty() && text.back() == '?' && cursor.row == row;
}

TEST(Screens, ReductionTablePageStoppedWithEsc) {
  PtyProgram program(PtyOptions{.env = {"ESCDELAY=25"}});
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send("1\r");
  ASSERT_TRUE(program.wait_for_text("ENTER Lat/A (DEG) ?", 4)) << program.screen_text();
  program.send("15\r");
  // Stop once the row for LHA 2 is on the screen.
  ASSERT_TRUE(program.wait_for_text("  2 178", 6)) << program.screen_text();
  program.send("\x1b");
  ASSERT_TRUE(program.wait_until([&] {
    for (int row = 6; row <= 16; ++row)
      if (program.row(row) == "PRESS ENTER TO CONTINUE ?") return true;
    return false;
  })) << program.screen_text();

  // The header and every row printed are those of the page stopped after LHA 10; the
  // prompt follows the last row at once.
  std::vector<std::string> page = fixture_rows("reduction-table-15-esc-10.txt");
  std::vector<std::string> shown = program.rows();
  int prompt_row = 6;
  while (shown[static_cast<std::size_t>(prompt_row - 1)] != "PRESS ENTER TO CONTINUE ?") {
    ++prompt_row;
  }
  std::vector<std::string> expected(page.begin(), page.begin() + (prompt_row - 1));
  expected.push_back("PRESS ENTER TO CONTINUE ?");
  expected.resize(SCREEN_ROWS);
  EXPECT_TRUE(rows_equal(expected, shown));

  program.send("\r");
  EXPECT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 9));
}

TEST(Screens, ExampleSightIsWorkedOnOneScreenAndWaitsIdleForY) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send("\r");
  // Enter at each of the fourteen entries, each once its prompt waits (keys typed ahead
  // would be dropped, as a navigator's would).
  for (int row : {2, 3, 4, 6, 7, 8, 10, 11, 12, 15, 16, 18, 19, 20}) {
    ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, row); }))
        << "row " << row << "\n"
        << program.screen_text();
    program.send("\r");
  }
  ASSERT_TRUE(program.wait_for_text("PRESS 'Y' TO CONTINUE", 30)) << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows("sight-example.txt"), program.rows()));
  EXPECT_EQ(program.screen().cursor().row, 30);
  EXPECT_EQ(program.screen().cursor().col, 22);

  // Waiting for Y sleeps in the kernel; other keys change nothing.
  std::chrono::nanoseconds before = program.cpu_time();
  program.send("n\x1b");
  program.run_for(1s);
  EXPECT_LT(program.cpu_time() - before, 50ms);
  EXPECT_TRUE(rows_equal(fixture_rows("sight-example.txt"), program.rows()));

  program.send("y");
  EXPECT_TRUE(program.wait_for_text("ENTER CHOICE  [ 3 ] ?", 9)) << program.screen_text();
  EXPECT_EQ(program.row(1), "");
  EXPECT_EQ(program.row(2), " 1 = REDUCTION TABLE");
}

// A latitude name that is neither N nor S is refused as a bad line is and asked again with
// the same default, which Enter keeps: the printout is then the example's.
TEST(Screens, ALatitudeNameOfNeitherHemisphereIsAskedAgain) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send("\r");
  for (int row : {2, 3}) {
    ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, row); }))
        << "row " << row << "\n"
        << program.screen_text();
    program.send("\r");
  }
  ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, 4); }))
      << program.screen_text();
  program.send("X\r");
  ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, 7); }))
      << program.screen_text();
  std::vector<std::string> refused(SCREEN_ROWS);
  refused[1] = "ENTER DR LATITUDE (DEG)  [ 15 ] ?";
  refused[2] = "ENTER DR LATITUDE (MIN)  [ 0 ] ?";
  refused[3] = "ENTER DR LATITUDE SIGN (N/S)  [ S ] ? X";
  refused[5] = "Redo from start";
  refused[6] = "?";
  EXPECT_TRUE(rows_equal(refused, program.rows()));

  for (int row : {7, 9, 10, 11, 13, 14, 15, 18, 19, 21, 22, 23}) {
    ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, row); }))
        << "row " << row << "\n"
        << program.screen_text();
    program.send("\r");
  }
  ASSERT_TRUE(program.wait_for_text("PRESS 'Y' TO CONTINUE", 30)) << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows("sight-example.txt"), program.rows()));
}

}  // namespace
