// SPDX-License-Identifier: GPL-3.0-or-later
// The phase from the apparent places of the Sun and the Moon: the phase angle from their
// elongation and distances, the lit fraction (1 + cos i) / 2, and the age found by going
// back from the instant by the elongation in longitude at the Moon's mean rate of 12.19
// degrees a day until it is zero.
#include "almanac/moon_phase.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

constexpr double MEAN_ELONGATION_DEG_PER_DAY = 360.0 / 29.530589;
constexpr int AGE_STEPS = 10;
// A hundredth of a degree of elongation is a minute and a bit of the age.
constexpr double AGE_PRECISION_DEG = 0.01;

struct SunAndMoon {
  ApparentPlace sun;
  ApparentPlace moon;
};

SunAndMoon places(const SkyFrame& frame) {
  return {sun_place(frame), moon_place(frame)};
}

// The apparent ecliptic longitude of date (radians) of a place referred to the CIO.
double ecliptic_longitude(const SkyFrame& frame, const ApparentPlace& place) {
  const double ra = place.ra_cirs_rad - frame.eo_rad;  // referred to the equinox
  const double obliquity = eraObl06(frame.time.tt_jd1, frame.time.tt_jd2);
  return std::atan2(
      std::sin(ra) * std::cos(obliquity) + std::tan(place.dec_rad) * std::sin(obliquity),
      std::cos(ra));
}

// The Moon's longitude less the Sun's, in degrees from 0 to 360.
double elongation_in_longitude_deg(const SkyFrame& frame) {
  const SunAndMoon p = places(frame);
  const double d =
      (ecliptic_longitude(frame, p.moon) - ecliptic_longitude(frame, p.sun)) * ERFA_DR2D;
  return d - 360.0 * std::floor(d / 360.0);
}

double phase_angle_deg(const SunAndMoon& p) {
  const double cos_elongation = std::sin(p.sun.dec_rad) * std::sin(p.moon.dec_rad) +
                                std::cos(p.sun.dec_rad) * std::cos(p.moon.dec_rad) *
                                    std::cos(p.sun.ra_cirs_rad - p.moon.ra_cirs_rad);
  const double elongation = std::acos(std::fmax(-1.0, std::fmin(1.0, cos_elongation)));
  const double r = p.sun.distance_au;
  return std::atan2(r * std::sin(elongation), p.moon.distance_au - r * std::cos(elongation)) *
         ERFA_DR2D;
}

SkyFrame frame_at(const CivilInstant& instant, double days, double dut1_s) {
  return sky_frame(time_scales(add_hours(instant, days * 24.0), dut1_s));
}

}  // namespace

double moon_phase_angle_deg(const SkyFrame& frame) {
  return phase_angle_deg(places(frame));
}

MoonPhase moon_phase(const CivilInstant& instant, double dut1_s) {
  const SkyFrame now = frame_at(instant, 0.0, dut1_s);
  MoonPhase phase;
  phase.illuminated_fraction = (1.0 + std::cos(moon_phase_angle_deg(now) * ERFA_DD2R)) / 2.0;
  double back_days = elongation_in_longitude_deg(now) / MEAN_ELONGATION_DEG_PER_DAY;
  for (int i = 0; i < AGE_STEPS; ++i) {
    double d = elongation_in_longitude_deg(frame_at(instant, -back_days, dut1_s));
    if (d > 180.0) d -= 360.0;
    back_days += d / MEAN_ELONGATION_DEG_PER_DAY;
    if (std::fabs(d) < AGE_PRECISION_DEG) break;
  }
  phase.age_days = back_days;
  return phase;
}
