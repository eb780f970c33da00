// SPDX-License-Identifier: GPL-3.0-or-later
// The compass checked: the error and the deviation by their sign rules, the amplitude form
// of a bearing and when it is given, and the identification of a body from a rough
// altitude and bearing. (The azimuths themselves are checked against PyEphem through the
// real program: tests/e2e/sky_checks_against_pyephem.py.)
#include "navigation/compass_check.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "made_sights.h"
#include "navigation/body_identification.h"
#include "navigation/sight_figures.h"
#include "navigation/sky_position.h"

namespace {

struct AmplitudeCase {
  double zn_deg;
  double angle_deg;
  char from;
  char toward;
};

void PrintTo(const AmplitudeCase& c, std::ostream* os) {
  *os << c.zn_deg;
}

class AmplitudeForm : public ::testing::TestWithParam<AmplitudeCase> {};

TEST_P(AmplitudeForm, CountsFromEastOrWestTowardTheNearerPole) {
  const Amplitude a = amplitude_of(GetParam().zn_deg);
  EXPECT_NEAR(a.angle_deg, GetParam().angle_deg, 1e-12);
  EXPECT_EQ(a.from, GetParam().from);
  EXPECT_EQ(a.toward, GetParam().toward);
}

INSTANTIATE_TEST_SUITE_P(
    Bearings, AmplitudeForm,
    ::testing::Values(AmplitudeCase{77.7, 12.3, 'E', 'N'}, AmplitudeCase{90, 0, 'E', 'S'},
                      AmplitudeCase{112.5, 22.5, 'E', 'S'}, AmplitudeCase{241, 29, 'W', 'S'},
                      AmplitudeCase{300, 30, 'W', 'N'}, AmplitudeCase{-60, 30, 'W', 'N'}));

// A body on the ship's meridian south of it: Zn 180 exactly.
AlmanacEntry on_the_meridian(BodyKind kind, double dec_deg, double gha_deg) {
  AlmanacEntry e;
  e.body = *find_body(kind == BodyKind::sun ? "SUN" : "VEGA");
  e.gha_deg = gha_deg;
  e.dec_deg = dec_deg;
  return e;
}

struct ErrorCase {
  double zn_deg;  // the body's, as made
  double compass_deg;
  double error_deg;  // east positive
};

class CompassError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CompassError, IsTrueLessCompassTheShortWayRound) {
  // Zn from a position and a body set so that it is the case's: the ship on the equator,
  // the body on the celestial equator at LHA 270 is due east (090); rotate by the GHA.
  const ErrorCase& c = GetParam();
  const Position ship{0, 0};
  // On the equator, a body at Dec d and LHA 270 bears 90 - d: Zn = c.zn_deg for d = 90 - Zn.
  AlmanacEntry e = on_the_meridian(BodyKind::star, 90 - c.zn_deg, 270);
  const CompassCheck check = compass_check(e, ship, c.compass_deg, std::nullopt);
  ASSERT_NEAR(check.zn_deg, c.zn_deg, 1e-9);
  EXPECT_NEAR(*check.compass_error_deg, c.error_deg, 1e-9);
  EXPECT_FALSE(check.deviation_deg.has_value());
}

INSTANTIATE_TEST_SUITE_P(Bearings, CompassError,
                         ::testing::Values(ErrorCase{60, 57.7, 2.3}, ErrorCase{60, 62.3, -2.3},
                                           ErrorCase{1, 359, 2}, ErrorCase{179, 3, 176}));

TEST(Deviation, IsTheCompassErrorLessTheVariation) {
  const AlmanacEntry south = on_the_meridian(BodyKind::star, 10, 0);  // from 40 N, Zn 180
  // Compass 182: error 2 W; variation 5 W: deviation 3 E.
  const CompassCheck check = compass_check(south, {40, 0}, 182, -5);
  EXPECT_NEAR(check.zn_deg, 180, 1e-9);
  EXPECT_NEAR(check.hc_deg, 60, 1e-9);
  EXPECT_NEAR(*check.compass_error_deg, -2, 1e-9);
  EXPECT_NEAR(*check.deviation_deg, 3, 1e-9);
  // The variation alone gives nothing more.
  EXPECT_FALSE(compass_check(south, {40, 0}, std::nullopt, -5).deviation_deg.has_value());
}

