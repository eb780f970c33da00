// SPDX-License-Identifier: GPL-3.0-or-later
// The fix against the GPS: the distance and bearing of the GPS from the fix worked by hand
// (north, across 180 degrees, along a parallel at 80 degrees), the GPS's position carried
// to a sight's UT by its course and speed within the run's limit, and which sight's GPS
// position a fix takes to its time.
#include "navigation/gps_offset.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double ARC_MIN = 1.0 / 60;

double deg(double d, double m) {
  return d < 0 ? d - m / 60 : d + m / 60;
}

struct OffsetCase {
  const char* name;
  Position fix;
  Position gps;
  double distance_nm;
  std::string row;
};

class GpsFromTheFix : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(GpsFromTheFix, IsTheRhumbLineOfAMinuteAMile) {
  const OffsetCase& c = GetParam();
  const GpsOffset offset = gps_offset(c.fix, c.gps);
  EXPECT_NEAR(offset.distance_nm, c.distance_nm, 0.0005);
  EXPECT_EQ(gps_offset_row(offset), c.row);
}

// By hand: a difference of latitude d' is d NM north or south; a difference of longitude
// d' is d cos(lat) NM of departure along the parallel; 0.4 NM on 210 degrees is 0.4 cos 210
// = 0.3464' of latitude south and 0.2 NM of departure west, 0.2 / cos 36.75 = 0.2496' of
// longitude.
INSTANTIATE_TEST_SUITE_P(
    ByHand, GpsFromTheFix,
    ::testing::Values(
        OffsetCase{"due_north",
                   {36.75, deg(-14, 20)},
                   {deg(36, 45.4), deg(-14, 20)},
                   0.4,
                   "GPS  0.4 NM 000\u00b0 FROM THE FIX"},
        OffsetCase{"south_west",
                   {36.75, deg(-14, 20)},
                   {deg(36, 44.6536), deg(-14, 20.2496)},
                   0.4,
                   "GPS  0.4 NM 210\u00b0 FROM THE FIX"},
        // 179 59.8 E to 179 59.8 W is 0.4' east across the date line: 0.4 cos 10 = 0.394.
        OffsetCase{"east_across_180",
                   {deg(-10, 0), deg(179, 59.8)},
                   {deg(-10, 0), deg(-179, 59.8)},
                   0.4 * std::cos(10 * std::numbers::pi / 180),
                   "GPS  0.4 NM 090\u00b0 FROM THE FIX"},
        OffsetCase{"west_across_180",
                   {deg(-10, 0), deg(-179, 59.8)},
                   {deg(-10, 0), deg(179, 59.8)},
                   0.4 * std::cos(10 * std::numbers::pi / 180),
                   "GPS  0.4 NM 270\u00b0 FROM THE FIX"},
        // At 80 N, 2.0' of longitude is 2 cos 80 = 0.347 NM.
        OffsetCase{"along_80_north",
                   {80, 0},
                   {80, deg(0, 2)},
                   2 * std::cos(80 * std::numbers::pi / 180),
                   "GPS  0.3 NM 090\u00b0 FROM THE FIX"},
        OffsetCase{"on_the_fix",
                   {36.75, deg(-14, 20)},
                   {36.75, deg(-14, 20)},
                   0,
                   "GPS  0.0 NM 000\u00b0 FROM THE FIX"},
        // 12.3 NM on 359.7: the bearing rounds to 000, never 360.
        OffsetCase{"a_bearing_that_rounds_to_north",
                   {0, 0},
                   {12.3 * std::cos(-0.3 * std::numbers::pi / 180) * ARC_MIN,
                    12.3 * std::sin(-0.3 * std::numbers::pi / 180) * ARC_MIN},
                   12.3,
                   "GPS  12.3 NM 000\u00b0 FROM THE FIX"}),
    [](const auto& c) { return std::string(c.param.name); });

// A sight at 10 kn on 090, its GPS fix taken a minute after it: the GPS's position a
// sixth of a mile west of the fix's. Beyond 10 minutes either way, none.
TEST(GpsAtTheSight, IsTheFixRunByTheSightsCourseAndSpeed) {
  LoggedSight sight;
  sight.course_deg = 90;
  sight.speed_kn = 10;
  const Position gps{deg(36, 53.44), deg(-14, 26.86)};
  const std::optional<Position> minute_before = gps_position_at_sight(gps, -60, sight);
  ASSERT_TRUE(minute_before);
  EXPECT_NEAR(minute_before->lat_deg, gps.lat_deg, 1e-9);
  const double west_min = (gps.lon_deg - minute_before->lon_deg) * 60;
  EXPECT_NEAR(west_min * std::cos(gps.lat_deg * std::numbers::pi / 180), 10.0 / 60, 1e-6);

  const std::optional<Position> same = gps_position_at_sight(gps, 0, sight);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->lon_deg, gps.lon_deg);
  EXPECT_TRUE(gps_position_at_sight(gps, 600, sight));
  EXPECT_TRUE(gps_position_at_sight(gps, -600, sight));
  EXPECT_FALSE(gps_position_at_sight(gps, 600.5, sight));
  EXPECT_FALSE(gps_position_at_sight(gps, -601, sight));
}

