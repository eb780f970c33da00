// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log with the ship's GPS, through a scripted GPS: a new sight offers the GPS's UT
// and position, which win over the sight before's, and keeps them when the navigator takes
// them, the position also in the GPS columns (at the sight's time); a GPS without a fix
// changes nothing; the GPS is asked as the log opens and at each N, never at an edit. F and
// P show the fix against the GPS. The fix's position to the DR's tenths, on its own.
#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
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

// The evening's HAMAL logged under way at 12 kn on 090; a sight in one line 39.6 s before
// the GPS's fix keeps the fix's position run back 0.132 NM along 090: 0.132 / cos 36°53.44'
// = 0.1650' of longitude west. A line whose time lies over 10 minutes from the fix's gets no
// GPS position, and the log keeps its columns as they were.
TEST(SightLogWithAGps, ASightInOneLineKeepsTheGpsPositionAtItsTime) {
  std::string evening = evening_log();
  const std::string hamal_leg = "000\t0.0\tyes\n";
  evening.replace(evening.rfind(hamal_leg), hamal_leg.size(), "090\t12.0\tyes\n");
  for (const auto& [line, gps] : std::vector<std::pair<std::string, std::string>>{
           {"19:37:00 REGULUS 31 54.4", "\t36 53.4400 N\t014 27.0250 W\n"},
           {"19:26:39 REGULUS 31 54.4", "\n"}}) {
    MemoryDisk disk = disk_with(evening);
    FakeGpsSource gps_source({evening_fix()});
    ScriptedTerminal term;
    type_lines(term, {line, "", "Q"});
    run_log(term, disk, LOG_FILE, {&gps_source, 0});
    const std::string& log = disk.files[LOG_FILE];
    const std::string time = "2026-03-15T" + line.substr(0, 8) + "Z\tREGULUS";
    ASSERT_NE(log.find(time), std::string::npos) << log;
    EXPECT_TRUE(log.ends_with("\t36 53.4 N\t014 26.9 W\t090\t12.0\tyes" + gps)) << log;
    EXPECT_EQ(log.find("gps_lat") != std::string::npos, gps != "\n") << log;
  }
}

// The GPS columns of the evening's sights: the ship lies stopped at 36°45.0' N 14°20.0' W,
// the GPS 5.0 NM on 210 from it, 4.3301' south and 2.5 NM of departure west
// (tests worked by Mercator sailing: 36°40.6699' N 14°23.1186' W).
std::string evening_with_gps() {
  std::string text = evening_log();
  const std::string columns = "in_fix\n";
  text.replace(text.find(columns), columns.size(), "in_fix\tgps_lat\tgps_lon\n");
  for (std::size_t at = text.find("\tyes\n"); at != std::string::npos;
       at = text.find("\tyes\n", at + 1)) {
    text.insert(at + 4, "\t36 40.6699 N\t014 23.1186 W");
  }
  return text;
}

// F shows the fix's distance and bearing from the GPS under its ellipse; the rest of the
// screen is the evening's fix as it was.
TEST(SightLogWithAGps, TheFixShowsItsDistanceAndBearingFromTheGps) {
  MemoryDisk disk = disk_with(evening_with_gps());
  ScriptedTerminal term;
  type_lines(term, {"F"});
  const LogRun fix = run_log(term, disk);
  std::vector<std::string> expected = fixture_rows("sightlog-evening-fix.txt");
  const auto ellipse = std::find_if(expected.begin(), expected.end(), [](const std::string& r) {
    return r.starts_with("ELLIPSE 95%");
  });
  ASSERT_NE(ellipse, expected.end());
  expected.insert(ellipse + 1, "GPS  5.0 NM 210\u00b0 FROM THE FIX");
  expected.pop_back();
  EXPECT_TRUE(rows_equal(expected, fix.rows));
}

// P says it beside the scale, the sheet itself as it was.
TEST(SightLogWithAGps, ThePlottingSheetShowsItBesideTheScale) {
  MemoryDisk disk = disk_with(evening_with_gps());
  ScriptedTerminal term;
  term.unicode = false;
  type_lines(term, {"P"});
  const LogRun sheet = run_log(term, disk);
  std::vector<std::string> expected = fixture_rows("sightlog-evening-sheet-plain.txt");
  ASSERT_EQ(expected[28], "SCALE  1 COLUMN = 1 NM");
  expected[28] += "   GPS  5.0 NM 210\u00b0 FROM THE FIX";
  EXPECT_TRUE(rows_equal(expected, sheet.rows));
}

// A new sight does not take the sight before's GPS position: without a GPS its columns are
// empty. An edit keeps a sight's own as it was written.
TEST(SightLogWithAGps, TheGpsPositionIsTheSightsOwn) {
  MemoryDisk disk = disk_with(evening_with_gps());
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, REGULUS_WITH_ENTER);
  type_lines(term, {"", "E 3"});
  type_lines(term, {"4", "", "51.0", "", "Q"});  // Hs 36°51.0'
  run_log(term, disk);
  const std::string& log = disk.files[LOG_FILE];
  EXPECT_NE(log.find("\t36 51.0\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t000\t0.0\tyes"
                     "\t36 40.6699 N\t014 23.1186 W\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(
      log.ends_with("\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 "
                    "28.0 W\t000\t0.0\tyes\t\t\n"))
      << log;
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
