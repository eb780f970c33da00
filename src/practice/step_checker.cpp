// SPDX-License-Identifier: GPL-3.0-or-later
// Marking one step: the answer's figure against the right one; then, when the step's
// inputs were slips, against the step worked from the student's own figures (from all of
// them, or from some, where the student went on from the right value shown for the
// others); last, for a wrong answer, what was wrong: its sign, its size or both, and the
// rules of that. For Z the sign rule that was missed is recognised from the answer itself.
#include "practice/step_checker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "practice/step_rules.h"
#include "practice/step_table.h"

namespace {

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
  switch (step_row(step).reading) {
    case StepReading::z1_for_z:
      return {.sign = answer.sign_typed && negative(u) != negative(right.for_z),
              .size = given.value != right.value};
    case StepReading::z2_for_z: {
      // The size may be the table's Z2 or the value for Z; with the size right, what is
      // wrong is the rule that makes the value for Z of it.
      const bool size = std::abs(u) != right.value && std::abs(u) != std::abs(right.for_z);
      const bool sign = answer.sign_typed && negative(u) != negative(right.for_z);
      return {.sign = sign || !size, .size = size};
    }
    case StepReading::intercept:
      return {.sign = right.value != 0 && answer.toward != right.toward, .size = u != right.value};
    case StepReading::plain:
    case StepReading::circle:
      break;
  }
  return {.sign = negative(u) != negative(right.value),
          .size = std::abs(u) != std::abs(right.value)};
}

std::vector<std::string> wrong_rules(const StepRules& rules, const Slip& slip) {
  std::vector<std::string> out;
  if (slip.size) out = rules.size;
  if (slip.sign) out.insert(out.end(), rules.sign.begin(), rules.sign.end());
  if (out.empty()) out = rules.size;  // a sign on a step that has none
  return out;
}

// What was wrong with a wrong answer, and the rules of that.
struct WrongAnswer {
  Slip slip;
  std::vector<std::string> rules;
};

WrongAnswer wrong_answer(const SightKey& key, Step step, const Answer& answer,
                         const StepFigure& given) {
  StepRules rules = step_rules(key, step);
  if (const auto missed_rule = step_row(step).missed_rule) {
    if (std::optional<SignRule> missed = missed_rule(answer.units, key)) {
      return {{.sign = true, .size = false}, {sight_hint(key, *missed)}};
    }
    return {{.sign = false, .size = true}, rules.size};
  }
  const Slip slip = slip_of(step, answer, given, key.right[step_index(step)]);
  return {slip, wrong_rules(rules, slip)};
}

// The inputs the answer may follow: those whose own figures alone move the step off its
// right value, and those within the almanac's last figure of their right value but not on
// it (a sum of two of them may move the step where neither does alone).
std::vector<Step> slipped_inputs(const SightKey& key, Step step, const Figures& own) {
  const StepFigure& right = key.right[step_index(step)];
  std::vector<Step> slips;
  for (Step input : step_inputs(step)) {
    const StepFigure& mine = own[step_index(input)];
    const StepFigure& input_right = key.right[step_index(input)];
    Figures one = key.right;
    one[step_index(input)] = mine;
    const bool moves = !same_figure(step, worked_step(step, one, key), right);
    const bool near = mine.value != input_right.value && same_figure(input, mine, input_right);
    if (moves || near) slips.push_back(input);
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
    // Inputs within the almanac's last figure of their right value were marked right: an
    // answer that follows only them is right too, and they are not named.
    std::erase_if(*followed, [&](Step input) {
      return same_figure(input, own[step_index(input)], key.right[step_index(input)]);
    });
    verdict.mark = followed->empty() ? Mark::right : Mark::right_from_own;
    verdict.own_inputs = std::move(*followed);
    return verdict;
  }
  verdict.mark = Mark::wrong;
  WrongAnswer wrong = wrong_answer(key, step, *answer, verdict.figure);
  verdict.rules = std::move(wrong.rules);
  // A sign typed on a step that has none is a wrong size.
  verdict.wrong_sign = wrong.slip.sign;
  verdict.wrong_size = wrong.slip.size || !wrong.slip.sign;
  return verdict;
}

Verdict check_step(const SightKey& key, Step step, std::string_view line) {
  return check_step(key, step, line, key.right);
}
