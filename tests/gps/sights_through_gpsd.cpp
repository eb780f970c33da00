// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log on the real program, on a pseudo-terminal, against gpsd itself fed with a
// known track: run by `gpsd_track.py with-gpsd`, which starts gpsd, waits for its fix and
// names it in QUILLOR_GPSD, and the track's positions in QUILLOR_GPS_TRACK, each test on
// its own track. On the southern track a new sight offers the GPS's UT and position, M at
// YEAR takes the UT and position of the moment, and both sights go into the log as the
// track has them, the GPS's position in its columns too. On the evening track, the evening
// under way typed at N and in one line: the log keeps each sight's GPS position at its UT,
// and F, P and --fix give the fix's distance from the GPS within 0.05 NM of the truth.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/support/piped_program.h"
#include "e2e/support/pty_program.h"
#include "e2e/support/sight_log_entry.h"
#include "support/screen_text.h"
#include "support/temporary_folder.h"

namespace {

// The track: its second 0 as "2026-12-24T17:30:00Z", and each second's position in signed
// degrees.
struct Track {
  std::string start;
  std::map<int, std::pair<double, double>> positions;
};

Track read_track(const char* path) {
  Track track;
  std::ifstream in(path);
  std::string word;
  in >> word >> track.start;
  int t = 0;
  double lat = 0;
  double lon = 0;
  while (in >> t >> lat >> lon) track.positions[t] = {lat, lon};
  return track;
}

// The bracketed default of a prompt, once it waits: "UT SECONDS  [ 17 ] ?" gives "17".
std::string offered(PtyProgram& program, std::string_view prompt) {
  EXPECT_TRUE(program.wait_until([&] { return waits_at(program, prompt); }))
      << "no prompt " << prompt << "\n"
      << program.screen_text();
  const std::string row = program.row(program.screen().cursor().row);
  const std::size_t open = row.find("[ ");
  const std::size_t close = row.find(" ]", open);
  if (open == std::string::npos || close == std::string::npos) return "";
  return row.substr(open + 2, close - open - 2);
}

// The minutes of a signed angle, as the DR takes them (the degrees whole).
double minutes_of(double signed_deg) {
  const double deg = std::fabs(signed_deg);
  return (deg - std::floor(deg)) * 60;
}

// The DR's six prompts offer the track's position at second t, to the DR's tenth of a
// minute (the fix is the track's within 0.0001').
void expect_dr_of_the_track(PtyProgram& program, const Track& track, int t) {
  const auto [lat, lon] = track.positions.at(t);
  const std::string lat_deg = offered(program, "ENTER DR LATITUDE (DEG)");
  EXPECT_EQ(lat_deg, std::to_string(static_cast<int>(std::fabs(lat))));
  program.send("\r");
  const double lat_min = std::stod(offered(program, "ENTER DR LATITUDE (MIN)"));
  EXPECT_NEAR(lat_min, minutes_of(lat), 0.05 + 1e-4) << "second " << t;
  program.send("\r");
  EXPECT_EQ(offered(program, "ENTER DR LATITUDE SIGN (N/S)"), "S");
  program.send("\r");
  EXPECT_EQ(offered(program, "ENTER DR LONGITUDE (DEG)"),
            std::to_string(static_cast<int>(std::fabs(lon))));
  program.send("\r");
  const double lon_min = std::stod(offered(program, "ENTER DR LONGITUDE (MIN)"));
  EXPECT_NEAR(lon_min, minutes_of(lon), 0.05 + 1e-4) << "second " << t;
  program.send("\r");
  EXPECT_EQ(offered(program, "ENTER DR LONGITUDE SIGN (W/E)"), "W");
  program.send("\r");
}

// "17:30:ss" of a line "UT 2026-12-24 17:30:ss AND DR FROM THE GPS" or a log line: the track's
// second, or -1.
int track_second(const std::string& text, const std::string& before) {
  const std::size_t at = text.find(before);
  if (at == std::string::npos) return -1;
  return std::atoi(text.substr(at + before.size(), 2).c_str());
}

std::vector<std::string> tab_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The log's heading and its sight lines, each as its fields.
struct WrittenLog {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> sights;
};

WrittenLog written_log(const std::string& text) {
  WrittenLog log;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // the version
  std::getline(lines, line);
  log.columns = tab_fields(line);
  while (std::getline(lines, line)) {
    if (!line.starts_with("#")) log.sights.push_back(tab_fields(line));
  }
  return log;
}

// "36 44.6536 N", "014 20.2496 W": signed degrees.
double signed_degrees(const std::string& text) {
  std::istringstream words(text);
  double degrees = 0;
  double minutes = 0;
  std::string name;
  words >> degrees >> minutes >> name;
  const double magnitude = degrees + minutes / 60;
  return name == "S" || name == "W" ? -magnitude : magnitude;
}

// A sight's GPS columns are the track's position at the sight's second, to the 0.0001' of
// the columns and of the receiver's sentences.
void expect_gps_columns_of_the_track(const WrittenLog& log, const std::vector<std::string>& sight,
                                     const Track& track, int t) {
  ASSERT_GE(log.columns.size(), 2U);
  ASSERT_EQ(log.columns[log.columns.size() - 2], "gps_lat");
  ASSERT_EQ(log.columns.back(), "gps_lon");
  ASSERT_EQ(sight.size(), log.columns.size());
  const auto [lat, lon] = track.positions.at(t);
  EXPECT_NEAR(signed_degrees(sight[sight.size() - 2]) * 60, lat * 60, 0.0002) << sight[0];
  EXPECT_NEAR(signed_degrees(sight.back()) * 60, lon * 60, 0.0002) << sight[0];
}

TEST(SightsThroughGpsd, ANewSightTakesTheGpsAndMMarksTheMoment) {
  const char* address = std::getenv("QUILLOR_GPSD");
  const char* track_path = std::getenv("QUILLOR_GPS_TRACK");
  ASSERT_TRUE(address != nullptr && track_path != nullptr)
      << "run by tests/gps/gpsd_track.py with-gpsd LOG "
      << "this test";
  const Track track = read_track(track_path);
  ASSERT_EQ(track.start, "2026-12-24T17:30:00Z");
  TemporaryFolder tmp;
  const std::string log = tmp / "sights.tsv";
  PtyProgram program(PtyOptions{.args = {"--sights", log, "--gpsd", address}});

  // N: the GPS's UT and position offered over the first sight's fixed values.
  answer(program, "COMMAND", "N");
  ASSERT_TRUE(program.wait_for_text("UT AND DR OFFERED FROM THE GPS", 2)) << program.screen_text();
  for (const auto& [prompt, value] :
       std::vector<std::pair<const char*, const char*>>{{"YEAR", "2026"},
                                                        {"MONTH", "12"},
                                                        {"DAY", "24"},
                                                        {"UT HOURS", "17"},
                                                        {"UT MINUTES", "30"}}) {
    EXPECT_EQ(offered(program, prompt), value) << prompt;
    program.send("\r");
  }
  const int first = std::atoi(offered(program, "UT SECONDS").c_str());
  ASSERT_TRUE(track.positions.contains(first));
  program.send("\r");
  for (const LogAnswer& a : std::vector<LogAnswer>{{"BODY", "sun"},
                                                   {"LIMB", ""},
                                                   {"HS DEGREES", "40"},
                                                   {"HS MINUTES", "0"},
                                                   {"INDEX CORRECTION (MIN)", ""},
                                                   {"HEIGHT OF EYE (M)", ""},
                                                   {"TEMPERATURE (C)", ""},
                                                   {"PRESSURE (HPA)", ""}}) {
    answer(program, a.prompt, a.line);
  }
  expect_dr_of_the_track(program, track, first);
  answer(program, "COURSE (DEG)", "");
  answer(program, "SPEED (KN)", "");
  answer(program, "PRESS ENTER TO CONTINUE", "");

  // M at YEAR: the GPS's time and position of the moment.
  answer(program, "COMMAND", "N");
  ASSERT_TRUE(program.wait_until([&] { return waits_at(program, "YEAR"); }))
      << program.screen_text();
  program.send("M");
  ASSERT_TRUE(program.wait_for_text("AND DR FROM THE GPS", 4)) << program.screen_text();
  const int marked = track_second(program.row(4), "UT 2026-12-24 17:30:");
  ASSERT_TRUE(track.positions.contains(marked)) << program.row(4);
  for (const char* prompt : {"BODY", "LIMB", "HS DEGREES", "HS MINUTES", "INDEX CORRECTION (MIN)",
                             "HEIGHT OF EYE (M)", "TEMPERATURE (C)", "PRESSURE (HPA)"}) {
    answer(program, prompt, "");
  }
  expect_dr_of_the_track(program, track, marked);
  answer(program, "COURSE (DEG)", "");
  answer(program, "SPEED (KN)", "");
  answer(program, "PRESS ENTER TO CONTINUE", "");
  answer(program, "COMMAND", "Q");
  const std::optional<ExitStatus> exit = program.wait_exit();
  ASSERT_TRUE(exit.has_value()) << program.screen_text();
  EXPECT_EQ(exit->shell_status(), 0);

  // Both in the log at the track's seconds.
  std::istringstream lines(read_file(log).value());
  std::vector<std::string> sights;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("2026-")) sights.push_back(line);
  }
  ASSERT_EQ(sights.size(), 2U);
  EXPECT_EQ(track_second(sights[0], "2026-12-24T17:30:"), first) << sights[0];
  EXPECT_EQ(track_second(sights[1], "2026-12-24T17:30:"), marked) << sights[1];
  EXPECT_NE(sights[0].find("\t33 5"), std::string::npos) << sights[0];
  EXPECT_NE(sights[0].find(" S\t018 2"), std::string::npos) << sights[0];
  const WrittenLog written = written_log(read_file(log).value());
  ASSERT_EQ(written.sights.size(), 2U);
  expect_gps_columns_of_the_track(written, written.sights[0], track, first);
  expect_gps_columns_of_the_track(written, written.sights[1], track, marked);
}

