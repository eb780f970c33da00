// SPDX-License-Identifier: GPL-3.0-or-later
// The fix from sights made backwards at known positions (made_sights.h): the computed
// fix comes back to the position, the plotted fix lies as near the computed one as the
// table method's Hc allows, the running fix carries each sight along the logged legs,
// nearly parallel LOPs and too few sights give no position, and the window of 12 hours.
#include "navigation/fix.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "made_sights.h"
#include "support/made_log.h"
#include "navigation/lop_spread.h"

namespace {

// What rounding Hs to 0.1' can cost, and a little more (the figure).
constexpr double KNOWN_ANSWER_NM = 0.15;

SightLog log_of(const std::vector<LoggedSight>& sights) {
  return made_log(sights);
}

double miles_between(Position a, Position b) {
  return distance_bearing(a, b).distance_nm;
}

// The plotted fix lies within sqrt(2) x the largest difference between a sight's table
// Hc and its verify line's Hc (the direct formula at the AP), plus 0.1 NM, of the
// computed fix: each LOP is off by at most its Hc's difference, and two LOPs crossing at
// right angles move the crossing by sqrt(2) times that.
void expect_plotted_near_computed(const FixResult& fix) {
  double largest_nm = 0;
  for (const FixSight& s : fix.sights) {
    if (s.use != SightUse::in_fix) continue;
    const SightReduction& r = s.worked->reduction;
    largest_nm = std::max(largest_nm, std::abs(r.worked.hc - r.check.hc) * 60);
  }
  EXPECT_LE(miles_between(fix.plotted, fix.computed), std::sqrt(2.0) * largest_nm + 0.1)
      << "the largest table-versus-formula Hc difference is " << largest_nm << " NM";
}

// The smallest angle at which two LOPs of the fix cross (degrees).
double narrowest_crossing_deg(const FixResult& fix) {
  double narrowest = 90;
  for (const FixSight& a : fix.sights) {
    for (const FixSight& b : fix.sights) {
      if (&a == &b) continue;
      const double d = std::fmod(std::abs(a.zn_deg - b.zn_deg), 180.0);
      narrowest = std::min(narrowest, std::min(d, 180 - d));
    }
  }
  return narrowest;
}

class FromAKnownPosition : public ::testing::TestWithParam<StarRound> {};

TEST_P(FromAKnownPosition, ThreeStarsGiveThePositionBack) {
  const StarRound& round = GetParam();
  // The DR 8' north and 11' west of where the ship is.
  const Position dr{round.at.lat_deg + 8.0 / 60, round.at.lon_deg - 11.0 / 60};
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : round.sights) sights.push_back(made_sight(made, dr));
  const FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_GE(narrowest_crossing_deg(fix), 58);
  EXPECT_NEAR(fix.dr.lat_deg, dr.lat_deg, 1e-12);
  EXPECT_NEAR(fix.dr.lon_deg, dr.lon_deg, 1e-12);
  EXPECT_LE(miles_between(fix.computed, round.at), KNOWN_ANSWER_NM);
  for (const FixSight& s : fix.sights) {
    EXPECT_EQ(s.use, SightUse::in_fix);
    EXPECT_LE(std::abs(s.residual_nm), KNOWN_ANSWER_NM);
    EXPECT_EQ(s.run_nm, 0);
  }
  EXPECT_GE(fix.iterations, 2);  // from a DR 13 NM out, one step is not under 0.01'
  EXPECT_LT(fix.iterations, 10);
  expect_plotted_near_computed(fix);
}

INSTANTIATE_TEST_SUITE_P(Rounds, FromAKnownPosition, ::testing::ValuesIn(star_rounds()),
                         [](const auto& c) { return c.param.name; });

