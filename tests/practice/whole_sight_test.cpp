// SPDX-License-Identifier: GPL-3.0-or-later
// A whole sight from the sextant: the increments and the v and d corrections against the
// printed almanac's pages, the altitude corrections against the formulas worked by hand,
// the bodies --body names, the drawn sights against the almanac (every limit and every
// rounding edge kept at its margin), and the marking of a whole form: the key's answers
// all right, a value within 0.1' right, a slip in the GHA followed down to Zn.
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/almanac_entry.h"
#include "practice/increments.h"
#include "practice/practice_pages.h"
#include "practice/sight_corrections.h"
#include "practice/step_checker.h"
#include "practice/whole_sight_generator.h"
#include "reduction/direct_check.h"
#include "support/answer_key.h"

namespace {

struct IncrementCase {
  HourlyRate rate;
  int minutes;
  int seconds;
  ArcTenths increment;  // as the increments page prints it
};

void PrintTo(const IncrementCase& c, std::ostream* os) {
  *os << rate_text(c.rate) << " " << c.minutes << "m " << c.seconds << "s";
}

class Increments : public ::testing::TestWithParam<IncrementCase> {};

TEST_P(Increments, AreThePrintedPagesFigures) {
  const IncrementCase& c = GetParam();
  EXPECT_EQ(increment(c.rate, c.minutes, c.seconds), c.increment);
}

// The printed pages' first and last lines; 23m 41s at 15° an hour is 5°55.25', a half
// that goes up; the Moon's 8 s are 1.91'.
INSTANTIATE_TEST_SUITE_P(
    FirstLastAndHalves, Increments,
    ::testing::Values(IncrementCase{HourlyRate::sun_and_planets, 0, 0, 0},
                      IncrementCase{HourlyRate::sun_and_planets, 0, 1, 3},
                      IncrementCase{HourlyRate::aries, 0, 1, 3},
                      IncrementCase{HourlyRate::moon, 0, 1, 2},
                      IncrementCase{HourlyRate::sun_and_planets, 59, 59, 14 * 600 + 598},
                      IncrementCase{HourlyRate::aries, 59, 59, 15 * 600 + 22},
                      IncrementCase{HourlyRate::moon, 59, 59, 14 * 600 + 188},
                      IncrementCase{HourlyRate::sun_and_planets, 23, 41, 5 * 600 + 553},
                      IncrementCase{HourlyRate::aries, 50, 47, 12 * 600 + 438},
                      IncrementCase{HourlyRate::moon, 0, 8, 19}));

// v (or d) x minutes / 60: 14.9' x 35 = 8.69; 12.0' x 15 = 3.0 exactly; 0.6' x 5 = 0.05, a
// half going up; -2.5' x 35 = -1.46, the size rounded and the sign kept.
TEST(HourlyCorrection, IsVTimesTheMinutesOverSixty) {
  EXPECT_EQ(hourly_correction(149, 35), 87);
  EXPECT_EQ(hourly_correction(120, 15), 30);
  EXPECT_EQ(hourly_correction(6, 5), 1);
  EXPECT_EQ(hourly_correction(-6, 5), -1);
  EXPECT_EQ(hourly_correction(-25, 35), -15);
  EXPECT_EQ(hourly_correction(107, 0), 0);
}

TEST(InCircle, BringsAnHourAngleIntoTheCircle) {
  EXPECT_EQ(in_circle(360 * 600), 0);
  EXPECT_EQ(in_circle(360 * 600 + 17), 17);
  EXPECT_EQ(in_circle(-1), 360 * 600 - 1);
}

// A Moon sight, upper limb, worked by hand with the printed almanac's formulas: height of
// eye 12.2 m, dip 1.76 sqrt 12.2 = 6.15'; Ha 53°50.6', 16 C, 1026 hPa: R = 0.72';
// SD 14.9' x (1 + sin 54.5' sin Ha) = 15.09'; HP 54.5' cos 53°34.8' = 32.36'.
WholeSight moon_upper_limb() {
  WholeSight sight;
  sight.sextant.body = *find_body("MOON");
  sight.sextant.limb = Limb::upper;
  sight.sextant.height_of_eye_dm = 122;
  sight.sextant.temperature_c = 16;
  sight.sextant.pressure_hpa = 1026;
  sight.sextant.index_error = 1;
  sight.extract.sd = 149;
  sight.extract.hp = 545;
  return sight;
}

TEST(SightCorrections, TheMoonsByTheFormulasWorkedByHand) {
  const WholeSight moon = moon_upper_limb();
  const ArcTenths ha = 53 * 600 + 506;
  EXPECT_EQ(index_correction(moon), -1);
  EXPECT_EQ(dip(moon), -61);
  EXPECT_EQ(refraction(moon, ha), -7);
  EXPECT_EQ(semidiameter(moon, ha), -151);
  EXPECT_EQ(parallax(moon, 53 * 600 + 348), 324);
}

// A star at Ha 10° in the standard air (10 C, 1010 hPa): R = 5.40'; dip at 9.0 m 5.28'. A
// star has no semi-diameter and no parallax.
TEST(SightCorrections, AStarsByTheFormulasWorkedByHand) {
  WholeSight star;
  star.sextant.body = *find_body("SIRIUS");
  star.sextant.height_of_eye_dm = 90;
  EXPECT_EQ(dip(star), -53);
  EXPECT_EQ(refraction(star, 10 * 600), -54);
  EXPECT_EQ(semidiameter(star, 10 * 600), 0);
  EXPECT_EQ(parallax(star, 10 * 600), 0);
}

TEST(SightCorrections, ARoundingEdgeIsAThousandthOfAMinute) {
  EXPECT_TRUE(near_tenths_edge(5.25));
  EXPECT_TRUE(near_tenths_edge(-5.2509));
  EXPECT_FALSE(near_tenths_edge(5.2489));
  EXPECT_FALSE(near_tenths_edge(5.3));
  EXPECT_EQ(tenths_of_minutes(5.25), 53);
  EXPECT_EQ(tenths_of_minutes(-5.25), -53);
}

TEST(BodyChoice, TakesTheGroupsAndTheAlmanacsNames) {
  EXPECT_EQ(body_choice("sun")->group, BodyGroup::sun);
  EXPECT_EQ(body_choice("Moon")->group, BodyGroup::moon);
  EXPECT_EQ(body_choice("PLANET")->group, BodyGroup::planet);
  EXPECT_EQ(body_choice("star")->group, BodyGroup::star);
  EXPECT_EQ(body_choice("rigil kentaurus")->body->name, "RIGIL KENTAURUS");
  EXPECT_EQ(body_choice("venus")->group, BodyGroup::one);
  for (const char* refused : {"aries", "ARIES", "pluto", "", "sun\t", "stars"}) {
    EXPECT_FALSE(body_choice(refused).has_value()) << refused;
  }
}

// The options that bring a sight back, as a shell takes them.
TEST(ChoiceArguments, AreTheOptionsAsTyped) {
  EXPECT_EQ(choice_arguments(SightChoice{}), "");
  EXPECT_EQ(choice_arguments(SightChoice{.whole = true, .body = {}}), " --whole");
  EXPECT_EQ(choice_arguments(SightChoice{.whole = true, .body = *body_choice("MOON")}),
            " --whole --body moon");
  EXPECT_EQ(choice_arguments(SightChoice{.whole = true, .body = *body_choice("rigil kentaurus")}),
            " --whole --body 'rigil kentaurus'");
  EXPECT_EQ(choice_arguments(SightChoice{.whole = true, .body = *body_choice("al na'ir")}),
            " --whole --body \"al na'ir\"");
}

// Where the almanac puts the body, the Sun and the figures of a drawn sight, computed
// anew: every decision at least its margin from its limit.
void expect_within_margins(const WholeSight& sight, std::uint64_t seed) {
  const SextantSight& s = sight.sextant;
  const std::array<Body, 3> bodies = {*find_body("SUN"), s.body, *find_body("ARIES")};
  const std::vector<AlmanacEntry> at = almanac_entries(time_scales(s.utc, 0), bodies);
  const double lat = static_cast<double>(s.dr_lat_minutes) / 60 * (s.dr_lat_south ? -1 : 1);
  const double lon = static_cast<double>(s.dr_lon_minutes) / 60 * (s.dr_lon_west ? -1 : 1);
  auto altitude = [&](const AlmanacEntry& entry) {
    const double lha = std::fmod(entry.gha_deg + lon + 720, 360);
    return direct_check(std::fabs(lat), latitude_name_of(lat), std::fabs(*entry.dec_deg),
                        latitude_name_of(*entry.dec_deg), lha)
        .hc;
  };
  const double body = altitude(at[1]);
  EXPECT_GE(body, LOWEST_SIGHT_DEG + MARGIN_DEG) << seed;
  EXPECT_LE(body, HIGHEST_SIGHT_DEG - MARGIN_DEG) << seed;
  if (s.body.kind != BodyKind::sun && s.body.kind != BodyKind::moon) {
    const double sun = altitude(at[0]);
    EXPECT_GE(sun, TWILIGHT_LOWEST_SUN_DEG + MARGIN_DEG) << seed;
    EXPECT_LE(sun, TWILIGHT_HIGHEST_SUN_DEG - MARGIN_DEG) << seed;
  }
  EXPECT_GE(s.dr_lon_minutes, 60) << seed;
  EXPECT_LT(s.dr_lon_minutes, 179 * 60) << seed;
  // The extract's first GHA, a figure the student reads, away from its rounding edge.
  CivilInstant hour = s.utc;
  hour.minute = 0;
  hour.second = 0;
  const std::vector<AlmanacEntry> printed = almanac_entries(time_scales(hour, 0), bodies);
  const double gha = (s.body.kind == BodyKind::star ? printed[2] : printed[1]).gha_deg * 600;
  EXPECT_GT(std::fabs(gha - std::floor(gha) - 0.5), 0.01) << seed;
  EXPECT_EQ(static_cast<ArcTenths>(std::floor(gha + 0.5)) % (360 * 600), sight.extract.gha[0])
      << seed;
}

TEST(WholeSightGenerator, DrawsWithinTheLimitsAndAwayFromTheEdges) {
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    expect_within_margins(generate_whole_sight(seed, BodyChoice{}), seed);
  }
}

