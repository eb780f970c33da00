// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log screens on the real program: `quillor --sights FILE` on a pseudo-terminal,
// read back through libvterm, against the same whole-screen fixtures as the scripted
// tests (their figures checked against PyEphem): the evening's log, a new sight typed at
// its prompts and on disk before the screen calls it kept, the fix, the plotting sheet in
// braille in a UTF-8 locale and in plain characters elsewhere, the day's plan, and a
// read-only log that refuses a new sight; every way out leaves the terminal as it was.
#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/support/pty_program.h"
#include "e2e/support/sight_log_entry.h"
#include "e2e/support/termios_equal.h"
#include "support/screen_text.h"
#include "support/temporary_folder.h"
#include "support/thousand_sights.h"

namespace {

std::string evening_log() {
  return read_file(std::string(QUILLOR_FIXTURE_DIR) + "/sight-logs/evening-three-stars.tsv")
      .value();
}

// The line REGULUS_ANSWERS make: the rest the HAMAL sight's (as in the scripted tests and
// the fixture of its working).
const std::string REGULUS_LINE =
    "2026-03-15T19:37:40Z\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";

// The log's folder and the program on it, the log named as it is in the fixtures.
struct LogOnDisk {
  TemporaryFolder folder;
  std::string path = folder / "sights.tsv";
};

PtyOptions sights_options(const std::string& path, std::string lang = "C.UTF-8",
                          std::string term = "xterm-256color") {
  return PtyOptions{.term = std::move(term),
                    .lang = std::move(lang),
                    .env = {"ESCDELAY=25"},
                    .args = {"--sights", path}};
}

// The rows of a fixture, with row 1 naming the real file as the screen does.
std::vector<std::string> fixture_with_file(const std::string& fixture, const std::string& row_1) {
  std::vector<std::string> rows = fixture_rows(fixture);
  rows[0] = row_1;
  return rows;
}

void expect_terminal_given_back(PtyProgram& program, int status) {
  const std::optional<ExitStatus> exit = program.wait_exit();
  ASSERT_TRUE(exit.has_value()) << program.screen_text();
  EXPECT_EQ(exit->shell_status(), status);
  EXPECT_TRUE(termios_equal(program.termios_at_start(), program.termios_now()));
  EXPECT_FALSE(program.screen().alternate_screen());
}

TEST(SightLogScreens, TheEveningANewSightAndTheFix) {
  LogOnDisk log;
  write_file(log.path, evening_log(), 0600);
  PtyProgram program(sights_options(log.path));
  type_regulus(program);
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?", 21)) << program.screen_text();
  // On disk before the screen says so.
  EXPECT_EQ(read_file(log.path), evening_log() + REGULUS_LINE);
  std::vector<std::string> working = fixture_rows("sightlog-new-sight.txt");
  working[18] = "KEPT AS SIGHT 4 IN " + log.path;
  EXPECT_TRUE(rows_equal(working, program.rows()));

  program.send("\r");
  answer(program, "COMMAND", "F");
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?")) << program.screen_text();
  EXPECT_EQ(program.row(7),
            "      4 2026-03-15 19:37:40 REGULUS           4.4 T  99.8°                0.0 NM");
  EXPECT_EQ(program.row(10), "COMPUTED FIX   36°45.0' N    14°20.0' W    9.5 NM 138° FROM DR");
  program.send("\r");
  answer(program, "COMMAND", "Q");
  expect_terminal_given_back(program, 0);
}

TEST(SightLogScreens, TheLogAsTheProgramShowsIt) {
  LogOnDisk log;
  write_file(log.path, evening_log(), 0600);
  PtyProgram program(sights_options(log.path));
  ASSERT_TRUE(program.wait_until([&] { return waits_at(program, "COMMAND"); }))
      << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_with_file("sightlog-evening.txt", "SIGHT LOG  " + log.path),
                         program.rows()));
  EXPECT_EQ(program.screen().cursor().col, 11);
  program.press(VTERM_KEY_ESCAPE);
  expect_terminal_given_back(program, 0);
}

