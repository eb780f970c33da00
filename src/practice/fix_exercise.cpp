// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a fix exercise and working its fix. The ship is at a true position some miles
// from its DR, and each sight's Hs is made from the body's altitude there (the DR's error
// is the exercise's intercept); a running fix carries both along the same run. The sights
// must stand at least 30° apart in azimuth, and the fix's printed figures away from a
// rounding edge, or the exercise is drawn again. The LOPs are plotted as the navigator
// plots them: the foot of the intercept from the AP along Zn (toward) or its reciprocal,
// the earlier LOP's foot advanced by the run, and the crossing by least squares on the
// chart (navigation's plotted crossing).
#include "practice/fix_exercise.h"

#include <algorithm>
#include <cmath>

#include "almanac/time_scales.h"
#include "practice/sight_corrections.h"
#include "practice/step_table.h"
#include "reduction/constants.h"
#include "step_texts.h"
#include "whole_sight_drawing.h"

namespace {

// Keeps a fix exercise's sequence apart from the seed's other sights.
constexpr std::uint64_t FIX_EXERCISE_STREAM = 0x7F4A7C159E3779B9ULL;

constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr double MINUTES_PER_DEGREE = 60;
// The true position up to 8.0 NM from the DR, on any bearing.
constexpr std::int64_t DR_ERRORS = 81;
constexpr std::int64_t BEARINGS = 360;
// A running fix: two to four hours between the sights, 6 to 14 knots.
constexpr std::int64_t LEAST_RUN_MINUTES = 120;
constexpr std::int64_t RUN_MINUTES = 121;
constexpr int LEAST_SPEED_KN = 6;
constexpr std::int64_t SPEEDS = 9;
// The LOPs at least this far apart in azimuth (modulo 180°).
constexpr double LEAST_CUT_DEG = 30;
constexpr double HALF_CIRCLE_DEG = 180;

std::vector<Body> stars_of_the_list() {
  std::vector<Body> stars;
  for (const Body& body : almanac_bodies()) {
    if (body.kind == BodyKind::star && body.name != "POLARIS") stars.push_back(body);
  }
  return stars;
}

// A position's whole minutes, as the DR is given.
void set_dr(SextantSight& s, const Position& at) {
  s.dr_lat_minutes =
      static_cast<std::int64_t>(std::floor(std::fabs(at.lat_deg) * MINUTES_PER_DEGREE + 0.5));
  s.dr_lat_south = at.lat_deg < 0;
  s.dr_lon_minutes =
      static_cast<std::int64_t>(std::floor(std::fabs(at.lon_deg) * MINUTES_PER_DEGREE + 0.5));
  s.dr_lon_west = at.lon_deg < 0;
}

Position dr_of(const SextantSight& s) {
  return {dr_lat_deg(s), dr_lon_deg(s)};
}

// The sight of the body at its instant and DR, its Hs from the altitude at the true
// position; nullopt where it could not be seen or a figure lies near an edge.
std::optional<WholeSight> sight_from(const SextantSight& s, const Position& truly) {
  if (!visible_altitude(s)) return std::nullopt;
  const Place at = place_at(s.utc, s.body);
  const double altitude =
      altitude_deg(at.body.gha_deg, *at.body.dec_deg, truly.lat_deg, truly.lon_deg);
  return finish_sight(s, altitude * MINUTES_PER_DEGREE);
}

Position true_position(Splitmix64& random, const Position& dr) {
  const double error_nm = static_cast<double>(draw_below(random, DR_ERRORS)) / 10;
  const double bearing = static_cast<double>(draw_below(random, BEARINGS));
  return position_after(dr, bearing, error_nm);
}

std::optional<FixExercise> star_round(Splitmix64& random) {
  SextantSight base;
  const CivilInstant date = draw_date(random);
  draw_dr(random, base);
  const std::optional<std::int64_t> second = draw_twilight_second(random, date, base);
  if (!second) return std::nullopt;
  base.utc = at_second(date, *second);
  draw_conditions(random, base);
  const Position truly = true_position(random, dr_of(base));
  const std::vector<Body> stars = stars_of_the_list();
  const std::size_t count = draw_coin(random) ? 3 : 2;
  FixExercise exercise{
      .kind = FixKind::star_round, .sights = {}, .course_deg = 0, .speed_kn = 0, .truly = truly};
  std::vector<std::size_t> drawn;
  while (exercise.sights.size() < count) {
    const auto star =
        static_cast<std::size_t>(draw_below(random, static_cast<std::int64_t>(stars.size())));
    if (std::find(drawn.begin(), drawn.end(), star) != drawn.end()) continue;
    drawn.push_back(star);
    if (drawn.size() > 3 * count) return std::nullopt;  // too few stars up: another time
    SextantSight s = base;
    s.body = stars[star];
    if (std::optional<WholeSight> sight = sight_from(s, truly)) exercise.sights.push_back(*sight);
  }
  return exercise;
}

std::optional<FixExercise> sun_running(Splitmix64& random) {
  SextantSight first;
  first.body = *find_body("SUN");
  const CivilInstant date = draw_date(random);
  draw_dr(random, first);
  const std::int64_t second = draw_below(random, SECONDS_PER_DAY);
  first.utc = at_second(date, second);
  draw_conditions(random, first);
  first.limb = draw_coin(random) ? Limb::upper : Limb::lower;
  const Limb second_limb = draw_coin(random) ? Limb::upper : Limb::lower;
  const std::int64_t run_minutes = LEAST_RUN_MINUTES + draw_below(random, RUN_MINUTES);
  const int course = static_cast<int>(draw_below(random, BEARINGS));
  const int speed = LEAST_SPEED_KN + static_cast<int>(draw_below(random, SPEEDS));
  const Position truly = true_position(random, dr_of(first));

  const double run_nm = speed * static_cast<double>(run_minutes) / MINUTES_PER_DEGREE;
  SextantSight later = first;
  later.limb = second_limb;
  const std::int64_t later_second = second + run_minutes * SECONDS_PER_MINUTE;
  later.utc = at_second(later_second >= SECONDS_PER_DAY ? add_days(date, 1) : date,
                        later_second % SECONDS_PER_DAY);
  set_dr(later, position_after(dr_of(first), course, run_nm));
  // The DR's longitude kept a degree off 0° and 180°, as every drawn DR is.
  constexpr std::int64_t DEGREE = 60;
  constexpr std::int64_t LAST_DEGREE = 179 * DEGREE;
  if (later.dr_lon_minutes < DEGREE || later.dr_lon_minutes >= LAST_DEGREE) return std::nullopt;
  const Position truly_later = position_after(truly, course, run_nm);
  const std::optional<WholeSight> morning = sight_from(first, truly);
  const std::optional<WholeSight> afternoon = sight_from(later, truly_later);
  if (!morning || !afternoon) return std::nullopt;
  return FixExercise{.kind = FixKind::sun_running,
                     .sights = {*morning, *afternoon},
                     .course_deg = course,
                     .speed_kn = speed,
                     .truly = truly_later};
}

// The LOP of one sight from its figures: AP, the foot of the intercept, the foot advanced.
FixSight lop_of(const FixKey& key, std::size_t i, const Figures& figures, int number) {
  const SightKey& sight = key.keys[i];
  const SextantSight& s = sight.whole->sextant;
  const double ap_lat = figures[step_index(Step::ap_lat)].value;
  const double ap_lon =
      figures[step_index(Step::ap_lon)].value / static_cast<double>(ARC_TENTHS_PER_DEGREE);
  FixSight lop;
  lop.number = number;
  lop.use = SightUse::in_fix;
  lop.ap = {s.dr_lat_south ? -ap_lat : ap_lat, s.dr_lon_west ? -ap_lon : ap_lon};
  const StepFigure& intercept = figures[step_index(Step::intercept)];
  const double zn = figures[step_index(Step::zn)].value / 10;
  lop.zn_deg = zn;
  lop.intercept_foot =
      position_after(lop.ap, intercept.toward ? zn : zn + HALF_CIRCLE_DEG, intercept.value);
  const FixExercise& e = key.exercise;
  const double run_h = hours_between(s.utc, e.sights.back().sextant.utc);
  lop.advanced_foot = position_after(lop.intercept_foot, e.course_deg, e.speed_kn * run_h);
  WorkedSight worked;
  worked.almanac.body = s.body;
  worked.record = sight.sight;
  worked.reduction = sight.reduction;
  lop.worked = worked;
  return lop;
}

std::string position_rule(const Position& fix) {
  return "The LOPs cross at " + fix_value_text(fix, FixStep::lat) + ", " +
         fix_value_text(fix, FixStep::lon) + ", the plotted fix; within 0.5 NM is right";
}

// The figures' distance from a coordinate of the fix, in nautical miles.
double miles_off(FixStep step, double typed_tenths, const Position& fix) {
  const double minutes = typed_tenths / ARC_TENTHS_PER_MINUTE;
  if (step == FixStep::lat) return std::fabs(minutes - fix.lat_deg * MINUTES_PER_DEGREE);
  double apart = std::fabs(minutes - fix.lon_deg * MINUTES_PER_DEGREE);
  apart = std::min(apart, 360 * MINUTES_PER_DEGREE - apart);
  return apart * std::cos(fix.lat_deg / DEG_PER_RAD);
}

bool far_enough_apart(const FixKey& key) {
  for (std::size_t i = 0; i < key.keys.size(); ++i) {
    for (std::size_t j = i + 1; j < key.keys.size(); ++j) {
      double cut =
          std::fmod(std::fabs(key.keys[i].azimuth.zn - key.keys[j].azimuth.zn), HALF_CIRCLE_DEG);
      cut = std::min(cut, HALF_CIRCLE_DEG - cut);
      if (cut < LEAST_CUT_DEG) return false;
    }
  }
  return true;
}

}  // namespace

