// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch mark of the sight log on the scripted terminal's clocks: M at YEAR takes the
// whole UT of the moment the key is pressed, from the computer's clock with the watch error
// or from the GPS with its position, and the entry goes on at the body; a clock never set is
// refused; the watch error goes into a comment above the sight only when the log last
// noted another. At the command prompt, M as the line's first key begins a sight in one
// line with the moment's date and time, and the body and Hs typed after it.
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/watch_error_note.h"
#include "sight_log_run.h"
#include "sightlog/new_sight_clocks.h"
#include "support/fake_gps_source.h"
#include "support/screen_text.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

MemoryDisk disk_with(const std::string& text) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = text;
  return disk;
}

const sys_seconds EVENING_1936 = sys_days{year{2026} / March / 15} + hours{19} + minutes{36};

// The navigator's answers, each line at its own moment from `at` on, a second apart, as
// a navigator types them after the mark (each prompt drops keys typed ahead of it).
void type_from(ScriptedTerminal& term, nanoseconds at, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    term.type_at(at, line);
    at += 1s;
  }
}

// After M: REGULUS, Hs 31°54.4', every other value the sight before's (HAMAL's) by Enter.
const std::vector<std::string> REGULUS_AFTER_MARK = {"regulus\r", "31\r", "54.4\r", "\r", "\r",
                                                     "\r",        "\r",   "\r",     "\r", "\r",
                                                     "\r",        "\r",   "\r",     "\r", "\r"};

std::string regulus_line(const std::string& utc, const std::string& dr) {
  return utc + "\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t" + dr + "\t000\t0.0\tyes\n";
}

const std::string EVENING_DR = "36 52.0 N\t014 28.0 W";

// The mark without a GPS, 97.6 s after the clock read 19:36:00, with a watch error of
// -2.5 s: 19:37:35.1, to the second 19:37:35. Lower case m is M.
TEST(TheStopwatchMark, TakesTheComputersClockAtTheKeyWithTheWatchError) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.day_clock_at_zero = EVENING_1936;
  term.type("N\r");
  term.type_at(97600ms, "m");
  type_from(term, 98s, REGULUS_AFTER_MARK);
  LogRun run = run_log(term, disk, LOG_FILE, {nullptr, -2.5});
  EXPECT_EQ(disk.files[LOG_FILE], evening_log() + watch_error_comment(-2.5) + "\n" +
                                      regulus_line("2026-03-15T19:37:35Z", EVENING_DR));

  ScriptedTerminal again;
  MemoryDisk shown = disk_with(evening_log());
  again.day_clock_at_zero = EVENING_1936;
  again.type("N\r");
  again.type_at(97600ms, "m");
  type_from(again, 98s, {"regulus\r"});
  LogRun entry = run_log(again, shown, LOG_FILE, {nullptr, -2.5});
  EXPECT_EQ(row(entry, 2), "");  // no GPS
  EXPECT_EQ(row(entry, 3), "YEAR  [ 2026 ] ? m");
  EXPECT_EQ(row(entry, 4), "UT 2026-03-15 19:37:35 FROM THE COMPUTER'S CLOCK, WATCH ERROR -2.5 S");
  EXPECT_EQ(row(entry, 5), "BODY  [ HAMAL ] ? regulus");
  EXPECT_EQ(row(entry, 6), "HS DEGREES  [ 36 ] ?");
}

// With a GPS the mark is the GPS's fix of the moment, its time and its position, whatever
// the computer's clock and the watch error say: no comment. The GPS columns are the mark's
// fix, not the one N offered.
TEST(TheStopwatchMark, TakesTheGpsTimeAndPositionWhenItHasAFix) {
  const UtcTime at_n = EVENING_1936 + 10s;
  const UtcTime at_m = EVENING_1936 + 99s + 600ms;  // 19:37:39.6
  const GpsFix first{at_n, 36.8, -14.5, GpsFixMode::three_d};
  const GpsFix marked{at_m, 36 + 53.44 / 60, -(14 + 26.86 / 60), GpsFixMode::three_d};
  MemoryDisk disk = disk_with(evening_log());
  FakeGpsSource gps({first, first, marked});  // the log's open, N, M
  ScriptedTerminal term;
  term.day_clock_at_zero = EVENING_1936 - hours{5};  // a computer's clock far out
  term.type("N\r");
  term.type_at(97600ms, "M");
  type_from(term, 98s, REGULUS_AFTER_MARK);
  run_log(term, disk, LOG_FILE, {&gps, 30});
  EXPECT_EQ(gps.calls(), 3U);
  const std::string& log = disk.files[LOG_FILE];
  const std::string regulus = regulus_line("2026-03-15T19:37:40Z", "36 53.4 N\t014 26.9 W");
  EXPECT_TRUE(
      log.ends_with(regulus.substr(0, regulus.size() - 1) + "\t36 53.4400 N\t014 26.8600 W\n"))
      << log;
  EXPECT_EQ(log.find("# watch error"), std::string::npos) << log;

  MemoryDisk shown = disk_with(evening_log());
  FakeGpsSource gps_again({first, first, marked});
  ScriptedTerminal again;
  again.type("N\r");
  again.type_at(1s, "M");
  type_from(again, 2s, {"regulus\r", "31\r", "54.4\r", "\r", "\r", "\r", "\r", "\r"});
  LogRun entry = run_log(again, shown, LOG_FILE, {&gps_again, 30});
  EXPECT_EQ(row(entry, 2), "UT AND DR OFFERED FROM THE GPS");
  EXPECT_EQ(row(entry, 4), "UT 2026-03-15 19:37:40 AND DR FROM THE GPS");
  EXPECT_EQ(row(entry, 12), "ENTER DR LATITUDE (DEG)  [ 36 ] ?");
  EXPECT_EQ(row(entry, 13), "ENTER DR LATITUDE (MIN)  [ 53.4 ] ?");
}

