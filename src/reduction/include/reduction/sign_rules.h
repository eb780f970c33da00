// SPDX-License-Identifier: GPL-3.0-or-later
// The sign rules of the concise tables, as data: each rule (or each case of one, where the
// cases are worded apart) an enumerator, and one table of how each is worded on the help
// page, beside the value on the printout and in the practice checker's hint, which names
// the case of the sight at hand and then the rule that follows from it. Texts are UTF-8,
// with the degree glyph U+00B0 as in every text of the program.
#pragma once

#include <string>
#include <vector>

// In the order of the help page; a case the page and the printout do not state (the
// rule's other side, where the hint words it apart) follows the case they do.
enum class SignRule {
  b_minus_lha_90_to_270,         // B, and with it Z1, is (-) for 90 < LHA < 270
  b_plus_lha_outside_90_to_270,  // B (+): LHA up to 90 or from 270
  dec_same_name,                 // Dec (+): Lat and Dec of the same name
  dec_contrary_names,            // Dec (-): contrary names
  z1_sign_of_b,
  z2_minus_f_above_90,
  z2_plus_f_below_90,
  z2_plus_f_at_90,         // F exactly 90 is not above it
  zn_north_lha_above_180,  // Zn = Z
  zn_north_lha_below_180,  // Zn = 360 - Z (LHA 180 itself counts as below)
  zn_south_lha_above_180,  // Zn = 180 - Z
  zn_south_lha_below_180,  // Zn = 180 + Z
  corr1_minus_f_below_90,  // F < 90 and F' > 29
  corr1_minus_f_above_90,  // F > 90 and F' < 30
  corr1_plus_f_below_90,   // F < 90 and F' up to 29
  corr1_plus_f_above_90,   // F > 90 and F' from 30
  corr1_plus_f_at_90,      // F exactly 90: neither rule
  corr2_minus_a_min_below_30,
  corr2_plus_a_min_from_30,
  hc_sign_of_f,            // F (-): the body is below the horizon
  z2_from_180_f_negative,  // F (-): 180 - Z2 is added to Z1
  intercept_toward,        // Ho above Hc
  intercept_away,          // Ho below Hc
};

struct SignRuleWording {
  // The rule's row on the help page after the page's indent; "" where the page gives the
  // case no row of its own.
  std::string help;
  // Beside the value on the printout, after the blanks or arrow that part them; "" where
  // the printout states no rule for the case.
  std::string printout;
  // The practice checker's hint: the case, then the rule that follows. Braces name the
  // figures of the sight that fill it, as HintFigures holds them: "LHA {LHA} is between
  // 90° and 270°, so B is (-)".
  std::string hint;
};

struct SignRuleRow {
  SignRule rule;
  SignRuleWording wording;
};

// Every rule once, in the order of the enumerators.
const std::vector<SignRuleRow>& sign_rule_table();

const SignRuleWording& sign_rule_wording(SignRule rule);

// The figures a hint names, as the screen prints them ("140°", "17°35'", "(-)"); the
// caller formats them, so that this layer stays free of the display.
struct HintFigures {
  std::string lha{};        // {LHA}: the AP's LHA, whole degrees
  std::string lat_name{};   // {Lat}: the latitude's name, N or S
  std::string dec_name{};   // {Dec}: the declination's name, N or S
  std::string f{};          // {F}: F's size
  std::string signed_f{};   // {signed F}: F with a minus when it is negative
  std::string f_min{};      // {F'}
  std::string a_min{};      // {A'}
  std::string sign_of_b{};  // {sign of B}: "(+)" or "(-)"
  std::string sign_of_f{};  // {sign of F}
  std::string ho{};         // {Ho}
  std::string hc{};         // {Hc}
};

// The case of each rule that the figures of a sight decide, tested here once: the
// auxiliary corrections, the Z2 rule, the reduction's notes and the practice's hints all
// read these. f: |B + Dec| in degrees before rounding (exactly 90 is neither side);
// f_min, a_min: the whole minutes of F and A. F' > 29 and F' < 30 split the whole minutes
// at the half degree.
SignRule z2_sign_case(double f);
SignRule corr1_sign_case(double f, double f_min);
SignRule corr2_sign_case(double a_min);

// The rule's hint with its figures filled in. A brace name the figures do not hold is a
// slip in the table: it throws std::logic_error.
std::string sign_rule_hint(SignRule rule, const HintFigures& figures);
