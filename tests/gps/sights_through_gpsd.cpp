// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log on the real program, on a pseudo-terminal, against gpsd itself fed with the
// known track: run by `gpsd_track.py with-gpsd`, which starts gpsd, waits for its fix and
// names it in QUILLOR_GPSD, and the track's positions in QUILLOR_GPS_TRACK. A new sight
// offers the GPS's UT and position, M at YEAR takes the UT and position of the moment, and
// both sights go into the log as the track has them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/support/pty_program.h"
#include "e2e/support/sight_log_entry.h"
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
}

}  // namespace