TEST(Amplitude, IsGivenForTheSunWithinADegreeOfTheVisibleHorizon) {
  // On the equator the Sun at Dec 0 and LHA 270 + h rises h degrees high.
  for (double hc : {-1.5, -0.5, 0.0, 0.3}) {
    const AlmanacEntry sun = on_the_meridian(BodyKind::sun, 0, 270 + hc);
    const CompassCheck check = compass_check(sun, {0, 0}, std::nullopt, std::nullopt);
    ASSERT_NEAR(check.hc_deg, hc, 1e-9);
    // Refraction lifts the centre some 35' at the horizon: the visible horizon's degree
    // either side is a true altitude of about -1.6 to +0.45 degrees.
    EXPECT_TRUE(check.amplitude.has_value()) << hc;
    EXPECT_NEAR(check.amplitude->angle_deg, 0, 1e-9);
    EXPECT_EQ(check.amplitude->from, 'E');
  }
  for (double hc : {-2.5, 1.0, 20.0}) {
    const AlmanacEntry sun = on_the_meridian(BodyKind::sun, 0, 270 + hc);
    EXPECT_FALSE(compass_check(sun, {0, 0}, std::nullopt, std::nullopt).amplitude) << hc;
  }
  // Not for a star.
  EXPECT_FALSE(
      compass_check(on_the_meridian(BodyKind::star, 0, 270), {0, 0}, std::nullopt, std::nullopt)
          .amplitude);
}

TEST(Identify, TheNearerOfTwoBodiesComesFirstAndBothFit) {
  // Hadar and Rigil Kentaurus from Sydney, 4.4 degrees apart: a rough sight between them
  // nearer Hadar lists both, Hadar first; one on Rigil Kentaurus lists it first.
  const CivilInstant utc{2026, 3, 15, 9, 30, 0};
  const Position sydney{degrees_of(-33, 52.0), degrees_of(151, 12.0)};
  const AlmanacEntry hadar = made_entry({"HADAR", utc, sydney});
  const AlmanacEntry rigil = made_entry({"RIGIL KENTAURUS", utc, sydney});
  const AltitudeAzimuth h = altitude_azimuth(sydney, hadar.gha_deg, *hadar.dec_deg);
  const AltitudeAzimuth r = altitude_azimuth(sydney, rigil.gha_deg, *rigil.dec_deg);
  const double h_alt = apparent_altitude_deg(h.hc_deg, 0);
  const double r_alt = apparent_altitude_deg(r.hc_deg, 0);
  // Hadar is 3.4 degrees higher: 1.5 below it and 1.5 to its left is 1.9 above Rigil.
  ASSERT_NEAR(h_alt - r_alt, 3.4, 0.1);
  std::vector<Candidate> found = identify_body(utc, sydney, h_alt - 1.5, h.zn_deg + 1.5);
  ASSERT_GE(found.size(), 2U);
  EXPECT_EQ(found[0].name, "HADAR");
  EXPECT_EQ(found[1].name, "RIGIL KENTAURUS");
  EXPECT_NEAR(found[0].off_altitude_deg, 1.5, 1e-9);
  EXPECT_NEAR(found[0].off_bearing_deg, -1.5, 1e-9);
  found = identify_body(utc, sydney, r_alt, r.zn_deg);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0].name, "RIGIL KENTAURUS");
  // Nothing within 3 and 10 degrees of a point low in the north, where no star is.
  for (const Candidate& c : identify_body(utc, sydney, 5, 200)) {
    EXPECT_LE(std::abs(c.off_altitude_deg), IDENTIFY_ALTITUDE_DEG);
    EXPECT_LE(std::abs(c.off_bearing_deg), IDENTIFY_BEARING_DEG);
  }
}

TEST(SecondsAfter, CrossTheDayTheMonthAndTheYear) {
  EXPECT_EQ(utc_text(seconds_after({2026, 12, 31, 23, 59, 30}, 45)), "2027-01-01 00:00:15");
  EXPECT_EQ(utc_text(seconds_after({2028, 3, 1, 0, 0, 10}, -20)), "2028-02-29 23:59:50");
  EXPECT_EQ(utc_text(seconds_after({2026, 6, 10, 12, 0, 0}, 86400 * 3 + 0.6)),
            "2026-06-13 12:00:01");
}

}  // namespace
