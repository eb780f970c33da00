// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the sights in a fix, on rounds made backwards at known positions
// (made_sights.h): a good round flags nothing; a planted misidentification, a DR with the
// wrong name and a degree's slip in Hs are flagged in a round of four or more, each with
// what would mend it (the body that fits, the slip); a sight a day out is named as one
// that fits the fix on another date; a round of three is
// flagged as a whole, and one whose LOPs lie within 45 degrees of each other is said to be
// weak; a sight over 85 degrees gets its caution.
#include "navigation/sight_checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "made_sights.h"
#include "navigation/sight_figures.h"

namespace {

SightLog log_of(const std::vector<LoggedSight>& sights) {
  SightLog log;
  for (const LoggedSight& s : sights) log.add_sight(s);
  return log;
}

bool moving(const StarRound& round) {
  return round.name.find("under_way") != std::string::npos;
}

// The round as logged, with the DR 8' north and 11' west of the ship.
std::vector<LoggedSight> logged_round(const StarRound& round) {
  const Position dr{round.at.lat_deg + 8.0 / 60, round.at.lon_deg - 11.0 / 60};
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : round.sights) {
    sights.push_back(made_sight(made, dr, moving(round) ? CHECK_ROUND_COURSE_DEG : 0,
                                moving(round) ? CHECK_ROUND_SPEED_KN : 0));
  }
  return sights;
}

double miles_between(Position a, Position b) {
  return distance_bearing(a, b).distance_nm;
}

enum class Planted { misidentified, latitude_name, longitude_name, hs_degree };

struct PlantCase {
  std::string name;
  std::size_t round;  // in check_rounds()
  std::size_t sight;  // 0-based in the round
  Planted planted;
  std::string as;  // the misidentified body's name
};

void PrintTo(const PlantCase& c, std::ostream* os) {
  *os << c.name;
}

class PlantedBlunder : public ::testing::TestWithParam<PlantCase> {};

TEST_P(PlantedBlunder, IsFlaggedWithWhatWouldMendIt) {
  const PlantCase& c = GetParam();
  const StarRound round = check_rounds()[c.round];
  std::vector<LoggedSight> sights = logged_round(round);
  LoggedSight& bad = sights[c.sight];
  SlipKind slip = SlipKind::latitude_name;
  switch (c.planted) {
    case Planted::misidentified:
      bad.body = c.as;
      break;
    case Planted::latitude_name:
      bad.dr_lat.name =
          bad.dr_lat.name == LatitudeName::north ? LatitudeName::south : LatitudeName::north;
      break;
    case Planted::longitude_name:
      bad.dr_lon.name = longitude_name_of(is_west(bad.dr_lon.name) ? 1 : -1);
      slip = SlipKind::longitude_name;
      break;
    case Planted::hs_degree:
      bad.hs.degrees += 1;
      slip = SlipKind::hs_degrees;
      break;
  }
  const FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  ASSERT_EQ(fix.checks.flagged.size(), 1U);
  const FlaggedSight& flagged = fix.checks.flagged.front();
  EXPECT_EQ(flagged.number, static_cast<int>(c.sight) + 1);
  EXPECT_GT(std::abs(flagged.residual_nm), CHECK_RESIDUAL_NM);
  // A DR's name moves only the plotted LOP; the rest move the sight's own Ho - Hc.
  const bool by_name = c.planted == Planted::latitude_name || c.planted == Planted::longitude_name;
  EXPECT_EQ(flagged.plotted, by_name);
  if (c.planted == Planted::misidentified) {
    EXPECT_TRUE(flagged.slips.empty());
    ASSERT_FALSE(flagged.fits.empty());
    EXPECT_EQ(flagged.fits.front(), round.sights[c.sight].body);
  } else {
    ASSERT_FALSE(flagged.slips.empty());
    EXPECT_EQ(flagged.slips.front().kind, slip);
    EXPECT_LT(std::abs(flagged.slips.front().residual_nm), CHECK_RESIDUAL_NM);
  }
  // Without it the fix is the ship's position again; from the others too.
  ASSERT_TRUE(fix.checks.without_flagged.has_value());
  EXPECT_LE(miles_between(*fix.checks.without_flagged, round.at), 0.15);
  EXPECT_LE(miles_between(flagged.fix_from_others, round.at), 0.15);
}

