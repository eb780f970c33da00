// SPDX-License-Identifier: GPL-3.0-or-later
// The altitude corrections against the printed almanac's tables (dip, refraction, the
// Moon's parallax in altitude) and their refusals, as one table of cases; a whole
// correction from Hs to Ho built backwards from its steps; then the two effects of the
// parallax apart: taken at the centre's altitude (on a spherical Earth, by the triangle of
// the observer, the Earth's centre and the body), and the Earth's figure (by the
// first-order formulas of the spheroid).
#include "almanac/altitude_corrections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct CorrectionCase {
  const char* what;
  AltitudeInput input;
  double dip_min;  // as tabulated, to 0.1'
  double refraction_min;
  double semidiameter_min;
  double parallax_min;
  const char* refusal;  // nullptr when the correction is made
  // At the equator, where the ellipsoid's normal runs through the Earth's centre, the
  // parallax is the spherical Earth's of the printed tables.
  SightGeometry geometry = {0, 90};
};

std::ostream& operator<<(std::ostream& os, const CorrectionCase& c) {
  return os << c.what;
}

AltitudeInput at(double hs_deg, double height_m = 0) {
  AltitudeInput input;
  input.hs_deg = hs_deg;
  input.height_of_eye_m = height_m;
  return input;
}

AltitudeInput sun_lower_limb(double hs_deg, double sd_min) {
  AltitudeInput input = at(hs_deg);
  input.limb = Limb::lower;
  input.semidiameter_min = sd_min;
  return input;
}

AltitudeInput moon(double hs_deg, double hp_min) {
  AltitudeInput input = at(hs_deg);
  input.moon = true;
  input.horizontal_parallax_min = hp_min;
  return input;
}

double tenth(double value) {
  return std::floor(value * 10.0 + 0.5) / 10.0;
}

class AltitudeCorrectionTable : public testing::TestWithParam<CorrectionCase> {};

