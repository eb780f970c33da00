// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the steps: the figures of the sight formatted as the screen prints them,
// the hints of the sign rules filled with them, and each step's rules and value as its row
// of the step table words them.
#include "practice/step_rules.h"

#include <cmath>

#include "console/glyphs.h"
#include "console/number_display.h"
#include "practice/step_table.h"
#include "step_texts.h"
#include "step_working.h"

namespace {

// The degree glyph as a text to join, made at its first use (not when the program starts).
const std::string& deg() {
  static const std::string text{DEGREE};
  return text;
}

std::string sign_text(bool negative) {
  return negative ? "(-)" : "(+)";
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
                     .sign_of_f = sign_text(notes.f_negative),
                     .ho = ho_text(key),
                     .hc = angle_text(w.hc)};
}

}  // namespace

std::string without_leading_blanks(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string arc_tenths_text(ArcTenths angle) {
  const ArcTenths size = angle < 0 ? -angle : angle;
  const ArcTenths minutes = size % ARC_TENTHS_PER_DEGREE;
  std::string text = (angle < 0 ? "-" : "") + std::to_string(size / ARC_TENTHS_PER_DEGREE) + deg() +
                     (minutes < 100 ? "0" : "") + std::to_string(minutes / 10) + "." +
                     std::to_string(minutes % 10) + "'";
  return text;
}

std::string signed_minutes_tenths_text(ArcTenths minutes) {
  const ArcTenths size = minutes < 0 ? -minutes : minutes;
  const std::string sign = minutes < 0 ? "-" : (minutes > 0 ? "+" : "");
  return sign + std::to_string(size / 10) + "." + std::to_string(size % 10) + "'";
}

std::string named_arc_tenths_text(ArcTenths angle, bool west) {
  return arc_tenths_text(angle) + (west ? " W" : " E");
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
std::string angle_text(double angle) {
  return (angle < 0 ? "-" : "") + without_leading_blanks(angle_3_text(angle));
}
std::string signed_angle_text(double angle) {
  return (angle < 0 ? "-" : "+") + without_leading_blanks(angle_3_text(angle));
}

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

std::string first_opening_text(const SightKey& key, std::string_view value,
                               std::string_view rounding) {
  const AssumedPosition& ap = key.reduction.position;
  return "Reduction table, Lat " + degrees_text(std::abs(ap.ap_lat)) + " and LHA " +
         degrees_text(ap.ap_lha) + ": " + std::string(value) + " to the nearest " +
         std::string(rounding);
}

std::string second_opening_text(const SightKey& key, std::string_view value,
                                std::string_view rounding) {
  const WorkedValues& w = key.reduction.worked;
  return "Reduction table, A" + deg() + " " + degrees_text(w.a_deg) + " and F" + deg() + " " +
         degrees_text(w.f_deg) + ": " + std::string(value) + " to the nearest " +
         std::string(rounding);
}

std::string whole_degree_text(std::string_view name, double angle) {
  return std::string(name) + " = " + angle_text(angle) + ": " + std::string(name) + deg() + " is " +
         std::string(name) + " to the nearest whole degree, 30' going up";
}
std::string whole_minutes_text(std::string_view name, double angle) {
  return std::string(name) + " = " + angle_text(angle) + ": " + std::string(name) +
         "' is the whole minutes of " + std::string(name);
}

std::string ho_text(const SightKey& key) {
  if (key.whole) {
    return arc_tenths_text(static_cast<ArcTenths>(key.right[step_index(Step::ho)].value));
  }
  return angle_text(key.reduction.position.ho);
}

bool zero_intercept(const SightKey& key) {
  return key.right[step_index(Step::intercept)].value == 0;
}

SignRule intercept_rule(const ReductionNotes& notes) {
  return notes.toward ? SignRule::intercept_toward : SignRule::intercept_away;
}

std::string sight_hint(const SightKey& key, SignRule rule) {
  return sign_rule_hint(rule, hint_figures(key));
}

StepRules step_rules(const SightKey& key, Step step) {
  return step_row(step).rules(key);
}

std::string step_value_text(const SightKey& key, Step step) {
  return step_row(step).value(key);
}

std::string value_for_z_text(const SightKey& key, Step step) {
  const double for_z = key.right[step_index(step)].for_z / TENTHS_PER_DEGREE;
  return (for_z < 0 ? "-" : "+") + tenths_text(std::abs(for_z));
}