// Each round gets each kind of blunder in one of its sights; the misidentified bodies are
// of the same evening sky, some degrees off in altitude (VEGA for HAMAL, as a navigator
// who took Altair for Vega).
INSTANTIATE_TEST_SUITE_P(
    Rounds, PlantedBlunder,
    ::testing::Values(
        PlantCase{"six_hamal_logged_as_vega", 0, 1, Planted::misidentified, "VEGA"},
        PlantCase{"six_latitude_name", 0, 4, Planted::latitude_name, ""},
        PlantCase{"six_longitude_name", 0, 2, Planted::longitude_name, ""},
        PlantCase{"six_hs_degree", 0, 5, Planted::hs_degree, ""},
        PlantCase{"five_alphard_logged_as_gacrux", 1, 1, Planted::misidentified, "GACRUX"},
        PlantCase{"five_latitude_name", 1, 0, Planted::latitude_name, ""},
        PlantCase{"five_longitude_name", 1, 3, Planted::longitude_name, ""},
        PlantCase{"five_hs_degree", 1, 4, Planted::hs_degree, ""},
        PlantCase{"four_altair_logged_as_deneb", 2, 2, Planted::misidentified, "DENEB"},
        PlantCase{"four_latitude_name", 2, 3, Planted::latitude_name, ""},
        PlantCase{"four_hs_degree", 2, 0, Planted::hs_degree, ""},
        PlantCase{"under_way_enif_logged_as_altair", 3, 1, Planted::misidentified, "ALTAIR"},
        PlantCase{"under_way_latitude_name_of_the_last", 3, 4, Planted::latitude_name, ""},
        PlantCase{"under_way_longitude_name", 3, 2, Planted::longitude_name, ""},
        PlantCase{"under_way_hs_degree", 3, 3, Planted::hs_degree, ""}),
    [](const auto& c) { return c.param.name; });

// A date a day out puts a sight a day from its round, outside the window of its fix: it is
// named as one that fits the fix on the date a day on. (Dated a day on, a sight is the
// newest and stands alone, and there is no fix to fit.)
TEST(DatedOut, ASightADayBeforeItsRoundThatFitsItIsNamed) {
  const StarRound round = check_rounds()[0];
  std::vector<LoggedSight> sights = logged_round(round);
  const CivilInstant as_taken = sights[2].utc;
  sights[2].utc = add_days(as_taken, -1);
  const FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_EQ(fix.sights[2].use, SightUse::too_old);
  EXPECT_TRUE(fix.checks.flagged.empty());
  ASSERT_EQ(fix.checks.dated_out.size(), 1U);
  const DatedOut& found = fix.checks.dated_out.front();
  EXPECT_EQ(found.number, 3);
  EXPECT_EQ(found.as_logged, utc_text(sights[2].utc).substr(0, 10));
  EXPECT_EQ(found.instead, utc_text(as_taken).substr(0, 10));
  EXPECT_LT(std::abs(found.residual_nm), CHECK_RESIDUAL_NM);
  // A good round has none; nor has yesterday's round beside today's, from a ship lying
  // still, where each of yesterday's would fit today's fix: a round of its own is no slip.
  std::vector<LoggedSight> two_days = logged_round(round);
  for (LoggedSight s : logged_round(round)) {
    s.utc = add_days(s.utc, -1);
    two_days.push_back(s);
  }
  EXPECT_TRUE(compute_fix(log_of(logged_round(round))).checks.dated_out.empty());
  EXPECT_TRUE(compute_fix(log_of(two_days)).checks.dated_out.empty());
}

class GoodRound : public ::testing::TestWithParam<StarRound> {};

TEST_P(GoodRound, FlagsNothing) {
  const FixResult fix = compute_fix(log_of(logged_round(GetParam())));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_TRUE(fix.checks.flagged.empty());
  EXPECT_TRUE(fix.checks.wrong_round.empty());
  EXPECT_TRUE(fix.checks.high_altitude.empty());
  EXPECT_FALSE(fix.checks.without_flagged.has_value());
}

std::vector<StarRound> every_round() {
  std::vector<StarRound> rounds = check_rounds();
  for (const StarRound& r : star_rounds()) rounds.push_back(r);
  return rounds;
}

INSTANTIATE_TEST_SUITE_P(Rounds, GoodRound, ::testing::ValuesIn(every_round()),
                         [](const auto& c) { return c.param.name; });

TEST(GoodRound, FromADrFarOffHighStarsFlagNothing) {
  // ALTAIR 76 degrees up with RASALHAGUE, NUNKI and DENEB, the DR up to 50' off the ship
  // either way: ALTAIR's AP a degree off, 60 NM along its LOP, whose straight line and the
  // tables' Zn (1.7 degrees out up there) then miss the ship by 5 or 6 NM, as a plotted LOP
  // does from so far; no blunder, and the computed fix is the ship's.
  const Position pacific{12.0, -140.0};
  const CivilInstant day{2027, 9, 1, 0, 0, 0};
  for (int d_lat : {-50, -25, 0, 25, 50}) {
    for (int d_lon : {-50, -25, 0, 25, 50}) {
      const Position dr{pacific.lat_deg + d_lat / 60.0, pacific.lon_deg + d_lon / 60.0};
      std::vector<LoggedSight> sights;
      int minute = 5 * 60 + 36;
      for (const char* body : {"ALTAIR", "RASALHAGUE", "NUNKI", "DENEB"}) {
        sights.push_back(made_sight({body, at_minutes(day, minute), pacific}, dr));
        minute += 2;
      }
      const FixResult fix = compute_fix(log_of(sights));
      ASSERT_EQ(fix.outcome, FixOutcome::fix);
      EXPECT_TRUE(fix.checks.flagged.empty()) << d_lat << " " << d_lon;
      EXPECT_LE(miles_between(fix.computed, pacific), 0.15);
    }
  }
}