TEST(WholeSightGenerator, DrawsEveryKindOfBodyAndEitherLimb) {
  std::set<BodyKind> kinds;
  std::set<Limb> limbs;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    const SextantSight s = generate_whole_sight(seed, BodyChoice{}).sextant;
    kinds.insert(s.body.kind);
    if (s.body.kind == BodyKind::sun || s.body.kind == BodyKind::moon) limbs.insert(s.limb);
  }
  for (BodyKind kind : {BodyKind::sun, BodyKind::moon, BodyKind::venus, BodyKind::mars,
                        BodyKind::jupiter, BodyKind::saturn, BodyKind::star}) {
    EXPECT_EQ(kinds.count(kind), 1u) << static_cast<int>(kind);
  }
  EXPECT_EQ(limbs, (std::set<Limb>{Limb::lower, Limb::upper}));
}

TEST(WholeSightGenerator, BodyNarrowsTheDraw) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    EXPECT_EQ(generate_whole_sight(seed, *body_choice("moon")).sextant.body.kind, BodyKind::moon);
    EXPECT_EQ(generate_whole_sight(seed, *body_choice("star")).sextant.body.kind, BodyKind::star);
    const BodyKind planet = generate_whole_sight(seed, *body_choice("planet")).sextant.body.kind;
    EXPECT_TRUE(planet == BodyKind::venus || planet == BodyKind::mars ||
                planet == BodyKind::jupiter || planet == BodyKind::saturn);
    EXPECT_EQ(generate_whole_sight(seed, *body_choice("vega")).sextant.body.name, "VEGA");
  }
}

