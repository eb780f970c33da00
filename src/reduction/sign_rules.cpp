// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the sign rules' wordings, and the filling of a hint's figures. Each rule's
// text is written here once: where two wordings share words (the page names the value the
// printout states the rule beside; a hint and the page name the same case), both are made
// from the same piece. A column for more wordings is one more member of SignRuleWording,
// given in each row.
#include "reduction/sign_rules.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace {

// "B is (-) for ...": a rule as the help page states it, naming the value it signs; the
// printout states it beside that value without naming it.
std::string is(std::string_view value, const std::string& statement) {
  return std::string(value) + " is " + statement;
}

// A hint: the case of the sight, then the rule that follows from it.
std::string so(const std::string& case_of_sight, std::string_view value, std::string_view sign) {
  return case_of_sight + ", so " + std::string(value) + " is " + std::string(sign);
}

constexpr std::string_view MINUS = "(-)";
constexpr std::string_view PLUS = "(+)";

std::vector<SignRuleRow> make_table() {
  const std::string deg = "\u00B0";
  const std::string b_minus = "(-) for 90" + deg + " < LHA < 270" + deg;
  const std::string b_rule = is("B", b_minus);
  const std::string lha_between = "LHA {LHA} is between 90" + deg + " and 270" + deg;
  const std::string lha_outside = "LHA {LHA} is not between 90" + deg + " and 270" + deg;
  const std::string dec_rule = "Dec is (-) for Lat. is contrary name";
  const std::string lat_and_dec = "Lat {Lat}, Dec {Dec}: ";
  const std::string z1_sign = "same sign as B";
  const std::string z1_rule = is("Z1", z1_sign);
  const std::string z2_minus = "(-) for F > 90";
  const std::string z2_rule = is("Z2", z2_minus + deg);  // the page writes 90°
  const std::string f_over = "F = {F} is over 90" + deg;
  const std::string f_under = "F = {F} is under 90" + deg;
  // The Zn rules: the latitude, the side of the LHA, what Zn is. The page names the
  // latitude on the first rule of each pair and leaves blanks under it on the second; the
  // hints name it on each.
  const std::string north = "N. Lat";
  const std::string south = "S. Lat";
  const std::string under_lat(north.size() + 2, ' ');
  const std::string lha_above = "LHA > 180" + deg;
  const std::string lha_below = "LHA < 180" + deg;
  const std::string zn_z = "Zn = Z";
  const std::string zn_360_less = "Zn = 360" + deg + " - Z";
  const std::string zn_180_less = "Zn = 180" + deg + " - Z";
  const std::string zn_180_plus = "Zn = 180" + deg + " + Z";
  auto zn_help = [](const std::string& lat, const std::string& lha, const std::string& zn) {
    return lat + "for " + lha + "... " + zn;
  };
  auto zn_hint = [](const std::string& lat, const std::string& lha, const std::string& zn) {
    return lat + ", " + lha + ": " + zn;
  };
  const std::string corr1_below = "(-) for F < 90" + deg + " and F' > 29'";
  const std::string corr1_below_rule = is("corr1", corr1_below);
  const std::string corr1_above = "(-) for F > 90" + deg + " and F' < 30'";
  const std::string corr1_above_rule = is("corr1", corr1_above);
  const std::string corr2_minus = "(-) for A' < 30'";
  const std::string corr2_rule = is("corr2", corr2_minus);
  // The page states the rules of a negative F in its general notes, one sentence over two
  // rows; the second row goes on under the first.
  const std::string f_negative = "If F is (-)";
  const std::string hc_sign = "same sign as F";
  const std::string z2_from_180 =
      "replace Z2 with 180" + deg + "-Z2 when adding Z1 and Z2 for Azimuth";

  return {
      {SignRule::b_minus_lha_90_to_270,
       {.help = b_rule, .printout = b_minus, .hint = so(lha_between, "B", MINUS)}},
      {SignRule::b_plus_lha_outside_90_to_270,
       {.help = "", .printout = "", .hint = so(lha_outside, "B", PLUS)}},
      {SignRule::dec_same_name,
       {.help = "",
        .printout = "(+) for Lat & Dec Same Name",
        .hint = so(lat_and_dec + "same name", "Dec", PLUS)}},
      {SignRule::dec_contrary_names,
       {.help = dec_rule,
        .printout = "(-) for Lat & Dec Contrary Names",
        .hint = so(lat_and_dec + "contrary names", "Dec", MINUS)}},
      {SignRule::z1_sign_of_b,
       {.help = z1_rule,
        .printout = z1_sign,
        .hint = so("B is {sign of B} for LHA {LHA}", "Z1", "{sign of B}")}},
      {SignRule::z2_minus_f_above_90,
       {.help = z2_rule, .printout = z2_minus, .hint = so(f_over, "Z2", MINUS)}},
      {SignRule::z2_plus_f_below_90, {.help = "", .printout = "", .hint = so(f_under, "Z2", PLUS)}},
      {SignRule::z2_plus_f_at_90,
       {.help = "", .printout = "", .hint = so("F = {F} is not over 90" + deg, "Z2", PLUS)}},
      {SignRule::zn_north_lha_above_180,
       {.help = zn_help(north + ": ", lha_above, zn_z),
        .printout = "N Lat, LHA > 180, Zn = Z",
        .hint = zn_hint(north, lha_above, zn_z)}},
      {SignRule::zn_north_lha_below_180,
       {.help = zn_help(under_lat, lha_below, zn_360_less),
        .printout = "N Lat, LHA < 180, Zn = 360 - Z",
        .hint = zn_hint(north, lha_below, zn_360_less)}},
      {SignRule::zn_south_lha_above_180,
       {.help = zn_help(south + ": ", lha_above, zn_180_less),
        .printout = "S Lat, LHA > 180, Zn = 180 - Z",
        .hint = zn_hint(south, lha_above, zn_180_less)}},
      {SignRule::zn_south_lha_below_180,
       {.help = zn_help(under_lat, lha_below, zn_180_plus),
        .printout = "S Lat, LHA < 180, Zn = 180 + Z",
        .hint = zn_hint(south, lha_below, zn_180_plus)}},
      {SignRule::corr1_minus_f_below_90,
       {.help = corr1_below_rule,
        .printout = corr1_below,
        .hint = so(f_under + " and F' = {F'} is over 29'", "corr1", MINUS)}},
      {SignRule::corr1_minus_f_above_90,
       {.help = corr1_above_rule,
        .printout = corr1_above,
        .hint = so(f_over + " and F' = {F'} is under 30'", "corr1", MINUS)}},
      {SignRule::corr1_plus_f_below_90,
       {.help = "",
        .printout = "",
        .hint = so(f_under + " and F' = {F'} is not over 29'", "corr1", PLUS)}},
      {SignRule::corr1_plus_f_above_90,
       {.help = "",
        .printout = "",
        .hint = so(f_over + " and F' = {F'} is not under 30'", "corr1", PLUS)}},
      {SignRule::corr1_plus_f_at_90,
       {.help = "",
        .printout = "",
        .hint = so("F = {F} is neither under nor over 90" + deg, "corr1", PLUS)}},
      {SignRule::corr2_minus_a_min_below_30,
       {.help = corr2_rule,
        .printout = corr2_minus,
        .hint = so("A' = {A'} is under 30'", "corr2", MINUS)}},
      {SignRule::corr2_plus_a_min_from_30,
       {.help = "", .printout = "", .hint = so("A' = {A'} is not under 30'", "corr2", PLUS)}},
      {SignRule::hc_sign_of_f,
       {.help = f_negative + " the object is below horizon, Hc is negative, and",
        .printout = hc_sign,
        .hint = so("F = {signed F} is {sign of F}", "Hc", "{sign of F}")}},
      {SignRule::z2_from_180_f_negative,
       {.help = "  " + z2_from_180,
        .printout = "F is - use 180 - Z2",
        .hint = "F = {signed F} is (-), so Z2 is replaced with 180" + deg + " - Z2 for Z"}},
      {SignRule::intercept_toward,
       {.help = "",
        .printout = "Toward, Ho>Hc",
        .hint = "Ho {Ho} is over Hc {Hc}, so the intercept is Toward"}},
      {SignRule::intercept_away,
       {.help = "",
        .printout = "Away, Ho<Hc",
        .hint = "Ho {Ho} is under Hc {Hc}, so the intercept is Away"}},
  };
}

