// SPDX-License-Identifier: GPL-3.0-or-later
// The sight generator: a seed always gives its sight, and every seed gives a sight a
// navigator could take: whole minutes, names N/S and W/E, the body between 5° and 80° up
// at the DR and Ho within 30' of that altitude (checked here with the double formulas).
#include "practice/sight_generator.h"

#include <cmath>
#include <numbers>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// The two names of a latitude, as the sights below are typed.
constexpr LatitudeName N = LatitudeName::north;
constexpr LatitudeName S = LatitudeName::south;

bool same_sight(const SightRecord& a, const SightRecord& b) {
  auto fields = [](const SightRecord& s) {
    return std::tie(s.dr_lat_deg, s.dr_lat_min, s.dr_lat_name, s.dec_deg, s.dec_min, s.dec_name,
                    s.ho_deg, s.ho_min, s.ho_sign.text, s.gha_deg, s.gha_min, s.dr_lon_deg,
                    s.dr_lon_min, s.dr_lon_name.text);
  };
  return fields(a) == fields(b);
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double angle(double degrees, double minutes, bool negative) {
  double value = degrees + minutes / 60;
  return negative ? -value : value;
}

// The altitude of the body at the DR, degrees.
double altitude_at_dr(const SightRecord& s) {
  double lat = radians(angle(s.dr_lat_deg, s.dr_lat_min, s.dr_lat_name == S));
  double dec = radians(angle(s.dec_deg, s.dec_min, s.dec_name == S));
  double lha = radians(angle(s.gha_deg, s.gha_min, false) +
                       angle(s.dr_lon_deg, s.dr_lon_min, s.dr_lon_name.text == "W"));
  double sin_alt = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha);
  return std::asin(sin_alt) * 180 / std::numbers::pi;
}

bool whole_in(double value, double low, double high) {
  return value == std::floor(value) && value >= low && value <= high;
}

TEST(SightGenerator, TheSameSeedGivesTheSameSight) {
  for (std::uint64_t seed : {0ULL, 1ULL, 2ULL, 99999ULL, 18446744073709551615ULL}) {
    EXPECT_TRUE(same_sight(generate_sight(seed), generate_sight(seed))) << seed;
  }
  EXPECT_FALSE(same_sight(generate_sight(1), generate_sight(2)));
}

// The sight the manual's worked session takes: a seed handed out keeps its sight from one
// release and one machine to the next.
TEST(SightGenerator, SeedOneIsTheManualsSight) {
  SightRecord expected{59, 3, S, 51, 49, S, 25, 31, {"+"}, 70, 31, 69, 14, {"E"}};
  EXPECT_TRUE(same_sight(generate_sight(1), expected));
}

TEST(SightGenerator, TenThousandSeedsStayInsideTheBounds) {
  std::set<std::tuple<double, double, double, double>> distinct;
  int south = 0;
  int west = 0;
  int contrary = 0;
  for (std::uint64_t seed = 1; seed <= 10000; ++seed) {
    SightRecord s = generate_sight(seed);
    ASSERT_TRUE(whole_in(s.dr_lat_deg, 0, 64) && whole_in(s.dr_lat_min, 0, 59)) << seed;
    ASSERT_TRUE(whole_in(s.dec_deg, 0, 59) && whole_in(s.dec_min, 0, 59)) << seed;
    ASSERT_TRUE(whole_in(s.gha_deg, 0, 359) && whole_in(s.gha_min, 0, 59)) << seed;
    ASSERT_TRUE(whole_in(s.dr_lon_deg, 0, 179) && whole_in(s.dr_lon_min, 0, 59)) << seed;
    ASSERT_TRUE(whole_in(s.ho_deg, 5, 79) && whole_in(s.ho_min, 0, 59)) << seed;
    ASSERT_TRUE(s.dr_lat_name == N || s.dr_lat_name == S) << seed;
    ASSERT_TRUE(s.dec_name == N || s.dec_name == S) << seed;
    ASSERT_TRUE(s.dr_lon_name.text == "W" || s.dr_lon_name.text == "E") << seed;
    ASSERT_EQ(s.ho_sign.text, "+") << seed;

    double altitude = altitude_at_dr(s);
    double ho = s.ho_deg + s.ho_min / 60;
    ASSERT_GE(altitude, 5) << seed;
    ASSERT_LE(altitude, 80) << seed;
    ASSERT_LE(std::abs(ho - altitude), 0.5) << seed << ": Ho " << ho << ", altitude " << altitude;

    distinct.emplace(s.dr_lat_deg * 60 + s.dr_lat_min, s.dec_deg * 60 + s.dec_min,
                     s.gha_deg * 60 + s.gha_min, s.dr_lon_deg * 60 + s.dr_lon_min);
    south += s.dr_lat_name == S;
    west += s.dr_lon_name.text == "W";
    contrary += s.dr_lat_name != s.dec_name;
  }
  // Sights of every kind, not a few repeated.
  EXPECT_GT(distinct.size(), 9990u);
  EXPECT_GT(south, 4000);
  EXPECT_GT(west, 4000);
  EXPECT_GT(contrary, 3000);
}

TEST(FreshSeed, IsShortEnoughToWriteDown) {
  for (int i = 0; i < 20; ++i) {
    std::uint64_t seed = fresh_seed();
    EXPECT_GE(seed, 1u);
    EXPECT_LE(seed, 99999u);
  }
}

}  // namespace
