// SPDX-License-Identifier: GPL-3.0-or-later
// The worked form of a practice sight: its steps in the order of the printout, the figures
// of a worked form (the right ones, from the program's own reduction, or a student's), and
// the working of one step from the figures of the steps it comes from, by the rules of the
// tables. What each step is and how it is worked is its row of the step table. Pure.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "practice/answer_form.h"
#include "practice/whole_sight.h"
#include "records/sight_reduction.h"
#include "reduction/true_azimuth.h"

// The concise steps in the order of the printout, then a whole sight's own steps.
enum class Step {
  a,
  a_deg,
  a_min,
  z1,
  b,
  dec,
  f,
  f_deg,
  f_min,
  h,
  p_deg,
  z2,
  corr1,
  corr2,
  hc,
  intercept,
  z,
  zn,
  // A whole sight's own steps, which stand before the concise ones on its form: the GHA,
  gha_hour,
  aries_hour,
  increment,
  v_corr,
  sha,
  gha,
  // the declination,
  dec_hour,
  d_corr,
  decl,
  // the assumed position,
  ap_lon,
  lha,
  ap_lat,
  // and the altitude from the sextant's.
  ic,
  dip,
  ha,
  refraction,
  sd,
  parallax,
  ho,
};

inline constexpr std::size_t STEP_COUNT = static_cast<std::size_t>(Step::ho) + 1;

inline constexpr std::array<Step, 18> PRACTICE_STEPS = {
    Step::a,     Step::a_deg, Step::a_min, Step::z1,        Step::b,     Step::dec,
    Step::f,     Step::f_deg, Step::f_min, Step::h,         Step::p_deg, Step::z2,
    Step::corr1, Step::corr2, Step::hc,    Step::intercept, Step::z,     Step::zn};

// The step's place in the figures, and its number on the concise form (from 1): the
// concise enumerators stand in the order of that form.
constexpr std::size_t step_index(Step step) {
  return static_cast<std::size_t>(step);
}
constexpr int step_number(Step step) {
  return static_cast<int>(step) + 1;
}
static_assert([] {
  for (std::size_t i = 0; i < PRACTICE_STEPS.size(); ++i) {
    if (step_index(PRACTICE_STEPS[i]) != i) return false;
  }
  return true;
}());

// The step's name, the form of its answer and the steps it is worked from, as its row of
// the step table (practice/step_table.h) gives them.
std::string_view step_name(Step step);
AnswerForm step_form(Step step);
std::span<const Step> step_inputs(Step step);

// A step's value in the units its answer is typed in: whole minutes of arc (A, B, Dec, F,
// H, Hc and the corrections), whole degrees (A°, F°, P°, LHA, AP Lat), whole minutes (A',
// F'), tenths of a degree (Z1, Z2, Z, Zn), tenths of a minute of arc (a whole sight's
// almanac and altitude figures) or nautical miles (the intercept); signed where the step
// has a sign.
struct StepFigure {
  double value = 0;     // for Z1 and Z2 the size the table gives
  double for_z = 0;     // Z1 and Z2: in tenths, signed as added for Z
  bool toward = false;  // the intercept
};

using Figures = std::array<StepFigure, STEP_COUNT>;

// The sight with its reduction and the right figures of its form, worked out once. The
// form's Zn takes its rule from the AP's LHA, the one the position block shows: the
// printout's takes the DR's, which the student never sees, and on the meridian (AP LHA 0
// or 180 with the DR's a little either side) the two name different rules.
// For a whole sight the record is the concise sight its own steps lead to (its GHA,
// declination and Ho to the tenth of a minute); for a concise sight the figures of the
// whole sight's steps that the concise ones are worked from (the GHA, the declination,
// the AP, Ho) are the record's.
struct SightKey {
  SightRecord sight;
  SightReduction reduction;
  TrueAzimuth azimuth;  // Zn from the reduction's Z by the AP's LHA
  Figures right;
  std::optional<WholeSight> whole = std::nullopt;  // a whole sight from the sextant
};
SightKey sight_key(const SightRecord& sight);
SightKey sight_key(const WholeSight& sight);

// The steps of the sight's form in their order: a whole sight's own steps for its body
// (the almanac, the assumed position, the altitude), then the concise steps.
std::vector<Step> form_steps(const SightKey& key);
// The step's number on that form (from 1).
int form_number(std::span<const Step> form, Step step);

// Whether two figures of the step are the same answer: equal values (Z1 and Z2 also equal
// for Z; an intercept of 0 NM in either direction; a Zn of 0.0° and one of 360.0°, the
// same bearing, and so an LHA of 0° and one of 360°); a figure to the tenth of a minute
// within 0.1', the last figure of the printed almanac.
bool same_figure(Step step, const StepFigure& a, const StepFigure& b);

// The step worked from the figures of its inputs by the rules of the tables; what the
// step takes from the sight itself (the sign rules of Z1, Z2 and corr1, Ho, the Zn rule)
// comes from the key. Given the right figures of its inputs it gives the right one.
StepFigure worked_step(Step step, const Figures& figures, const SightKey& key);

// Whether a typed Z1 or Z2 is the value added for Z rather than the size the table gives:
// one typed with a sign, or a Z2 over 90° for a negative F.
bool answer_is_for_z(Step step, const Answer& answer, const SightKey& key);

// What a typed answer stands for. Most signs are "+" when none is typed; an unsigned Z1 or
// Z2 is the size the table gives, and takes its sign for Z from the rules (a Z2 over 90°
// can only be the value for Z, 180° less Z2, when F is negative).
StepFigure figure_of_answer(Step step, const Answer& answer, const SightKey& key);
