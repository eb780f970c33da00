// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the practice's steps. Each row states a step whole: what it is called and
// typed in, where it stands, what it is worked from and how, which reading of the tables
// and which sign rules give it, and its value as the printout shows it. A step is worked
// with the reduction's own functions (the table openings, the auxiliary corrections, the
// sign rule of Z2, the Zn rules), so that from the right figures each gives the
// printout's value.
#include "practice/step_table.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "console/number_display.h"
#include "reduction/concise.h"
#include "sight/worked_reduction.h"
#include "step_texts.h"
#include "step_working.h"

namespace {

// The inputs of the steps, named by what they are worked from.
constexpr Step FROM_A[] = {Step::a};
constexpr Step FROM_B_DEC[] = {Step::b, Step::dec};
constexpr Step FROM_F[] = {Step::f};
constexpr Step FROM_A_DEG_F_DEG[] = {Step::a_deg, Step::f_deg};
constexpr Step FROM_F_MIN_P_DEG[] = {Step::f_min, Step::p_deg};
constexpr Step FROM_A_MIN_Z2[] = {Step::a_min, Step::z2};
constexpr Step FROM_H_CORR_F[] = {Step::f, Step::h, Step::corr1, Step::corr2};
constexpr Step FROM_HC[] = {Step::hc};
constexpr Step FROM_Z1_Z2[] = {Step::z1, Step::z2};
constexpr Step FROM_Z[] = {Step::z};

const WorkedValues& worked(const SightKey& key) {
  return key.reduction.worked;
}

// A step taken from the sight itself is its right figure whatever came before.
StepFigure from_the_sight(Step step, const SightKey& key) {
  return key.right[step_index(step)];
}

// A° and A' (or F° and F') from the figure of A (or of F's size), in whole minutes.
TableArgument table_argument(const Figures& figures, Step of) {
  return split_table_argument(std::abs(figure_of(figures, of).value) / MINUTES_PER_DEGREE);
}

SecondOpening second_opening_of(const Figures& figures) {
  return second_opening(figure_of(figures, Step::a_deg).value,
                        figure_of(figures, Step::f_deg).value);
}

StepRules size_rule(std::string text) {
  return {{std::move(text)}, {}};
}

StepRules size_and_sign(std::string size, const SightKey& key, SignRule rule) {
  return {{std::move(size)}, {sight_hint(key, rule)}};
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

// In the order of the form.
constexpr StepRow TABLE[] = {
    {.step = Step::a,
     .name = "A",
     .unit = StepUnit::minutes,
     .form = AnswerForm::degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = {},
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).a)); },
     .work = [](const Figures&, const SightKey& key) { return from_the_sight(Step::a, key); },
     .rules =
         [](const SightKey& key) { return size_rule(first_opening_text(key, "A", TO_THE_MINUTE)); },
     .value = [](const SightKey& key) { return angle_text(worked(key).a); }},
    {.step = Step::a_deg,
     .name = "A\u00B0",
     .unit = StepUnit::degrees,
     .form = AnswerForm::degrees,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A,
     .right = [](const SightKey& key) { return figure(worked(key).a_deg); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(table_argument(figures, Step::a).degrees); },
     .rules = [](const SightKey& key) { return size_rule(whole_degree_text("A", worked(key).a)); },
     .value = [](const SightKey& key) { return degrees_text(worked(key).a_deg); }},
    {.step = Step::a_min,
     .name = "A'",
     .unit = StepUnit::minutes,
     .form = AnswerForm::minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A,
     .right = [](const SightKey& key) { return figure(worked(key).a_min); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(table_argument(figures, Step::a).minutes); },
     .rules = [](const SightKey& key) { return size_rule(whole_minutes_text("A", worked(key).a)); },
     .value = [](const SightKey& key) { return minutes_text(worked(key).a_min); }},
    {.step = Step::z1,
     .name = "Z1",
     .unit = StepUnit::tenths_of_degree,
     .form = AnswerForm::tenths,
     .part = FormPart::concise,
     .reading = StepReading::z1_for_z,
     .inputs = {},
     .right =
         [](const SightKey& key) {
           const double z1 = worked(key).z1;
           return StepFigure{.value = tenths_of(std::abs(z1)), .for_z = tenths_of(z1)};
         },
     .work = [](const Figures&, const SightKey& key) { return from_the_sight(Step::z1, key); },
     .rules =
         [](const SightKey& key) {
           return size_and_sign(first_opening_text(key, "Z1", TO_THE_TENTH), key,
                                SignRule::z1_sign_of_b);
         },
     .value = [](const SightKey& key) { return tenths_text(std::abs(worked(key).z1)); }},
    {.step = Step::b,
     .name = "B",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = {},
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).b)); },
     .work = [](const Figures&, const SightKey& key) { return from_the_sight(Step::b, key); },
     .rules =
         [](const SightKey& key) {
           return size_and_sign(first_opening_text(key, "B", TO_THE_MINUTE), key,
                                key.reduction.notes.b_negated
                                    ? SignRule::b_minus_lha_90_to_270
                                    : SignRule::b_plus_lha_outside_90_to_270);
         },
     .value = [](const SightKey& key) { return signed_angle_text(worked(key).b); }},
    {.step = Step::dec,
     .name = "Dec",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = {},
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).dec)); },
     .work = [](const Figures&, const SightKey& key) { return from_the_sight(Step::dec, key); },
     .rules =
         [](const SightKey& key) {
           return size_and_sign(
               "Dec is the declination, " +
                   without_leading_blanks(angle_tenths_3_text(key.reduction.position.dec_entered)) +
                   ", to the nearest minute",
               key,
               key.reduction.notes.contrary_names ? SignRule::dec_contrary_names
                                                  : SignRule::dec_same_name);
         },
     .value = [](const SightKey& key) { return signed_angle_text(worked(key).dec); }},
    {.step = Step::f,
     .name = "F",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_B_DEC,
     .right =
         [](const SightKey& key) {
           const double f = minutes_of(worked(key).f);
           return figure(key.reduction.notes.f_negative ? -f : f);
         },
     .work =
         [](const Figures& figures, const SightKey&) {
           return figure(figure_of(figures, Step::b).value + figure_of(figures, Step::dec).value);
         },
     .rules =
         [](const SightKey& key) {
           const WorkedValues& w = worked(key);
           return size_rule(
               "F = B + Dec, each with its sign: " +
               sum_text({{w.b, angle_text(std::abs(w.b))}, {w.dec, angle_text(std::abs(w.dec))}}));
         },
     .value =
         [](const SightKey& key) { return without_leading_blanks(f_value_text(key.reduction)); }},
    {.step = Step::f_deg,
     .name = "F\u00B0",
     .unit = StepUnit::degrees,
     .form = AnswerForm::degrees,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_F,
     .right = [](const SightKey& key) { return figure(worked(key).f_deg); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(table_argument(figures, Step::f).degrees); },
     .rules = [](const SightKey& key) { return size_rule(whole_degree_text("F", worked(key).f)); },
     .value = [](const SightKey& key) { return degrees_text(worked(key).f_deg); }},
    {.step = Step::f_min,
     .name = "F'",
     .unit = StepUnit::minutes,
     .form = AnswerForm::minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_F,
     .right = [](const SightKey& key) { return figure(worked(key).f_min); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(table_argument(figures, Step::f).minutes); },
     .rules = [](const SightKey& key) { return size_rule(whole_minutes_text("F", worked(key).f)); },
     .value = [](const SightKey& key) { return minutes_text(worked(key).f_min); }},
    {.step = Step::h,
     .name = "H",
     .unit = StepUnit::minutes,
     .form = AnswerForm::degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A_DEG_F_DEG,
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).h)); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(minutes_of(second_opening_of(figures).h)); },
     .rules =
         [](const SightKey& key) {
           return size_rule(second_opening_text(key, "H", TO_THE_MINUTE));
         },
     .value = [](const SightKey& key) { return angle_text(worked(key).h); }},
    {.step = Step::p_deg,
     .name = "P\u00B0",
     .unit = StepUnit::degrees,
     .form = AnswerForm::degrees,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A_DEG_F_DEG,
     .right = [](const SightKey& key) { return figure(worked(key).p_deg); },
     .work = [](const Figures& figures,
                const SightKey&) { return figure(second_opening_of(figures).p_deg); },
     .rules =
         [](const SightKey& key) {
           return size_rule(second_opening_text(key, "P", TO_THE_DEGREE));
         },
     .value = [](const SightKey& key) { return degrees_text(worked(key).p_deg); }},
    {.step = Step::z2,
     .name = "Z2",
     .unit = StepUnit::tenths_of_degree,
     .form = AnswerForm::tenths,
     .part = FormPart::concise,
     .reading = StepReading::z2_for_z,
     .inputs = FROM_A_DEG_F_DEG,
     .right =
         [](const SightKey& key) {
           return StepFigure{.value = tenths_of(worked(key).z2),
                             .for_z = tenths_of(worked(key).z2_signed)};
         },
     .work =
         [](const Figures& figures, const SightKey& key) {
           const double z2 = tenths_of(second_opening_of(figures).z2);
           return StepFigure{.value = z2, .for_z = z2_for_z(z2, key)};
         },
     .rules =
         [](const SightKey& key) {
           const ReductionNotes& notes = key.reduction.notes;
           StepRules rules{{second_opening_text(key, "Z2", TO_THE_TENTH)}, {}};
           if (!notes.f_negative || notes.f_above_90) {
             rules.sign.push_back(sight_hint(key, z2_sign_case(worked(key).f)));
           }
           if (notes.f_negative) {
             rules.sign.push_back(sight_hint(key, SignRule::z2_from_180_f_negative));
           }
           return rules;
         },
     .value = [](const SightKey& key) { return tenths_text(worked(key).z2); }},
    {.step = Step::corr1,
     .name = "corr1",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_F_MIN_P_DEG,
     .right = [](const SightKey& key) { return figure(worked(key).corr1); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           const WorkedValues& w = worked(key);
           return figure(auxiliary_corrections(figure_of(figures, Step::p_deg).value, w.z2_deg,
                                               figure_of(figures, Step::f_min).value, w.a_min, w.f)
                             .corr1);
         },
     .rules =
         [](const SightKey& key) {
           const WorkedValues& w = worked(key);
           return size_and_sign("Auxiliary table, F' " + minutes_text(w.f_min) + " and P\u00B0 " +
                                    degrees_text(w.p_deg) + ": corr1 to the nearest minute",
                                key, corr1_sign_case(w.f, w.f_min));
         },
     .value = [](const SightKey& key) { return minutes_text(worked(key).corr1); }},
    {.step = Step::corr2,
     .name = "corr2",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_A_MIN_Z2,
     .right = [](const SightKey& key) { return figure(worked(key).corr2); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           const WorkedValues& w = worked(key);
           const double z2_deg =
               round_to_degree(figure_of(figures, Step::z2).value / TENTHS_PER_DEGREE);
           return figure(auxiliary_corrections(w.p_deg, z2_deg, w.f_min,
                                               figure_of(figures, Step::a_min).value, w.f)
                             .corr2);
         },
     .rules =
         [](const SightKey& key) {
           const WorkedValues& w = worked(key);
           return size_and_sign("Auxiliary table, A' " + minutes_text(w.a_min) + " and Z2\u00B0 " +
                                    degrees_text(w.z2_deg) + ": corr2 to the nearest minute",
                                key, corr2_sign_case(w.a_min));
         },
     .value = [](const SightKey& key) { return minutes_text(worked(key).corr2); }},
    {.step = Step::hc,
     .name = "Hc",
     .unit = StepUnit::minutes,
     .form = AnswerForm::signed_degrees_minutes,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_H_CORR_F,
     .right = [](const SightKey& key) { return figure(minutes_of(worked(key).hc)); },
     .work =
         [](const Figures& figures, const SightKey&) {
           const double hc = computed_altitude(
               figure_of(figures, Step::h).value / MINUTES_PER_DEGREE,
               figure_of(figures, Step::corr1).value, figure_of(figures, Step::corr2).value,
               figure_of(figures, Step::f).value < 0);
           return figure(minutes_of(hc));
         },
     .rules =
         [](const SightKey& key) {
           const WorkedValues& w = worked(key);
           return size_and_sign("Hc = H + corr1 + corr2, each with its sign: " +
                                    sum_text({{w.h, angle_text(w.h)},
                                              {w.corr1, minutes_text(std::abs(w.corr1))},
                                              {w.corr2, minutes_text(std::abs(w.corr2))}}),
                                key, SignRule::hc_sign_of_f);
         },
     .value = [](const SightKey& key) { return signed_angle_text(worked(key).hc); }},
    {.step = Step::intercept,
     .name = "Intercept",
     .unit = StepUnit::nautical_miles,
     .form = AnswerForm::intercept,
     .part = FormPart::concise,
     .reading = StepReading::intercept,
     .inputs = FROM_HC,
     .right =
         [](const SightKey& key) {
           return StepFigure{.value = std::floor(std::abs(worked(key).intercept_minutes) + 0.5),
                             .toward = key.reduction.notes.toward};
         },
     .work =
         [](const Figures& figures, const SightKey& key) {
           return intercept_figure(figure_of(figures, Step::hc).value, key.sight);
         },
     .rules =
         [](const SightKey& key) {
           StepRules rules =
               size_rule("Intercept: Hc " + angle_text(worked(key).hc) + " less Ho " +
                         angle_text(key.reduction.position.ho) + ", one NM to the minute of arc");
           // An intercept of 0 NM has no direction to give.
           if (!zero_intercept(key)) {
             rules.sign.push_back(sight_hint(key, intercept_rule(key.reduction.notes)));
           }
           return rules;
         },
     .value = [](const SightKey& key) -> std::string {
       if (zero_intercept(key)) return "0 NM, Ho = Hc";
       const StepFigure& miles = key.right[step_index(Step::intercept)];
       return without_leading_blanks(format_number(miles.value, "#####")) + " NM " +
              sign_rule_wording(intercept_rule(key.reduction.notes)).printout;
     }},
    {.step = Step::z,
     .name = "Z",
     .unit = StepUnit::tenths_of_degree,
     .form = AnswerForm::signed_tenths,
     .part = FormPart::concise,
     .reading = StepReading::plain,
     .inputs = FROM_Z1_Z2,
     .right = [](const SightKey& key) { return figure(tenths_of(worked(key).z)); },
     .work =
         [](const Figures& figures, const SightKey&) {
           return figure(figure_of(figures, Step::z1).for_z + figure_of(figures, Step::z2).for_z);
         },
     .rules =
         [](const SightKey& key) {
           const WorkedValues& w = worked(key);
           return size_rule("Z = Z1 + Z2, each with its sign: " +
                            sum_text({{w.z1, tenths_text(std::abs(w.z1))},
                                      {w.z2_signed, tenths_text(std::abs(w.z2_signed))}}));
         },
     .value = [](const SightKey& key) { return tenths_text(worked(key).z); },
     .missed_rule = missed_z_rule},
    {.step = Step::zn,
     .name = "Zn",
     .unit = StepUnit::tenths_of_degree,
     .form = AnswerForm::tenths,
     .part = FormPart::concise,
     .reading = StepReading::bearing,
     .inputs = FROM_Z,
     .right = [](const SightKey& key) { return figure(tenths_of(key.azimuth.zn)); },
     .work =
         [](const Figures& figures, const SightKey& key) {
           const double z = figure_of(figures, Step::z).value / TENTHS_PER_DEGREE;
           return figure(tenths_of(azimuth_at_ap(z, key).zn));
         },
     .rules = [](const SightKey& key) { return size_rule(sight_hint(key, key.azimuth.rule)); },
     .value = [](const SightKey& key) { return tenths_text(key.azimuth.zn); }},
};

// The rows stand in the order of the enumerators, one for each.
constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < std::size(TABLE); ++i) {
    if (step_index(TABLE[i].step) != i) return false;
  }
  return std::size(TABLE) == std::tuple_size_v<Figures>;
}
static_assert(rows_in_order());

}  // namespace

std::span<const StepRow> step_table() {
  return TABLE;
}

const StepRow& step_row(Step step) {
  return TABLE[step_index(step)];
}
