// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's own checks on its screens: the checks of the fix on the evening's four
// stars (the fixtures' three and REGULUS, all made backwards at the ship) with DUBHE logged
// as KOCHAB, the log marking the sight CHK and saying why, F giving the fix with and
// without it; "?" at the BODY prompt finding REGULUS from a rough altitude and bearing; C,
// the compass checked; and the latitude by Polaris on the working page and after W.
#include <string>

#include <gtest/gtest.h>

#include "navigation/made_sights.h"
#include "navigation/sight_log.h"
#include "navigation/sky_commands.h"
#include "sight_log_run.h"

namespace {

// REGULUS at 19:37:40, Hs 31 54.4 (tests/e2e/fix_logs_from_pyephem.py makes it too).
const std::string REGULUS_LINE =
    "2026-03-15T19:37:40Z\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";

std::string evening_with_a_blunder() {
  std::string text = evening_log() + REGULUS_LINE;
  const std::string dubhe = "\tDUBHE\t";
  text.replace(text.find(dubhe), dubhe.size(), "\tKOCHAB\t");
  return text;
}

TEST(SightChecksOnTheScreens, TheLogMarksTheSightAndSaysWhy) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = evening_with_a_blunder();
  ScriptedTerminal term;
  const LogRun log = run_log(term, disk);
  EXPECT_EQ(row(log, 4).substr(0, 36), "      2 2026-03-15 19:32:30 KOCHAB  ");
  EXPECT_EQ(row(log, 4).substr(row(log, 4).size() - 3), "CHK");
  for (int n : {3, 5, 6}) EXPECT_NE(row(log, n).substr(row(log, n).size() - 3), "CHK") << n;
  EXPECT_EQ(row(log, 26).rfind("CHECK 2  RESIDUAL ", 0), 0U) << row(log, 26);
  EXPECT_NE(row(log, 26).find("FITS DUBHE"), std::string::npos) << row(log, 26);
  EXPECT_NE(row(log, 26).find("(F: 1 MORE)"), std::string::npos) << row(log, 26);
}

TEST(SightChecksOnTheScreens, FGivesTheFixWithAndWithoutTheFlaggedSight) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = evening_with_a_blunder();
  ScriptedTerminal term;
  type_lines(term, {"F"});
  const LogRun fix = run_log(term, disk);
  // Four sights, the block of the fix under them: the checks' rows after its largest
  // residual.
  int check_row = 0;
  for (int n = 1; n <= 30; ++n) {
    if (row(fix, n).rfind("CHECK 2  RESIDUAL ", 0) == 0) check_row = n;
  }
  ASSERT_GT(check_row, 0);
  EXPECT_EQ(row(fix, check_row - 1).rfind("LARGEST RESIDUAL  ", 0), 0U);
  // Without KOCHAB the fix is the ship's, 36 45.0 N 14 20.0 W, 9.5 NM from the DR on 138.
  EXPECT_EQ(row(fix, check_row + 1),
            "WITHOUT 2      36\u00b045.0' N    14\u00b020.0' W    9.5 NM 138\u00b0 FROM DR");
}

// The prompts of a new sight after the first: Enter keeps the last sight's date and hour.
const std::vector<std::string> REGULUS_TIME = {"", "", "", "", "37", "40"};
const std::vector<std::string> REGULUS_REST = {"31", "54.4", "", "", "", "", "",
                                               "",   "",     "", "", "", "", ""};

TEST(SightChecksOnTheScreens, AQuestionMarkAtBodyListsTheBodiesThatFit) {
  // REGULUS is at 31.8 degrees, bearing 099.8: a rough 33 and 095 finds it.
  MemoryDisk disk;
  disk.files[LOG_FILE] = evening_log();
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, REGULUS_TIME);
  type_lines(term, {"?", "33", "95"});
  const LogRun list = run_log(term, disk);
  bool listed = false;
  for (const std::string& r : list.rows) listed = listed || r.rfind(" 1  REGULUS ", 0) == 0;
  EXPECT_TRUE(listed);
  bool asked = false;
  for (const std::string& r : list.rows) {
    asked = asked || r.rfind("PICK THE BODY (0 FOR NONE)  [ 1 ] ?", 0) == 0;
  }
  EXPECT_TRUE(asked);

  // Picked: the BODY prompt offers it, and the sight is kept as REGULUS.
  ScriptedTerminal pick;
  pick.type("N\r");
  type_lines(pick, REGULUS_TIME);
  type_lines(pick, {"?", "33", "95", "1", ""});
  type_lines(pick, REGULUS_REST);
  run_log(pick, disk);
  EXPECT_NE(disk.files[LOG_FILE].find("2026-03-15T19:37:40Z\tREGULUS\t-\t31 54.4\t"),
            std::string::npos);
}

