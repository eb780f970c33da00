// SPDX-License-Identifier: GPL-3.0-or-later
// The fix's round: by default the sights within 60 minutes of the newest, the running fix
// over 12 hours when that round gives no fix, and the round the navigator asks for; the
// fix's time; the current between two fixes an hour or more apart, from a ship set by a
// current the log knows nothing of; the EP run on from the fix.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "made_sights.h"
#include "navigation/fix.h"
#include "navigation/sight_figures.h"

namespace {

SightLog log_of(const std::vector<LoggedSight>& sights) {
  SightLog log;
  for (const LoggedSight& s : sights) log.add_sight(s);
  return log;
}

double miles_between(Position a, Position b) {
  return distance_bearing(a, b).distance_nm;
}

// A day at sea from 35 10 N 40 00 W: the ship logs 6 knots on 090, but a current of
// 0.8 knots setting 045 carries her too. The Sun at 12:40 and 15:40, then an evening round
// of three stars at 21:20 to 21:24. Each sight is made where she truly was; the DR of each
// is where the log alone puts her.
struct DayAtSea {
  std::vector<LoggedSight> sights;
  Position at_evening;  // where she truly was at 21:24
};

constexpr double LOG_COURSE_DEG = 90;
constexpr double LOG_SPEED_KN = 6;
constexpr double SET_DEG = 45;
constexpr double DRIFT_KN = 0.8;

DayAtSea day_at_sea() {
  const Position start{degrees_of(35, 10.0), degrees_of(-40, 0.0)};
  const CivilInstant day{2026, 6, 10, 0, 0, 0};
  const double start_h = 12 + 40.0 / 60;
  auto truly = [&](double h) {
    const Position logged = position_after(start, LOG_COURSE_DEG, LOG_SPEED_KN * (h - start_h));
    return position_after(logged, SET_DEG, DRIFT_KN * (h - start_h));
  };
  auto by_log = [&](double h) {
    return position_after(start, LOG_COURSE_DEG, LOG_SPEED_KN * (h - start_h));
  };
  struct Taken {
    const char* body;
    int minute_of_day;
    Limb limb;
  };
  const Taken taken[] = {{"SUN", 12 * 60 + 40, Limb::lower},
                         {"SUN", 15 * 60 + 40, Limb::lower},
                         {"VEGA", 21 * 60 + 20, Limb::centre},
                         {"ARCTURUS", 21 * 60 + 22, Limb::centre},
                         {"DENEB", 21 * 60 + 24, Limb::centre}};
  DayAtSea d;
  for (const Taken& t : taken) {
    const double h = t.minute_of_day / 60.0;
    d.sights.push_back(made_sight({t.body, at_minutes(day, t.minute_of_day), truly(h), t.limb},
                                  by_log(h), LOG_COURSE_DEG, LOG_SPEED_KN));
  }
  d.at_evening = truly(21 + 24.0 / 60);
  return d;
}

TEST(FixRound, AtEveningTwilightIsTheTwilightRoundAlone) {
  const DayAtSea d = day_at_sea();
  const FixResult fix = compute_fix(log_of(d.sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_FALSE(fix.running);
  EXPECT_EQ(fix.window_min, DEFAULT_ROUND_MIN);
  EXPECT_EQ(fix.sights[0].use, SightUse::too_old);
  EXPECT_EQ(fix.sights[1].use, SightUse::too_old);
  EXPECT_EQ(fix.sights[4].use, SightUse::in_fix);
  EXPECT_EQ(utc_text(fix.time), "2026-06-10 21:24:00");
  // The current does not move the round's fix: it is where she is.
  EXPECT_LE(miles_between(fix.computed, d.at_evening), 0.15);
}

TEST(FixRound, TheTwelveHourFixTakesInTheDaysRunAndTheCurrentsError) {
  // The old default: the Sun run up 6 and 9 hours by the log, which knows nothing of the
  // current, pulls the fix off by miles.
  const DayAtSea d = day_at_sea();
  FixOptions options;
  options.window_min = FIX_WINDOW_HOURS * 60;
  const FixResult fix = compute_fix(log_of(d.sights), options);
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_FALSE(fix.running);  // asked for: a round of 12 hours
  EXPECT_EQ(fix.sights[0].use, SightUse::in_fix);
  EXPECT_GT(miles_between(fix.computed, d.at_evening), 1.0);
}

TEST(FixRound, ARoundThatGivesNoFixFallsBackToTheRunningFix) {
  // The two Sun sights alone: each is a round of one.
  const DayAtSea d = day_at_sea();
  const std::vector<LoggedSight> suns(d.sights.begin(), d.sights.begin() + 2);
  const FixResult fix = compute_fix(log_of(suns));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_TRUE(fix.running);
  EXPECT_EQ(fix.window_min, FIX_WINDOW_HOURS * 60);
  EXPECT_NEAR(fix.sights[0].run_nm, 18, 1e-6);  // 3 hours at 6 knots
  EXPECT_NEAR(fix.sights[0].run_course_deg, 90, 1e-6);
  EXPECT_EQ(utc_text(fix.time), "2026-06-10 15:40:00");
  // Two sights in one round of the window asked for: a fix of its own, not a running one.
  FixOptions wide;
  wide.window_min = 200;
  EXPECT_FALSE(compute_fix(log_of(suns), wide).running);
}

TEST(FixRound, XStillDecidesWhichSightsCount) {
  DayAtSea d = day_at_sea();
  d.sights[4].in_fix = false;  // DENEB left out: the round has two stars
  const FixResult fix = compute_fix(log_of(d.sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_FALSE(fix.running);
  EXPECT_EQ(fix.sights[4].use, SightUse::left_out);
  EXPECT_EQ(utc_text(fix.time), "2026-06-10 21:22:00");
}

TEST(Current, BetweenTwoFixesAnHourOrMoreApartIsTheSetAndDrift) {
  // An afternoon fix of its own (the Sun at 15:40 and the Moon at 15:42), then the evening
  // round 5 hours 42 minutes later: the current that set her between.
  DayAtSea d = day_at_sea();
  const Position start{degrees_of(35, 10.0), degrees_of(-40, 0.0)};
  const double h = 15 + 42.0 / 60;
  Position truly = position_after(start, LOG_COURSE_DEG, LOG_SPEED_KN * (h - 12 - 40.0 / 60));
  const Position by_log = truly;
  truly = position_after(truly, SET_DEG, DRIFT_KN * (h - 12 - 40.0 / 60));
  d.sights.insert(d.sights.begin() + 2,
                  made_sight({"MOON", {2026, 6, 10, 15, 42, 0}, truly, Limb::lower}, by_log,
                             LOG_COURSE_DEG, LOG_SPEED_KN));
  const FixResult fix = compute_fix(log_of(d.sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  ASSERT_TRUE(fix.current.has_value());
  EXPECT_EQ(utc_text(fix.current->since), "2026-06-10 15:42:00");
  EXPECT_NEAR(fix.current->set_deg, SET_DEG, 3);
  EXPECT_NEAR(fix.current->drift_kn, DRIFT_KN, 0.05);
  // Without an earlier fix there is none.
  const std::vector<LoggedSight> evening(d.sights.begin() + 3, d.sights.end());
  EXPECT_FALSE(compute_fix(log_of(evening)).current.has_value());
}

TEST(EstimatedPosition, IsTheFixRunOnByTheLastCourseAndSpeed) {
  const DayAtSea d = day_at_sea();
  const FixResult fix = compute_fix(log_of(d.sights));
  // 2 hours 36 minutes after the fix at 6 knots on 090: 15.6 NM east.
  const Position ep = estimated_position(fix, {2026, 6, 11, 0, 0, 0});
  EXPECT_NEAR(miles_between(fix.computed, ep), 15.6, 1e-6);
  EXPECT_NEAR(distance_bearing(fix.computed, ep).bearing_deg, 90, 1e-6);
  // Before the fix: run back.
  const Position back = estimated_position(fix, {2026, 6, 10, 20, 24, 0});
  EXPECT_NEAR(miles_between(fix.computed, back), 6, 1e-6);
  EXPECT_NEAR(distance_bearing(fix.computed, back).bearing_deg, 270, 1e-6);
}

}  // namespace
