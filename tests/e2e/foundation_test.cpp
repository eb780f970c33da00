// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on an 80 x 30 xterm-256color terminal in a UTF-8 locale: the first
// screen, the help page with its degree glyphs, and the two ways out of the menu, each
// leaving the terminal's modes as they were found.
#include <csignal>

#include "e2e/support/pty_program.h"
#include "e2e/support/termios_equal.h"
#include "support/screen_text.h"

namespace {

const char* const MENU_PROMPT = "ENTER CHOICE  [ 3 ] ?";

TEST(Foundation, FirstScreenIsTheBannerAndTheMenu) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  std::vector<std::string> expected = built_fixture_rows("startup.txt");
  std::vector<std::string> shown = program.rows();
  EXPECT_TRUE(rows_equal(expected, shown));
  // The entry waits after "? " on row 13.
  CursorPosition cursor = program.screen().cursor();
  EXPECT_EQ(cursor.row, 13);
  EXPECT_EQ(cursor.col, static_cast<int>(std::string(MENU_PROMPT).size()) + 2);
  // On the alternate screen, light grey (7) on black (0), not bold, text and blanks alike.
  EXPECT_TRUE(program.screen().alternate_screen());
  for (CursorPosition cell :
       {CursorPosition{2, 1}, CursorPosition{13, 1}, CursorPosition{30, 80}}) {
    CellColours colours = program.screen().colours(cell.row, cell.col);
    EXPECT_EQ(colours.foreground, 7) << "row " << cell.row << " col " << cell.col;
    EXPECT_EQ(colours.background, 0) << "row " << cell.row << " col " << cell.col;
    EXPECT_FALSE(colours.bold);
  }
}

TEST(Foundation, ChoiceFiveShowsTheHelpPageWithDegreeGlyphs) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send("5\r");
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?", 27)) << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows("help.txt"), program.rows()));
  EXPECT_EQ(program.row(3), "   B is (-) for 90\u00B0 < LHA < 270\u00B0");
  // In a UTF-8 locale the glyph goes out as U+00B0 itself, not as a line-drawing character.
  EXPECT_NE(program.output().find("\xC2\xB0"), std::string::npos);
}

// A way out of the menu: the keys, the status a shell sees, and the normal screen after.
struct WayOut {
  const char* name;
  const char* keys;
  int status;
  const char* normal_screen_row_1;
};
void PrintTo(const WayOut& way, std::ostream* out) {
  *out << way.name;
}

class FoundationExit : public ::testing::TestWithParam<WayOut> {};

TEST_P(FoundationExit, EndsWithItsStatusAndGivesTheTerminalBack) {
  const WayOut& way = GetParam();
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send(way.keys);
  std::optional<ExitStatus> status = program.wait_exit();
  ASSERT_TRUE(status.has_value()) << program.screen_text();
  EXPECT_TRUE(status->exited) << *status;
  EXPECT_EQ(status->shell_status(), way.status);
  EXPECT_TRUE(termios_equal(program.termios_at_start(), program.termios_now()));
  EXPECT_FALSE(program.screen().alternate_screen());
  EXPECT_EQ(program.row(1), way.normal_screen_row_1);
}

INSTANTIATE_TEST_SUITE_P(Menu, FoundationExit,
                         ::testing::Values(WayOut{"ChoiceSix", "6\r", 0, ""},
                                           WayOut{"CtrlC", "\x03", 130, "*Break*"}),
                         [](const ::testing::TestParamInfo<WayOut>& way) {
                           return std::string(way.param.name);
                         });

}  // namespace