TEST(SightChecksOnTheScreens, CChecksTheCompassByABody) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = evening_log();
  ScriptedTerminal term;
  term.type("C\r");
  type_lines(term, {"", "", "", "", "", "", "SIRIUS", "", "", "", "", "", "", "170", "3 W"});
  const LogRun check = run_log(term, disk);
  // At the last sight's time and DR: what --azimuth gives for the same.
  const std::vector<std::string> place = {"36 52.0 N", "014 28.0 W", "SIRIUS"};
  const SkyRun printed =
      run_azimuth("2026-03-15T19:35:10", place, std::string_view("170"), std::string_view("3 W"));
  std::vector<std::string> expected;
  for (std::size_t start = 0, end = 0; (end = printed.out.find('\n', start)) != std::string::npos;
       start = end + 1) {
    expected.push_back(printed.out.substr(start, end - start));
  }
  ASSERT_EQ(expected.size(), 5U) << printed.out;
  EXPECT_EQ(row(check, 1).rfind("COMPASS CHECK   SIRIUS   2026-03-15 19:35:10 UT", 0), 0U);
  for (std::size_t i = 1; i < expected.size(); ++i) {
    EXPECT_EQ(row(check, static_cast<int>(i) + 2), expected[i]);
  }
  EXPECT_EQ(row(check, 3).rfind("ZN  ", 0), 0U);
  EXPECT_EQ(row(check, 5).rfind("COMPASS  170.0   COMPASS ERROR  ", 0), 0U);
}

TEST(SightChecksOnTheScreens, APolarisSightGivesItsLatitudeOnItsPages) {
  // Polaris from 60 12.0 N 5 00.0 E, the DR 20' south of the ship: the latitude comes from
  // the sight, at the DR's longitude.
  const LatitudeCase polaris = [] {
    for (const LatitudeCase& c : latitude_cases()) {
      if (c.name == "polaris_60n_3") return c;
    }
    return LatitudeCase{};
  }();
  ASSERT_EQ(polaris.made.body, "POLARIS");
  SightLog log;
  const Position dr{polaris.made.at.lat_deg - 20.0 / 60, polaris.made.at.lon_deg};
  log.add_sight(made_sight(polaris.made, dr));
  MemoryDisk disk;
  disk.files[LOG_FILE] = write_sight_log(log);

  // E 1, Enter for every value, and Enter at every prompt: the working page.
  ScriptedTerminal edit;
  edit.type("E 1\r");
  type_lines(edit, std::vector<std::string>(22, ""));
  const LogRun page = run_log(edit, disk);
  int at = 0;
  for (int n = 1; n <= 30; ++n) {
    if (row(page, n).rfind("LATITUDE BY POLARIS", 0) == 0) at = n;
  }
  ASSERT_GT(at, 0);
  EXPECT_EQ(row(page, at),
            "LATITUDE BY POLARIS               60\u00b012.0' N  AT    5\u00b000.0' E");
  EXPECT_EQ(row(page, at + 1).rfind("  POLE-STAR CORRECTION ", 0), 0U) << row(page, at + 1);

  // W 1, Y: a page of its own after the printout.
  ScriptedTerminal worked;
  type_lines(worked, {"W 1", "Y"});
  const LogRun after = run_log(worked, disk);
  EXPECT_EQ(row(after, 1).rfind("SIGHT 1   ", 0), 0U) << row(after, 1);
  EXPECT_EQ(row(after, 3), row(page, at));
}

}  // namespace
