// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the worked form and their working. A step is worked from its inputs with
// the reduction's own functions (the table openings, the auxiliary corrections, the sign
// rule of Z2, the Zn rules), so that from the right figures each gives the printout's
// value (Zn by the rule of the AP's LHA, which the student sees); values are carried in
// the units the student types, and turned back into degrees only to enter a table.
#include "practice/worked_form.h"

#include <cmath>

#include "console/number_display.h"
#include "reduction/concise.h"
#include "reduction/true_azimuth.h"

namespace {

constexpr double MINUTES_PER_DEGREE = 60;
constexpr double TENTHS_PER_DEGREE = 10;
constexpr double QUARTER_TENTHS = 900;
constexpr double HALF_CIRCLE_TENTHS = 1800;
constexpr double FULL_CIRCLE_TENTHS = 3600;

// An angle in signed whole minutes, split as the printout's angle displays split it.
double minutes_of(double angle) {
  SplitAngle split = split_angle(angle, false);
  double minutes = split.degrees * MINUTES_PER_DEGREE + split.minutes;
  return angle < 0 ? -minutes : minutes;
}

// A value in signed tenths, as "###.#" shows it.
double tenths_of(double value) {
  double tenths = std::floor(std::abs(value) * TENTHS_PER_DEGREE + 0.5);
  return value < 0 ? -tenths : tenths;
}

StepFigure figure(double value) {
  return StepFigure{.value = value};
}

// Z2 as added for Z, in tenths, from the size the table gives (tenths): the rule of the
// sight's own F.
double z2_for_z(double z2_tenths, const SightKey& key) {
  const WorkedValues& w = key.reduction.worked;
  return tenths_of(z2_sign_rule(z2_tenths / TENTHS_PER_DEGREE, w.f,
                                f_sign_text(key.reduction.notes.f_negative)));
}

const StepFigure& of(const Figures& figures, Step step) {
  return figures[step_index(step)];
}

// The intercept of an Hc in signed whole minutes against the sight's Ho.
StepFigure intercept_figure(double hc_minutes, const SightRecord& sight) {
  const double minutes = intercept_minutes(hc_minutes / MINUTES_PER_DEGREE, sight);
  return StepFigure{.value = std::floor(std::abs(minutes) + 0.5), .toward = minutes < 0};
}

// A Zn in tenths with 360.0° taken as 0.0°, the same bearing.
double bearing_tenths(double zn_tenths) {
  return zn_tenths == FULL_CIRCLE_TENTHS ? 0 : zn_tenths;
}

// For a negative F the value for Z is 180° less the rule's Z2, over 90°, where the table's
// Z2 never is: such an answer is the value for Z, signed or not.
bool beyond_table(double z2_tenths, const SightKey& key) {
  return key.reduction.notes.f_negative && std::abs(z2_tenths) > QUARTER_TENTHS;
}

// Zn from Z by the rule the AP's LHA gives.
TrueAzimuth azimuth_at_ap(double z, const SightKey& key) {
  return true_azimuth(z, key.sight.dr_lat_name, key.reduction.position.ap_lha);
}

}  // namespace

std::string_view step_name(Step step) {
  switch (step) {
    case Step::a:
      return "A";
    case Step::a_deg:
      return "A\u00B0";
    case Step::a_min:
      return "A'";
    case Step::z1:
      return "Z1";
    case Step::b:
      return "B";
    case Step::dec:
      return "Dec";
    case Step::f:
      return "F";
    case Step::f_deg:
      return "F\u00B0";
    case Step::f_min:
      return "F'";
    case Step::h:
      return "H";
    case Step::p_deg:
      return "P\u00B0";
    case Step::z2:
      return "Z2";
    case Step::corr1:
      return "corr1";
    case Step::corr2:
      return "corr2";
    case Step::hc:
      return "Hc";
    case Step::intercept:
      return "Intercept";
    case Step::z:
      return "Z";
    case Step::zn:
      return "Zn";
  }
  return "";
}

