// SPDX-License-Identifier: GPL-3.0-or-later
// Menu choice 4: Z2 for an entered A and F three ways: the exact formula, linear
// interpolation between the tabulated whole degrees, and the table value at A and F taken
// to the nearest degree (what a user of the printed tables reads).
#include "sight/z2_interpolation_screen.h"

#include <cmath>
#include <string>

#include "console/entry.h"
#include "console/glyphs.h"
#include "console/number_display.h"
#include "reduction/z2.h"

namespace {

void result_line(Console& console, double z2, std::string_view method) {
  end_line(console);
  print_text(console, "Z2 = " + format_number(z2, "###.#") + std::string(DEGREE));
  print_line(console, method);
}

}  // namespace

void z2_interpolation_screen(Console& console, ProgramState& state) {
  Z2Entry& entry = state.z2;

  end_line(console);
  enter_value(console, "ENTER A/Lat (DEG) ", entry.a_deg);
  enter_value(console, "ENTER A/Lat (MIN) ", entry.a_min);
  // The table stops at 89°: an A of exactly 90 is read as 89 (the test is on the signed
  // sum, so -90°00' passes and becomes 90).
  double a = entry.a_min / 60 + entry.a_deg;
  if (a == 90) a = 89;
  a = std::abs(a);

  end_line(console);
  enter_value(console, "ENTER F/LHA (DEG) ", entry.f_deg);
  enter_value(console, "ENTER F/LHA (MIN) ", entry.f_min);
  print_text(console, "ENTER F SIGN (+-) ");
  enter_text(console, entry.f_sign.text);
  if (entry.f_sign.text.empty()) entry.f_sign.text = "+";
  double f = std::abs(entry.f_min / 60 + entry.f_deg);

  double exact = z2_by_formula(a, f, entry.f_sign.text);

  clear_screen(console);
  end_line(console);
  print_text(console, "ENTRY: A/Lat = " + angle_2_text(a) + ",  F/LHA = " + angle_3_text(f) + " (" +
                          entry.f_sign.text + ")");
  end_line(console);
  result_line(console, exact, " BY FORMULA, EXACT");
  result_line(console, z2_by_interpolation(a, f, entry.f_sign.text), " BY LINEAR INTERPOLATED");
  // Nearest whole degrees, halves upward (A and F are not negative here).
  double a_whole = std::trunc(a + 0.5);
  double f_whole = std::trunc(f + 0.5);
  result_line(console, z2_by_formula(a_whole, f_whole, entry.f_sign.text),
              " BY ROUNDING A & F TO NEAREST DEGREE, NAUTICAL ALMANAC METHOD");
  end_line(console);
  press_enter_then_clear(console);
}