// The figure a brace names, or nullptr for a name the figures do not hold.
const std::string* figure_named(std::string_view name, const HintFigures& figures) {
  struct Named {
    std::string_view name;
    const std::string HintFigures::*figure;
  };
  static constexpr Named NAMES[] = {
      {"LHA", &HintFigures::lha},
      {"Lat", &HintFigures::lat_name},
      {"Dec", &HintFigures::dec_name},
      {"F", &HintFigures::f},
      {"signed F", &HintFigures::signed_f},
      {"F'", &HintFigures::f_min},
      {"A'", &HintFigures::a_min},
      {"sign of B", &HintFigures::sign_of_b},
      {"sign of F", &HintFigures::sign_of_f},
      {"Ho", &HintFigures::ho},
      {"Hc", &HintFigures::hc},
  };
  for (const Named& named : NAMES) {
    if (named.name == name) return &(figures.*named.figure);
  }
  return nullptr;
}

}  // namespace

const std::vector<SignRuleRow>& sign_rule_table() {
  static const std::vector<SignRuleRow> TABLE = make_table();
  return TABLE;
}

const SignRuleWording& sign_rule_wording(SignRule rule) {
  // The rows stand in the order of the enumerators.
  return sign_rule_table()[static_cast<std::size_t>(rule)].wording;
}

SignRule z2_sign_case(double f) {
  if (f > 90) return SignRule::z2_minus_f_above_90;
  return f < 90 ? SignRule::z2_plus_f_below_90 : SignRule::z2_plus_f_at_90;
}

SignRule corr1_sign_case(double f, double f_min) {
  if (f < 90) {
    return f_min > 29 ? SignRule::corr1_minus_f_below_90 : SignRule::corr1_plus_f_below_90;
  }
  if (f > 90) {
    return f_min < 30 ? SignRule::corr1_minus_f_above_90 : SignRule::corr1_plus_f_above_90;
  }
  return SignRule::corr1_plus_f_at_90;
}

SignRule corr2_sign_case(double a_min) {
  return a_min < 30 ? SignRule::corr2_minus_a_min_below_30 : SignRule::corr2_plus_a_min_from_30;
}

std::string sign_rule_hint(SignRule rule, const HintFigures& figures) {
  const std::string& words = sign_rule_wording(rule).hint;
  std::string text;
  std::size_t i = 0;
  while (i < words.size()) {
    const std::size_t open = words.find('{', i);
    if (open == std::string::npos) {
      text.append(words, i);
      break;
    }
    const std::size_t close = words.find('}', open);
    const std::string_view name =
        std::string_view(words).substr(open + 1, close == std::string::npos ? 0 : close - open - 1);
    const std::string* figure = close == std::string::npos ? nullptr : figure_named(name, figures);
    if (figure == nullptr) throw std::logic_error("a hint names no figure: " + words);
    text.append(words, i, open - i);
    text += *figure;
    i = close + 1;
  }
  return text;
}