// A log of a thousand sights: sight 1000 and the sights before it in their columns, on the
// log and on the fix, as in the scripted tests.
TEST(SightLogScreens, AThousandSightsKeepTheirColumns) {
  LogOnDisk log;
  write_file(log.path, thousand_sights_log(), 0600);
  PtyProgram program(sights_options(log.path));
  ASSERT_TRUE(program.wait_until([&] { return waits_at(program, "COMMAND"); }))
      << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_with_file("sightlog-thousand.txt", "SIGHT LOG  " + log.path),
                         program.rows()));
  answer(program, "COMMAND", "F");
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?")) << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_with_file("sightlog-thousand-fix.txt", "FIX   " + log.path),
                         program.rows()));
  program.send("\r");
  answer(program, "COMMAND", "Q");
  expect_terminal_given_back(program, 0);
}

struct SheetCase {
  const char* lang;
  const char* fixture;
  // xterm's terminfo repeats a character with REP, which the harness's libvterm 0.1.4 ends
  // with a wrap pending when it stops one column short of the margin (so the next
  // character lands on the row below); ncurses sends REP only outside UTF-8, and screen's
  // terminfo has none.
  const char* term;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.lang;
}

class PlottingSheetOnTheTerminal : public testing::TestWithParam<SheetCase> {};

// Braille dots where the locale is UTF-8; elsewhere plain characters, the degree sign then
// drawn with the terminal's own glyph.
TEST_P(PlottingSheetOnTheTerminal, InTheLocalesGlyphs) {
  LogOnDisk log;
  write_file(log.path, evening_log(), 0600);
  PtyProgram program(sights_options(log.path, GetParam().lang, GetParam().term));
  answer(program, "COMMAND", "P");
  ASSERT_TRUE(program.wait_for_text("+ ZOOM IN", 30)) << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows(GetParam().fixture), program.rows()));
  program.send("+");
  ASSERT_TRUE(program.wait_for_text("SCALE  1 COLUMN = 0.5 NM", 29)) << program.screen_text();
  program.press(VTERM_KEY_ENTER);
  answer(program, "COMMAND", "q");
  expect_terminal_given_back(program, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PlottingSheetOnTheTerminal,
    testing::Values(SheetCase{"C.UTF-8", "sightlog-evening-sheet-braille.txt", "xterm-256color"},
                    SheetCase{"C", "sightlog-evening-sheet-plain.txt", "screen-256color"}));

// T: the plan of the newest sight's day, the first page of --plan's printout for it
// (tests/planning/fixtures, checked against PyEphem), then PgDn; Enter goes back to the log.
TEST(SightLogScreens, TShowsTheDaysPlanAPageAtATime) {
  LogOnDisk log;
  write_file(log.path, evening_log(), 0600);
  const std::string text =
      read_file(std::string(QUILLOR_PLAN_FIXTURE_DIR) + "/plan-2026-03-15-evening-log.txt").value();
  std::vector<std::string> plan;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    plan.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  PtyProgram program(sights_options(log.path));
  answer(program, "COMMAND", "T");
  ASSERT_TRUE(program.wait_for_text("ROWS 1-28 OF 86", 29)) << program.screen_text();
  std::vector<std::string> expected(plan.begin(), plan.begin() + 28);
  expected.push_back("ROWS 1-28 OF 86   PGUP PGDN UP DOWN HOME END SCROLL");
  expected.push_back("ESC OR ENTER: BACK TO THE LOG");
  EXPECT_TRUE(rows_equal(expected, program.rows()));
  program.press(VTERM_KEY_PAGEDOWN);
  ASSERT_TRUE(program.wait_for_text("ROWS 29-56 OF 86", 29)) << program.screen_text();
  EXPECT_EQ(program.row(1), plan[28]);
  program.press(VTERM_KEY_ENTER);
  answer(program, "COMMAND", "q");
  expect_terminal_given_back(program, 0);
}

// A log without its owner's write bit: the screen says so, N refuses before anything is
// typed, and the file is never replaced.
TEST(SightLogScreens, AReadOnlyLogRefusesANewSight) {
  LogOnDisk log;
  write_file(log.path, evening_log(), 0400);
  PtyProgram program(sights_options(log.path));
  answer(program, "COMMAND", "N");
  ASSERT_TRUE(program.wait_for_text("THE LOG IS READ-ONLY: S FILE SAVES THE SIGHTS ELSEWHERE", 27))
      << program.screen_text();
  EXPECT_EQ(program.row(26), "READ-ONLY: the file is read-only");
  program.send("\x03");
  expect_terminal_given_back(program, 130);
  EXPECT_EQ(read_file(log.path), evening_log());
}

}  // namespace