TEST(RunningFix, TheSunThreeTimesThreeHoursApartAtSixKnotsOn090) {
  const Position end = sun_run_end();
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : sun_run(end)) {
    // Each DR 6' south and 9' east of the ship: only the last one's counts.
    sights.push_back(made_sight(made, {made.at.lat_deg - 0.1, made.at.lon_deg + 0.15}, 90, 6));
  }
  const FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_LE(miles_between(fix.computed, end), KNOWN_ANSWER_NM);
  // The runs to the last sight: 6 h and 3 h at 6 kn on 090.
  EXPECT_NEAR(fix.sights[0].run_nm, 36, 1e-9);
  EXPECT_NEAR(fix.sights[0].run_course_deg, 90, 1e-9);
  EXPECT_NEAR(fix.sights[1].run_nm, 18, 1e-9);
  EXPECT_NEAR(fix.sights[1].run_course_deg, 90, 1e-9);
  EXPECT_EQ(fix.sights[2].run_nm, 0);
  // The first LOP's foot advanced 36 NM along the parallel.
  EXPECT_NEAR(miles_between(fix.sights[0].intercept_foot, fix.sights[0].advanced_foot), 36, 1e-6);
  expect_plotted_near_computed(fix);
}

TEST(RunningFix, ASightLeftOutStillCarriesItsLeg) {
  // 6 kn throughout: 12:40 to 14:10 on 090 (9 NM east), then on 000 to 15:40 (9 NM north)
  // and to 18:40 (18 NM north). The 14:10 sight is left out of the fix, but its leg is
  // sailed all the same: the run from 12:40 is 9 NM east and 27 NM north, not 36 NM north.
  const Position d{degrees_of(35, 10.0), degrees_of(-40, 0.0)};
  const Position c{d.lat_deg - 18.0 / 60, d.lon_deg};
  const Position b{c.lat_deg - 9.0 / 60, c.lon_deg};
  const Position a{b.lat_deg, b.lon_deg - 9 / (60 * std::cos(b.lat_deg / DEG_PER_RAD))};
  const CivilInstant day{2026, 6, 10, 0, 0, 0};
  std::vector<LoggedSight> sights = {
      made_sight({"SUN", at_minutes(day, 12 * 60 + 40), a, Limb::lower}, a, 0, 6),
      made_sight({"SUN", at_minutes(day, 14 * 60 + 10), b, Limb::lower}, b, 90, 6),
      made_sight({"SUN", at_minutes(day, 15 * 60 + 40), c, Limb::upper}, c, 0, 6),
      made_sight({"SUN", at_minutes(day, 18 * 60 + 40), d, Limb::lower}, d, 0, 6)};
  sights[1].in_fix = false;
  // The log is not in time order: the fix orders it by UT.
  std::swap(sights[0], sights[3]);
  const FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_EQ(fix.sights[1].use, SightUse::left_out);
  EXPECT_LE(miles_between(fix.computed, d), KNOWN_ANSWER_NM);
  const FixSight& first = fix.sights[3];
  EXPECT_NEAR(first.run_nm, std::hypot(9, 27), 0.01);
  EXPECT_NEAR(first.run_course_deg, std::atan2(9, 27) * DEG_PER_RAD, 0.05);
  expect_plotted_near_computed(fix);
}