// A GPS whose year the log cannot hold is wrong: the mark takes the computer's clock.
TEST(TheStopwatchMark, TakesTheComputersClockOverAGpsOutOfTheLogsYears) {
  const GpsFix wrong{sys_days{year{2101} / January / 1}, 36.8, -14.5, GpsFixMode::three_d};
  MemoryDisk disk = disk_with(evening_log());
  FakeGpsSource gps({wrong});
  ScriptedTerminal term;
  term.day_clock_at_zero = EVENING_1936;
  term.type("N\r");
  term.type_at(99s, "M");
  type_from(term, 100s, {"\r"});
  LogRun run = run_log(term, disk, LOG_FILE, {&gps, 0});
  EXPECT_EQ(row(run, 2), "");
  EXPECT_EQ(row(run, 4), "UT 2026-03-15 19:37:39 FROM THE COMPUTER'S CLOCK");
  EXPECT_EQ(gps.calls(), 3U);
}

// A computer's clock beyond the almanac's years gives no UT the log can hold: M says so
// and YEAR is asked again, offering the year as it was.
TEST(TheStopwatchMark, RefusesAClockBeyondTheLogsYears) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.day_clock_at_zero = sys_days{year{2101} / January / 1};
  term.type("N\r");
  term.type_at(98s, "M");
  type_from(term, 99s, {"\r"});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 3), "YEAR  [ 2026 ] ? M");
  EXPECT_EQ(row(run, 4),
            "THE COMPUTER'S CLOCK SAYS 2101-01-01 00:01:38: SET IT RIGHT OR TYPE THE UT");
  EXPECT_EQ(row(run, 5), "YEAR  [ 2026 ] ?");
  EXPECT_EQ(row(run, 6), "MONTH  [ 3 ] ?");
}

// The watch error goes into the log above a marked sight only when it is not what the log
// last noted (a log that noted none: 0); a sight typed by hand gets none.
struct CommentCase {
  const char* what;
  std::string log_before;  // after the evening's three sights
  double watch_error_s;
  bool marked;  // by M, at 19:37:39 on the computer's clock; else 19:37:40 typed
  bool comment;
};

void PrintTo(const CommentCase& c, std::ostream* os) {
  *os << c.what;
}

class TheWatchErrorComment : public ::testing::TestWithParam<CommentCase> {};

TEST_P(TheWatchErrorComment, IsWrittenWhenItChanges) {
  const CommentCase& c = GetParam();
  const std::string before = evening_log() + c.log_before;
  MemoryDisk disk = disk_with(before);
  ScriptedTerminal term;
  term.day_clock_at_zero = EVENING_1936;
  term.type("N\r");
  if (c.marked) {
    term.type_at(99s, "M");
  } else {
    type_from(term, 1s, {"\r", "\r", "\r", "\r", "37\r", "40\r"});
  }
  type_from(term, 101s, REGULUS_AFTER_MARK);
  run_log(term, disk, LOG_FILE, {nullptr, c.watch_error_s});
  const std::string comment = c.comment ? watch_error_comment(c.watch_error_s) + "\n" : "";
  const std::string utc = !c.marked                ? "2026-03-15T19:37:40Z"
                          : c.watch_error_s == 0.0 ? "2026-03-15T19:37:39Z"
                                                   : "2026-03-15T19:37:40Z";
  EXPECT_EQ(disk.files[LOG_FILE], before + comment + regulus_line(utc, EVENING_DR));
}

