// SPDX-License-Identifier: GPL-3.0-or-later
// Marking one step: the answer's figure against the right one; then, when the step's
// inputs were slips, against the step worked from the student's own figures (from all of
// them, or from some, where the student went on from the right value shown for the
// others); last, for a wrong answer, what was wrong: its sign, its size or both, and the
// rules of that. For Z the sign rule that was missed is recognised from the answer itself.
#include "practice/step_checker.h"

#include <bit>
#include <cmath>
#include <optional>

#include "practice/step_rules.h"

namespace {

constexpr double HALF_CIRCLE_TENTHS = 1800;

// What is wrong with an answer that is not right: its sign, its size, or both.
struct Slip {
  bool sign = false;
  bool size = false;
};

bool negative(double value) {
  return value < 0;
}

Slip slip_of(Step step, const Answer& answer, const StepFigure& given, const StepFigure& right) {
  const double u = answer.units;
  switch (step) {
    case Step::z1:
      return {.sign = answer.sign_typed && negative(u) != negative(right.for_z),
              .size = given.value != right.value};
    case Step::z2: {
      // The size may be the table's Z2 or the value for Z; with the size right, what is
      // wrong is the rule that makes the value for Z of it.
      const bool size = std::abs(u) != right.value && std::abs(u) != std::abs(right.for_z);
      const bool sign = answer.sign_typed && negative(u) != negative(right.for_z);
      return {.sign = sign || !size, .size = size};
    }
    case Step::intercept:
      return {.sign = right.value != 0 && answer.toward != right.toward, .size = u != right.value};
    default:
      return {.sign = negative(u) != negative(right.value),
              .size = std::abs(u) != std::abs(right.value)};
  }
}

// Z = Z1 + Z2 with one of the sign rules left out, in tenths, for each rule that applies
// to the sight; the first that gives the answer is the rule that was missed.
std::optional<SignRule> missed_z_rule(double answer, const SightKey& key) {
  const ReductionNotes& notes = key.reduction.notes;
  const StepFigure& z1 = key.right[step_index(Step::z1)];
  const StepFigure& z2 = key.right[step_index(Step::z2)];
  if (notes.b_negated && answer == z1.value + z2.for_z) return SignRule::z1_sign_of_b;
  // Z2 taken as for an F below 90.
  const double z2_under_90 = notes.f_negative ? HALF_CIRCLE_TENTHS - z2.value : z2.value;
  if (notes.f_above_90 && answer == z1.for_z + z2_under_90) return SignRule::z2_minus_f_above_90;
  // Z2 taken as for a positive F.
  const double z2_positive_f = notes.f_above_90 ? -z2.value : z2.value;
  if (notes.f_negative && answer == z1.for_z + z2_positive_f) {
    return SignRule::z2_from_180_f_negative;
  }
  return std::nullopt;
}

std::vector<std::string> wrong_rules(const SightKey& key, Step step, const Answer& answer,
                                     const StepFigure& given) {
  StepRules rules = step_rules(key, step);
  if (step == Step::z) {
    if (std::optional<SignRule> missed = missed_z_rule(answer.units, key)) {
      return {sight_hint(key, *missed)};
    }
    return rules.size;
  }
  const Slip slip = slip_of(step, answer, given, key.right[step_index(step)]);
  std::vector<std::string> out;
  if (slip.size) out = rules.size;
  if (slip.sign) out.insert(out.end(), rules.sign.begin(), rules.sign.end());
  if (out.empty()) out = rules.size;  // a sign on a step that has none
  return out;
}

// The inputs whose own figures alone move the step off its right value.
std::vector<Step> slipped_inputs(const SightKey& key, Step step, const Figures& own) {
  const StepFigure& right = key.right[step_index(step)];
  std::vector<Step> slips;
  for (Step input : step_inputs(step)) {
    Figures one = key.right;
    one[step_index(input)] = own[step_index(input)];
    if (!same_figure(step, worked_step(step, one, key), right)) slips.push_back(input);
  }
  return slips;
}

// The slips the answer follows: the most of them first, so that an answer worked from all
// the student's own figures names them all.
std::optional<std::vector<Step>> followed_slips(const SightKey& key, Step step,
                                                const StepFigure& given, const Figures& own) {
  const std::vector<Step> slips = slipped_inputs(key, step, own);
  const unsigned subsets = 1U << slips.size();
  for (int count = static_cast<int>(slips.size()); count > 0; --count) {
    for (unsigned mask = 1; mask < subsets; ++mask) {
      if (std::popcount(mask) != count) continue;
      Figures mixed = key.right;
      std::vector<Step> followed;
      for (std::size_t i = 0; i < slips.size(); ++i) {
        if ((mask & (1U << i)) == 0) continue;
        mixed[step_index(slips[i])] = own[step_index(slips[i])];
        followed.push_back(slips[i]);
      }
      if (same_figure(step, given, worked_step(step, mixed, key))) return followed;
    }
  }
  return std::nullopt;
}

}  // namespace

Verdict check_step(const SightKey& key, Step step, std::string_view line, const Figures& own) {
  std::optional<Answer> answer = read_answer(step_form(step), line);
  if (!answer) return {};
  Verdict verdict;
  // A Z1 or Z2 typed as the value for Z is shown that value, with its sign.
  verdict.expected = answer_is_for_z(step, *answer, key) ? value_for_z_text(key, step)
                                                         : step_value_text(key, step);
  verdict.figure = figure_of_answer(step, *answer, key);
  if (same_figure(step, verdict.figure, key.right[step_index(step)])) {
    verdict.mark = Mark::right;
    return verdict;
  }
  if (std::optional<std::vector<Step>> followed = followed_slips(key, step, verdict.figure, own)) {
    verdict.mark = Mark::right_from_own;
    verdict.own_inputs = std::move(*followed);
    return verdict;
  }
  verdict.mark = Mark::wrong;
  verdict.rules = wrong_rules(key, step, *answer, verdict.figure);
  return verdict;
}

Verdict check_step(const SightKey& key, Step step, std::string_view line) {
  return check_step(key, step, line, key.right);
}