// A fix of two sights 310 s apart, the fix at 36 45.0 N 14 20.0 W at the second's time; the
// first's run to the fix 0.8 NM due north.
FixSight fix_sight(int number, double utc_s, std::optional<Position> gps, double run_nm,
                   SightUse use = SightUse::in_fix) {
  FixSight s;
  s.number = number;
  s.utc_s = utc_s;
  s.gps = gps;
  s.use = use;
  s.run_course_deg = 0;
  s.run_nm = run_nm;
  return s;
}

FixResult two_sight_fix(std::vector<FixSight> sights) {
  FixResult fix;
  fix.outcome = FixOutcome::fix;
  fix.computed = {36.75, deg(-14, 20)};
  fix.sights = std::move(sights);
  return fix;
}

const Position NORTH_04{deg(36, 45.4), deg(-14, 20)};
const Position SOUTH_04{deg(36, 44.6), deg(-14, 20)};
const Position FAR_OFF{deg(36, 0), deg(-14, 0)};

struct FixGpsCase {
  const char* name;
  std::vector<FixSight> sights;
  std::optional<std::string> row;  // none: no GPS row
};

class GpsAtTheFix : public ::testing::TestWithParam<FixGpsCase> {};

TEST_P(GpsAtTheFix, IsTheNewestSightsRunToTheFix) {
  const std::optional<GpsOffset> offset = gps_offset(two_sight_fix(GetParam().sights));
  ASSERT_EQ(offset.has_value(), GetParam().row.has_value());
  if (offset) {
    EXPECT_EQ(gps_offset_row(*offset), *GetParam().row);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sights, GpsAtTheFix,
    ::testing::Values(
        // The newest sight's own GPS position, not the older one's.
        FixGpsCase{"the_newest_sights",
                   {fix_sight(1, 0, FAR_OFF, 0.8), fix_sight(2, 310, NORTH_04, 0)},
                   "GPS  0.4 NM 000\u00b0 FROM THE FIX"},
        // Without it, the older sight's, 0.4' south of the fix, run on 0.8 NM north.
        FixGpsCase{"the_older_run_on",
                   {fix_sight(1, 0, SOUTH_04, 0.8), fix_sight(2, 310, std::nullopt, 0)},
                   "GPS  0.4 NM 000\u00b0 FROM THE FIX"},
        FixGpsCase{"the_older_ten_minutes_before",
                   {fix_sight(1, 0, SOUTH_04, 0.8), fix_sight(2, 600, std::nullopt, 0)},
                   "GPS  0.4 NM 000\u00b0 FROM THE FIX"},
        FixGpsCase{"the_older_over_ten_minutes_before",
                   {fix_sight(1, 0, SOUTH_04, 0.8), fix_sight(2, 601, std::nullopt, 0)},
                   std::nullopt},
        // A sight left out of the fix, or too old for it, gives nothing.
        FixGpsCase{"a_sight_left_out",
                   {fix_sight(1, 0, NORTH_04, 0), fix_sight(2, 0, std::nullopt, 0),
                    fix_sight(3, 300, FAR_OFF, 0, SightUse::left_out)},
                   "GPS  0.4 NM 000\u00b0 FROM THE FIX"},
        FixGpsCase{"only_a_sight_too_old",
                   {fix_sight(1, 0, NORTH_04, 0, SightUse::too_old),
                    fix_sight(2, 300, std::nullopt, 0), fix_sight(3, 310, std::nullopt, 0)},
                   std::nullopt},
        FixGpsCase{"no_gps",
                   {fix_sight(1, 0, std::nullopt, 0.8), fix_sight(2, 310, std::nullopt, 0)},
                   std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(GpsAtTheFix, WithoutAFixThereIsNone) {
  FixResult fix = two_sight_fix({fix_sight(1, 0, NORTH_04, 0), fix_sight(2, 310, NORTH_04, 0)});
  fix.outcome = FixOutcome::too_nearly_parallel;
  EXPECT_FALSE(gps_offset(fix));
}

}  // namespace
