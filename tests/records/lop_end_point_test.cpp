// SPDX-License-Identifier: GPL-3.0-or-later
// The LOP end point: the two worked sights, the end point on the AP, the names from the
// signs (as the printout gives them), the crossing of 180°, the AP on a pole and a step
// beyond a pole.
#include "records/lop_end_point.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "records/sight_reduction.h"
#include "sight/lop_end_point.h"

namespace {

constexpr double MINUTE = 1.0 / 60;
constexpr double TENTH_MINUTE = 0.05 * MINUTE;  // half of the tenth of a minute shown
constexpr LatitudeName N = LatitudeName::north;
constexpr LatitudeName S = LatitudeName::south;

LopEndPoint end_point_of(const SightRecord& sight) {
  return reduce_sight(sight).end_point;
}

TEST(LopEndPoint, StartUpExample) {
  LopEndPoint ep = end_point_of(example_sight());
  EXPECT_NEAR(ep.lat, -(15 + 25.1 * MINUTE), TENTH_MINUTE);
  EXPECT_EQ(latitude_name_of(ep.lat), S);
  EXPECT_NEAR(ep.lon, -(152 + 16.2 * MINUTE), TENTH_MINUTE);
  EXPECT_EQ(longitude_name_of(ep.lon).text, "W");
  EXPECT_NEAR(ep.error * 60, 0.305, 0.001);
}

TEST(LopEndPoint, SecondWorkedSight) {
  LopEndPoint ep = end_point_of({53, 0, N, 56, 34, N, 27, 0, {"+"}, 222, 20, 5, 0, {"E"}});
  EXPECT_NEAR(ep.lat, 53 + 47.3 * MINUTE, TENTH_MINUTE);
  EXPECT_EQ(latitude_name_of(ep.lat), N);
  EXPECT_NEAR(ep.lon, 5 + 19.8 * MINUTE, TENTH_MINUTE);
  EXPECT_EQ(longitude_name_of(ep.lon).text, "E");
  EXPECT_NEAR(ep.error * 60, -0.459, 0.001);
}

// A sight whose work is given directly: AP, azimuth, intercept, body.
struct Given {
  double ap_lat;
  LatitudeName lat_name;
  double ap_lon, zn, hc_minus_ho;
  double dec;
  LatitudeName dec_name;
  double gha, ho;
};

LopEndPoint end_point_given(Given g) {
  SightRecord sight = example_sight();
  sight.dr_lat_name = g.lat_name;
  sight.dec_name = g.dec_name;
  AssumedPosition position;
  position.ap_lat = g.ap_lat;
  position.ap_lon = g.ap_lon;
  position.dec_entered = g.dec;
  position.gha = g.gha;
  position.ho = g.ho;
  return lop_end_point(sight, position, g.zn, g.hc_minus_ho);
}

TEST(LopEndPoint, NoInterceptIsTheApNamedFromItsSigns) {
  LopEndPoint ep = end_point_given({0, S, 0, 40.5, 0, 10, N, 20, 30});
  EXPECT_EQ(ep.lat, 0);
  EXPECT_EQ(latitude_name_of(ep.lat), N);
  EXPECT_EQ(ep.lon, 0);
  EXPECT_EQ(longitude_name_of(ep.lon).text, "E");
}

TEST(LopEndPoint, CrossingLongitude180IsBroughtBackAndRenamed) {
  // 20 NM toward a body due east of an AP at 179°50' E: the end point is 179°50' W.
  LopEndPoint ep = end_point_given({0, N, 179 + 50 * MINUTE, 90, -20 * MINUTE, 0, N, 0, 0});
  EXPECT_NEAR(ep.lon, -(179 + 50 * MINUTE), 1e-9);
  EXPECT_EQ(longitude_name_of(ep.lon).text, "W");
  EXPECT_NEAR(ep.lat, 0, 1e-12);
}

TEST(LopEndPoint, TheNamesSignTheApAndTheBody) {
  // The AP and the body on one side: overhead, so Ho 30 is 60° below the altitude at the
  // end point, in either hemisphere.
  LopEndPoint north = end_point_given({30, N, 0, 0, 0, 30, N, 0, 30});
  EXPECT_EQ(north.lat, 30);
  EXPECT_NEAR(north.error, -60, 1e-3);
  LopEndPoint south = end_point_given({30, S, 0, 0, 0, 30, S, 0, 30});
  EXPECT_EQ(south.lat, -30);
  EXPECT_NEAR(south.error, -60, 1e-3);
  // Contrary names: the body 60° from the AP, at the altitude Ho.
  LopEndPoint contrary = end_point_given({30, N, 0, 0, 0, 30, S, 0, 30});
  EXPECT_NEAR(contrary.error, 0, 1e-9);
}

TEST(LopEndPoint, ApOnThePoleTakesNoEastStep) {
  // cos 90° is 6e-17: an east step would be some 1e15 degrees of longitude.
  LopEndPoint ep = end_point_given({90, N, -151.9, 90, -1, 38, N, 99.9, 17});
  EXPECT_EQ(ep.lat, 90);
  EXPECT_EQ(ep.lon, -151.9);
  EXPECT_EQ(longitude_name_of(ep.lon).text, "W");
}

TEST(LopEndPoint, BeyondThePoleComesBackOnTheOtherMeridian) {
  // From 90° N along 308° by 21°47': 13°24.7' past the pole, on the meridian 180° away.
  LopEndPoint ep = end_point_given({90, N, -151.9, 128, 1307 * MINUTE, 38, N, 99.9, 17});
  EXPECT_NEAR(ep.lat, 180 - (90 + std::cos(308 * std::numbers::pi / 180) * 1307 * MINUTE), 1e-9);
  EXPECT_NEAR(ep.lat, 76 + 35.3 * MINUTE, TENTH_MINUTE);
  EXPECT_NEAR(ep.lon, 28.1, 1e-9);
  EXPECT_EQ(longitude_name_of(ep.lon).text, "E");
}

TEST(LopEndPoint, HugeInterceptFoldsOverThePoleIntoRange) {
  // 200° south from the equator at 10° E: past the south pole, 20° N on 170° W.
  LopEndPoint ep = end_point_given({0, N, 10, 0, 200, 0, N, 0, 0});
  EXPECT_NEAR(ep.lat, 20, 1e-9);
  EXPECT_EQ(latitude_name_of(ep.lat), N);
  EXPECT_NEAR(ep.lon, -170, 1e-9);
  EXPECT_EQ(longitude_name_of(ep.lon).text, "W");
}

TEST(LopEndPoint, NanPassesThrough) {
  LopEndPoint ep = end_point_given(
      {15, S, -151.9, 40.5, std::numeric_limits<double>::quiet_NaN(), 38, N, 99.9, 17});
  EXPECT_TRUE(std::isnan(ep.lat));
  EXPECT_TRUE(std::isnan(ep.lon));
  EXPECT_TRUE(std::isnan(ep.error));
}

}  // namespace