TEST(TwoBlunders, InARoundOfSixAreBothFlagged) {
  const StarRound round = check_rounds()[0];
  std::vector<LoggedSight> sights = logged_round(round);
  sights[1].body = "VEGA";
  sights[4].hs.degrees -= 1;
  const FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.checks.flagged.size(), 2U);
  std::vector<int> numbers = {fix.checks.flagged[0].number, fix.checks.flagged[1].number};
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{2, 5}));
  ASSERT_TRUE(fix.checks.without_flagged.has_value());
  EXPECT_LE(miles_between(*fix.checks.without_flagged, round.at), 0.15);
}

class RoundOfThree : public ::testing::TestWithParam<StarRound> {};

// The rounds of three cross at 58 degrees or more: a blunder in any sight shows in the
// residuals of all three, and the round is flagged.
TEST_P(RoundOfThree, WithABlunderInAnySightIsFlaggedAsAWhole) {
  const StarRound& round = GetParam();
  for (std::size_t bad = 0; bad < 3; ++bad) {
    for (int kind = 0; kind < 3; ++kind) {
      std::vector<LoggedSight> sights;
      for (const MadeSight& made : round.sights) sights.push_back(made_sight(made, round.at));
      if (kind == 0) sights[bad].hs.degrees += 1;
      if (kind == 1)
        sights[bad].dr_lat.name = sights[bad].dr_lat.name == LatitudeName::north
                                      ? LatitudeName::south
                                      : LatitudeName::north;
      if (kind == 2) sights[bad].body = sights[bad].body == "VEGA" ? "DENEB" : "VEGA";
      const FixResult fix = compute_fix(log_of(sights));
      EXPECT_EQ(fix.checks.wrong_round, (std::vector<int>{1, 2, 3})) << bad << " " << kind;
      EXPECT_TRUE(fix.checks.flagged.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, RoundOfThree, ::testing::ValuesIn(star_rounds()),
                         [](const auto& c) { return c.param.name; });

TEST(RoundOfThree, WithTwoLopsWithin45DegreesIsWeak) {
  // HAMAL (Zn 104), MARKAB (190) and ALTAIR (251): 104 and 251 lie 33 degrees apart
  // modulo 180, so a wrong HAMAL or ALTAIR could leave little or no residual.
  const Position ship{degrees_of(41, 20.0), degrees_of(-70, 5.0)};
  const CivilInstant day{2026, 12, 24, 0, 0, 0};
  std::vector<LoggedSight> sights;
  int minute = 21 * 60 + 50;
  for (const char* body : {"HAMAL", "MARKAB", "ALTAIR"}) {
    sights.push_back(made_sight({body, at_minutes(day, minute), ship}, ship));
    minute += 2;
  }
  const FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_EQ(fix.checks.weak_pairs, (std::vector<std::array<int, 2>>{{1, 3}}));
  EXPECT_TRUE(fix.checks.wrong_round.empty());
  // The rounds that cross well are not weak.
  for (const StarRound& round : star_rounds()) {
    std::vector<LoggedSight> good;
    for (const MadeSight& made : round.sights) good.push_back(made_sight(made, round.at));
    EXPECT_TRUE(compute_fix(log_of(good)).checks.weak_pairs.empty()) << round.name;
  }
}

TEST(HighSight, OverEightyFiveDegreesGetsItsCaution) {
  // From under the Sun's noon path: 21 June 2026 at 22 N, the Sun 88 degrees up at noon,
  // with two stars of the evening before to make a fix? No: the Sun twice, an hour apart,
  // and the noon sight between, all in a window of two hours.
  const Position ship{degrees_of(22, 0.0), degrees_of(-30, 0.0)};
  const CivilInstant noon = meridian_passage("SUN", {2026, 6, 21, 14, 0, 0}, ship.lon_deg);
  std::vector<LoggedSight> sights;
  for (double minutes : {-60.0, 0.0, 60.0}) {
    sights.push_back(
        made_sight({"SUN", seconds_after(noon, minutes * 60), ship, Limb::lower}, ship));
  }
  FixOptions options;
  options.window_min = 120;
  const FixResult fix = compute_fix(log_of(sights), options);
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  EXPECT_GT(fix.sights[1].worked->altitude.ho_deg, HIGH_ALTITUDE_DEG);
  EXPECT_EQ(fix.checks.high_altitude, (std::vector<int>{2}));
}

}  // namespace
