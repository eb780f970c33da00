// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --fix` against the GPS: sights made backwards from a ship under way, the GPS
// 5.0 NM on 210 from her; the report gives the GPS's distance and bearing from the fix at
// the fix's time under the ellipse, from the newest sight's GPS position, or an earlier
// one's run on along the fix's own run; none without a GPS position near the fix's time.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "made_sights.h"
#include "navigation/fix_report.h"

namespace {

// The round of five made from a ship at 12 kn on 045, 2 minutes apart, the DR 8' north and
// 11' west of her; the sights `with_gps` (0-based) given the GPS's position at their time.
SightLog logged_round(const std::vector<std::size_t>& with_gps) {
  const StarRound round = check_rounds()[3];
  EXPECT_EQ(round.name, "pacific_five_under_way");
  const Position dr{round.at.lat_deg + 8.0 / 60, round.at.lon_deg - 11.0 / 60};
  SightLog log;
  for (std::size_t i = 0; i < round.sights.size(); ++i) {
    const MadeSight& made = round.sights[i];
    LoggedSight sight = made_sight(made, dr, CHECK_ROUND_COURSE_DEG, CHECK_ROUND_SPEED_KN);
    for (std::size_t n : with_gps) {
      if (n == i) set_gps_position(sight, position_after(made.at, 210, 5.0));
    }
    log.add_sight(sight);
  }
  return log;
}

// The report's GPS row and the row above it, or nothing.
std::optional<std::pair<std::string, std::string>> gps_row(const SightLog& log) {
  std::istringstream in(fix_report(log, "sights.tsv").out);
  std::string above;
  for (std::string line; std::getline(in, line); above = line) {
    if (line.starts_with("GPS")) return std::pair(above, line);
  }
  return std::nullopt;
}

struct GpsCase {
  const char* name;
  std::vector<std::size_t> with_gps;
  bool shown;
};

class FixAgainstTheGps : public ::testing::TestWithParam<GpsCase> {};

TEST_P(FixAgainstTheGps, IsTheGpsAtTheFixsTime) {
  const auto row = gps_row(logged_round(GetParam().with_gps));
  ASSERT_EQ(row.has_value(), GetParam().shown);
  if (row) {
    EXPECT_TRUE(row->first.starts_with("ELLIPSE 95%")) << row->first;
    EXPECT_EQ(row->second, "GPS  5.0 NM 210\u00b0 FROM THE FIX");
  }
}

// The earlier sights' GPS positions lie 0.4, 0.8 and 1.6 NM back along 045 at their own
// times: taken without the run to the fix, the GPS would be 5.4 NM or more away.
INSTANTIATE_TEST_SUITE_P(Sights, FixAgainstTheGps,
                         ::testing::Values(GpsCase{"every_sight", {0, 1, 2, 3, 4}, true},
                                           GpsCase{"the_last_alone", {4}, true},
                                           GpsCase{"two_minutes_before_the_last", {3}, true},
                                           GpsCase{"the_first_eight_minutes_before", {0}, true},
                                           GpsCase{"none", {}, false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
