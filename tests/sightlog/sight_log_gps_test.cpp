// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log with the ship's GPS, through a scripted GPS: a new sight offers the GPS's UT
// and position, which win over the sight before's, and keeps them when the navigator takes
// them; a GPS without a fix changes nothing; the GPS is asked as the log opens and at each
// N, never at an edit. The fix's position to the DR's tenths, on its own.
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sight_log_run.h"
#include "sightlog/new_sight_clocks.h"
#include "support/fake_gps_source.h"

namespace {

using namespace std::chrono;

MemoryDisk disk_with(const std::string& text) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = text;
  return disk;
}

const UtcTime EVENING = sys_days{year{2026} / March / 15} + hours{19};

// A fix a little way from the evening's DR (36°52.0' N 14°28.0' W) at 19:37:39.6:
// 36°53.44' N 14°26.86' W, which the DR's tenths of a minute make 36°53.4' N 14°26.9' W.
GpsFix evening_fix() {
  return {EVENING + minutes{37} + milliseconds{39600}, 36 + 53.44 / 60, -(14 + 26.86 / 60),
          GpsFixMode::three_d};
}

// REGULUS as the evening's fourth sight, every value but the body and Hs taken with Enter.
const std::vector<std::string> REGULUS_WITH_ENTER = {"",   "",     "", "", "", "", "regulus",
                                                     "31", "54.4", "", "", "", "", "",
                                                     "",   "",     "", "", "", "", ""};

TEST(SightLogWithAGps, ANewSightOffersTheGpsUtAndPositionOverTheSightBefore) {
  MemoryDisk disk = disk_with(evening_log());
  FakeGpsSource gps({evening_fix()});
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, std::vector<std::string>(REGULUS_WITH_ENTER.begin(),
                                            REGULUS_WITH_ENTER.end() - 2));  // to COURSE
  LogRun run = run_log(term, disk, LOG_FILE, {&gps, 0});
  // The sight before, HAMAL, was at 19:35:10 at 36°52.0' N 14°28.0' W.
  const std::vector<std::pair<int, std::string>> rows = {
      {1, "NEW SIGHT 4   sights.tsv"},
      {2, "UT AND DR OFFERED FROM THE GPS"},
      {3, "YEAR  [ 2026 ] ?"},
      {4, "MONTH  [ 3 ] ?"},
      {5, "DAY  [ 15 ] ?"},
      {6, "UT HOURS  [ 19 ] ?"},
      {7, "UT MINUTES  [ 37 ] ?"},
      {8, "UT SECONDS  [ 40 ] ?"},  // 39.6 s, to the nearest second
      {16, "ENTER DR LATITUDE (DEG)  [ 36 ] ?"},
      {17, "ENTER DR LATITUDE (MIN)  [ 53.4 ] ?"},
      {18, "ENTER DR LATITUDE SIGN (N/S)  [ N ] ?"},
      {19, "ENTER DR LONGITUDE (DEG)  [ 14 ] ?"},
      {20, "ENTER DR LONGITUDE (MIN)  [ 26.9 ] ?"},
      {21, "ENTER DR LONGITUDE SIGN (W/E)  [ W ] ?"},
      {22, "COURSE (DEG)  [ 0 ] ?"},
  };
  for (const auto& [n, text] : rows) EXPECT_EQ(row(run, n), text) << "row " << n;
  EXPECT_EQ(gps.calls(), 2U);  // as the log opened, and at N
}

// The sight keeps the GPS's position in the GPS columns, to 0.0001' (the ship lies stopped:
// 0.4 s before the fix is the fix's position). The log had no GPS columns: its heading gains
// them, and each sight line before an empty field for each; the comment is as it was.
TEST(SightLogWithAGps, TheSightTakenWithEnterKeepsTheGpsUtAndPosition) {
  MemoryDisk disk = disk_with(evening_log());
  FakeGpsSource gps({evening_fix()});
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, REGULUS_WITH_ENTER);
  run_log(term, disk, LOG_FILE, {&gps, 0});
  EXPECT_EQ(disk.files[LOG_FILE],
            "# QUILLOR sight log 1\n"
            "utc\tbody\tlimb\ths\tic\theight_m\ttemp_c\tpressure_hpa\tdr_lat\tdr_lon\tcourse\t"
            "speed_kn\tin_fix\tgps_lat\tgps_lon\n"
            "# Made backwards at 36 45.0 N 014 20.0 W by tests/e2e/fix_logs_from_pyephem.py\n"
            "2026-03-15T19:30:00Z\tSIRIUS\t-\t35 45.0\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t"
            "014 28.0 W\t000\t0.0\tyes\t\t\n"
            "2026-03-15T19:32:30Z\tDUBHE\t-\t39 09.8\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t"
            "014 28.0 W\t000\t0.0\tyes\t\t\n"
            "2026-03-15T19:35:10Z\tHAMAL\t-\t36 50.9\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t"
            "014 28.0 W\t000\t0.0\tyes\t\t\n"
            "2026-03-15T19:37:40Z\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t36 53.4 N\t"
            "014 26.9 W\t000\t0.0\tyes\t36 53.4400 N\t014 26.8600 W\n");
}