// The answers of the key typed in the order of the form, each marked as it is typed.
std::vector<Verdict> typed_key(const SightKey& key, const std::vector<std::string>& answers) {
  const std::vector<Step> form = form_steps(key);
  Figures own = key.right;
  std::vector<Verdict> verdicts;
  for (std::size_t i = 0; i < form.size() && i < answers.size(); ++i) {
    verdicts.push_back(check_step(key, form[i], answers[i], own));
    own[step_index(form[i])] = verdicts.back().figure;
  }
  return verdicts;
}

TEST(WholeSightKey, ItsAnswersTypedAreAllRight) {
  const SightChoice whole{.whole = true};
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    const SightKey key = drawn_sight(seed, whole);
    const std::vector<Step> form = form_steps(key);
    const std::vector<std::string> answers =
        key_answers(practice_page(seed, PracticePage::answers, whole), form);
    ASSERT_EQ(answers.size(), form.size()) << seed;
    const std::vector<Verdict> verdicts = typed_key(key, answers);
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
      ASSERT_EQ(verdicts[i].mark, Mark::right)
          << "seed " << seed << " " << step_name(form[i]) << " '" << answers[i] << "'";
    }
  }
}

// Seed 10: the Moon, upper limb, at 07:00:08 UT on 2011-01-12 (the key's figures worked
// by hand: GHA 200°14.5' + 0°01.9' + 0.0' = 200°16.4'; Ho 54°07.2').
SightKey seed_ten() {
  return drawn_sight(10, SightChoice{.whole = true});
}