AnswerForm step_form(Step step) {
  switch (step) {
    case Step::a:
    case Step::h:
      return AnswerForm::degrees_minutes;
    case Step::b:
    case Step::dec:
    case Step::f:
    case Step::hc:
      return AnswerForm::signed_degrees_minutes;
    case Step::a_deg:
    case Step::f_deg:
    case Step::p_deg:
      return AnswerForm::degrees;
    case Step::a_min:
    case Step::f_min:
      return AnswerForm::minutes;
    case Step::corr1:
    case Step::corr2:
      return AnswerForm::signed_minutes;
    case Step::z1:
    case Step::z2:
    case Step::zn:
      return AnswerForm::tenths;
    case Step::z:
      return AnswerForm::signed_tenths;
    case Step::intercept:
      return AnswerForm::intercept;
  }
  return AnswerForm::degrees;
}

std::span<const Step> step_inputs(Step step) {
  static constexpr Step FROM_A[] = {Step::a};
  static constexpr Step FROM_B_DEC[] = {Step::b, Step::dec};
  static constexpr Step FROM_F[] = {Step::f};
  static constexpr Step FROM_A_DEG_F_DEG[] = {Step::a_deg, Step::f_deg};
  static constexpr Step FROM_F_MIN_P_DEG[] = {Step::f_min, Step::p_deg};
  static constexpr Step FROM_A_MIN_Z2[] = {Step::a_min, Step::z2};
  static constexpr Step FROM_H_CORR_F[] = {Step::f, Step::h, Step::corr1, Step::corr2};
  static constexpr Step FROM_HC[] = {Step::hc};
  static constexpr Step FROM_Z1_Z2[] = {Step::z1, Step::z2};
  static constexpr Step FROM_Z[] = {Step::z};
  switch (step) {
    case Step::a:
    case Step::z1:
    case Step::b:
    case Step::dec:
      return {};
    case Step::a_deg:
    case Step::a_min:
      return FROM_A;
    case Step::f:
      return FROM_B_DEC;
    case Step::f_deg:
    case Step::f_min:
      return FROM_F;
    case Step::h:
    case Step::p_deg:
    case Step::z2:
      return FROM_A_DEG_F_DEG;
    case Step::corr1:
      return FROM_F_MIN_P_DEG;
    case Step::corr2:
      return FROM_A_MIN_Z2;
    case Step::hc:
      return FROM_H_CORR_F;
    case Step::intercept:
      return FROM_HC;
    case Step::z:
      return FROM_Z1_Z2;
    case Step::zn:
      return FROM_Z;
  }
  return {};
}

SightKey sight_key(const SightRecord& sight) {
  SightKey key{.sight = sight, .reduction = reduce_sight(sight), .azimuth = {}, .right = {}};
  key.azimuth = azimuth_at_ap(key.reduction.worked.z, key);
  const WorkedValues& w = key.reduction.worked;
  const ReductionNotes& notes = key.reduction.notes;
  auto set = [&key](Step step, StepFigure value) { key.right[step_index(step)] = value; };
  set(Step::a, figure(minutes_of(w.a)));
  set(Step::a_deg, figure(w.a_deg));
  set(Step::a_min, figure(w.a_min));
  set(Step::z1, StepFigure{.value = tenths_of(std::abs(w.z1)), .for_z = tenths_of(w.z1)});
  set(Step::b, figure(minutes_of(w.b)));
  set(Step::dec, figure(minutes_of(w.dec)));
  set(Step::f, figure(notes.f_negative ? -minutes_of(w.f) : minutes_of(w.f)));
  set(Step::f_deg, figure(w.f_deg));
  set(Step::f_min, figure(w.f_min));
  set(Step::h, figure(minutes_of(w.h)));
  set(Step::p_deg, figure(w.p_deg));
  set(Step::z2, StepFigure{.value = tenths_of(w.z2), .for_z = tenths_of(w.z2_signed)});
  set(Step::corr1, figure(w.corr1));
  set(Step::corr2, figure(w.corr2));
  set(Step::hc, figure(minutes_of(w.hc)));
  set(Step::intercept,
      StepFigure{.value = std::floor(std::abs(w.intercept_minutes) + 0.5), .toward = notes.toward});
  set(Step::z, figure(tenths_of(w.z)));
  set(Step::zn, figure(tenths_of(key.azimuth.zn)));
  return key;
}