// The ship of the evening under way is at 36°45.0' N 14°20.0' W at HAMAL's 19:35:10, the
// fix's time; the track's GPS is then 0.4 NM on 210 from her. The truth of the distance and
// bearing from the fix, by plane sailing from the track's position at that second.
constexpr double EVENING_FIX_LAT_DEG = 36.75;
constexpr double EVENING_FIX_LON_DEG = -(14 + 20.0 / 60);

struct FromTheFix {
  double distance_nm = 0;
  double bearing_deg = 0;
};

FromTheFix truth_from_the_fix(const Track& track, int t) {
  const auto [lat, lon] = track.positions.at(t);
  const double mean_lat = (lat + EVENING_FIX_LAT_DEG) / 2 * std::numbers::pi / 180;
  const double north_nm = (lat - EVENING_FIX_LAT_DEG) * 60;
  const double east_nm = (lon - EVENING_FIX_LON_DEG) * 60 * std::cos(mean_lat);
  double bearing = std::atan2(east_nm, north_nm) * 180 / std::numbers::pi;
  if (bearing < 0) bearing += 360;
  return {std::hypot(north_nm, east_nm), bearing};
}

// "GPS  0.4 NM 210° FROM THE FIX" read back, from a row that holds it.
std::optional<FromTheFix> read_from_the_fix(const std::string& row) {
  const std::size_t at = row.find("GPS  ");
  if (at == std::string::npos || row.find("\u00b0 FROM THE FIX", at) == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream words(row.substr(at + 5));
  FromTheFix read;
  std::string nm;
  words >> read.distance_nm >> nm >> read.bearing_deg;
  if (!words || nm != "NM") return std::nullopt;
  return read;
}

void expect_near_the_truth(const std::string& row, const FromTheFix& truth) {
  const std::optional<FromTheFix> shown = read_from_the_fix(row);
  ASSERT_TRUE(shown) << row;
  EXPECT_NEAR(shown->distance_nm, truth.distance_nm, 0.05) << row;
  // 0.05 NM across 0.4 NM is 7 degrees.
  EXPECT_NEAR(shown->bearing_deg, truth.bearing_deg, 8) << row;
}

// The row of the screen that holds text, or "".
std::string row_with(PtyProgram& program, std::string_view text) {
  for (int r = 1; r <= 30; ++r) {
    const std::string row = program.row(r);
    if (row.find(text) != std::string::npos) return row;
  }
  return "";
}

TEST(SightsThroughGpsd, TheEveningAgainstTheGps) {
  const char* address = std::getenv("QUILLOR_GPSD");
  const char* track_path = std::getenv("QUILLOR_GPS_TRACK");
  ASSERT_TRUE(address != nullptr && track_path != nullptr)
      << "run by tests/gps/gpsd_track.py with-gpsd LOG this test";
  const Track track = read_track(track_path);
  ASSERT_EQ(track.start, "2026-03-15T19:29:00Z");
  const WrittenLog evening = written_log(fixture_text("sight-logs/evening-under-way.tsv"));
  ASSERT_EQ(evening.sights.size(), 3U);
  const auto hs_of = [&](std::size_t n) { return evening.sights.at(n).at(3); };
  TemporaryFolder tmp;
  const std::string log = tmp / "sights.tsv";
  PtyProgram program(PtyOptions{.args = {"--sights", log, "--gpsd", address}});

  // SIRIUS at N, its time typed over the GPS's, its DR the GPS's, under way at 10 kn on 045.
  answer(program, "COMMAND", "N");
  ASSERT_TRUE(program.wait_for_text("UT AND DR OFFERED FROM THE GPS", 2)) << program.screen_text();
  const std::string sirius_hs = hs_of(0);
  // Named, so that they outlive the list of answers that points at their text.
  const std::string sirius_degrees = sirius_hs.substr(0, 2);
  const std::string sirius_minutes = sirius_hs.substr(3);
  for (const LogAnswer& a : std::vector<LogAnswer>{{"YEAR", ""},
                                                   {"MONTH", ""},
                                                   {"DAY", ""},
                                                   {"UT HOURS", "19"},
                                                   {"UT MINUTES", "30"},
                                                   {"UT SECONDS", "0"},
                                                   {"BODY", "SIRIUS"},
                                                   {"HS DEGREES", sirius_degrees.c_str()},
                                                   {"HS MINUTES", sirius_minutes.c_str()},
                                                   {"INDEX CORRECTION (MIN)", "-0.4"},
                                                   {"HEIGHT OF EYE (M)", "3"},
                                                   {"TEMPERATURE (C)", "10"},
                                                   {"PRESSURE (HPA)", "1010"},
                                                   {"ENTER DR LATITUDE (DEG)", ""},
                                                   {"ENTER DR LATITUDE (MIN)", ""},
                                                   {"ENTER DR LATITUDE SIGN (N/S)", ""},
                                                   {"ENTER DR LONGITUDE (DEG)", ""},
                                                   {"ENTER DR LONGITUDE (MIN)", ""},
                                                   {"ENTER DR LONGITUDE SIGN (W/E)", ""},
                                                   {"COURSE (DEG)", "45"},
                                                   {"SPEED (KN)", "10"},
                                                   {"PRESS ENTER TO CONTINUE", ""}}) {
    answer(program, a.prompt, a.line);
  }
  // DUBHE and HAMAL in one line each.
  answer(program, "COMMAND", "19:32:30 DUBHE " + hs_of(1));
  answer(program, "PRESS ENTER TO CONTINUE", "");
  answer(program, "COMMAND", "19:35:10 HAMAL " + hs_of(2));
  answer(program, "PRESS ENTER TO CONTINUE", "");

  const FromTheFix truth = truth_from_the_fix(track, 370);  // 19:35:10
  EXPECT_NEAR(truth.distance_nm, 0.4, 1e-3);
  EXPECT_NEAR(truth.bearing_deg, 210, 0.1);
  answer(program, "COMMAND", "F");
  ASSERT_TRUE(program.wait_for_text("FROM THE FIX")) << program.screen_text();
  const std::string fix_row = row_with(program, "FROM THE FIX");
  expect_near_the_truth(fix_row, truth);
  answer(program, "PRESS ENTER TO CONTINUE", "");
  answer(program, "COMMAND", "P");
  ASSERT_TRUE(program.wait_for_text("SCALE")) << program.screen_text();
  EXPECT_NE(row_with(program, "SCALE").find(fix_row), std::string::npos)
      << row_with(program, "SCALE");
  program.send("\r");
  answer(program, "COMMAND", "Q");
  const std::optional<ExitStatus> exit = program.wait_exit();
  ASSERT_TRUE(exit.has_value()) << program.screen_text();
  EXPECT_EQ(exit->shell_status(), 0);

  // Each sight's GPS position at its own time, whenever the GPS was asked.
  const WrittenLog written = written_log(read_file(log).value());
  ASSERT_EQ(written.sights.size(), 3U);
  for (const auto& [n, t] : std::vector<std::pair<std::size_t, int>>{{0, 60}, {1, 210}, {2, 370}}) {
    expect_gps_columns_of_the_track(written, written.sights[n], track, t);
  }
  // --fix says the same as F.
  const PipedRun fix = run_piped({"--fix", log});
  EXPECT_EQ(fix.status, 0) << fix.err;
  EXPECT_NE(fix.out.find("\n" + fix_row + "\n"), std::string::npos) << fix.out;
}

}  // namespace