TEST(WholeSightKey, AFigureWithinTheAlmanacsTenthIsRight) {
  const SightKey key = seed_ten();
  EXPECT_EQ(check_step(key, Step::gha, "200 16.4").mark, Mark::right);
  EXPECT_EQ(check_step(key, Step::gha, "200 16.5").mark, Mark::right);
  EXPECT_EQ(check_step(key, Step::gha, "200 16.3").mark, Mark::right);
  const Verdict off = check_step(key, Step::gha, "200 16.6");
  EXPECT_EQ(off.mark, Mark::wrong);
  EXPECT_EQ(off.expected, "200°16.4'");
  EXPECT_EQ(off.rules, std::vector<std::string>{"GHA = GHA hr + Incr + v corr"});
  EXPECT_EQ(check_step(key, Step::ho, "54 07.3").mark, Mark::right);
  EXPECT_EQ(check_step(key, Step::ho, "54 07").mark, Mark::wrong);
}

// Ha from an IC and a dip each a tenth off, both right, is right too.
TEST(WholeSightKey, ASumOfFiguresRightWithinATenthIsRight) {
  const SightKey key = seed_ten();
  Figures own = key.right;
  own[step_index(Step::ic)] = check_step(key, Step::ic, "-0.2", own).figure;
  own[step_index(Step::dip)] = check_step(key, Step::dip, "-6.2", own).figure;
  const Verdict ha = check_step(key, Step::ha, "53 50.4", own);
  EXPECT_EQ(ha.mark, Mark::right);
  EXPECT_EQ(ha.own_inputs, std::vector<Step>{});
}

// A student's figure of a step, as typed in its form.
std::string typed(Step step, const StepFigure& figure) {
  const auto value = static_cast<long long>(figure.value);
  const long long size = value < 0 ? -value : value;
  const std::string sign = value < 0 ? "-" : "";
  switch (step_form(step)) {
    case AnswerForm::degrees_minutes:
    case AnswerForm::signed_degrees_minutes:
      return sign + std::to_string(size / 60) + " " + std::to_string(size % 60);
    case AnswerForm::degrees_minutes_tenths:
      return std::to_string(size / 600) + " " + std::to_string(size % 600 / 10) + "." +
             std::to_string(size % 10);
    case AnswerForm::signed_minutes_tenths:
      return sign + std::to_string(size / 10) + "." + std::to_string(size % 10);
    case AnswerForm::tenths:
    case AnswerForm::signed_tenths: {
      const auto for_z = static_cast<long long>(figure.for_z);
      const bool z_value = step == Step::z1 || step == Step::z2;
      const long long shown = z_value ? for_z : value;
      return (shown < 0 ? "-" : (z_value ? "+" : "")) + std::to_string(std::llabs(shown) / 10) +
             "." + std::to_string(std::llabs(shown) % 10);
    }
    case AnswerForm::intercept:
      return std::to_string(size) + (figure.toward ? " T" : " A");
    case AnswerForm::degrees:
    case AnswerForm::minutes:
    case AnswerForm::signed_minutes:
    case AnswerForm::latitude:
    case AnswerForm::longitude:
      break;
  }
  return sign + std::to_string(size);
}

// GHA typed 1° out: every step after it that the GHA reaches is worked from the student's
// own figures and marked so, down to Zn; the rest stay right.
TEST(WholeSightKey, ASlipInTheGhaIsFollowedDownToZn) {
  const SightKey key = seed_ten();
  const std::vector<Step> form = form_steps(key);
  Figures own = key.right;
  const Verdict gha = check_step(key, Step::gha, "201 16.4", own);
  ASSERT_EQ(gha.mark, Mark::wrong);
  own[step_index(Step::gha)] = gha.figure;
  std::vector<Step> followed;
  for (auto step = std::find(form.begin(), form.end(), Step::gha) + 1; step != form.end(); ++step) {
    const std::string line = typed(*step, worked_step(*step, own, key));
    const Verdict verdict = check_step(key, *step, line, own);
    ASSERT_NE(verdict.mark, Mark::wrong) << step_name(*step) << " '" << line << "'";
    if (verdict.mark == Mark::right_from_own) followed.push_back(*step);
    own[step_index(*step)] = verdict.figure;
  }
  ASSERT_FALSE(followed.empty());
  EXPECT_EQ(followed.front(), Step::lha);
  EXPECT_EQ(followed.back(), Step::zn);
  EXPECT_EQ(check_step(key, Step::lha, typed(Step::lha, own[step_index(Step::lha)]),
                       [&] {
                         Figures before = key.right;
                         before[step_index(Step::gha)] = gha.figure;
                         return before;
                       }())
                .own_inputs,
            std::vector<Step>{Step::gha});
}

}  // namespace
