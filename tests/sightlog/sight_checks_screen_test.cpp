// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the fix on the sight log's screens: the evening's four stars (the fixtures'
// three and REGULUS, all made backwards at the ship) with DUBHE logged as KOCHAB. The log
// marks the sight CHK and says why on its state row; F gives the fix with and without it.
#include <string>

#include <gtest/gtest.h>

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
  EXPECT_EQ(row(log, 4).substr(0, 32), "  2 2026-03-15 19:32:30 KOCHAB  ");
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

}  // namespace