FixExercise generate_fix_exercise(std::uint64_t seed) {
  Splitmix64 random{seed ^ FIX_EXERCISE_STREAM};
  for (;;) {
    const bool stars = draw_coin(random);
    std::optional<FixExercise> exercise = stars ? star_round(random) : sun_running(random);
    if (!exercise) continue;
    const FixKey key = fix_key(*exercise);
    const Position& fix = key.plot.plotted;
    if (!far_enough_apart(key) || near_tenths_edge(fix.lat_deg * MINUTES_PER_DEGREE) ||
        near_tenths_edge(fix.lon_deg * MINUTES_PER_DEGREE)) {
      continue;
    }
    return *exercise;
  }
}

FixKey fix_key(const FixExercise& exercise) {
  FixKey key{.exercise = exercise, .keys = {}, .plot = {}};
  std::vector<Figures> right;
  for (const WholeSight& sight : exercise.sights) {
    key.keys.push_back(sight_key(sight));
    right.push_back(key.keys.back().right);
  }
  key.plot = plotted_lops(key, right);
  return key;
}

FixResult plotted_lops(const FixKey& key, const std::vector<Figures>& figures) {
  FixResult plot;
  plot.outcome = FixOutcome::fix;
  for (std::size_t i = 0; i < key.keys.size(); ++i) {
    plot.sights.push_back(lop_of(key, i, figures[i], static_cast<int>(i) + 1));
  }
  plot.dr = dr_of(key.exercise.sights.back().sextant);
  plot.plotted = plotted_crossing(plot);
  plot.computed = plot.plotted;
  return plot;
}

