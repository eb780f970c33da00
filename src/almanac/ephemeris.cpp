// SPDX-License-Identifier: GPL-3.0-or-later
// libnova's planetary and lunar series, turned to ICRS axes. Checked against ERFA's own
// short series (eraPlan94, eraMoon98) over 1900-2100: ln_get_<planet>_rect_helio is
// already referred to the J2000 mean equator (it agrees with eraPlan94 to a few
// arcseconds, and is 22' to 1.4 degrees away from any ecliptic), while
// ln_get_lunar_geo_posn is referred to the J2000 ecliptic (within 2" of eraMoon98 turned
// to that ecliptic), so only the Moon needs the turn to the equator.
#include "almanac/ephemeris.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

namespace {

// libnova's Moon at precision 1e-7: 0.07 ms a call, errors under 0.6" (coarser settings
// are off by arcminutes).
constexpr double LUNAR_PRECISION = 1e-7;
constexpr double KM_PER_AU = ERFA_DAU / 1000.0;

// The planets' series: libnova's VSOP87 routine and eraPlan94's number of the planet.
struct PlanetSeries {
  Planet planet;
  void (*heliocentric)(double tt_jd, struct ln_rect_posn* position);
  int plan94_number;
};

constexpr PlanetSeries SERIES[] = {
    {Planet::venus, ln_get_venus_rect_helio, 2},
    {Planet::mars, ln_get_mars_rect_helio, 4},
    {Planet::jupiter, ln_get_jupiter_rect_helio, 5},
    {Planet::saturn, ln_get_saturn_rect_helio, 6},
};

const PlanetSeries& planet_series(Planet planet) {
  for (const PlanetSeries& series : SERIES) {
    if (series.planet == planet) return series;
  }
  return SERIES[0];  // every Planet has its row
}

}  // namespace

Vec3 planet_heliocentric_au(Planet planet, double tt_jd) {
  struct ln_rect_posn p {};
  planet_series(planet).heliocentric(tt_jd, &p);
  return {p.X, p.Y, p.Z};
}

int plan94_number(Planet planet) {
  return planet_series(planet).plan94_number;
}

Vec3 moon_geocentric_au(double tt_jd) {
  struct ln_rect_posn p {};
  ln_get_lunar_geo_posn(tt_jd, &p, LUNAR_PRECISION);
  double ecliptic[3] = {p.X / KM_PER_AU, p.Y / KM_PER_AU, p.Z / KM_PER_AU};
  // ICRS to the mean ecliptic of J2000 (IAU 2006 obliquity, with the frame bias), and back
  // by its transpose.
  double to_ecliptic[3][3];
  eraEcm06(ERFA_DJ00, 0.0, to_ecliptic);
  double equator[3] = {0, 0, 0};
  eraTrxp(to_ecliptic, ecliptic, equator);
  return {equator[0], equator[1], equator[2]};
}
