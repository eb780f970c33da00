// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the steps with the figures of the sight: the sign rules from the rule
// table, their figures formatted as the screen prints them, and the rules of the readings,
// the roundings and the sums, which are the form's own.
#include "practice/step_rules.h"

#include <cmath>

#include "console/glyphs.h"
#include "console/number_display.h"
#include "sight/worked_reduction.h"

namespace {

// The degree glyph as a text to join, made at its first use (not when the program starts).
const std::string& deg() {
  static const std::string text{DEGREE};
  return text;
}

std::string without_leading_blanks(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string degrees_text(double degrees) {
  return without_leading_blanks(format_number(degrees, "###")) + deg();
}
std::string minutes_text(double minutes) {
  return without_leading_blanks(format_number(minutes, "###")) + "'";
}
std::string tenths_text(double value) {
  return without_leading_blanks(format_number(value, "####.#")) + deg();
}
// An angle in degrees and whole minutes, "-" before it when it is negative.
std::string angle_text(double angle) {
  return (angle < 0 ? "-" : "") + without_leading_blanks(angle_3_text(angle));
}
// The same with "+" before a positive one, for the values whose sign is a step's question.
std::string signed_angle_text(double angle) {
  return (angle < 0 ? "-" : "+") + without_leading_blanks(angle_3_text(angle));
}

std::string sign_text(bool negative) {
  return negative ? "(-)" : "(+)";
}

// A sum as the hint writes it, each term with its sign: "-24°43' + 51°49'".
struct Term {
  double value;
  std::string size;  // the term's text without its sign
};
std::string sum_text(const std::vector<Term>& terms) {
  std::string text;
  for (const Term& term : terms) {
    if (text.empty()) {
      text = (term.value < 0 ? "-" : "") + term.size;
    } else {
      text += (term.value < 0 ? " - " : " + ") + term.size;
    }
  }
  return text;
}

// The intercept rounds to 0 NM: Ho and Hc are the same to the minute.
bool zero_intercept(const SightKey& key) {
  return key.right[step_index(Step::intercept)].value == 0;
}

HintFigures hint_figures(const SightKey& key) {
  const WorkedValues& w = key.reduction.worked;
  const ReductionNotes& notes = key.reduction.notes;
  const std::string f = angle_text(w.f);
  return HintFigures{.lha = degrees_text(key.reduction.position.ap_lha),
                     .lat_name = latitude_name_text(key.sight.dr_lat_name),
                     .dec_name = latitude_name_text(key.sight.dec_name),
                     .f = f,
                     .signed_f = (notes.f_negative ? "-" : "") + f,
                     .f_min = minutes_text(w.f_min),
                     .a_min = minutes_text(w.a_min),
                     .sign_of_b = sign_text(notes.b_negated),
                     .sign_of_f = sign_text(notes.f_negative)};
}

// The sign of Z2 by F's size against 90°, as the Z2 rule decides it.
SignRule z2_rule(const WorkedValues& w) {
  if (w.f > 90) return SignRule::z2_minus_f_above_90;
  return w.f < 90 ? SignRule::z2_plus_f_below_90 : SignRule::z2_plus_f_at_90;
}

// The case of corr1, by the comparisons of the auxiliary corrections.
SignRule corr1_rule(const WorkedValues& w) {
  if (w.f < 90) {
    return w.f_min > 29 ? SignRule::corr1_minus_f_below_90 : SignRule::corr1_plus_f_below_90;
  }
  if (w.f > 90) {
    return w.f_min < 30 ? SignRule::corr1_minus_f_above_90 : SignRule::corr1_plus_f_above_90;
  }
  return SignRule::corr1_plus_f_at_90;
}

std::string first_opening(const SightKey& key, std::string_view value, std::string_view rounding) {
  const AssumedPosition& ap = key.reduction.position;
  return "Reduction table, Lat " + degrees_text(std::abs(ap.ap_lat)) + " and LHA " +
         degrees_text(ap.ap_lha) + ": " + std::string(value) + " to the nearest " +
         std::string(rounding);
}

std::string second_opening(const SightKey& key, std::string_view value, std::string_view rounding) {
  const WorkedValues& w = key.reduction.worked;
  return "Reduction table, A" + deg() + " " + degrees_text(w.a_deg) + " and F" + deg() + " " +
         degrees_text(w.f_deg) + ": " + std::string(value) + " to the nearest " +
         std::string(rounding);
}

// A° or F° from A or F: the whole degrees, and the minutes of the degree below.
std::string whole_degree(std::string_view name, double angle) {
  return std::string(name) + " = " + angle_text(angle) + ": " + std::string(name) + deg() + " is " +
         std::string(name) + " to the nearest whole degree, 30' going up";
}
std::string whole_minutes(std::string_view name, double angle) {
  return std::string(name) + " = " + angle_text(angle) + ": " + std::string(name) +
         "' is the whole minutes of " + std::string(name);
}

constexpr std::string_view MINUTE = "minute";
constexpr std::string_view TENTH = "0.1\u00B0";
constexpr std::string_view WHOLE = "whole degree";

}  // namespace

std::string sight_hint(const SightKey& key, SignRule rule) {
  return sign_rule_hint(rule, hint_figures(key));
}

StepRules step_rules(const SightKey& key, Step step) {
  const SightReduction& r = key.reduction;
  const WorkedValues& w = r.worked;
  const ReductionNotes& notes = r.notes;
  auto hint = [&key](SignRule rule) { return sight_hint(key, rule); };
  switch (step) {
    case Step::a:
      return {{first_opening(key, "A", MINUTE)}, {}};
    case Step::a_deg:
      return {{whole_degree("A", w.a)}, {}};
    case Step::a_min:
      return {{whole_minutes("A", w.a)}, {}};
    case Step::z1:
      return {{first_opening(key, "Z1", TENTH)}, {hint(SignRule::z1_sign_of_b)}};
    case Step::b:
      return {{first_opening(key, "B", MINUTE)},
              {hint(notes.b_negated ? SignRule::b_minus_lha_90_to_270
                                    : SignRule::b_plus_lha_outside_90_to_270)}};
    case Step::dec:
      return {
          {"Dec is the declination, " +
           without_leading_blanks(angle_tenths_3_text(r.position.dec_entered)) +
           ", to the nearest minute"},
          {hint(notes.contrary_names ? SignRule::dec_contrary_names : SignRule::dec_same_name)}};
    case Step::f:
      return {{"F = B + Dec, each with its sign: " +
               sum_text({{w.b, angle_text(std::abs(w.b))}, {w.dec, angle_text(std::abs(w.dec))}})},
              {}};
    case Step::f_deg:
      return {{whole_degree("F", w.f)}, {}};
    case Step::f_min:
      return {{whole_minutes("F", w.f)}, {}};
    case Step::h:
      return {{second_opening(key, "H", MINUTE)}, {}};
    case Step::p_deg:
      return {{second_opening(key, "P", WHOLE)}, {}};
    case Step::z2: {
      std::vector<std::string> sign;
      if (!notes.f_negative || notes.f_above_90) sign.push_back(hint(z2_rule(w)));
      if (notes.f_negative) sign.push_back(hint(SignRule::z2_from_180_f_negative));
      return {{second_opening(key, "Z2", TENTH)}, sign};
    }
    case Step::corr1:
      return {{"Auxiliary table, F' " + minutes_text(w.f_min) + " and P" + deg() + " " +
               degrees_text(w.p_deg) + ": corr1 to the nearest minute"},
              {hint(corr1_rule(w))}};
    case Step::corr2:
      return {{"Auxiliary table, A' " + minutes_text(w.a_min) + " and Z2" + deg() + " " +
               degrees_text(w.z2_deg) + ": corr2 to the nearest minute"},
              {hint(w.a_min < 30 ? SignRule::corr2_minus_a_min_below_30
                                 : SignRule::corr2_plus_a_min_from_30)}};
    case Step::hc:
      return {{"Hc = H + corr1 + corr2, each with its sign: " +
               sum_text({{w.h, angle_text(w.h)},
                         {w.corr1, minutes_text(std::abs(w.corr1))},
                         {w.corr2, minutes_text(std::abs(w.corr2))}})},
              {hint(SignRule::hc_sign_of_f)}};
    case Step::intercept: {
      const std::string hc = "Hc " + angle_text(w.hc);
      const std::string ho = "Ho " + angle_text(r.position.ho);
      // An intercept of 0 NM has no direction to give.
      std::vector<std::string> sign;
      if (!zero_intercept(key)) {
        sign.push_back(notes.toward ? ho + " is over " + hc + ", so the intercept is Toward"
                                    : ho + " is under " + hc + ", so the intercept is Away");
      }
      return {{"Intercept: " + hc + " less " + ho + ", one NM to the minute of arc"}, sign};
    }
    case Step::z:
      return {{"Z = Z1 + Z2, each with its sign: " +
               sum_text({{w.z1, tenths_text(std::abs(w.z1))},
                         {w.z2_signed, tenths_text(std::abs(w.z2_signed))}})},
              {}};
    case Step::zn:
      return {{hint(key.azimuth.rule)}, {}};
  }
  return {};
}

std::string step_value_text(const SightKey& key, Step step) {
  const SightReduction& r = key.reduction;
  const WorkedValues& w = r.worked;
  switch (step) {
    case Step::a:
      return angle_text(w.a);
    case Step::a_deg:
      return degrees_text(w.a_deg);
    case Step::a_min:
      return minutes_text(w.a_min);
    case Step::z1:
      return tenths_text(std::abs(w.z1));
    case Step::b:
      return signed_angle_text(w.b);
    case Step::dec:
      return signed_angle_text(w.dec);
    case Step::f:
      return without_leading_blanks(f_value_text(r));
    case Step::f_deg:
      return degrees_text(w.f_deg);
    case Step::f_min:
      return minutes_text(w.f_min);
    case Step::h:
      return angle_text(w.h);
    case Step::p_deg:
      return degrees_text(w.p_deg);
    case Step::z2:
      return tenths_text(w.z2);
    case Step::corr1:
      return minutes_text(w.corr1);
    case Step::corr2:
      return minutes_text(w.corr2);
    case Step::hc:
      return signed_angle_text(w.hc);
    case Step::intercept: {
      if (zero_intercept(key)) return "0 NM, Ho = Hc";
      const StepFigure& miles = key.right[step_index(Step::intercept)];
      return without_leading_blanks(format_number(miles.value, "#####")) + " NM " +
             (r.notes.toward ? "Toward, Ho>Hc" : "Away, Ho<Hc");
    }
    case Step::z:
      return tenths_text(w.z);
    case Step::zn:
      return tenths_text(key.azimuth.zn);
  }
  return "";
}

std::string value_for_z_text(const SightKey& key, Step step) {
  constexpr double TENTHS_PER_DEGREE = 10;
  const double for_z = key.right[step_index(step)].for_z / TENTHS_PER_DEGREE;
  return (for_z < 0 ? "-" : "+") + tenths_text(std::abs(for_z));
}
