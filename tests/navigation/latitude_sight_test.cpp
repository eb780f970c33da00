// SPDX-License-Identifier: GPL-3.0-or-later
// The latitude by meridian altitude and by Polaris, from sights made backwards at known
// positions (made_sights.h, their altitudes checked against PyEphem): within 0.2' of the
// true latitude when the DR's longitude is the ship's; with the DR's longitude 10' out,
// Polaris still within 0.2' and the meridian altitude within 0.2' and the movement the
// sight shows for that error. The solution of the altitude equation itself on and off the
// meridian, and the sights that give no latitude.
#include "navigation/latitude_sight.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "made_sights.h"

namespace {

constexpr double WITHIN_MIN = 0.2;

struct EquationCase {
  std::string name;
  double ho_deg;
  double dec_deg;
  double lha_deg;
  double near_deg;
  double lat_deg;  // by hand
};

void PrintTo(const EquationCase& c, std::ostream* os) {
  *os << c.name;
}

class AltitudeEquation : public ::testing::TestWithParam<EquationCase> {};

TEST_P(AltitudeEquation, GivesTheLatitudeNearestTheDr) {
  const EquationCase& c = GetParam();
  const std::optional<double> lat =
      latitude_from_altitude(c.ho_deg, c.dec_deg, c.lha_deg, c.near_deg);
  ASSERT_TRUE(lat.has_value());
  EXPECT_NEAR(*lat, c.lat_deg, 1e-8);
}

// On the meridian Lat = Dec - (90 - Ho) with the body to the north and Dec + (90 - Ho)
// with it to the south; the DR says which. Off it, the latitudes were the ones the sights
// were made from: Ho = asin(sin 40 sin 15 + cos 40 cos 15 cos 20) = 59.5061708; the other root,
// -8.1695, is the one nearer a DR of 5 S.
INSTANTIATE_TEST_SUITE_P(
    Cases, AltitudeEquation,
    ::testing::Values(EquationCase{"body_south", 60, 20, 0, 45, 50},
                      EquationCase{"body_north", 60, 20, 0, -5, -10},
                      EquationCase{"zenith", 90, 20, 0, 30, 20},
                      EquationCase{"south_declination", 50, -30, 360, -60, -70},
                      EquationCase{"off_the_meridian", 59.5061707762613, 15, 20, 41, 40},
                      EquationCase{"the_other_root", 59.5061707762613, 15, 20, -5, -8.1694682715}),
    [](const auto& c) { return c.param.name; });

TEST(AltitudeEquation, ACircleThatDoesNotReachTheMeridianGivesNone) {
  // A body on the equator six hours from the meridian stands on the horizon of every point
  // of that meridian: no altitude but 0 is on it.
  EXPECT_FALSE(latitude_from_altitude(30, 0, 90, 10).has_value());
  EXPECT_FALSE(latitude_from_altitude(30, 0, 90.0000001, 10).has_value());
}

class LatitudeOfAKnownPosition : public ::testing::TestWithParam<LatitudeCase> {};

TEST_P(LatitudeOfAKnownPosition, WithTheDrsLongitudeRightTheLatitudeIsWithinTwoTenths) {
  const LatitudeCase& c = GetParam();
  // The DR 25' north of the ship: the latitude comes from the sight, not from the DR.
  const Position dr{c.made.at.lat_deg + 25.0 / 60, c.made.at.lon_deg};
  const LoggedSight logged = made_sight(c.made, dr);
  const SightWorking working = work_logged_sight(logged);
  ASSERT_TRUE(working.worked) << working.error;
  const std::optional<LatitudeSight> latitude = latitude_sight(logged, *working.worked);
  ASSERT_TRUE(latitude.has_value());
  EXPECT_EQ(latitude->rule,
            c.made.body == "POLARIS" ? LatitudeRule::polaris : LatitudeRule::meridian_altitude);
  EXPECT_NEAR((latitude->lat_deg - c.made.at.lat_deg) * 60, 0, WITHIN_MIN);
  EXPECT_NEAR(latitude->lon_deg, dr.lon_deg, 1e-12);
  EXPECT_NEAR(latitude->correction_deg, latitude->lat_deg - working.worked->altitude.ho_deg, 1e-12);
  if (latitude->rule == LatitudeRule::meridian_altitude) {
    // The passage found to the second or two, and the sight's minutes after it.
    EXPECT_NEAR(latitude->after_passage_min, c.from_passage_min, 0.05);
    EXPECT_EQ(latitude->sun, c.made.body == "SUN");
  }
}

TEST_P(LatitudeOfAKnownPosition, WithTheDrsLongitude10MinutesOutTheMovementShownCoversIt) {
  const LatitudeCase& c = GetParam();
  for (double off_min : {-10.0, 10.0}) {
    const Position dr{c.made.at.lat_deg, c.made.at.lon_deg + off_min / 60};
    const LoggedSight logged = made_sight(c.made, dr);
    const SightWorking working = work_logged_sight(logged);
    const std::optional<LatitudeSight> latitude = latitude_sight(logged, *working.worked);
    ASSERT_TRUE(latitude.has_value());
    const double error_min = std::abs(latitude->lat_deg - c.made.at.lat_deg) * 60;
    if (latitude->rule == LatitudeRule::polaris) {
      EXPECT_LE(error_min, WITHIN_MIN);
    } else {
      // The figure as printed, to two decimals.
      const double shown = std::floor(latitude->per_lon_min * 100 + 0.5) / 100;
      EXPECT_LE(error_min, WITHIN_MIN + 10 * shown);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sights, LatitudeOfAKnownPosition, ::testing::ValuesIn(latitude_cases()),
                         [](const auto& c) { return c.param.name; });

TEST(MeridianAltitude, ThePlainRuleWouldBeMinutesOutWhereTheExactOneIsNot) {
  // The Sun 80 degrees up ten minutes after noon: Dec + (90 - Ho) misses by several
  // minutes, the exact solution by a tenth.
  for (const LatitudeCase& c : latitude_cases()) {
    if (c.name != "sun_80_up_10_min_after") continue;
    const LoggedSight logged = made_sight(c.made, c.made.at);
    const WorkedSight worked = *work_logged_sight(logged).worked;
    const double dec = *worked.almanac.dec_deg;
    const double plain = dec - (90 - worked.altitude.ho_deg);  // the Sun to the north
    EXPECT_GT(std::abs(plain - c.made.at.lat_deg) * 60, 2);
    EXPECT_NEAR((latitude_sight(logged, worked)->lat_deg - c.made.at.lat_deg) * 60, 0, WITHIN_MIN);
    return;
  }
  FAIL() << "no such case";
}

TEST(MeridianAltitude, ASightOverHalfAnHourFromThePassageGivesNoLatitude) {
  const Position azores{degrees_of(38, 32.0), degrees_of(-28, 38.0)};
  const CivilInstant noon = meridian_passage("SUN", {2026, 6, 21, 14, 0, 0}, azores.lon_deg);
  for (double minutes : {-31.0, 31.0, 180.0}) {
    const MadeSight made{"SUN", seconds_after(noon, minutes * 60), azores, Limb::lower};
    const LoggedSight logged = made_sight(made, azores);
    EXPECT_FALSE(latitude_sight(logged, *work_logged_sight(logged).worked).has_value()) << minutes;
  }
  for (double minutes : {-29.0, 29.0}) {
    const MadeSight made{"SUN", seconds_after(noon, minutes * 60), azores, Limb::lower};
    const LoggedSight logged = made_sight(made, azores);
    EXPECT_TRUE(latitude_sight(logged, *work_logged_sight(logged).worked).has_value()) << minutes;
  }
}

}  // namespace
