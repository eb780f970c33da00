// SPDX-License-Identifier: GPL-3.0-or-later
// A sight typed in one line at the sight log's prompt, through the scripted terminal on a
// log in memory: the same working page and the same line in the file as N with the same
// values, the limb asked for the Moon, a refusal on the answer row with nothing kept, the
// log without sights, and a sight that cannot be worked offered at every prompt.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sight_log_run.h"
#include "support/screen_text.h"

namespace {

// The evening's fourth star (as in sight_log_screen_test.cpp): REGULUS at 19:37:40, Hs
// 31°54.4', every other value HAMAL's.
const std::string REGULUS_LINE =
    "2026-03-15T19:37:40Z\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";

MemoryDisk disk_with(const std::string& text) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = text;
  return disk;
}

TEST(OneLineSightScreen, ShowsTheWorkingAndKeepsTheSightAsNDoes) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {"19:37:40 regulus 31 54.4"});
  LogRun working = run_log(term, disk);
  // The page N shows for the same sight (sightlog-new-sight.txt), after the one line.
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-new-sight.txt"), working.rows));
  EXPECT_EQ(disk.saves, 1);
  EXPECT_EQ(disk.files[LOG_FILE], evening_log() + REGULUS_LINE);

  MemoryDisk again = disk_with(evening_log());
  ScriptedTerminal back;
  type_lines(back, {"19:37:40 regulus 31 54.4", ""});
  LogRun log = run_log(back, again);
  EXPECT_EQ(row(log, 6),
            "      4 2026-03-15 19:37:40 REGULUS         31°54.4' 31°49.4'   4.4 T  99.8°");
  EXPECT_EQ(row(log, 27), "SIGHT 4 KEPT");
}

// The Moon without L or U: the limb alone is asked, offering the lower; the working is N's
// (sightlog-moon-sight.txt).
TEST(OneLineSightScreen, AsksTheLimbOfTheMoonWhenTheLineHasNone) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {"10:30:00 MOON 32 3.7"});
  LogRun asked = run_log(term, disk);
  EXPECT_EQ(row(asked, 1), "NEW SIGHT 4   sights.tsv");
  EXPECT_EQ(row(asked, 3), "LIMB (L/U)  [ L ] ?");
  EXPECT_EQ(row(asked, 4), "");
  EXPECT_EQ(disk.saves, 0);

  ScriptedTerminal limb;
  type_lines(limb, {"10:30:00 MOON 32 3.7", ""});
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-moon-sight.txt"), run_log(limb, disk).rows));
}

struct RefusedCase {
  const char* what;
  std::string log;
  const char* line;
  const char* answer;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.what;
}

class OneLineSightRefused : public testing::TestWithParam<RefusedCase> {};

// The answer row names the word that failed, in the screen's capitals; nothing is kept and
// the prompt waits again.
TEST_P(OneLineSightRefused, OnTheAnswerRowAndNothingKept) {
  const RefusedCase& c = GetParam();
  MemoryDisk disk = disk_with(c.log);
  ScriptedTerminal term;
  type_lines(term, {c.line});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 1), "SIGHT LOG  sights.tsv");
  EXPECT_EQ(row(run, 27), c.answer);
  EXPECT_EQ(row(run, 30), "COMMAND ?");
  EXPECT_EQ(disk.saves, 0);
  EXPECT_EQ(disk.files[LOG_FILE], c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OneLineSightRefused,
    testing::Values(
        RefusedCase{"Hs run together", evening_log(), "19:37:40 REGULUS 3154.4",
                    "NOT KEPT: '3154.4' IS NOT AN ANGLE"},
        RefusedCase{"a name the almanac does not know", evening_log(), "19:37:40 regulas 31 54.4",
                    "NOT KEPT: 'REGULAS' IS NOT IN THE ALMANAC: DID YOU MEAN REGULUS?"},
        RefusedCase{"a log without sights", "", "2026-03-15 19:37:40 REGULUS 31 54.4",
                    "NOT KEPT: THE LOG HAS NO SIGHT YET: N ENTERS THE FIRST, WITH ITS DATE AND DR"},
        RefusedCase{
            "a log of comments only",
            fixture_log("evening-three-stars.tsv")
                .substr(0, fixture_log("evening-three-stars.tsv").find("2026-03-15")),
            "19:37:40 REGULUS 31 54.4",
            "NOT KEPT: THE LOG HAS NO SIGHT YET: N ENTERS THE FIRST, WITH ITS DATE AND DR"}));

TEST(OneLineSightScreen, AReadOnlyLogRefusesItBeforeReadingIt) {
  MemoryDisk disk = disk_with(evening_log());
  disk.read_only[LOG_FILE] = "the file is read-only";
  ScriptedTerminal term;
  type_lines(term, {"19:37:40 REGULUS 3154.4"});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 27), "THE LOG IS READ-ONLY: S FILE SAVES THE SIGHTS ELSEWHERE");
  EXPECT_EQ(disk.saves, 0);
}

// Read, but not worked (60' of index error off and 1000 m of height of eye, taken from the
// sight before, put the apparent altitude below -1 degree): as after N, Enter offers every
// value again as typed, Esc drops it.
TEST(OneLineSightScreen, ASightThatCannotBeWorkedIsOfferedAtEveryPrompt) {
  std::string log = evening_log();
  const std::size_t hamal = log.find("HAMAL\t-\t36 50.9\t-0.4\t3.0");
  log.replace(log.find("-0.4\t3.0", hamal), 8, "-60.0\t1000.0");
  MemoryDisk disk = disk_with(log);
  ScriptedTerminal term;
  type_lines(term, {"19:37:40 REGULUS 0 0", ""});
  LogRun offered = run_log(term, disk);
  EXPECT_EQ(row(offered, 1), "NEW SIGHT 4   sights.tsv");
  EXPECT_EQ(row(offered, 3), "YEAR  [ 2026 ] ?");
  EXPECT_EQ(disk.saves, 0);

  ScriptedTerminal drop;
  type_lines(drop, {"19:37:40 REGULUS 0 0"});
  drop.type("\x1b");
  LogRun dropped = run_log(drop, disk);
  EXPECT_EQ(row(dropped, 27), "THE NEW SIGHT DROPPED; THE LOG IS AS IT WAS");
  EXPECT_EQ(disk.files[LOG_FILE], log);
}

}  // namespace
