// SPDX-License-Identifier: GPL-3.0-or-later
// The fix's 95 % error ellipse and sigma from the residuals: worked by hand for a few
// geometries, against the covariance matrix inverted and its eigenvectors found the
// textbook way for the evening round, and the containment test on the ellipse's edge.
#include "navigation/fix_accuracy.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "made_sights.h"

namespace {

struct EllipseCase {
  std::string name;
  std::vector<double> zn_deg;
  double major_nm;  // for sigma 1
  double minor_nm;
  double bearing_deg;
};

void PrintTo(const EllipseCase& c, std::ostream* os) {
  *os << c.name;
}

class Ellipse : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(Ellipse, IsWhatTheNormalMatrixGives) {
  const EllipseCase& c = GetParam();
  for (double sigma : {1.0, 2.5}) {
    const std::optional<ErrorEllipse> e = error_ellipse(c.zn_deg, sigma);
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(e->semi_major_nm, c.major_nm * sigma, 1e-4);
    EXPECT_NEAR(e->semi_minor_nm, c.minor_nm * sigma, 1e-4);
    if (c.major_nm - c.minor_nm > 1e-6) {
      EXPECT_NEAR(e->major_bearing_deg, c.bearing_deg, 1e-6);
    }
  }
}

// The scale is sqrt(-2 ln 0.05) = 2.447747. By hand:
// - two LOPs crossing square: N is the identity, a circle of 2.4477;
// - three 60 degrees apart: N = 1.5 I, a circle of 2.4477 / sqrt 1.5 = 1.9986;
// - Zn 0 and 30: N (east, north) = [[sin^2 30, sin 30 cos 30], [., 1 + cos^2 30]] =
//   [[0.25, 0.4330], [0.4330, 1.75]], trace 2, determinant 0.25, so eigenvalues
//   1 -+ sqrt(0.75) = 0.13397 and 1.86603: semi-axes 2.4477 / sqrt of them, 6.6874 and
//   1.7919, the major across the bisector of the LOPs' normals (015), on 105;
// - four LOPs, Zn 10, 20, 100 and 110: sum e^(2i Zn) = e^(20i) + e^(40i) + e^(200i) +
//   e^(220i) = 0, so N = 2 I and a circle of 2.4477 / sqrt 2 = 1.7308.
INSTANTIATE_TEST_SUITE_P(
    Geometries, Ellipse,
    ::testing::Values(EllipseCase{"square", {45, 135}, 2.447747, 2.447747, 0},
                      EllipseCase{"three_at_60", {0, 60, 120}, 1.998577, 1.998577, 0},
                      EllipseCase{"zn_0_and_30", {0, 30}, 6.687369, 1.791875, 105},
                      EllipseCase{"zn_180_and_210", {180, 210}, 6.687369, 1.791875, 105},
                      EllipseCase{"two_pairs", {10, 20, 100, 110}, 1.730818, 1.730818, 0}),
    [](const auto& c) { return c.param.name; });

TEST(Ellipse, NoneForOneLopOrParallelOnes) {
  EXPECT_FALSE(error_ellipse(std::vector<double>{40}, 1).has_value());
  EXPECT_FALSE(error_ellipse(std::vector<double>{40, 220, 40}, 1).has_value());
  EXPECT_FALSE(error_ellipse(std::vector<double>{}, 1).has_value());
}

TEST(Ellipse, OfTheEveningRoundIsTheCovarianceOfItsLops) {
  // The computed fix's lines at the ship, by the azimuth formula of made_sights.h; their
  // normal matrix inverted by hand and its eigenvalues and major axis the textbook way.
  const StarRound round = star_rounds().front();
  std::vector<LoggedSight> sights;
  double a = 0;  // sum sin^2 (east, east)
  double b = 0;  // sum sin cos
  double c = 0;  // sum cos^2 (north, north)
  for (const MadeSight& made : round.sights) {
    sights.push_back(made_sight(made, round.at));
    const double zn = true_azimuth_deg(made) / DEG_PER_RAD;
    a += std::sin(zn) * std::sin(zn);
    b += std::sin(zn) * std::cos(zn);
    c += std::cos(zn) * std::cos(zn);
  }
  const double det = a * c - b * b;
  // The covariance for sigma 1: N^-1 = [[c, -b], [-b, a]] / det.
  const double ee = c / det;
  const double en = -b / det;
  const double nn = a / det;
  const double mean = (ee + nn) / 2;
  const double half = std::sqrt((ee - nn) * (ee - nn) / 4 + en * en);
  // The major eigenvector (x east, y north) is at atan2(y, x) from east.
  const double from_east = std::atan2(mean + half - ee, en) * DEG_PER_RAD;
  double bearing = std::fmod(90 - from_east + 360, 180.0);
  SightLog log;
  for (const LoggedSight& s : sights) log.add_sight(s);
  const FixResult fix = compute_fix(log);
  ASSERT_TRUE(fix.ellipse.has_value());
  EXPECT_NEAR(fix.ellipse->semi_major_nm, ellipse_scale() * std::sqrt(mean + half), 1e-3);
  EXPECT_NEAR(fix.ellipse->semi_minor_nm, ellipse_scale() * std::sqrt(mean - half), 1e-3);
  EXPECT_NEAR(fix.ellipse->major_bearing_deg, bearing, 0.1);
  EXPECT_EQ(fix.sigma_min, DEFAULT_SIGMA_MIN);
  EXPECT_FALSE(fix.sigma_estimate_min.has_value());  // three LOPs
}

TEST(SigmaFromResiduals, IsTheirRootMeanSquareOverNMinusTwo) {
  EXPECT_NEAR(*sigma_from_residuals(std::vector<double>{3, -4, 0, 0}), std::sqrt(12.5), 1e-12);
  EXPECT_NEAR(*sigma_from_residuals(std::vector<double>{1, 1, 1, 1, 1}), std::sqrt(5.0 / 3), 1e-12);
  EXPECT_FALSE(sigma_from_residuals(std::vector<double>{3, 4, 5}).has_value());
}

TEST(InsideEllipse, TheEdgeAlongEitherAxis) {
  const ErrorEllipse e{4, 1, 30};
  const double b = 30 / DEG_PER_RAD;
  // Along the major axis (030): 4 NM in, 4.01 out; across it (120): 1 in, 1.01 out.
  EXPECT_TRUE(inside_ellipse(e, 3.999 * std::sin(b), 3.999 * std::cos(b)));
  EXPECT_FALSE(inside_ellipse(e, 4.01 * std::sin(b), 4.01 * std::cos(b)));
  EXPECT_TRUE(inside_ellipse(e, -0.999 * std::cos(b), 0.999 * std::sin(b)));
  EXPECT_FALSE(inside_ellipse(e, 1.01 * std::cos(b), -1.01 * std::sin(b)));
  EXPECT_FALSE(inside_ellipse(e, 2 * std::cos(b), -2 * std::sin(b)));
}

}  // namespace
