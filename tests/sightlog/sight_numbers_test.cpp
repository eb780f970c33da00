// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the screens that number sights, from sight 1 to sight 9 999 999, as whole
// rows: the log's and the fix screen's, each field in its own columns whatever the number,
// the longest body's name whole, no row past column 80. The figures are the evening's,
// whose fixtures are checked against an independent ephemeris (screens_against_pyephem.py);
// the scripted screens of a log of a thousand sights are in sight_log_screen_test.cpp.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/text_columns.h"
#include "navigation/fix.h"
#include "navigation/sight_log.h"
#include "sight_log_run.h"
#include "support/made_log.h"
#include "sightlog/fix_screen.h"
#include "sightlog/log_texts.h"

namespace {

// The evening's fix, and its sights as the log keeps them: SIRIUS, DUBHE, HAMAL.
struct Evening {
  SightLog log;
  FixResult fix;
  std::vector<LoggedSight> sights;
};

Evening evening() {
  Evening e;
  e.log = read_sight_log(evening_log()).log;
  e.fix = compute_fix(e.log);
  e.sights = logged_sights(e.log);
  return e;
}

struct NumberCase {
  int number;
  const char* log_row;
  const char* fix_row;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.number;
}

class NumberedRows : public testing::TestWithParam<NumberCase> {};

// SIRIUS as sight n: the number right-aligned in columns 1-7, the rest of the row where it
// stands for sight 1.
TEST_P(NumberedRows, KeepEveryFieldInItsColumns) {
  const Evening e = evening();
  FixSight sirius = e.fix.sights[0];
  sirius.number = GetParam().number;
  EXPECT_EQ(
      sight_row(GetParam().number, e.sights[0], SightWorking{sirius.worked, ""}, SightUse::in_fix),
      GetParam().log_row);
  EXPECT_EQ(fix_sight_screen_row(sirius, e.sights[0], true), GetParam().fix_row);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberedRows,
    testing::Values(
        NumberCase{
            1, "      1 2026-03-15 19:30:00 SIRIUS          35°45.0' 35°40.2'  14.2 T 168.1°",
            "      1 2026-03-15 19:30:00 SIRIUS           14.2 T 168.1°                0.0 NM"},
        NumberCase{
            999, "    999 2026-03-15 19:30:00 SIRIUS          35°45.0' 35°40.2'  14.2 T 168.1°",
            "    999 2026-03-15 19:30:00 SIRIUS           14.2 T 168.1°                0.0 NM"},
        NumberCase{
            1000, "   1000 2026-03-15 19:30:00 SIRIUS          35°45.0' 35°40.2'  14.2 T 168.1°",
            "   1000 2026-03-15 19:30:00 SIRIUS           14.2 T 168.1°                0.0 NM"},
        NumberCase{
            9999999, "9999999 2026-03-15 19:30:00 SIRIUS          35°45.0' 35°40.2'  14.2 T 168.1°",
            "9999999 2026-03-15 19:30:00 SIRIUS           14.2 T 168.1°                0.0 NM"}));

// The widest rows: sight 9 999 999 under the longest name with every field full (the
// evening's SIRIUS figures as RIGIL KENTAURUS's), each to column 80 and no further.
TEST(NumberedRows, TheWidestRowsEndAtColumn80) {
  const Evening e = evening();
  LoggedSight widest = e.sights[0];
  widest.body = "RIGIL KENTAURUS";
  FixSight sight = e.fix.sights[0];
  sight.number = 9999999;
  sight.run_nm = 123.45;
  sight.run_course_deg = 305;
  sight.residual_nm = -9.94;

  const std::string log_row =
      sight_row(sight.number, widest, SightWorking{sight.worked, ""}, SightUse::left_out);
  EXPECT_EQ(log_row,
            "9999999 2026-03-15 19:30:00 RIGIL KENTAURUS 35°45.0' 35°40.2'  14.2 T 168.1° OUT");
  EXPECT_EQ(text_columns(log_row), 80);
  const std::string fix_row = fix_sight_screen_row(sight, widest, true);
  EXPECT_EQ(fix_row,
            "9999999 2026-03-15 19:30:00 RIGIL KENTAURUS  14.2 T 168.1° 123.5 NM 305° -9.9 NM");
  EXPECT_EQ(text_columns(fix_row), 80);

  sight.use = SightUse::too_old;
  EXPECT_EQ(fix_sight_screen_row(sight, widest, true),
            "9999999 2026-03-15 19:30:00 RIGIL KENTAURUS OVER 60 MINUTES BEFORE THE NEWEST");
  EXPECT_EQ(fix_sight_screen_row(sight, widest, true, 720),
            "9999999 2026-03-15 19:30:00 RIGIL KENTAURUS OVER 12 HOURS BEFORE THE NEWEST");
  // The widest round in whole minutes still ends by column 80.
  EXPECT_EQ(fix_sight_screen_row(sight, widest, true, 719),
            "9999999 2026-03-15 19:30:00 RIGIL KENTAURUS OVER 719 MINUTES BEFORE THE NEWEST");
  // A sight that cannot be worked names the command that says why.
  EXPECT_EQ(
      sight_row(sight.number, widest, SightWorking{std::nullopt, "no GHA"}, SightUse::unworkable),
      "9999999 2026-03-15 19:30:00 RIGIL KENTAURUS 35°45.0' CANNOT BE WORKED: W 9999999");
}

// The column names stand over their fields.
TEST(NumberedRows, TheColumnNames) {
  EXPECT_EQ(log_columns_row(),
            "      N UT                  BODY             HS       HO     INTERCEPT  ZN");
  EXPECT_EQ(fix_columns_row(),
            "      N UT                  BODY           INTERCEPT  ZN     RUN TO FIX RESIDUAL");
}

}  // namespace
