// SPDX-License-Identifier: GPL-3.0-or-later
// The printout of the concise method step by step: Lat and LHA give A, B, Z1; F = B + Dec;
// A° and F° give H, P, Z2; F' and P° give corr1, A' and Z2° give corr2; then Hc, the
// intercept, Z and Zn. Each row that applies a sign rule states the rule beside the value,
// in the words of the rule table.
#include "sight/worked_reduction.h"

#include <cmath>
#include <string>

#include "console/glyphs.h"
#include "console/number_display.h"
#include "reduction/sign_rules.h"

namespace {

const std::string DEG{DEGREE};
const std::string LEFT_ARROW{ARROW};

// A rule as the printout states it beside a value.
const std::string& beside(SignRule rule) {
  return sign_rule_wording(rule).printout;
}

}  // namespace

std::string f_value_text(const SightReduction& reduction) {
  return angle_3_text(reduction.worked.f) + "  (" +
         std::string(f_sign_text(reduction.notes.f_negative)) + ") sign of F";
}

void print_worked_reduction(Console& console, const SightReduction& reduction) {
  const AssumedPosition& ap = reduction.position;
  const WorkedValues& work = reduction.worked;
  const ReductionNotes& notes = reduction.notes;
  end_line(console);

  tab_to_column(console, 16);
  print_line(console, "Reduction Table: Lat=" + format_number(ap.ap_lat, "##") + DEG +
                          ", LHA=" + format_number(ap.ap_lha, "###") + DEG + ",  Gives: A, B, Z1");

  tab_to_column(console, 21);
  print_line(console, "A = " + angle_2_text(work.a) + ", A" + DEG + " = " +
                          format_number(work.a_deg, "##") + DEG +
                          ", A'= " + format_number(work.a_min, "##") +
                          "', Z1 =" + format_number(std::abs(work.z1), "###.#") + DEG);

  std::string b_row = "B   = " + angle_signed_2_text(work.b);
  if (notes.b_negated) b_row += "  " + beside(SignRule::b_minus_lha_90_to_270);
  print_line(console, b_row);

  print_line(console, "Dec = " + angle_signed_2_text(work.dec) + "  " +
                          beside(notes.contrary_names ? SignRule::dec_contrary_names
                                                      : SignRule::dec_same_name));
  print_line(console, "     --------  F=B+Dec");

  print_text(console, "F   = " + f_value_text(reduction));
  tab_to_column(console, 33);
  print_line(console, "F" + DEG + "=" + format_number(work.f_deg, "###") + DEG +
                          ", F' = " + format_number(work.f_min, "##") + "'");

  tab_to_column(console, 16);
  print_line(console, "Reduction Table: A" + DEG + "= " + format_number(work.a_deg, "##") + DEG +
                          ", F" + DEG + " =" + format_number(work.f_deg, "###") + DEG +
                          ",  Gives: H, P, Z2");

  print_text(console, "H   =  " + angle_2_text(work.h));
  tab_to_column(console, 33);
  print_line(console, "P" + DEG + "= " + format_number(work.p_deg, "##") + DEG + ", Z2 =" +
                          format_number(work.z2, "###.#") + DEG + ", P = " + angle_2_text(work.p));

  tab_to_column(console, 16);
  print_line(console, "Auxiliary Table: F'= " + format_number(work.f_min, "##") + "', P" + DEG +
                          " = " + format_number(work.p_deg, "##") + DEG + ",  Gives: corr1");

  std::string corr1_row = "corr1 =  " + format_number(work.corr1, "###") + "'";
  if (notes.corr1_rule == Corr1Rule::negative_f_below_90) {
    corr1_row += "  " + beside(SignRule::corr1_minus_f_below_90);
  } else if (notes.corr1_rule == Corr1Rule::negative_f_above_90) {
    corr1_row += "  " + beside(SignRule::corr1_minus_f_above_90);
  }
  print_line(console, corr1_row);

  tab_to_column(console, 16);
  print_line(console, "Auxiliary Table: A'= " + format_number(work.a_min, "##") + "', Z2" + DEG +
                          "= " + format_number(work.z2_deg, "##") + DEG + ",  Gives: corr2");

  std::string corr2_row = "corr2 =  " + format_number(work.corr2, "###") + "'";
  if (notes.corr2_negated) corr2_row += "  " + beside(SignRule::corr2_minus_a_min_below_30);
  print_line(console, corr2_row);

  print_line(console, "     --------  Hc=H+corr1+corr2");
  print_line(console, "Hc =  " + angle_signed_2_text(work.hc) + " " + LEFT_ARROW +
                          beside(SignRule::hc_sign_of_f));
  // The intercept is signed: negative toward the body, positive away.
  print_line(console,
             "Ho =  " + angle_signed_2_text(ap.ho) +
                 "  Intercept =" + format_number(work.intercept_minutes, "#####") + " NM " +
                 beside(notes.toward ? SignRule::intercept_toward : SignRule::intercept_away));
  end_line(console);

  print_line(console, "Z1 =  " + format_number(work.z1, "###.#") + DEG + "   " +
                          beside(SignRule::z1_sign_of_b));

  std::string z2_row = "Z2 = " + format_number(work.z2_signed, "####.#") + DEG;
  if (notes.f_above_90) z2_row += "   " + beside(SignRule::z2_minus_f_above_90);
  if (notes.f_negative) z2_row += "   " + beside(SignRule::z2_from_180_f_negative);
  print_line(console, z2_row);

  print_line(console, "    ---------  Z=Z1+Z2, (Z2 = " + format_number(work.z2_formula, "###.#") +
                          DEG + " by formula, " + format_number(work.z2_interpolated, "###.#") +
                          DEG + " by interpolation)");
  print_line(console, "Z  =  " + format_number(work.z, "###.#") + DEG + "  " + LEFT_ARROW);
  print_line(console, "Zn =  " + format_number(work.zn, "###.#") + DEG + "  " + LEFT_ARROW +
                          beside(notes.zn_rule));
}

void print_check_line(Console& console, const SightRecord& sight, const DirectCheckResult& check) {
  print_line(console, "Verify: Hc = " + angle_tenths_2_text(check.hc) +
                          ", Z = " + latitude_name_text(sight.dr_lat_name) +
                          format_number(check.z, "####.#") + DEG + " " + (check.east ? "E" : "W") +
                          ", Zn =" + format_number(check.zn, "####.#") + DEG);
}