TEST(PlottedFix, TwoStarsCrossWhereTheNavigatorPlotsThem) {
  // ALTAIR at 21:50 and MARKAB at 21:54 UT on 24 December 2026, from 41°05'N 70°05'W,
  // the DR 41°00.0'N 70°10.0'W and no way on. Choice 3 gives:
  //   ALTAIR  AP 41°N 69°55.0'W, Hc - Ho = -5.2407' (5.24 NM toward), Zn 251.2
  //   MARKAB  AP 41°N 70°25.0'W, Hc - Ho = +8.5033' (8.50 NM away),   Zn 191.4
  // By hand, on a plane through ALTAIR's AP with x east and y north in NM (departure =
  // d.long x cos 41° = 0.754710 d.long): MARKAB's AP is at x2 = -30' x 0.754710 =
  // -22.6413, y2 = 0. A LOP is sin Zn x + cos Zn y = p, p the intercept toward:
  //   sin 251.2 = -0.946649, cos 251.2 = -0.322266: -0.946649 x - 0.322266 y = 5.2407
  //   sin 191.4 = -0.197657, cos 191.4 = -0.980271:
  //     -0.197657 x - 0.980271 y = -0.197657 x2 - 8.5033 = -4.028083
  // det = (-0.946649)(-0.980271) - (-0.322266)(-0.197657) = 0.864275
  // x = (5.2407 (-0.980271) - (-0.322266)(-4.028083)) / det = -7.4460
  // y = ((-0.946649)(-4.028083) - (-0.197657)(5.2407)) / det = 5.6105
  // So the fix is 5.61' north of 41°N and 7.4460 / 0.754710 = 9.866' west of 69°55.0'W:
  // 41°05.61'N 70°04.87'W.
  const Position ship{degrees_of(41, 5.0), degrees_of(-70, 5.0)};
  const Position dr{41, degrees_of(-70, 10.0)};
  const FixResult fix =
      compute_fix(log_of({made_sight({"ALTAIR", {2026, 12, 24, 21, 50, 0}, ship}, dr),
                          made_sight({"MARKAB", {2026, 12, 24, 21, 54, 0}, ship}, dr)}));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  // The figures of the working above, and Zn as the verify line confirms it.
  const FixSight& altair = fix.sights[0];
  const FixSight& markab = fix.sights[1];
  EXPECT_NEAR(altair.ap.lat_deg, 41, 1e-12);
  EXPECT_NEAR(altair.ap.lon_deg, degrees_of(-69, 55.0), 1e-9);
  EXPECT_NEAR(altair.worked->reduction.worked.intercept_minutes, -5.2407, 0.0001);
  EXPECT_NEAR(altair.zn_deg, 251.2, 1e-9);
  EXPECT_NEAR(altair.worked->reduction.check.zn, 251.2, 0.5);
  EXPECT_NEAR(markab.ap.lon_deg, degrees_of(-70, 25.0), 1e-9);
  EXPECT_NEAR(markab.worked->reduction.worked.intercept_minutes, 8.5033, 0.0001);
  EXPECT_NEAR(markab.zn_deg, 191.4, 1e-9);
  EXPECT_NEAR(markab.worked->reduction.check.zn, 191.4, 0.5);
  // The plane of the working leaves out only the curvature of 6 NM of meridian: 0.01 NM.
  EXPECT_LE(miles_between(fix.plotted, {degrees_of(41, 5.61), degrees_of(-70, 4.87)}), 0.02);
  EXPECT_LE(miles_between(fix.computed, ship), KNOWN_ANSWER_NM);
  expect_plotted_near_computed(fix);
}

struct ParallelCase {
  std::string name;
  std::vector<int> markab_minutes;  // UT minutes after 21:00 on 24 December 2026
  double spread_deg;                // the table Zn's spread, modulo 180
  FixOutcome outcome;
};

void PrintTo(const ParallelCase& c, std::ostream* os) {
  *os << c.name;
}

class NearlyParallel : public ::testing::TestWithParam<ParallelCase> {};

TEST_P(NearlyParallel, LopsWithin15DegreesGiveNoPosition) {
  const Position ship{degrees_of(41, 20.0), degrees_of(-70, 5.0)};
  std::vector<LoggedSight> sights;
  for (int minute : GetParam().markab_minutes) {
    sights.push_back(made_sight({"MARKAB", {2026, 12, 24, 21, minute, 0}, ship}, ship));
  }
  const FixResult fix = compute_fix(log_of(sights));
  std::vector<double> zn;
  for (const FixSight& s : fix.sights) zn.push_back(s.zn_deg);
  EXPECT_NEAR(lop_spread_deg(zn), GetParam().spread_deg, 1e-9);
  EXPECT_EQ(fix.outcome, GetParam().outcome);
  // The one fix here is not held to expect_plotted_near_computed: two LOPs crossing at
  // 16.7° move their crossing by the LOPs' errors over sin 16.7° (3.5 times), not sqrt 2;
  // that bound is for LOPs that cross well, as in every test of the fix above.
}

