// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric kernel of the concise sight reduction tables: the inverse functions, the
// guard on their arguments, the opening of the reduction table, the rounding steps, the
// auxiliary corrections and the sign rule of Z2. Angles are degrees (doubles) unless a
// name says radians; every function is pure and reports nothing.
#pragma once

#include <string_view>

// Guards that keep arguments of the inverse functions strictly inside +-1.
inline constexpr double GUARD_TABLE = 0.999999999999;  // table openings, LOP end point
inline constexpr double GUARD_CHECK = 0.9999999999;    // the direct check

// Edges for nudge_off_edges.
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
