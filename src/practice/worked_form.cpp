// SPDX-License-Identifier: GPL-3.0-or-later
// The worked form read from the step table: the right figures of a sight, the comparison
// of two figures and the reading of an answer by the kind of each step, and the pieces a
// step is worked with. Values are carried in the units the student types, and turned back
// into degrees only to enter a table.
#include "practice/worked_form.h"

#include <cmath>

#include "console/number_display.h"
#include "practice/step_table.h"
#include "reduction/concise.h"
#include "step_working.h"

namespace {

constexpr double QUARTER_CIRCLE_TENTHS = 900;
constexpr double FULL_CIRCLE_TENTHS = 3600;

// A Zn in tenths with 360.0° taken as 0.0°, the same bearing.
double bearing_tenths(double zn_tenths) {
  return zn_tenths == FULL_CIRCLE_TENTHS ? 0 : zn_tenths;
}

// For a negative F the value for Z is 180° less the rule's Z2, over 90°, where the table's
// Z2 never is: such an answer is the value for Z, signed or not.
bool beyond_table(double z2_tenths, const SightKey& key) {
  return key.reduction.notes.f_negative && std::abs(z2_tenths) > QUARTER_CIRCLE_TENTHS;
}

}  // namespace

double minutes_of(double angle) {
  SplitAngle split = split_angle(angle, false);
  double minutes = split.degrees * MINUTES_PER_DEGREE + split.minutes;
  return angle < 0 ? -minutes : minutes;
}

double tenths_of(double value) {
  double tenths = std::floor(std::abs(value) * TENTHS_PER_DEGREE + 0.5);
  return value < 0 ? -tenths : tenths;
}

double z2_for_z(double z2_tenths, const SightKey& key) {
  const WorkedValues& w = key.reduction.worked;
  return tenths_of(z2_sign_rule(z2_tenths / TENTHS_PER_DEGREE, w.f,
                                f_sign_text(key.reduction.notes.f_negative)));
}

StepFigure intercept_figure(double hc_minutes, const SightRecord& sight) {
  const double minutes = intercept_minutes(hc_minutes / MINUTES_PER_DEGREE, sight);
  return StepFigure{.value = std::floor(std::abs(minutes) + 0.5), .toward = minutes < 0};
}

TrueAzimuth azimuth_at_ap(double z, const SightKey& key) {
  return true_azimuth(z, key.sight.dr_lat_name, key.reduction.position.ap_lha);
}

std::string_view step_name(Step step) {
  return step_row(step).name;
}

AnswerForm step_form(Step step) {
  return step_row(step).form;
}

std::span<const Step> step_inputs(Step step) {
  return step_row(step).inputs;
}

SightKey sight_key(const SightRecord& sight) {
  SightKey key{.sight = sight, .reduction = reduce_sight(sight), .azimuth = {}, .right = {}};
  key.azimuth = azimuth_at_ap(key.reduction.worked.z, key);
  for (const StepRow& row : step_table()) key.right[step_index(row.step)] = row.right(key);
  return key;
}

bool same_figure(Step step, const StepFigure& a, const StepFigure& b) {
  switch (step_row(step).reading) {
    case StepReading::bearing:
      return bearing_tenths(a.value) == bearing_tenths(b.value);
    case StepReading::z1_for_z:
    case StepReading::z2_for_z:
      return a.value == b.value && a.for_z == b.for_z;
    case StepReading::intercept:
      return a.value == b.value && (a.toward == b.toward || a.value == 0);
    case StepReading::plain:
      break;
  }
  return a.value == b.value;
}

StepFigure worked_step(Step step, const Figures& figures, const SightKey& key) {
  return step_row(step).work(figures, key);
}

bool answer_is_for_z(Step step, const Answer& answer, const SightKey& key) {
  switch (step_row(step).reading) {
    case StepReading::z1_for_z:
      return answer.sign_typed;
    case StepReading::z2_for_z:
      return answer.sign_typed || beyond_table(answer.units, key);
    default:
      return false;
  }
}

StepFigure figure_of_answer(Step step, const Answer& answer, const SightKey& key) {
  const double u = answer.units;
  switch (step_row(step).reading) {
    case StepReading::z1_for_z: {
      if (answer_is_for_z(step, answer, key)) return StepFigure{.value = std::abs(u), .for_z = u};
      return StepFigure{.value = u, .for_z = key.reduction.notes.b_negated ? -u : u};
    }
    case StepReading::z2_for_z: {
      if (!answer_is_for_z(step, answer, key)) {
        return StepFigure{.value = u, .for_z = z2_for_z(u, key)};
      }
      const double size = beyond_table(u, key) ? std::abs(HALF_CIRCLE_TENTHS - u) : std::abs(u);
      return StepFigure{.value = size, .for_z = u};
    }
    case StepReading::intercept:
      return StepFigure{.value = u, .toward = answer.toward};
    default:
      return figure(u);
  }
}
