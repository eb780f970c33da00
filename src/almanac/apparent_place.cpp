// SPDX-License-Identifier: GPL-3.0-or-later
// The apparent places: positions from ERFA and libnova, light time, light deflection by
// the Sun, annual aberration and the bias-precession-nutation matrix, all as ERFA's
// astrometry context defines them.
#include "almanac/apparent_place.h"

#include <erfam.h>

#include <cmath>

namespace {

constexpr double LIGHT_DAYS_PER_AU = ERFA_AULT / ERFA_DAYSEC;

Vec3 minus(const Vec3& a, const Vec3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec3 plus(const Vec3& a, const Vec3& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
Vec3 times(double k, const Vec3& a) {
  return {k * a[0], k * a[1], k * a[2]};
}
double length(const Vec3& a) {
  return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// Where the Sun was tau days ago, barycentric (its motion over a light time is straight).
Vec3 sun_then(const SkyFrame& frame, double tau_d) {
  return minus(frame.sun_bary_au, times(tau_d, frame.sun_bary_velocity));
}

// From the geocentric vector of the body as the light left it (AU) to the apparent
// place: optionally the Sun's light deflection, then aberration, then to CIRS.
ApparentPlace apparent_from_vector(const SkyFrame& frame, const Vec3& geocentric, bool deflect) {
  const double distance = length(geocentric);
  double direction[3] = {geocentric[0] / distance, geocentric[1] / distance,
                         geocentric[2] / distance};
  eraASTROM astrom = frame.astrom;
  if (deflect) {
    double deflected[3];
    eraLdsun(direction, astrom.eh, astrom.em, deflected);
    eraCp(deflected, direction);
  }
  double aberrated[3];
  eraAb(direction, astrom.v, astrom.em, astrom.bm1, aberrated);
  double cirs[3];
  eraRxp(astrom.bpn, aberrated, cirs);
  double ra = 0;
  double dec = 0;
  eraC2s(cirs, &ra, &dec);
  return {eraAnp(ra), dec, distance};
}

}  // namespace

SkyFrame sky_frame(const TimeScales& time) {
  // eraApci13 step by step, so that the Earth's state stays at hand for the Sun and the
  // planets. TT stands for TDB (they differ by under 2 ms).
  SkyFrame frame;
  frame.time = time;
  double helio[2][3];
  double bary[2][3];
  eraEpv00(time.tt_jd1, time.tt_jd2, helio, bary);
  double npb[3][3];
  eraPnm06a(time.tt_jd1, time.tt_jd2, npb);
  double x = 0;
  double y = 0;
  eraBpn2xy(npb, &x, &y);
  const double s = eraS06(time.tt_jd1, time.tt_jd2, x, y);
  eraApci(time.tt_jd1, time.tt_jd2, bary, helio[0], x, y, s, &frame.astrom);
  frame.eo_rad = eraEors(npb, s);
  frame.era_rad = eraEra00(time.ut1_jd1, time.ut1_jd2);
  for (std::size_t i = 0; i < 3; ++i) {
    frame.earth_bary_au[i] = bary[0][i];
    frame.earth_bary_velocity[i] = bary[1][i];
    frame.sun_bary_au[i] = bary[0][i] - helio[0][i];
    frame.sun_bary_velocity[i] = bary[1][i] - helio[1][i];
  }
  return frame;
}

ApparentPlace sun_place(const SkyFrame& frame) {
  double tau = 0;
  Vec3 q{};
  for (int i = 0; i < 3; ++i) {
    q = minus(sun_then(frame, tau), frame.earth_bary_au);
    tau = length(q) * LIGHT_DAYS_PER_AU;
  }
  q = minus(sun_then(frame, tau), frame.earth_bary_au);
  return apparent_from_vector(frame, q, false);
}

ApparentPlace planet_place(const SkyFrame& frame, Planet planet) {
  const TimeScales& t = frame.time;
  // The light time from the short series (its position is good to an arcminute, so the
  // light time to a small fraction of a second); the position from the full series.
  double pv[2][3];
  eraPlan94(t.tt_jd1, t.tt_jd2, plan94_number(planet), pv);
  const Vec3 p94{pv[0][0], pv[0][1], pv[0][2]};
  const Vec3 v94{pv[1][0], pv[1][1], pv[1][2]};
  double tau = 0;
  for (int i = 0; i < 3; ++i) {
    const Vec3 helio = minus(p94, times(tau, v94));
    tau = length(minus(plus(helio, sun_then(frame, tau)), frame.earth_bary_au)) * LIGHT_DAYS_PER_AU;
  }
  const Vec3 helio = planet_heliocentric_au(planet, t.tt_jd1 + t.tt_jd2 - tau);
  const Vec3 q = minus(plus(helio, sun_then(frame, tau)), frame.earth_bary_au);
  return apparent_from_vector(frame, q, true);
}

ApparentPlace moon_place(const SkyFrame& frame) {
  const TimeScales& t = frame.time;
  double pv[2][3];
  eraMoon98(t.tt_jd1, t.tt_jd2, pv);
  const Vec3 p98{pv[0][0], pv[0][1], pv[0][2]};
  const Vec3 v98{pv[1][0], pv[1][1], pv[1][2]};
  double tau = 0;
  for (int i = 0; i < 2; ++i) tau = length(minus(p98, times(tau, v98))) * LIGHT_DAYS_PER_AU;
  // The Moon as the light left it, and the Earth's own motion in that time (which the
  // aberration then gives back: together about 20").
  const Vec3 moon = moon_geocentric_au(t.tt_jd1 + t.tt_jd2 - tau);
  const Vec3 q = minus(moon, times(tau, frame.earth_bary_velocity));
  ApparentPlace place = apparent_from_vector(frame, q, false);
  place.distance_au = length(moon);
  return place;
}

ApparentPlace star_place(const SkyFrame& frame, const CatalogueStar& star) {
  const double pm_ra_rad_yr =
      star.pm_ra_cos_dec_mas_yr * ERFA_DMAS2R / std::cos(star.dec_rad);  // dRA/dt
  const double pm_dec_rad_yr = star.pm_dec_mas_yr * ERFA_DMAS2R;
  double ra = 0;
  double dec = 0;
  double pm_ra = 0;
  double pm_dec = 0;
  double parallax_as = 0;
  double rv = 0;
  eraPmsafe(star.ra_rad, star.dec_rad, pm_ra_rad_yr, pm_dec_rad_yr, star.parallax_mas / 1000.0,
            star.radial_velocity_km_s, star.epoch_jd, 0.0, ERFA_DJ00, 0.0, &ra, &dec, &pm_ra,
            &pm_dec, &parallax_as, &rv);
  eraASTROM astrom = frame.astrom;
  double ri = 0;
  double di = 0;
  eraAtciq(ra, dec, pm_ra, pm_dec, parallax_as, rv, &astrom, &ri, &di);
  return {eraAnp(ri), di, 0.0};
}

double gha_deg(const SkyFrame& frame, const ApparentPlace& place) {
  return eraAnp(frame.era_rad - place.ra_cirs_rad) * ERFA_DR2D;
}

double sha_deg(const SkyFrame& frame, const ApparentPlace& place) {
  return eraAnp(frame.eo_rad - place.ra_cirs_rad) * ERFA_DR2D;
}

double aries_gha_deg(const SkyFrame& frame) {
  return eraAnp(frame.era_rad - frame.eo_rad) * ERFA_DR2D;
}

double declination_deg(const ApparentPlace& place) {
  return place.dec_rad * ERFA_DR2D;
}
