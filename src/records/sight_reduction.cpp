// SPDX-License-Identifier: GPL-3.0-or-later
// The concise method step by step: Lat and LHA give A, B, Z1; F = B + Dec; A° and F° give
// H, P, Z2; F' and P° give corr1, A' and Z2° give corr2; then Hc, the intercept, Z and Zn.
// Every step is taken in the order the table method takes it: the results at the halves
// depend on that order.
#include "records/sight_reduction.h"

#include <cmath>
#include <string>
#include <string_view>

#include "reduction/angle_names.h"
#include "reduction/true_azimuth.h"
#include "reduction/z2.h"

namespace {

// Signed whole minutes of an altitude: the count of whole minutes of its magnitude, with
// its sign. Hc is already a whole number of minutes; this makes it an exact count.
double whole_minutes_signed(double angle) {
  double minutes = std::floor(std::abs(angle) * 60 + 0.5);
  return angle < 0 ? -minutes : minutes;
}

// Ho in minutes straight from the entries, so that Ho equal to Hc on paper gives exactly 0.
double ho_minutes(const SightRecord& sight) {
  return with_sign(std::abs(sight.ho_deg * 60 + sight.ho_min), sight.ho_sign);
}

// Degrees and minutes to the tenth from whole tenths of a minute, so 60.0 never shows.
void split_to_tenths(double v, double& degrees, double& minutes) {
  double tenths = std::floor(v * 600 + 0.5);
  degrees = std::floor(tenths / 600);
  minutes = (tenths - 600 * degrees) / 10;
}

// The tables worked from the assumed position; the names come from the record.
void work_tables(const SightRecord& sight, const AssumedPosition& ap, WorkedValues& work,
                 ReductionNotes& notes) {
  // First opening: Lat and LHA give A, B, Z1.
  work.lha_folded = nudge_off_edges(fold_to_quadrant(ap.ap_lha), SIGHT_TINY, SIGHT_NEAR_90);
  ConciseTriple first = concise_entry(ap.ap_lat, work.lha_folded);
  work.a = round_to_minute(std::abs(first.a));
  work.b = round_to_minute(std::abs(first.b));
  work.z1 = round_to_tenth(std::abs(first.z1));
  TableArgument a_arg = split_table_argument(work.a);
  work.a_deg = a_arg.degrees;
  work.a_min = a_arg.minutes;

  notes.b_negated = 90 < ap.ap_lha && ap.ap_lha < 270;
  if (notes.b_negated) {
    work.b = -work.b;
    work.z1 = -work.z1;
  }

  // Contrary names give the declination the minus sign.
  work.dec = std::abs(ap.dec);
  notes.contrary_names = sight.dr_lat_name != sight.dec_name;
  if (notes.contrary_names) work.dec = -work.dec;

  double f = work.b + work.dec;
  notes.f_negative = f < 0;
  const std::string_view f_sign = f_sign_text(notes.f_negative);
  work.f = std::abs(f);
  TableArgument f_arg = split_table_argument(work.f);
  work.f_deg = f_arg.degrees;
  work.f_min = f_arg.minutes;

  // Second opening: A° and F° give H, P, Z2.
  const SecondOpening second = second_opening(work.a_deg, work.f_deg);
  work.h = second.h;
  work.z2 = second.z2;
  work.p = second.p;
  work.p_deg = second.p_deg;
  work.z2_deg = second.z2_deg;

  AuxiliaryCorrections aux =
      auxiliary_corrections(work.p_deg, work.z2_deg, work.f_min, work.a_min, work.f);
  work.corr1 = aux.corr1;
  work.corr2 = aux.corr2;
  notes.corr1_rule = aux.corr1_rule;
  notes.corr2_negated = aux.corr2_negated;

  work.hc = computed_altitude(work.h, work.corr1, work.corr2, notes.f_negative);

  work.intercept_minutes = intercept_minutes(work.hc, sight);
  notes.toward = work.intercept_minutes < 0;
  work.hc_minus_ho = work.intercept_minutes / 60;

  notes.f_above_90 = z2_sign_case(work.f) == SignRule::z2_minus_f_above_90;
  work.z2_signed = z2_sign_rule(work.z2, work.f, f_sign);
  work.z = work.z1 + work.z2_signed;

  // The Zn rule reads the LHA of the DR longitude.
  TrueAzimuth azimuth = true_azimuth(work.z, sight.dr_lat_name, ap.dr_lha);
  work.zn = azimuth.zn;
  notes.zn_rule = azimuth.rule;

  work.z2_formula = z2_by_formula(work.a, work.f, f_sign);
  work.z2_interpolated = z2_by_interpolation(work.a, work.f, f_sign);
}

}  // namespace

double intercept_minutes(double hc, const SightRecord& sight) {
  // Hc's count less Ho as entered. Formed in degrees, an Ho equal to Hc could leave a
  // difference of -3.6e-15 and read "Toward".
  return whole_minutes_signed(hc) - ho_minutes(sight);
}

SightReduction reduce_sight(const SightRecord& sight) {
  SightReduction r;
  r.position = assumed_position(sight);
  work_tables(sight, r.position, r.worked, r.notes);
  r.end_point = lop_end_point(sight, r.position, r.worked.zn, r.worked.hc_minus_ho);
  r.check = direct_check(r.position.ap_lat, sight.dr_lat_name, r.position.dec, sight.dec_name,
                         r.position.ap_lha);
  return r;
}

Z2Entry z2_entry_of(const SightReduction& reduction) {
  Z2Entry entry;
  split_to_tenths(reduction.worked.a, entry.a_deg, entry.a_min);
  split_to_tenths(reduction.worked.f, entry.f_deg, entry.f_min);
  entry.f_sign = {std::string(f_sign_text(reduction.notes.f_negative))};
  return entry;
}
