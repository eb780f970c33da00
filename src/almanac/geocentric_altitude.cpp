// SPDX-License-Identifier: GPL-3.0-or-later
// The body's geocentric altitude by vectors in the observer's horizon frame: the observer's
// place on the ellipsoid (ERFA's geodetic-to-geocentric routine), plus the body's distance
// from the observer along the direction seen, is the body's place from the Earth's centre.
#include "almanac/geocentric_altitude.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/body_disc.h"
#include "almanac/degree_trig.h"

namespace {

constexpr double M_PER_KM = 1000.0;

struct Vector {
  double east = 0;
  double north = 0;
  double up = 0;  // along the ellipsoid's normal
};

double dot(const Vector& a, const Vector& b) {
  return a.east * b.east + a.north * b.north + a.up * b.up;
}

// The Earth's centre to the observer, in equatorial radii (the HP's), in the horizon frame.
// In the meridian the radius leans from the normal toward the equator by the difference of
// the geodetic and the geocentric latitude.
Vector observer_from_centre(double latitude_rad, double height_m) {
  double a_m = 0;
  double f = 0;
  eraEform(ERFA_WGS84, &a_m, &f);
  const double unit_m = EARTH_EQUATORIAL_RADIUS_KM * M_PER_KM;
  double xyz[3] = {0, 0, 0};
  // At longitude 0: x toward the meridian's equator, z toward the north pole.
  eraGd2gce(a_m / unit_m, f, 0.0, latitude_rad, height_m / unit_m, xyz);
  const double s = std::sin(latitude_rad);
  const double c = std::cos(latitude_rad);
  return {0.0, -s * xyz[0] + c * xyz[2], c * xyz[0] + s * xyz[2]};
}

}  // namespace

double geocentric_altitude_deg(const TopocentricSight& sight) {
  if (!(sight.hp_min > 0)) return sight.altitude_deg;
  const double h = sight.altitude_deg * ERFA_DD2R;
  const double z = sight.azimuth_deg * ERFA_DD2R;
  const Vector seen{std::cos(h) * std::sin(z), std::cos(h) * std::cos(z), std::sin(h)};
  const Vector r = observer_from_centre(sight.latitude_deg * ERFA_DD2R, sight.height_m);
  // The body's distance from the centre; then from the observer along `seen`, the root of
  // |r + rho seen| = distance.
  const double distance = 1.0 / sin_deg(sight.hp_min / 60.0);
  const double r_along = dot(r, seen);
  const double rho = -r_along + std::sqrt(r_along * r_along - dot(r, r) + distance * distance);
  const Vector body{r.east + rho * seen.east, r.north + rho * seen.north, r.up + rho * seen.up};
  // Above the horizon, signed along the sight's azimuth so that past the zenith it runs on.
  const double along_azimuth = body.east * std::sin(z) + body.north * std::cos(z);
  const double level = std::hypot(body.east, body.north);
  return std::atan2(body.up, std::copysign(level, along_azimuth)) * ERFA_DR2D;
}