INSTANTIATE_TEST_SUITE_P(
    Logs, TheWatchErrorComment,
    ::testing::Values(CommentCase{"none noted, none added", "", 0, true, false},
                      CommentCase{"none noted, one added", "", 1, true, true},
                      CommentCase{"the same noted", watch_error_comment(1) + "\n", 1, true, false},
                      CommentCase{"the same, as a hand wrote it", "# watch error 1.000 s\n", 1,
                                  true, false},
                      CommentCase{"another noted", watch_error_comment(1) + "\n", 0, true, true},
                      CommentCase{"the last noted counts", "# watch error 1 s\n# watch error 0 s\n",
                                  1, true, true},
                      CommentCase{"typed by hand", "", 1, false, false}));

// M at the command prompt: the moment of the key, 19:37:40 on the computer's clock, begins
// the line; the body and Hs typed a minute later make the sight of that moment, whose
// working and line are N's for the same sight (sightlog-new-sight.txt).
TEST(TheMarkAtThePrompt, BeginsTheLineWithTheMomentOfTheKey) {
  ScriptedTerminal typing;
  typing.day_clock_at_zero = EVENING_1936;
  typing.type_at(100s, "M");
  typing.type_at(160s, "regulus 31 54.4");
  MemoryDisk shown = disk_with(evening_log());
  LogRun line = run_log(typing, shown);
  EXPECT_EQ(row(line, 27), "UT 2026-03-15 19:37:40 FROM THE COMPUTER'S CLOCK");
  EXPECT_EQ(row(line, 30), "COMMAND ? 2026-03-15 19:37:40 regulus 31 54.4");

  ScriptedTerminal term;
  term.day_clock_at_zero = EVENING_1936;
  term.type_at(100s, "M");
  term.type_at(160s, "regulus 31 54.4\r");
  MemoryDisk disk = disk_with(evening_log());
  LogRun working = run_log(term, disk);
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-new-sight.txt"), working.rows));
  EXPECT_EQ(disk.files[LOG_FILE], evening_log() + regulus_line("2026-03-15T19:37:40Z", EVENING_DR));
}

// The same clocks as M at YEAR: the watch error added, and noted above the sight; the GPS's
// time and position of the moment when it has a fix, and not asked again at Enter (the
// third fix would move the DR).
TEST(TheMarkAtThePrompt, TakesTheClocksAndTheWatchErrorOfTheMarkAtYear) {
  ScriptedTerminal term;
  term.day_clock_at_zero = EVENING_1936;
  term.type_at(97600ms, "m");
  term.type_at(150s, "regulus 31 54.4\r");
  MemoryDisk disk = disk_with(evening_log());
  run_log(term, disk, LOG_FILE, {nullptr, -2.5});
  EXPECT_EQ(disk.files[LOG_FILE], evening_log() + watch_error_comment(-2.5) + "\n" +
                                      regulus_line("2026-03-15T19:37:35Z", EVENING_DR));

  const GpsFix open{EVENING_1936, 36.8, -14.5, GpsFixMode::three_d};
  const GpsFix marked{EVENING_1936 + 99s + 600ms, 36 + 53.44 / 60, -(14 + 26.86 / 60),
                      GpsFixMode::three_d};
  const GpsFix later{EVENING_1936 + 150s, 37.0, -14.0, GpsFixMode::three_d};
  for (const bool enter : {false, true}) {
    FakeGpsSource gps({open, marked, later});
    ScriptedTerminal gps_term;
    gps_term.day_clock_at_zero = EVENING_1936 - hours{5};  // a computer's clock far out
    gps_term.type_at(97600ms, "M");
    gps_term.type_at(150s, enter ? "regulus 31 54.4\r" : "regulus");
    MemoryDisk gps_disk = disk_with(evening_log());
    LogRun run = run_log(gps_term, gps_disk, LOG_FILE, {&gps, 30});
    if (enter) {
      // The mark's fix is the sight's GPS position, as at YEAR: the log gains the columns.
      const std::string& log = gps_disk.files[LOG_FILE];
      const std::string regulus = regulus_line("2026-03-15T19:37:40Z", "36 53.4 N\t014 26.9 W");
      EXPECT_TRUE(
          log.ends_with(regulus.substr(0, regulus.size() - 1) + "\t36 53.4400 N\t014 26.8600 W\n"))
          << log;
      EXPECT_NE(log.find("\tin_fix\tgps_lat\tgps_lon\n"), std::string::npos) << log;
    } else {
      EXPECT_EQ(row(run, 27), "UT 2026-03-15 19:37:40 AND DR FROM THE GPS");
    }
  }
}

