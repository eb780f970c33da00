// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric kernel of the concise sight reduction tables: the inverse functions, the
// guard on their arguments, the opening of the reduction table, the rounding steps, the
// auxiliary corrections and the sign rule of Z2. Angles are degrees (doubles) unless a
// name says radians; every function is pure and reports nothing.
#pragma once

#include <string_view>

// Guards that keep arguments of the inverse functions strictly inside +-1, so that the
// square root in arcsine is never of 0 and no quotient by a cosine divides by 0.
//
// Twelve nines (the table openings, the LOP end point): arcsine(GUARD_TABLE) is
// 89.99991897242779 deg, so a clamped A, Z1 or B stops 0.29" (0.0049') short of 90 deg and
// still shows as 90 00' and 90.0 (a page shows minutes and tenths of a degree; the sight
// rounds A and B to the minute, Z1 to the tenth); and cos A >= 1.4141979e-06, so
// cos y / cos A in the opening's second step is finite (at most 7.1e5 before its clamp).
// Ten nines (the direct check): Hc stops at 89.99918971528191 deg, 2.9" (0.049') short of
// 90 deg, still under half of the check's tenth of a minute, so a body in the zenith shows
// Hc 90 00.0'. Its cos Hc >= 1.4142136e-05 divides the azimuth's cosine, a difference of two
// products of order 1 that cancel near the zenith and are good to a few 1e-16: the bound
// keeps the quotient within about 2e-11 of its true value, ten times closer than twelve
// nines would.
inline constexpr double GUARD_TABLE = 0.999999999999;  // table openings, LOP end point
inline constexpr double GUARD_CHECK = 0.9999999999;    // the direct check

// Edges for nudge_off_edges: an LHA (or F) of exactly 0 or 90 is worked just inside the
// quadrant. On the edge, sin y is exactly 0 or cos y is the 6.1e-17 that the rounding of PI
// leaves of cos 90 deg, so the row's small values would rest on the last bit of PI; just
// inside, every row takes the same path through the formulas. Neither nudge reaches a
// figure shown: rows 0 and 90 of every page (Lat 0 to 90) print the same nudged or not
// (the largest change, at Lat 0 and LHA 90, is 0.0007 deg in B and Z1, which show 0 00' and
// 0.0 either way), and the sight's first opening, whose values are rounded to the minute
// or the tenth before anything uses them, rounds to the same figures at every whole Lat.
inline constexpr double TABLE_PAGE_TINY = 1e-08;
inline constexpr double TABLE_PAGE_NEAR_90 = 89.999999999;
inline constexpr double SIGHT_TINY = 1e-12;
inline constexpr double SIGHT_NEAR_90 = 89.99999999999;

// A (or H), B (or P), Z1 (or Z2) in degrees, signed as the formulas give them.
struct ConciseTriple {
  double a = 0;
  double b = 0;
  double z1 = 0;
};

// x strictly inside (-1, 1); result in radians: atan(x / sqrt(-x*x + 1)).
// The method's own form, kept rather than std::asin so that every value is the method's to
// the last bit. The two differ only there: for 61 % of the openings of the reduction-table
// pages (Lat 0 to 90) they give different doubles, yet no figure shown moves (every opening
// of a page, and of a sight's two entries at whole degrees, rounds to the same minutes and
// tenths either way), so the choice is one of fidelity, not of a visible result. What the
// form must not do is lose accuracy near +-1, and it does not: for x = 1 - d the product
// x*x is 1 - 2d rounded by at most d*d, so -x*x + 1 is good to a relative d/2, and the result
// stays within 2.3e-13 rad (1.3e-11 deg) of the inverse sine, the most where d is near 1e-8.
double arcsine(double x);
// x strictly inside (-1, 1); result in radians: PI/2 - arcsine(x).
double arccosine(double x);
// x >= 1 gives guard, else x <= -1 gives -guard, else x.
double clamp_unit(double x, double guard);
// y exactly 0 becomes tiny, exactly 90 becomes near90 (degrees).
double nudge_off_edges(double y, double tiny, double near90);
// y (degrees) onto 0..90; values outside 0..360 are first reduced modulo 360; NaN stays NaN.
double fold_to_quadrant(double y);
// Opening of the reduction table: x = Lat or A, y = LHA or F (degrees); computed A, Z1, B.
ConciseTriple concise_entry(double x, double y);
// Its first two steps only (A, then Z1), for the Z2 methods that need no B; b stays 0.
ConciseTriple concise_entry_a_z1(double x, double y);

double round_to_minute(double v);  // floor(v * 60 + 0.5) / 60
double round_to_tenth(double v);   // floor(v * 10 + 0.5) / 10
double round_to_degree(double v);  // trunc(floor(v + 0.5))

// A table argument split into whole degrees and whole minutes from its whole number of
// minutes m = floor(v * 60 + 0.5): degrees = floor((m + 30) / 60) (the nearest degree,
// 30' going up), minutes = m mod 60 (0..59). v >= 0, degrees.
struct TableArgument {
  double degrees = 0;
  double minutes = 0;
};
TableArgument split_table_argument(double v);

// The auxiliary-table multiplier: 60 - m when m > 30, else m (whole minutes).
double aux_minutes(double m);

// The sine of a whole number of degrees P as the auxiliary table multiplies it: exactly 1/2
// at 30, where the double falls a hair short (0.49999999999999994), so that sin 30 times an
// odd number of minutes is the true half it is and goes up; otherwise sin P as computed.
double aux_sine(double p_deg);

enum class Corr1Rule { positive, negative_f_below_90, negative_f_above_90 };
struct AuxiliaryCorrections {
  double corr1 = 0;  // signed whole minutes
  double corr2 = 0;  // signed whole minutes
  Corr1Rule corr1_rule = Corr1Rule::positive;
  bool corr2_negated = false;  // A' < 30
};
// p_deg, z2_deg: whole degrees (unbounded); f_min, a_min: whole minutes; f: |B + Dec| in
// degrees before rounding. The products aux_sine(P°) x aux_minutes(F') and cos Z2° x
// aux_minutes(A') are each rounded half up on their 16-digit decimal form.
AuxiliaryCorrections auxiliary_corrections(double p_deg, double z2_deg, double f_min, double a_min,
                                           double f);

// The second opening of the reduction table, with A° and F° (whole degrees), as the work
// takes its values: H to the minute, P as computed and P° to the whole degree, Z2 to the
// tenth (its size) and Z2° to the whole degree.
struct SecondOpening {
  double h = 0;
  double p = 0;
  double p_deg = 0;
  double z2 = 0;
  double z2_deg = 0;
};
SecondOpening second_opening(double a_deg, double f_deg);

// Hc = H + corr1 + corr2: h in degrees, the corrections in signed whole minutes; the size
// of the sum, negative when F is.
double computed_altitude(double h, double corr1, double corr2, bool f_negative);

// |z2|, negated when f > 90, then 180 - that when the sign text is exactly "-".
double z2_sign_rule(double z2, double f, std::string_view f_sign);

// The sign of F as the Z2 rule reads it and the printout and the Z2 screen write it: "-"
// for a negative F, else "+".
std::string_view f_sign_text(bool f_negative);
