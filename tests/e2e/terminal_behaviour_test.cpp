// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal as a user expects it, at the menu and the help page of the real program:
// the ending signals and the hang-up, resizing (also below 80 x 30), Ctrl+Z and `fg`,
// the glyphs outside a UTF-8 locale, a line entry across a resize, waiting without
// burning CPU, and standard input or output that is not a terminal.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "e2e/support/pty_program.h"
#include "e2e/support/termios_equal.h"
#include "support/screen_text.h"

namespace {

const char* const MENU_PROMPT = "ENTER CHOICE  [ 3 ] ?";

struct EndingSignal {
  const char* name;
  int signal;
  int shell_status;
};
void PrintTo(const EndingSignal& end, std::ostream* out) {
  *out << end.name;
}

class SignalAtMenu : public ::testing::TestWithParam<EndingSignal> {};

TEST_P(SignalAtMenu, RestoresTheTerminalThenEndsByTheSignal) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send_signal(GetParam().signal);
  std::optional<ExitStatus> status = program.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->exited) << *status;
  EXPECT_EQ(status->signal, GetParam().signal);
  EXPECT_EQ(status->shell_status(), GetParam().shell_status);
  EXPECT_TRUE(termios_equal(program.termios_at_start(), program.termios_now()));
  EXPECT_FALSE(program.screen().alternate_screen());
}

INSTANTIATE_TEST_SUITE_P(Terminal, SignalAtMenu,
                         ::testing::Values(EndingSignal{"SIGTERM", SIGTERM, 143},
                                           EndingSignal{"SIGHUP", SIGHUP, 129},
                                           EndingSignal{"SIGQUIT", SIGQUIT, 131}),
                         [](const ::testing::TestParamInfo<EndingSignal>& end) {
                           return std::string(end.param.name);
                         });

TEST(Terminal, HangUpEndsTheProgramAsSighupAtOnce) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.close_master();
  std::optional<ExitStatus> status = program.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->shell_status(), 129) << *status;
}

TEST(Terminal, HangUpOfAJobWithoutItsSighupStillEndsIt) {
  // As a job of a shell the program gets no SIGHUP from the kernel: it sees the hang-up
  // on its input.
  PtyProgram program(PtyOptions{.job_control = true});
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.close_master();
  std::optional<ExitStatus> status = program.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->shell_status(), 129) << *status;
}

TEST(Terminal, TooSmallShowsTheSizeNeededUntilLargeEnough) {
  PtyProgram program(PtyOptions{.rows = 20, .cols = 60});
  ASSERT_TRUE(program.wait_for_text("QUILLOR needs at least 80 x 30; this terminal is 60 x 20.", 1))
      << program.screen_text();
  program.resize(30, 80);
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  std::vector<std::string> expected = built_fixture_rows("startup.txt");
  std::vector<std::string> shown = program.rows();
  EXPECT_TRUE(rows_equal(expected, shown));
  // The menu still answers; it was waiting all along.
  program.send("6\r");
  std::optional<ExitStatus> status = program.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->shell_status(), 0);
}

TEST(Terminal, ShrinkingShowsTheMessageAndGrowingRedrawsTheWholeModel) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send("5\r");
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?", 27)) << program.screen_text();
  program.resize(25, 80);
  ASSERT_TRUE(program.wait_for_text("this terminal is 80 x 25.", 1)) << program.screen_text();
  program.resize(40, 100);
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?", 27)) << program.screen_text();
  std::vector<std::string> shown = program.rows();
  shown.resize(30);  // the model stands at the top left; below it all is blank
  EXPECT_TRUE(rows_equal(fixture_rows("help.txt"), shown));
  for (int row = 31; row <= 40; ++row) EXPECT_EQ(program.row(row), "");
  EXPECT_EQ(program.screen().cursor().row, 27);
}

TEST(Terminal, ResizeDuringALineEntryKeepsTheTypedTextAndTheCursor) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send("12");
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 3 ] ? 12", 13)) << program.screen_text();
  program.resize(20, 70);
  ASSERT_TRUE(program.wait_for_text("this terminal is 70 x 20.", 1)) << program.screen_text();
  program.send("3");  // typed blind while the terminal is too small
  program.resize(30, 80);
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 3 ] ? 123", 13)) << program.screen_text();
  EXPECT_TRUE(program.wait_for_cursor(13, 26));
}