// Backspace right after the mark takes it back whole, and the answer row is the last
// command's again; M then marks a new moment.
TEST(TheMarkAtThePrompt, GoesWholeAtABackspaceAndMarksAnew) {
  const std::string no_sight_9 = "THERE IS NO SIGHT 9: THE SIGHTS ARE 1 TO 3";
  ScriptedTerminal dropped;
  dropped.day_clock_at_zero = EVENING_1936;
  dropped.type("X 9\r");
  dropped.type_at(10s, "M");
  dropped.type_at(20s, "\b");
  MemoryDisk disk = disk_with(evening_log());
  LogRun run = run_log(dropped, disk);
  EXPECT_EQ(row(run, 27), no_sight_9);
  EXPECT_EQ(row(run, 30), "COMMAND ?");

  ScriptedTerminal again;
  again.day_clock_at_zero = EVENING_1936;
  again.type_at(10s, "M");
  again.type_at(20s, "R\b\b");
  again.type_at(100s, "M");
  again.type_at(130s, "regulus 31 54.4\r");
  run_log(again, disk);
  EXPECT_EQ(disk.files[LOG_FILE], evening_log() + regulus_line("2026-03-15T19:37:40Z", EVENING_DR));
}

// What follows the mark refused: nothing kept, and the mark stands at the next prompt, so
// that the moment is not lost; the sight typed again is kept at it.
TEST(TheMarkAtThePrompt, StandsAgainWhenWhatFollowsItIsRefused) {
  ScriptedTerminal refused;
  refused.day_clock_at_zero = EVENING_1936;
  refused.type_at(100s, "M");
  refused.type_at(110s, "regulas 31 54.4\r");
  MemoryDisk disk = disk_with(evening_log());
  LogRun run = run_log(refused, disk);
  EXPECT_EQ(row(run, 27), "NOT KEPT: 'REGULAS' IS NOT IN THE ALMANAC: DID YOU MEAN REGULUS?");
  EXPECT_EQ(row(run, 30), "COMMAND ? 2026-03-15 19:37:40");
  EXPECT_EQ(disk.saves, 0);

  ScriptedTerminal typed_again;
  typed_again.day_clock_at_zero = EVENING_1936;
  typed_again.type_at(100s, "M");
  typed_again.type_at(110s, "regulas 31 54.4\r");
  typed_again.type_at(200s, "regulus 31 54.4\r");
  run_log(typed_again, disk);
  EXPECT_EQ(disk.files[LOG_FILE], evening_log() + regulus_line("2026-03-15T19:37:40Z", EVENING_DR));
}

struct PromptRefusalCase {
  const char* what;
  std::string log;
  const char* read_only;  // nullptr: the log can be written
  const char* answer;
};

void PrintTo(const PromptRefusalCase& c, std::ostream* os) {
  *os << c.what;
}

class TheMarkedLineRefused : public ::testing::TestWithParam<PromptRefusalCase> {};

// A log that cannot take the sight refuses the marked line as it refuses any line in one
// line, and the mark is spent.
TEST_P(TheMarkedLineRefused, AsAnyLineIs) {
  const PromptRefusalCase& c = GetParam();
  MemoryDisk disk = disk_with(c.log);
  if (c.read_only != nullptr) disk.read_only[LOG_FILE] = c.read_only;
  ScriptedTerminal term;
  term.day_clock_at_zero = EVENING_1936;
  term.type_at(100s, "M");
  term.type_at(110s, "regulus 31 54.4\r");
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 27), c.answer);
  EXPECT_EQ(row(run, 30), "COMMAND ?");
  EXPECT_EQ(disk.saves, 0);
  EXPECT_EQ(disk.files[LOG_FILE], c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, TheMarkedLineRefused,
    ::testing::Values(
        PromptRefusalCase{
            "a log without sights", "", nullptr,
            "NOT KEPT: THE LOG HAS NO SIGHT YET: N ENTERS THE FIRST, WITH ITS DATE AND DR"},
        PromptRefusalCase{"a read-only log", evening_log(), "the file is read-only",
                          "THE LOG IS READ-ONLY: S FILE SAVES THE SIGHTS ELSEWHERE"}));

// A computer's clock beyond the log's years: the answer row says so, and the line stays
// empty for the UT to be typed.
TEST(TheMarkAtThePrompt, RefusesAClockBeyondTheLogsYears) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.day_clock_at_zero = sys_days{year{2101} / January / 1};
  term.type_at(98s, "M");
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 27),
            "THE COMPUTER'S CLOCK SAYS 2101-01-01 00:01:38: SET IT RIGHT OR TYPE THE UT");
  EXPECT_EQ(row(run, 30), "COMMAND ?");
}

}  // namespace