// MARKAB's table Zn from 41°20'N 70°05'W: 180.0 at 21:33, 185.4 at 21:42, 186.1 at 21:45,
// 191.4 at 21:51 and 21:54, 194.0 at 21:57; 177.3 at 21:30.
INSTANTIATE_TEST_SUITE_P(
    Markab, NearlyParallel,
    ::testing::Values(
        ParallelCase{"two_5_degrees_apart", {45, 54}, 5.3, FixOutcome::too_nearly_parallel},
        ParallelCase{"three_within_10_degrees", {42, 51, 57}, 8.6, FixOutcome::too_nearly_parallel},
        ParallelCase{"two_14_degrees_apart", {33, 57}, 14.0, FixOutcome::too_nearly_parallel},
        ParallelCase{"two_16_7_degrees_apart", {30, 57}, 16.7, FixOutcome::fix}),
    [](const auto& c) { return c.param.name; });

struct LopSpreadCase {
  std::vector<double> zn;
  double spread_deg;
};

void PrintTo(const LopSpreadCase& c, std::ostream* os) {
  for (double zn : c.zn) *os << zn << " ";
}

class LopSpread : public ::testing::TestWithParam<LopSpreadCase> {};

TEST_P(LopSpread, IsTakenModulo180) {
  EXPECT_NEAR(lop_spread_deg(GetParam().zn), GetParam().spread_deg, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Azimuths, LopSpread,
                         ::testing::Values(LopSpreadCase{{}, 0}, LopSpreadCase{{123.4}, 0},
                                           LopSpreadCase{{10, 15}, 5}, LopSpreadCase{{10, 185}, 5},
                                           LopSpreadCase{{358, 3}, 5}, LopSpreadCase{{178, 3}, 5},
                                           LopSpreadCase{{90, 270}, 0}, LopSpreadCase{{0, 90}, 90},
                                           LopSpreadCase{{0, 60, 120}, 120},
                                           LopSpreadCase{{350, 175, 5}, 15},
                                           LopSpreadCase{{10, 100, 20}, 90},
                                           LopSpreadCase{{45, 225, 405, -135}, 0}));

// Three MARKAB, ALTAIR and ELTANIN sights from the evening round, with some changed.
std::vector<LoggedSight> evening_round() {
  const StarRound round = star_rounds().front();
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : round.sights) sights.push_back(made_sight(made, round.at));
  return sights;
}

TEST(TooFewSights, OneSightGivesNoFix) {
  std::vector<LoggedSight> one = evening_round();
  one.resize(1);
  const FixResult fix = compute_fix(log_of(one));
  EXPECT_EQ(fix.outcome, FixOutcome::too_few_sights);
  EXPECT_EQ(fix.sights.size(), 1U);
  EXPECT_EQ(compute_fix(SightLog{}).outcome, FixOutcome::too_few_sights);
}

TEST(TooFewSights, ThoseLeftOutTooOldOrUnworkableDoNotCount) {
  std::vector<LoggedSight> sights = evening_round();
  sights[0].in_fix = false;
  // An altitude the corrections refuse: 90°00' with the index correction on top.
  sights[1].hs = {90, 0};
  sights[1].ic_min = 5;
  sights[1].height_m = 0;
  LoggedSight old = sights[2];
  old.utc.hour -= 13;
  sights.push_back(old);
  const FixResult fix = compute_fix(log_of(sights));
  EXPECT_EQ(fix.outcome, FixOutcome::too_few_sights);
  ASSERT_EQ(fix.sights.size(), 4U);
  EXPECT_EQ(fix.sights[0].use, SightUse::left_out);
  EXPECT_TRUE(fix.sights[0].worked);
  EXPECT_EQ(fix.sights[1].use, SightUse::unworkable);
  EXPECT_EQ(fix.sights[1].reason, "the apparent altitude must be from -1 to 90 degrees");
  EXPECT_EQ(fix.sights[2].use, SightUse::in_fix);
  EXPECT_EQ(fix.sights[3].use, SightUse::too_old);
  EXPECT_EQ(fix.sights[3].number, 4);
}