TEST(Terminal, CtrlZGivesTheTerminalBackAndFgRedraws) {
  PtyProgram program(PtyOptions{.job_control = true});
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send("\x1a");
  ASSERT_TRUE(program.wait_stopped(1)) << program.screen_text();
  EXPECT_TRUE(termios_equal(program.termios_at_start(), program.termios_now()));
  EXPECT_FALSE(program.screen().alternate_screen());
  program.continue_in_foreground();
  ASSERT_TRUE(program.wait_until([&] { return program.screen().alternate_screen(); }));
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  EXPECT_EQ(program.row(8), " 3 = LOP SIGHT REDUCTION");
  // The keypad sends its keys again: a cursor key is one key, which the entry ignores.
  program.press(VTERM_KEY_UP);
  program.send("6");
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 3 ] ? 6", 13)) << program.screen_text();
  EXPECT_EQ(program.row(13), "ENTER CHOICE  [ 3 ] ? 6");
  program.send("\r");
  std::optional<ExitStatus> status = program.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->shell_status(), 0);
  EXPECT_TRUE(termios_equal(program.termios_at_start(), program.termios_now()));
}

TEST(Terminal, ContinuedAfterAStopFromOutsideTakesItsModesBack) {
  PtyProgram program(PtyOptions{.job_control = true});
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send_signal(SIGSTOP);
  ASSERT_TRUE(program.wait_stopped(1));
  program.set_termios(program.termios_at_start());  // the shell's own modes, as a shell does
  program.continue_in_foreground();
  // A key reaches the entry at once (no line buffering) and is shown once (no echo).
  program.send("5");
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 3 ] ? 5", 13)) << program.screen_text();
  EXPECT_EQ(program.row(13), "ENTER CHOICE  [ 3 ] ? 5");
  EXPECT_EQ(program.row(14), "");
}

TEST(Terminal, OutsideAUtf8LocaleTheDegreeGlyphIsTheLineDrawingOne) {
  PtyProgram program(PtyOptions{.lang = "C"});
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  program.send("5\r");
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?", 27)) << program.screen_text();
  // xterm's line-drawing set shows 'f' as the degree sign.
  EXPECT_EQ(program.row(3), "   B is (-) for 90\u00B0 < LHA < 270\u00B0");
  EXPECT_EQ(program.output().find("\xC2\xB0"), std::string::npos);
  EXPECT_NE(program.output().find("\x1b(0"), std::string::npos);
}

TEST(Terminal, WaitingAtTheMenuSleeps) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for_text(MENU_PROMPT, 13)) << program.screen_text();
  std::chrono::nanoseconds before = program.cpu_time();
  program.run_for(1s);  // a second of idling
  EXPECT_LT(program.cpu_time() - before, 50ms);
}

struct NotATerminal {
  const char* name;
  bool stdin_from_null;
};
void PrintTo(const NotATerminal& way, std::ostream* out) {
  *out << way.name;
}

class NotATerminalTest : public ::testing::TestWithParam<NotATerminal> {};

TEST_P(NotATerminalTest, SaysSoOnStderrAndEndsWithOne) {
  std::string out_file = ::testing::TempDir() + "quillor_stdout.txt";
  PtyOptions options;
  if (GetParam().stdin_from_null) {
    options.stdin_file = "/dev/null";
  } else {
    options.stdout_file = out_file;
  }
  PtyProgram program(options);
  std::optional<ExitStatus> status = program.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->shell_status(), 1);
  // stderr is the terminal: the one line is there, and nothing drew a screen.
  EXPECT_EQ(program.row(1), "quillor: standard input and output must be a terminal");
  EXPECT_FALSE(program.output().find("\x1b[?1049h") != std::string::npos);
  EXPECT_TRUE(termios_equal(program.termios_at_start(), program.termios_now()));
  if (!GetParam().stdin_from_null) {
    std::ifstream written(out_file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "");
    std::remove(out_file.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Terminal, NotATerminalTest,
                         ::testing::Values(NotATerminal{"StdinFromDevNull", true},
                                           NotATerminal{"StdoutToFile", false}),
                         [](const ::testing::TestParamInfo<NotATerminal>& way) {
                           return std::string(way.param.name);
                         });

}  // namespace
