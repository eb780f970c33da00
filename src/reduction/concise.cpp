// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric kernel of the concise tables: inverse functions, guards, the table opening,
// the rounding steps, the auxiliary corrections and the Z2 sign rule. Degrees throughout;
// every trigonometric call divides by DEG_PER_RAD, and every step is written in the order
// the table method does it, because the results at the halves depend on that order.
#include "reduction/concise.h"

#include <cmath>

#include "reduction/angle_names.h"
#include "reduction/constants.h"
#include "reduction/decimal_digits.h"
#include "reduction/sign_rules.h"

namespace {

// The auxiliary fold point and the minute factor of the table arguments.
constexpr double AUX_FOLD_MINUTES = 30;
constexpr double MINUTES_PER_DEGREE = 60;
// The one whole degree of 0..90 whose sine is a half (sin 0 and sin 90 are exact doubles).
constexpr double SINE_HALF_DEG = 30;

// A whole number of minutes (a double), half up on the 16-digit decimal form of the
// product, so that a product the auxiliary page prints as a half always goes up.
double whole_minutes_of_product(double product) {
  return round_half_up_decimal(std::fabs(product));
}

}  // namespace

double arcsine(double x) {
  return std::atan(x / std::sqrt(-x * x + 1));
}

double arccosine(double x) {
  return PI / 2 - std::atan(x / std::sqrt(-x * x + 1));
}

double clamp_unit(double x, double guard) {
  if (x >= 1) return guard;
  if (x <= -1) return -guard;
  return x;
}

double nudge_off_edges(double y, double tiny, double near90) {
  if (y == 0) return tiny;
  if (y == 90) return near90;
  return y;
}

double fold_to_quadrant(double y) {
  if (std::isnan(y)) return y;
  if (!(y >= 0 && y <= 360)) {
    // A typed angle beyond the circle: bring it into 0..360 first (fmod is exact).
    y = std::fmod(y, 360.0);
    if (y < 0) y += 360;
  }
  if (y < 90) return y;
  if (y < 180) return 180 - y;
  if (y < 270) return y - 180;
  return 360 - y;
}

ConciseTriple concise_entry_a_z1(double x, double y) {
  ConciseTriple t;
  t.a = arcsine(clamp_unit(std::cos(x / DEG_PER_RAD) * std::sin(y / DEG_PER_RAD), GUARD_TABLE)) *
        DEG_PER_RAD;
  t.z1 = arcsine(clamp_unit(std::cos(y / DEG_PER_RAD) / std::cos(t.a / DEG_PER_RAD), GUARD_TABLE)) *
         DEG_PER_RAD;
  return t;
}

ConciseTriple concise_entry(double x, double y) {
  ConciseTriple t = concise_entry_a_z1(x, y);
  // B last, from Z1: the middle column of the page is the third value computed.
  t.b = arcsine(clamp_unit(std::cos(x / DEG_PER_RAD) * std::sin(t.z1 / DEG_PER_RAD), GUARD_TABLE)) *
        DEG_PER_RAD;
  return t;
}

double round_to_minute(double v) {
  return std::floor(v * 60 + 0.5) / 60;
}

double round_to_tenth(double v) {
  return std::floor(v * 10 + 0.5) / 10;
}

double round_to_degree(double v) {
  return std::trunc(std::floor(v + 0.5));
}

TableArgument split_table_argument(double v) {
  // From the whole number of minutes, not from v - trunc(v): a sum such as B + Dec can sit a
  // hair below a half degree or a whole degree, and the degrees and minutes must then agree.
  double m = std::floor(v * MINUTES_PER_DEGREE + 0.5);
  TableArgument arg;
  arg.degrees = std::floor((m + AUX_FOLD_MINUTES) / MINUTES_PER_DEGREE);
  arg.minutes = m - MINUTES_PER_DEGREE * std::floor(m / MINUTES_PER_DEGREE);
  return arg;
}

double aux_minutes(double m) {
  return m > AUX_FOLD_MINUTES ? MINUTES_PER_DEGREE - m : m;
}

double aux_sine(double p_deg) {
  if (p_deg == SINE_HALF_DEG) return 0.5;
  return std::sin(p_deg / DEG_PER_RAD);
}

AuxiliaryCorrections auxiliary_corrections(double p_deg, double z2_deg, double f_min, double a_min,
                                           double f) {
  AuxiliaryCorrections c;
  c.corr1 = whole_minutes_of_product(aux_sine(p_deg) * aux_minutes(f_min));
  // The cases of the signs are the rule table's (sign_rules.h): F' > 29 and F' < 30 split
  // the whole minutes at the half degree; F exactly 90 stays +.
  const SignRule corr1_case = corr1_sign_case(f, f_min);
  if (corr1_case == SignRule::corr1_minus_f_below_90) {
    c.corr1_rule = Corr1Rule::negative_f_below_90;
  } else if (corr1_case == SignRule::corr1_minus_f_above_90) {
    c.corr1_rule = Corr1Rule::negative_f_above_90;
  }
  if (c.corr1_rule != Corr1Rule::positive) c.corr1 = -c.corr1;

  // cos 60 is a hair above 1/2 as a double, so its halves go up as they are.
  c.corr2 = whole_minutes_of_product(std::cos(z2_deg / DEG_PER_RAD) * aux_minutes(a_min));
  c.corr2_negated = corr2_sign_case(a_min) == SignRule::corr2_minus_a_min_below_30;
  if (c.corr2_negated) c.corr2 = -c.corr2;
  return c;
}

SecondOpening second_opening(double a_deg, double f_deg) {
  const ConciseTriple second = concise_entry(a_deg, f_deg);
  SecondOpening s;
  s.h = round_to_minute(std::abs(second.a));
  s.z2 = round_to_tenth(std::abs(second.z1));
  s.p = std::abs(second.b);
  s.p_deg = round_to_degree(s.p);
  s.z2_deg = round_to_degree(s.z2);
  return s;
}

double computed_altitude(double h, double corr1, double corr2, bool f_negative) {
  const double hc = std::abs(corr1 / MINUTES_PER_DEGREE + h + corr2 / MINUTES_PER_DEGREE);
  return f_negative ? -hc : hc;
}

double z2_sign_rule(double z2, double f, std::string_view f_sign) {
  double z = std::fabs(z2);
  if (z2_sign_case(f) == SignRule::z2_minus_f_above_90) z = -z;
  if (is_minus(f_sign)) z = 180 - z;
  return z;
}

std::string_view f_sign_text(bool f_negative) {
  return f_negative ? "-" : "+";
}