TEST(FixWindow, RunsTwelveHoursBackFromTheNewestSightInTheFix) {
  std::vector<LoggedSight> sights = evening_round();
  // Sight 1 exactly 12 hours before the newest (21:54): in. Sight 2 a second more: out.
  sights[0].utc = {2026, 12, 24, 9, 54, 0};
  sights[1].utc = {2026, 12, 24, 9, 53, 59};
  // A sight left out of the fix, newer still, does not move the window.
  LoggedSight later = sights[2];
  later.utc.hour = 23;
  later.in_fix = false;
  sights.push_back(later);
  const FixResult fix = compute_fix(log_of(sights));
  EXPECT_EQ(fix.sights[0].use, SightUse::in_fix);
  EXPECT_EQ(fix.sights[1].use, SightUse::too_old);
  EXPECT_EQ(fix.sights[2].use, SightUse::in_fix);
  EXPECT_EQ(fix.sights[3].use, SightUse::left_out);
  // Sight 1's run to 21:54 is 12 hours of the legs logged: none, the ship lying still.
  EXPECT_EQ(fix.sights[0].run_nm, 0);
}

TEST(FixLog, CommentsAndUnreadableLinesAreNotSights) {
  std::vector<LoggedSight> sights = evening_round();
  const SightLog log =
      made_log({std::string("# evening round"), sights[0], std::string("x"), sights[1], sights[2]});
  ASSERT_EQ(log.unreadable_lines(), std::vector<std::size_t>{2});
  const FixResult fix = compute_fix(log);
  ASSERT_EQ(fix.sights.size(), 3U);
  EXPECT_EQ(fix.sights[2].number, 3);
  EXPECT_EQ(fix.outcome, FixOutcome::fix);
}

struct SailingCase {
  std::string name;
  Position from;
  double course_deg;
  double distance_nm;
  Position to;
};

void PrintTo(const SailingCase& c, std::ostream* os) {
  *os << c.name;
}

class MercatorSailing : public ::testing::TestWithParam<SailingCase> {};

TEST_P(MercatorSailing, ReachesThePositionAndGivesTheCourseAndDistanceBack) {
  const SailingCase& c = GetParam();
  const Position to = position_after(c.from, c.course_deg, c.distance_nm);
  EXPECT_NEAR(to.lat_deg, c.to.lat_deg, 1e-9);
  EXPECT_NEAR(to.lon_deg, c.to.lon_deg, 1e-9);
  const DistanceBearing back = distance_bearing(c.from, c.to);
  EXPECT_NEAR(back.distance_nm, c.distance_nm, 1e-6);
  EXPECT_NEAR(back.bearing_deg, c.course_deg, 1e-6);
}

// A minute of latitude is a mile; along a parallel a mile is 1 / cos Lat minutes of
// longitude; on a rhumb line d.long = d.lat tan C in meridional parts, and the meridional
// parts of 1°N on the sphere are ln tan 45.5° = 0.01745418 rad = 1.00005077°.
INSTANTIATE_TEST_SUITE_P(
    Sailings, MercatorSailing,
    ::testing::Values(
        SailingCase{"north", {10, 20}, 0, 60, {11, 20}},
        SailingCase{"south_over_the_equator", {0.5, -20}, 180, 60, {-0.5, -20}},
        SailingCase{"east_at_60n", {60, -1}, 90, 60, {60, 1}},
        SailingCase{"west_over_the_date_line", {60, -179.5}, 270, 60, {60, 178.5}},
        SailingCase{
            "north_east_from_the_equator", {0, 0}, 45, 60 * std::sqrt(2.0), {1, 1.0000507734}}),
    [](const auto& c) { return c.param.name; });

}  // namespace
