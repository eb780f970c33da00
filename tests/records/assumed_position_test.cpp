// SPDX-License-Identifier: GPL-3.0-or-later
// The DR and AP values of a sight, case by case: magnitudes from the entries, the
// rounding to the minute, the LHA's corrections and the whole-degree AP LHA.
#include "records/assumed_position.h"

#include <cmath>
#include <limits>

#include <ostream>

#include <gtest/gtest.h>

namespace {

constexpr double MINUTE = 1.0 / 60;
constexpr double TOLERANCE = 1e-9;  // degrees; far below the tenth of a minute shown

struct Position {
  double gha_deg, gha_min, lon_deg, lon_min;
  const char* lon_name;
};

SightRecord sight_at(Position p) {
  SightRecord sight = example_sight();
  sight.gha_deg = p.gha_deg;
  sight.gha_min = p.gha_min;
  sight.dr_lon_deg = p.lon_deg;
  sight.dr_lon_min = p.lon_min;
  sight.dr_lon_name = {p.lon_name};
  return sight;
}

struct LhaCase {
  const char* what;
  Position position;
  double gha, dr_lon, dr_lha, ap_lon, ap_lha;
};

void PrintTo(const LhaCase& c, std::ostream* os) {
  *os << c.what;
}

class AssumedLongitude : public ::testing::TestWithParam<LhaCase> {};

TEST_P(AssumedLongitude, MakesTheLhaAWholeDegree) {
  const LhaCase& c = GetParam();
  AssumedPosition work = assumed_position(sight_at(c.position));
  EXPECT_NEAR(work.gha, c.gha, TOLERANCE);
  EXPECT_NEAR(work.dr_lon, c.dr_lon, TOLERANCE);
  EXPECT_NEAR(work.dr_lha, c.dr_lha, TOLERANCE);
  EXPECT_NEAR(work.ap_lon, c.ap_lon, TOLERANCE);
  EXPECT_EQ(work.ap_lha, c.ap_lha);  // exactly whole
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssumedLongitude,
    ::testing::Values(
        LhaCase{"start-up example", {99, 54, 152, 0, "W"}, 99.9, -152, 307.9, -151.9, 308},
        LhaCase{"second worked sight",
                {222, 20, 5, 0, "E"},
                222 + 20 * MINUTE,
                5,
                227 + 20 * MINUTE,
                4 + 40 * MINUTE,
                227},
        LhaCase{"0°00' W moves the AP west",
                {41, 17, 0, 0, "W"},
                41 + 17 * MINUTE,
                0,
                41 + 17 * MINUTE,
                -17 * MINUTE,
                41},
        LhaCase{"a half moves up", {100, 30, 0, 0, "E"}, 100.5, 0, 100.5, 0.5, 101},
        LhaCase{"360 is not corrected", {360, 0, 0, 0, "E"}, 360, 0, 360, 0, 360},
        LhaCase{"above 360 once",
                {359, 50, 0, 20, "E"},
                359 + 50 * MINUTE,
                20 * MINUTE,
                10 * MINUTE,
                10 * MINUTE,
                360},
        LhaCase{
            "GHA minutes to the minute", {99, 54.4, 152, 0, "W"}, 99.9, -152, 307.9, -151.9, 308},
        LhaCase{"negative degrees give a magnitude",
                {-99, 54, -152, 0, "W"},
                99 - 54 * MINUTE,
                -152,
                306.1,
                -152.1,
                306},
        LhaCase{"any name but W is east", {99, 54, 152, 0, "WEST"}, 99.9, 152, 251.9, 152.1, 252},
        // Without the final rounding these come out 90.00000000000001 and
        // 180.00000000000003, which the B/Z1 rule and the check read as beyond 90 and 180.
        LhaCase{"just above 90 is made 90",
                {134, 31, 45, 0, "W"},
                134 + 31 * MINUTE,
                -45,
                89 + 31 * MINUTE,
                -(44 + 31 * MINUTE),
                90},
        LhaCase{"just above 180 is made 180",
                {269, 32, 90, 0, "W"},
                269 + 32 * MINUTE,
                -90,
                179 + 32 * MINUTE,
                -(89 + 32 * MINUTE),
                180},
        // Far outside their ranges: still outside after one correction, so taken modulo.
        LhaCase{"GHA of 1000", {1000, 0, 0, 0, "E"}, 1000, 0, 280, 0, 280},
        LhaCase{"longitude of 500 W", {10, 0, 500, 0, "W"}, 10, -500, 230, -500, 230}));

TEST(AssumedPosition, StartUpExample) {
  AssumedPosition work = assumed_position(example_sight());
  EXPECT_EQ(work.dr_lat, 15);
  EXPECT_NEAR(work.dec_entered, 38 + 47 * MINUTE, TOLERANCE);
  EXPECT_EQ(work.ho, 17);
  EXPECT_EQ(work.ap_lat, 15);
  EXPECT_NEAR(work.dec, 38 + 47 * MINUTE, TOLERANCE);
}

struct MagnitudeCase {
  const char* what;
  double lat_deg, lat_min, dec_deg, dec_min, ho_deg, ho_min;
  const char* ho_sign;
  double dr_lat, ap_lat, dec_entered, dec, ho;
};

void PrintTo(const MagnitudeCase& c, std::ostream* os) {
  *os << c.what;
}

class EnteredMagnitudes : public ::testing::TestWithParam<MagnitudeCase> {};

TEST_P(EnteredMagnitudes, SignsComeOnlyFromNamesAndTheHoSign) {
  const MagnitudeCase& c = GetParam();
  SightRecord sight = example_sight();
  sight.dr_lat_deg = c.lat_deg;
  sight.dr_lat_min = c.lat_min;
  sight.dec_deg = c.dec_deg;
  sight.dec_min = c.dec_min;
  sight.ho_deg = c.ho_deg;
  sight.ho_min = c.ho_min;
  sight.ho_sign = {c.ho_sign};
  AssumedPosition work = assumed_position(sight);
  EXPECT_NEAR(work.dr_lat, c.dr_lat, TOLERANCE);
  EXPECT_EQ(work.ap_lat, c.ap_lat);
  EXPECT_NEAR(work.dec_entered, c.dec_entered, TOLERANCE);
  EXPECT_NEAR(work.dec, c.dec, TOLERANCE);
  EXPECT_NEAR(work.ho, c.ho, TOLERANCE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnteredMagnitudes,
    ::testing::Values(MagnitudeCase{"-15 with 30 is 14.5", -15, 30, 38, 47, 17, 0, "+", 14.5, 15,
                                    38 + 47 * MINUTE, 38 + 47 * MINUTE, 17},
                      MagnitudeCase{"15°30' gives AP 16", 15, 30, 38, 47, 17, 0, "+", 15.5, 16,
                                    38 + 47 * MINUTE, 38 + 47 * MINUTE, 17},
                      MagnitudeCase{"15°29' gives AP 15", 15, 29, 38, 47, 17, 0, "+",
                                    15 + 29 * MINUTE, 15, 38 + 47 * MINUTE, 38 + 47 * MINUTE, 17},
                      MagnitudeCase{"Dec 47.5' rounds up, entered kept", 15, 0, 38, 47.5, 17, 0,
                                    "+", 15, 15, 38 + 47.5 * MINUTE, 38 + 48 * MINUTE, 17},
                      MagnitudeCase{"Ho sign - negates", 15, 0, 38, 47, 17, 30, "-", 15, 15,
                                    38 + 47 * MINUTE, 38 + 47 * MINUTE, -17.5},
                      MagnitudeCase{"Ho sign other than - is positive", 15, 0, 38, 47, -17, 0,
                                    "minus", 15, 15, 38 + 47 * MINUTE, 38 + 47 * MINUTE, 17}));

TEST(AssumedPosition, WestZeroLongitudeIsNegativeZero) {
  AssumedPosition work = assumed_position(sight_at({41, 17, 0, 0, "W"}));
  EXPECT_EQ(work.dr_lon, 0);
  EXPECT_TRUE(std::signbit(work.dr_lon));
}

TEST(AssumedPosition, OverflowingGhaPassesThroughAsNonFinite) {
  AssumedPosition work = assumed_position(sight_at({1e307, 0, 152, 0, "W"}));
  EXPECT_TRUE(std::isinf(work.gha));  // 1e307 * 60 overflows in the rounding
  EXPECT_TRUE(std::isnan(work.dr_lha));
  EXPECT_TRUE(std::isnan(work.ap_lha));
}

struct CircleCase {
  double lha, in_circle;
};

void PrintTo(const CircleCase& c, std::ostream* os) {
  *os << c.lha;
}

class HourAngleInCircle : public ::testing::TestWithParam<CircleCase> {};

TEST_P(HourAngleInCircle, OneCorrectionEachWayThenModulo) {
  EXPECT_EQ(hour_angle_in_circle(GetParam().lha), GetParam().in_circle);
}

INSTANTIATE_TEST_SUITE_P(Cases, HourAngleInCircle,
                         ::testing::Values(CircleCase{0, 0}, CircleCase{360, 360},
                                           CircleCase{360.5, 0.5}, CircleCase{-0.5, 359.5},
                                           CircleCase{720, 360}, CircleCase{720.5, 0.5},
                                           CircleCase{1000, 280}, CircleCase{-490, 230},
                                           CircleCase{-720.25, 359.75}));

TEST(HourAngleInCircle, NanStaysNan) {
  EXPECT_TRUE(std::isnan(hour_angle_in_circle(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
