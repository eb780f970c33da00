// SPDX-License-Identifier: GPL-3.0-or-later
// The worked form read from the step table: the right figures of a sight, the comparison
// of two figures and the reading of an answer by the kind of each step, and the pieces a
// step is worked with. Values are carried in the units the student types, and turned back
// into degrees only to enter a table.
#include "practice/worked_form.h"

#include <algorithm>
#include <cmath>

#include "console/number_display.h"
#include "practice/step_table.h"
#include "reduction/concise.h"
#include "step_working.h"

namespace {

constexpr double QUARTER_CIRCLE_TENTHS = 900;
constexpr FormPart FORM_PARTS[] = {FormPart::almanac, FormPart::position, FormPart::altitude,
                                   FormPart::concise};

// The full circle in the step's unit, for an angle of the circle.
double full_circle(StepUnit unit) {
  switch (unit) {
    case StepUnit::degrees:
      return 360;
    case StepUnit::tenths_of_minute:
      return static_cast<double>(ARC_TENTHS_PER_CIRCLE);
    default:
      break;
  }
  return 3600;  // tenths of a degree
}

// How far apart two values of the step are: around the circle for an angle of it.
double apart(const StepRow& row, double a, double b) {
  double difference = std::abs(a - b);
  if (row.reading == StepReading::circle) {
    const double circle = full_circle(row.unit);
    difference = std::fmod(difference, circle);
    difference = std::min(difference, circle - difference);
  }
  return difference;
}

// The same value: exactly, or within 0.1' for a figure to the tenth of a minute.
bool same_value(const StepRow& row, double a, double b) {
  const double allowed = row.unit == StepUnit::tenths_of_minute ? 1 : 0;
  return apart(row, a, b) <= allowed;
}

// The concise sight a whole sight's figures lead to: its DR, and its GHA, declination
// and Ho to the tenth of a minute.
SightRecord concise_record(const WholeSight& sight, const Figures& right) {
  const SextantSight& s = sight.sextant;
  auto tenths = [&right](Step step) {
    return static_cast<ArcTenths>(right[step_index(step)].value);
  };
  auto degrees = [](ArcTenths angle) {
    const ArcTenths whole = angle / ARC_TENTHS_PER_DEGREE;
    return static_cast<double>(whole);
  };
  auto minutes = [](ArcTenths angle) {
    return static_cast<double>(angle % ARC_TENTHS_PER_DEGREE) /
           static_cast<double>(ARC_TENTHS_PER_MINUTE);
  };
  constexpr std::int64_t MINUTES = 60;
  const std::int64_t lat_degrees = s.dr_lat_minutes / MINUTES;
  const std::int64_t lon_degrees = s.dr_lon_minutes / MINUTES;
  return SightRecord{
      .dr_lat_deg = static_cast<double>(lat_degrees),
      .dr_lat_min = static_cast<double>(s.dr_lat_minutes % MINUTES),
      .dr_lat_name = s.dr_lat_south ? LatitudeName::south : LatitudeName::north,
      .dec_deg = degrees(tenths(Step::decl)),
      .dec_min = minutes(tenths(Step::decl)),
      .dec_name = sight.extract.dec_south ? LatitudeName::south : LatitudeName::north,
      .ho_deg = degrees(tenths(Step::ho)),
      .ho_min = minutes(tenths(Step::ho)),
      .ho_sign = AngleSign{"+"},
      .gha_deg = degrees(tenths(Step::gha)),
      .gha_min = minutes(tenths(Step::gha)),
      .dr_lon_deg = static_cast<double>(lon_degrees),
      .dr_lon_min = static_cast<double>(s.dr_lon_minutes % MINUTES),
      .dr_lon_name = {s.dr_lon_west ? "W" : "E"}};
}

bool on_form(const StepRow& row, const SightKey& key) {
  if (row.part == FormPart::concise) return true;
  return key.whole && (row.on_form == nullptr || row.on_form(*key.whole));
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

SightKey sight_key(const WholeSight& sight) {
  SightKey key{.sight = {}, .reduction = {}, .azimuth = {}, .right = {}, .whole = sight};
  // The sight's own steps first, in the order of the table: each from those before it; a
  // step its body has not is none.
  for (const StepRow& row : step_table()) {
    if (row.part != FormPart::concise && on_form(row, key)) {
      key.right[step_index(row.step)] = row.right(key);
    }
  }
  key.sight = concise_record(sight, key.right);
  key.reduction = reduce_sight(key.sight);
  key.azimuth = azimuth_at_ap(key.reduction.worked.z, key);
  for (const StepRow& row : step_table()) {
    if (row.part == FormPart::concise) key.right[step_index(row.step)] = row.right(key);
  }
  return key;
}

std::vector<Step> form_steps(const SightKey& key) {
  std::vector<Step> form;
  for (FormPart part : FORM_PARTS) {
    for (const StepRow& row : step_table()) {
      if (row.part == part && on_form(row, key)) form.push_back(row.step);
    }
  }
  return form;
}

int form_number(std::span<const Step> form, Step step) {
  return static_cast<int>(std::find(form.begin(), form.end(), step) - form.begin()) + 1;
}

bool same_figure(Step step, const StepFigure& a, const StepFigure& b) {
  const StepRow& row = step_row(step);
  switch (row.reading) {
    case StepReading::z1_for_z:
    case StepReading::z2_for_z:
      return a.value == b.value && a.for_z == b.for_z;
    case StepReading::intercept:
      return a.value == b.value && (a.toward == b.toward || a.value == 0);
    case StepReading::plain:
    case StepReading::circle:
      break;
  }
  return same_value(row, a.value, b.value);
}

StepFigure worked_step(Step step, const Figures& figures, const SightKey& key) {
  // From the right figures of its inputs a step is its right figure: the table's working
  // and the reduction's may round a half apart.
  const StepRow& row = step_row(step);
  const bool from_right = std::all_of(row.inputs.begin(), row.inputs.end(), [&](Step input) {
    const StepFigure& own = figures[step_index(input)];
    const StepFigure& right = key.right[step_index(input)];
    return own.value == right.value && own.for_z == right.for_z && own.toward == right.toward;
  });
  if (from_right) return key.right[step_index(step)];
  return row.work(figures, key);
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