std::string_view fix_step_name(FixStep step) {
  return step == FixStep::lat ? "Fix Lat" : "Fix Lon";
}

AnswerForm fix_step_form(FixStep step) {
  return step == FixStep::lat ? AnswerForm::latitude : AnswerForm::longitude;
}

std::string fix_value_text(const Position& fix, FixStep step) {
  const double deg = step == FixStep::lat ? fix.lat_deg : fix.lon_deg;
  const ArcTenths tenths = tenths_of_minutes(std::fabs(deg) * MINUTES_PER_DEGREE);
  const char name = step == FixStep::lat ? (deg < 0 ? 'S' : 'N') : (deg < 0 ? 'W' : 'E');
  return arc_tenths_text(tenths) + " " + name;
}

Verdict check_fix_step(const FixKey& key, FixStep step, std::string_view line,
                       const std::vector<Figures>& own) {
  const std::optional<Answer> answer = read_answer(fix_step_form(step), line);
  if (!answer) return {};
  Verdict verdict;
  const Position& fix = key.plot.plotted;
  verdict.expected = fix_value_text(fix, step);
  verdict.figure = StepFigure{.value = answer->units};
  if (miles_off(step, answer->units, fix) <= FIX_ALLOWED_NM) {
    verdict.mark = Mark::right;
    return verdict;
  }
  const Position own_fix = plotted_lops(key, own).plotted;
  if (miles_off(step, answer->units, own_fix) <= FIX_ALLOWED_NM) {
    verdict.mark = Mark::right_from_own;
    return verdict;
  }
  verdict.mark = Mark::wrong;
  verdict.wrong_size = true;
  verdict.rules = {position_rule(fix)};
  return verdict;
}
