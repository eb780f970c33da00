// SPDX-License-Identifier: GPL-3.0-or-later
// The whole sight's corrections: the almanac's formulas with the sight's figures, rounded
// to the tenth of a minute the student works them to.
#include "practice/sight_corrections.h"

#include <cmath>

namespace {

constexpr double TENTHS_PER_MINUTE = 10;
constexpr double DECIMETRES_PER_METRE = 10;
// 0.001' in tenths of a minute.
constexpr double EDGE_MARGIN_TENTHS = 0.01;

double degrees_of(ArcTenths angle) {
  return static_cast<double>(angle) / static_cast<double>(ARC_TENTHS_PER_DEGREE);
}
double minutes_of(ArcTenths angle) {
  return static_cast<double>(angle) / TENTHS_PER_MINUTE;
}

}  // namespace

// Rounds the size and puts the sign back afterwards, so that a half goes away from zero on both
// sides: 1.25' gives 13 tenths and -1.25' gives -13.
ArcTenths tenths_of_minutes(double minutes) {
  const auto size =
      static_cast<ArcTenths>(std::floor(std::fabs(minutes) * TENTHS_PER_MINUTE + 0.5));
  return minutes < 0 ? -size : size;
}

// Tells whether the value lies so close to a half tenth that a tiny difference in working could
// round it the other way. 1.2505' is 12.505 tenths, 0.005 from the half, so it is near.
bool near_tenths_edge(double minutes) {
  const double tenths = std::fabs(minutes) * TENTHS_PER_MINUTE;
  return std::fabs(tenths - std::floor(tenths) - 0.5) < EDGE_MARGIN_TENTHS;
}

// An error on the arc is positive and is taken off, hence the turned sign.
ArcTenths index_correction(const WholeSight& sight) {
  return -sight.sextant.index_error;
}

// The height is stored in decimetres, and the formula is given metres.
double dip_minutes(const WholeSight& sight) {
  return -dip_min(sight.sextant.height_of_eye_dm / DECIMETRES_PER_METRE);
}
ArcTenths dip(const WholeSight& sight) {
  return tenths_of_minutes(dip_minutes(sight));
}

double refraction_minutes(const WholeSight& sight, ArcTenths ha) {
  return -refraction_min(degrees_of(ha), sight.sextant.temperature_c, sight.sextant.pressure_hpa);
}
ArcTenths refraction(const WholeSight& sight, ArcTenths ha) {
  return tenths_of_minutes(refraction_minutes(sight, ha));
}

double semidiameter_minutes(const WholeSight& sight, ArcTenths ha) {
  // This test comes before sd is read, because the extract may hold none.
  if (!has_semidiameter(sight)) return 0;
  double sd = minutes_of(*sight.extract.sd);
  if (sight.sextant.body.kind == BodyKind::moon) {
    // Only the Moon's semidiameter depends on the altitude ha.
    sd = augmented_moon_semidiameter_min(sd, minutes_of(sight.extract.hp.value_or(0)),
                                         degrees_of(ha));
  }
  return sight.sextant.limb == Limb::upper ? -sd : sd;
}
ArcTenths semidiameter(const WholeSight& sight, ArcTenths ha) {
  return tenths_of_minutes(semidiameter_minutes(sight, ha));
}

double parallax_minutes(const WholeSight& sight, ArcTenths centre_altitude) {
  // As with sd, hp is read only after the test.
  if (!has_parallax(sight)) return 0;
  return parallax_in_altitude_min(minutes_of(*sight.extract.hp), degrees_of(centre_altitude));
}
ArcTenths parallax(const WholeSight& sight, ArcTenths centre_altitude) {
  return tenths_of_minutes(parallax_minutes(sight, centre_altitude));
}
