// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's command line on a terminal: --help and --version print their text
// on the normal screen and end with 0, a refused argument prints one line and ends with
// 2; none of them switches to the program's screen or changes the terminal's modes. A
// value after "=" and the options in any order run the practice as the usual spelling.
#include "console/release.h"
#include "e2e/support/pty_program.h"
#include "e2e/support/termios_equal.h"
#include "support/screen_text.h"

namespace {

struct Arguments {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* row_1;
  const char* last_row;  // the last row with text
};
void PrintTo(const Arguments& arguments, std::ostream* out) {
  *out << arguments.name;
}

// What --version answers: the program's name and the project's version.
const std::string VERSION_ANSWER = "quillor " + std::string(RELEASE_VERSION);

class CommandLineOnATerminal : public ::testing::TestWithParam<Arguments> {};

TEST_P(CommandLineOnATerminal, AnswersWithoutTouchingTheScreen) {
  const Arguments& arguments = GetParam();
  // A terminal taller than the help, so that its first line is still on row 1.
  PtyProgram program(PtyOptions{.rows = 200, .args = arguments.args});
  std::optional<ExitStatus> status = program.wait_exit();
  ASSERT_TRUE(status.has_value()) << program.screen_text();
  EXPECT_TRUE(status->exited) << *status;
  EXPECT_EQ(status->shell_status(), arguments.status);
  program.settle();
  EXPECT_EQ(program.row(1), arguments.row_1);
  std::vector<std::string> rows = program.rows();
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), arguments.last_row);
  // Not a byte of screen handling: no alternate screen, no cursor moves, no colours.
  EXPECT_EQ(program.output().find('\x1b'), std::string::npos) << program.output();
  EXPECT_TRUE(termios_equal(program.termios_at_start(), program.termios_now()));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineOnATerminal,
    ::testing::Values(
        Arguments{
            "Help", {"--help"}, 0, "Usage: quillor [--help | --version", "The manual: man quillor"},
        Arguments{"Version", {"--version"}, 0, VERSION_ANSWER.c_str(), VERSION_ANSWER.c_str()},
        Arguments{"Unknown",
                  {"--practise"},
                  2,
                  "quillor: unknown argument '--practise' (try quillor --help)",
                  "quillor: unknown argument '--practise' (try quillor --help)"},
        Arguments{"SeedWithoutPractice",
                  {"--seed", "1"},
                  2,
                  "quillor: --seed goes with --practice (try quillor --help)",
                  "quillor: --seed goes with --practice (try quillor --help)"},
        Arguments{"SeedTwice",
                  {"--practice", "--seed", "5", "--seed", "6"},
                  2,
                  "quillor: --seed is given twice (try quillor --help)",
                  "quillor: --seed is given twice (try quillor --help)"},
        Arguments{"PracticeWithAPositional",
                  {"--practice", "1"},
                  2,
                  "quillor: unknown argument '1' (try quillor --help)",
                  "quillor: unknown argument '1' (try quillor --help)"}),
    [](const ::testing::TestParamInfo<Arguments>& arguments) {
      return std::string(arguments.param.name);
    });

// `--seed=1 --practice` is `--practice --seed 1`: the same sight, the same first screen.
TEST(CommandLineOnATerminal, SeedAfterAnEqualsSignBeforeItsMode) {
  PtyProgram program(PtyOptions{.args = {"--seed=1", "--practice"}});
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows("practice-choice.txt"), program.rows()));
}

}  // namespace