bool same_figure(Step step, const StepFigure& a, const StepFigure& b) {
  if (step == Step::zn) return bearing_tenths(a.value) == bearing_tenths(b.value);
  if (a.value != b.value) return false;
  switch (step) {
    case Step::z1:
    case Step::z2:
      return a.for_z == b.for_z;
    case Step::intercept:
      return a.toward == b.toward || a.value == 0;
    default:
      return true;
  }
}

StepFigure worked_step(Step step, const Figures& figures, const SightKey& key) {
  const WorkedValues& w = key.reduction.worked;
  switch (step) {
    case Step::a:
    case Step::z1:
    case Step::b:
    case Step::dec:
      return key.right[step_index(step)];
    case Step::a_deg:
    case Step::a_min: {
      const TableArgument a = split_table_argument(of(figures, Step::a).value / MINUTES_PER_DEGREE);
      return figure(step == Step::a_deg ? a.degrees : a.minutes);
    }
    case Step::f:
      return figure(of(figures, Step::b).value + of(figures, Step::dec).value);
    case Step::f_deg:
    case Step::f_min: {
      const TableArgument f =
          split_table_argument(std::abs(of(figures, Step::f).value) / MINUTES_PER_DEGREE);
      return figure(step == Step::f_deg ? f.degrees : f.minutes);
    }
    case Step::h:
    case Step::p_deg:
    case Step::z2: {
      const SecondOpening second =
          second_opening(of(figures, Step::a_deg).value, of(figures, Step::f_deg).value);
      if (step == Step::h) return figure(minutes_of(second.h));
      if (step == Step::p_deg) return figure(second.p_deg);
      const double z2 = tenths_of(second.z2);
      return StepFigure{.value = z2, .for_z = z2_for_z(z2, key)};
    }
    case Step::corr1:
      return figure(auxiliary_corrections(of(figures, Step::p_deg).value, w.z2_deg,
                                          of(figures, Step::f_min).value, w.a_min, w.f)
                        .corr1);
    case Step::corr2: {
      const double z2_deg = round_to_degree(of(figures, Step::z2).value / TENTHS_PER_DEGREE);
      return figure(
          auxiliary_corrections(w.p_deg, z2_deg, w.f_min, of(figures, Step::a_min).value, w.f)
              .corr2);
    }
    case Step::hc: {
      const double hc = computed_altitude(
          of(figures, Step::h).value / MINUTES_PER_DEGREE, of(figures, Step::corr1).value,
          of(figures, Step::corr2).value, of(figures, Step::f).value < 0);
      return figure(minutes_of(hc));
    }
    case Step::intercept:
      return intercept_figure(of(figures, Step::hc).value, key.sight);
    case Step::z:
      return figure(of(figures, Step::z1).for_z + of(figures, Step::z2).for_z);
    case Step::zn: {
      const double z = of(figures, Step::z).value / TENTHS_PER_DEGREE;
      return figure(tenths_of(azimuth_at_ap(z, key).zn));
    }
  }
  return {};
}

bool answer_is_for_z(Step step, const Answer& answer, const SightKey& key) {
  switch (step) {
    case Step::z1:
      return answer.sign_typed;
    case Step::z2:
      return answer.sign_typed || beyond_table(answer.units, key);
    default:
      return false;
  }
}

StepFigure figure_of_answer(Step step, const Answer& answer, const SightKey& key) {
  const double u = answer.units;
  switch (step) {
    case Step::z1: {
      if (answer_is_for_z(step, answer, key)) return StepFigure{.value = std::abs(u), .for_z = u};
      return StepFigure{.value = u, .for_z = key.reduction.notes.b_negated ? -u : u};
    }
    case Step::z2: {
      if (!answer_is_for_z(step, answer, key)) {
        return StepFigure{.value = u, .for_z = z2_for_z(u, key)};
      }
      const double size = beyond_table(u, key) ? std::abs(HALF_CIRCLE_TENTHS - u) : std::abs(u);
      return StepFigure{.value = size, .for_z = u};
    }
    case Step::intercept:
      return StepFigure{.value = u, .toward = answer.toward};
    default:
      return figure(u);
  }
}