// A GPS that answers without a fix, or whose fix has a year the log cannot hold, leaves the
// new sight as it is without a GPS: the same screens, the same line.
TEST(SightLogWithAGps, WithoutAFixNothingChanges) {
  GpsFix far_year = evening_fix();
  far_year.utc = sys_days{year{2101} / January / 1};
  for (const std::optional<GpsFix>& fix : {std::optional<GpsFix>(), std::optional(far_year)}) {
    MemoryDisk disk = disk_with(evening_log());
    MemoryDisk without = disk_with(evening_log());
    FakeGpsSource gps({fix});
    ScriptedTerminal with_term;
    ScriptedTerminal plain_term;
    for (ScriptedTerminal* term : {&with_term, &plain_term}) {
      term->type("N\r");
      type_lines(*term, {"", "", "", "", "37", "40", "regulus", "31", "54.4", "", "",
                         "", "", "", "", "",   "",   "",        "",   "",     ""});
    }
    const LogRun with_gps = run_log(with_term, disk, LOG_FILE, {&gps, 0});
    const LogRun plain = run_log(plain_term, without);
    EXPECT_TRUE(rows_equal(plain.rows, with_gps.rows));
    EXPECT_EQ(disk.files[LOG_FILE], without.files[LOG_FILE]);
    EXPECT_EQ(gps.calls(), 2U);
  }
}

// A sight typed in one line takes the GPS's position as its DR, over the sight before's
// (HAMAL's 36°52.0' N 14°28.0' W); its time is the line's.
TEST(SightLogWithAGps, ASightInOneLineTakesTheGpsPosition) {
  MemoryDisk disk = disk_with(evening_log());
  FakeGpsSource gps({evening_fix(), evening_fix()});
  ScriptedTerminal term;
  type_lines(term, {"19:37:40 REGULUS 31 54.4", "", "Q"});
  run_log(term, disk, LOG_FILE, {&gps, 0});
  const std::string& log = disk.files[LOG_FILE];
  const std::size_t at = log.find("2026-03-15T19:37:40Z\tREGULUS");
  ASSERT_NE(at, std::string::npos) << log;
  const std::string line = log.substr(at, log.find('\n', at) - at);
  EXPECT_NE(line.find("\t36 53.4 N\t014 26.9 W\t"), std::string::npos) << line;
}

// An edit is of a sight taken before: the GPS of now is no default of it.
TEST(SightLogWithAGps, AnEditIsNotOfferedTheGps) {
  MemoryDisk disk = disk_with(evening_log());
  FakeGpsSource gps({evening_fix()});
  ScriptedTerminal term;
  term.type("E 3\r");
  type_lines(term, {"", "", "", "", ""});  // every value, then to UT MINUTES
  LogRun run = run_log(term, disk, LOG_FILE, {&gps, 0});
  EXPECT_EQ(row(run, 1), "EDIT SIGHT 3   sights.tsv");
  EXPECT_EQ(row(run, 2), "");
  EXPECT_EQ(row(run, 7), "UT MINUTES  [ 35 ] ?");  // HAMAL's own
  EXPECT_EQ(gps.calls(), 1U);                      // as the log opened only
}

struct AngleCase {
  double lat_deg;
  double lon_deg;
  DegreesMinutes lat;
  char lat_name;
  DegreesMinutes lon;
  char lon_name;
};

void PrintTo(const AngleCase& c, std::ostream* os) {
  *os << c.lat_deg << ", " << c.lon_deg;
}

class AGpsFixAsTheDr : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AGpsFixAsTheDr, IsToTheTenthOfAMinute) {
  const AngleCase& c = GetParam();
  LoggedSight sight;
  ASSERT_TRUE(take_gps_fix({EVENING, c.lat_deg, c.lon_deg, GpsFixMode::two_d}, sight));
  EXPECT_EQ(sight.dr_lat.degrees, c.lat.degrees);
  EXPECT_DOUBLE_EQ(sight.dr_lat.minutes, c.lat.minutes);
  EXPECT_EQ(latitude_name_text(sight.dr_lat.name), std::string(1, c.lat_name));
  EXPECT_EQ(sight.dr_lon.degrees, c.lon.degrees);
  EXPECT_DOUBLE_EQ(sight.dr_lon.minutes, c.lon.minutes);
  EXPECT_EQ(sight.dr_lon.name.text, std::string(1, c.lon_name));
  EXPECT_EQ(sight.utc.hour, 19);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, AGpsFixAsTheDr,
    ::testing::Values(
        AngleCase{-(33 + 51.2 / 60), -(18 + 25.4 / 60), {33, 51.2}, 'S', {18, 25.4}, 'W'},
        AngleCase{10 + 4.26 / 60, 151 + 12.04 / 60, {10, 4.3}, 'N', {151, 12.0}, 'E'},
        // 59.96' is the next degree, not 60.0'.
        AngleCase{49 + 59.96 / 60, -(5 + 59.95 / 60), {50, 0}, 'N', {6, 0}, 'W'},
        AngleCase{90, 180, {90, 0}, 'N', {180, 0}, 'E'},
        AngleCase{-90, -180, {90, 0}, 'S', {180, 0}, 'W'},
        AngleCase{0, 0, {0, 0}, 'N', {0, 0}, 'E'}));

}  // namespace