TEST_P(AltitudeCorrectionTable, AsTabulated) {
  const CorrectionCase& c = GetParam();
  const AltitudeCorrection result = correct_altitude(c.input, c.geometry);
  if (c.refusal != nullptr) {
    EXPECT_FALSE(result.steps);
    EXPECT_EQ(result.error, c.refusal);
    return;
  }
  ASSERT_TRUE(result.steps) << result.error;
  const AltitudeSteps& s = *result.steps;
  EXPECT_EQ(tenth(s.dip_min), c.dip_min);
  EXPECT_EQ(tenth(s.refraction_min), c.refraction_min);
  EXPECT_EQ(tenth(s.semidiameter_min), c.semidiameter_min);
  EXPECT_EQ(tenth(s.parallax_and_figure_min), c.parallax_min);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* BAD_HA = "the apparent altitude must be from -1 to 90 degrees";
constexpr const char* BAD_HEIGHT = "the height of eye must be from 0 to 1000 m";
constexpr const char* BAD_GEOMETRY =
    "the parallax needs a latitude from -90 to 90 degrees and an azimuth";

INSTANTIATE_TEST_SUITE_P(
    Tables, AltitudeCorrectionTable,
    testing::Values(
        // The dip table: 2.5 m gives 2.8'.
        CorrectionCase{"dip at 2.5 m", at(10 + 2.8 / 60, 2.5), 2.8, 5.4, 0, 0, nullptr},
        // The refraction under standard conditions (10 C, 1010 hPa).
        CorrectionCase{"refraction at Ha 10", at(10), 0, 5.4, 0, 0, nullptr},
        CorrectionCase{"refraction at Ha 0", at(0), 0, 33.8, 0, 0, nullptr},
        CorrectionCase{"refraction at Ha 90 (never negative)", at(90), 0, 0.0, 0, 0, nullptr},
        // At Ha -1, the edge of the formula: 47.6' by the formula worked by hand.
        CorrectionCase{"refraction at Ha -1", at(-1), 0, 47.6, 0, 0, nullptr},
        // The Sun's lower limb adds its SD.
        CorrectionCase{"Sun lower limb", sun_lower_limb(30, 16.2), 0, 1.7, 16.2, 0, nullptr},
        // The Moon's parallax in altitude: HP 57.0' at Ha 30 gives 49.4'.
        CorrectionCase{"Moon HP 57.0 at Ha 30", moon(30, 57.0), 0, 1.7, 0, 49.4, nullptr},
        // Refusals beside them.
        CorrectionCase{"Ha below -1", at(-1.01), 0, 0, 0, 0, BAD_HA},
        CorrectionCase{"Ha above 90", at(90.01), 0, 0, 0, 0, BAD_HA},
        CorrectionCase{"Ha pushed below -1 by the dip", at(-0.9, 25), 0, 0, 0, 0, BAD_HA},
        CorrectionCase{"Hs not a number", at(NaN), 0, 0, 0, 0, BAD_HA},
        CorrectionCase{"negative height of eye", at(10, -0.1), 0, 0, 0, 0, BAD_HEIGHT},
        CorrectionCase{"height of eye over 1000 m", at(10, 1000.1), 0, 0, 0, 0, BAD_HEIGHT},
        CorrectionCase{"height of eye of 1000 m", at(20, 1000), 55.7, 2.8, 0, 0, nullptr},
        CorrectionCase{
            "latitude beyond the pole", moon(30, 57.0), 0, 0, 0, 0, BAD_GEOMETRY, {90.01, 0}},
        CorrectionCase{"latitude not a number", moon(30, 57.0), 0, 0, 0, 0, BAD_GEOMETRY, {NaN, 0}},
        CorrectionCase{"azimuth not a number", moon(30, 57.0), 0, 0, 0, 0, BAD_GEOMETRY, {45, NaN}},
        CorrectionCase{"at the pole", moon(30, 57.0), 0, 1.7, 0, 49.2, nullptr, {-90, 0}}));

double rad(double deg) {
  return deg * M_PI / 180.0;
}
double min_of(double angle_rad) {
  return angle_rad * 180.0 / M_PI * 60.0;
}

// The Moon's parallax in altitude on a sphere, exact: in the triangle of the observer at
// height h above the sphere of radius a, the Earth's centre and the Moon at distance d,
// sin p = (a + h)/d cos H = (1 + h/a) sin HP cos H, H the centre's altitude as seen. The
// ellipsoid's equator (WGS 84, 6378.137 km) lies 3 m inside the radius HP refers to
// (6378.14 km), which makes a ten-thousandth of a minute: SPHERE says how near.
constexpr double SPHERE = 0.0001;
double sphere_parallax_min(double hp_min, double centre_deg, double height_m = 0) {
  return min_of(std::asin((1 + height_m / 6378140.0) * std::sin(rad(hp_min / 60)) *
                          std::cos(rad(centre_deg))));
}

TEST(AltitudeCorrectionTest, MoonUpperLimbFromHsToHo) {
  // Built backwards: the steps are each pure functions; Ho must be Hs + IC - dip - R
  // - augmented SD, the Moon's centre as seen, plus the parallax at that centre; the
  // Moon's SD grows with altitude.
  AltitudeInput input;
  input.hs_deg = 45.5;
  input.index_correction_min = -1.5;
  input.height_of_eye_m = 4.0;
  input.limb = Limb::upper;
  input.moon = true;
  input.semidiameter_min = 15.0;
  input.horizontal_parallax_min = 55.0;
  const AltitudeCorrection result = correct_altitude(input, {0, 270});
  ASSERT_TRUE(result.steps);
  const AltitudeSteps& s = *result.steps;
  EXPECT_DOUBLE_EQ(s.dip_min, 1.76 * 2.0);
  EXPECT_DOUBLE_EQ(s.ha_deg, 45.5 + (-1.5 - 3.52) / 60.0);
  const double augmented =
      15.0 * (1 + std::sin(55.0 / 60.0 * M_PI / 180.0) * std::sin(s.ha_deg * M_PI / 180.0));
  EXPECT_NEAR(s.semidiameter_min, -augmented, 1e-12);
  EXPECT_GT(-s.semidiameter_min, 15.0);
  const double centre_deg = s.ha_deg + (-augmented - s.refraction_min) / 60.0;
  EXPECT_NEAR(s.parallax_and_figure_min, sphere_parallax_min(55.0, centre_deg, 4.0), SPHERE);
  EXPECT_NEAR(s.ho_deg,
              s.ha_deg + (s.semidiameter_min + s.parallax_and_figure_min - s.refraction_min) / 60.0,
              1e-12);
}

struct LimbCase {
  double ha_deg;
  Limb limb;
  double hp_min;
  double sd_min;
  double latitude_deg;
  double azimuth_deg;
};

std::ostream& operator<<(std::ostream& os, const LimbCase& c) {
  return os << (c.limb == Limb::lower ? "lower" : "upper") << " limb at Ha " << c.ha_deg << ", lat "
            << c.latitude_deg << ", Zn " << c.azimuth_deg;
}

AltitudeInput moon_limb(const LimbCase& c) {
  AltitudeInput input = moon(c.ha_deg, c.hp_min);
  input.limb = c.limb;
  input.semidiameter_min = c.sd_min;
  return input;
}

// The altitude of the Moon's centre as seen: Ha less refraction, the augmented SD applied.
double centre_deg(const AltitudeSteps& s) {
  return s.ha_deg + (s.semidiameter_min - s.refraction_min) / 60.0;
}

class ParallaxAtTheCentre : public testing::TestWithParam<LimbCase> {};

// On a spherical Earth (an observer on the equator, whatever the bearing) the parallax is
// taken at the centre's altitude, not at the limb's: HP cos Ha would be off by about
// HP SD sin Ha, a quarter of a minute high in the sky.
TEST_P(ParallaxAtTheCentre, OnASphericalEarth) {
  const LimbCase& c = GetParam();
  const AltitudeCorrection result = correct_altitude(moon_limb(c), {0, c.azimuth_deg});
  ASSERT_TRUE(result.steps) << result.error;
  const AltitudeSteps& s = *result.steps;
  const double centre = centre_deg(s);
  const double parallax = sphere_parallax_min(c.hp_min, centre);
  EXPECT_NEAR(s.parallax_and_figure_min, parallax, SPHERE);
  EXPECT_NEAR(s.ho_deg, centre + parallax / 60.0, SPHERE / 60.0);
  // The printed tables' HP cos H, at the same centre, is the sphere's to a few thousandths.
  EXPECT_NEAR(parallax_in_altitude_min(c.hp_min, centre), parallax, 0.005);
}

INSTANTIATE_TEST_SUITE_P(BothLimbsLowAndHigh, ParallaxAtTheCentre,
                         testing::Values(LimbCase{5, Limb::lower, 54.0, 14.7, 0, 0},
                                         LimbCase{5, Limb::upper, 61.4, 16.7, 0, 90},
                                         LimbCase{34, Limb::lower, 57.0, 15.5, 0, 180},
                                         LimbCase{34, Limb::upper, 57.0, 15.5, 0, 270},
                                         LimbCase{76, Limb::lower, 61.0, 16.6, 0, 45},
                                         LimbCase{76, Limb::upper, 61.0, 16.6, 0, 315},
                                         LimbCase{85, Limb::lower, 59.0, 16.1, 0, 135}));

class EarthsFigure : public testing::TestWithParam<LimbCase> {};

// On the ellipsoid the observer stands nearer the Earth's centre than the equator's radius,
// and that radius leans from the vertical toward the equator. To first order (the series
// of the spheroid: rho = 0.9983271 + 0.0016764 cos 2 lat - 0.0000035 cos 4 lat in
// equatorial radii, and lat - geocentric lat = 692.73" sin 2 lat - 1.16" sin 4 lat) the
// parallax in the sight's vertical is
//   sin p = sin HP rho (cos v cos H + sin v sin H cos Zn),  v = lat - geocentric lat,
// exact but for the lean across the vertical, which moves the altitude by a few millionths
// of a minute at most here. It moves the Moon's Ho by up to a fifth of a minute.
TEST_P(EarthsFigure, MovesTheParallaxByTheObserversPlace) {
  const LimbCase& c = GetParam();
  const AltitudeCorrection result = correct_altitude(moon_limb(c), {c.latitude_deg, c.azimuth_deg});
  ASSERT_TRUE(result.steps) << result.error;
  const AltitudeSteps& s = *result.steps;
  const double lat = rad(c.latitude_deg);
  const double rho = 0.9983271 + 0.0016764 * std::cos(2 * lat) - 0.0000035 * std::cos(4 * lat);
  const double v = rad((692.73 * std::sin(2 * lat) - 1.16 * std::sin(4 * lat)) / 3600.0);
  const double h = rad(centre_deg(s));
  const double expected = min_of(std::asin(
      std::sin(rad(c.hp_min / 60)) * rho *
      (std::cos(v) * std::cos(h) + std::sin(v) * std::sin(h) * std::cos(rad(c.azimuth_deg)))));
  EXPECT_NEAR(s.parallax_and_figure_min, expected, 0.0005);
  EXPECT_NEAR(s.ho_deg, centre_deg(s) + s.parallax_and_figure_min / 60.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    BothHemispheres, EarthsFigure,
    testing::Values(LimbCase{45, Limb::lower, 61.0, 16.6, 45, 180},   // the most, -0.2'
                    LimbCase{45, Limb::lower, 61.0, 16.6, -45, 0},    // the same in the south
                    LimbCase{45, Limb::upper, 61.0, 16.6, 45, 0},     // toward the pole: +
                    LimbCase{45, Limb::upper, 61.0, 16.6, -45, 180},  //
                    LimbCase{10, Limb::lower, 57.0, 15.5, 70, 90},    // abeam: only rho
                    LimbCase{80, Limb::upper, 57.0, 15.5, -70, 200},  //
                    LimbCase{30, Limb::lower, 54.0, 14.7, 20, 330},   //
                    LimbCase{60, Limb::upper, 54.0, 14.7, -20, 30},   //
                    LimbCase{85, Limb::lower, 59.0, 16.1, 60, 160},   //
                    LimbCase{5, Limb::upper, 59.0, 16.1, -60, 350}));

TEST(AltitudeCorrectionTest, RefractionFollowsPressureAndTemperature) {
  // 0.28 P / (T + 273): cold dense air bends more.
  EXPECT_GT(refraction_min(5, -20, 1040), refraction_min(5));
  EXPECT_LT(refraction_min(5, 35, 990), refraction_min(5));
  EXPECT_NEAR(refraction_min(5, 10, 2 * 1010) / refraction_min(5), 2.0, 1e-12);
}

}  // namespace
