// SPDX-License-Identifier: GPL-3.0-or-later
// The magnitudes from the distances: r from the Sun and delta from the Earth in AU, and the
// phase angle i at the body (degrees). Saturn's ring plane is the one normal to its pole,
// RA 40.589 deg, Dec 83.537 deg (IAU Working Group on Cartographic Coordinates, 2009, at
// J2000): B is the Earth's latitude above it as seen from Saturn, delta U the difference of
// the Sun's and the Earth's longitudes in it.
#include "almanac/magnitudes.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/moon_phase.h"

namespace {

constexpr double SUN_AT_1AU = -26.74;
constexpr double MOON_V10 = 0.21;
constexpr double SATURN_POLE_RA_DEG = 40.589;
constexpr double SATURN_POLE_DEC_DEG = 83.537;
constexpr double LIGHT_DAYS_PER_AU = ERFA_AULT / ERFA_DAYSEC;

double length(const Vec3& a) {
  return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

double dot(const Vec3& a, const Vec3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec3 minus(const Vec3& a, const Vec3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec3 along_plane(const Vec3& v, const Vec3& normal) {
  const double k = dot(v, normal);
  return {v[0] - k * normal[0], v[1] - k * normal[1], v[2] - k * normal[2]};
}

double angle_deg(const Vec3& a, const Vec3& b) {
  const double c = dot(a, b) / (length(a) * length(b));
  return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * ERFA_DR2D;
}

// The rings' terms: -2.60 sin|B| + 1.25 sin^2 B + 0.044 |delta U|.
double saturn_ring_terms(const Vec3& saturn_helio, const Vec3& saturn_geo) {
  const double ra = SATURN_POLE_RA_DEG * ERFA_DD2R;
  const double dec = SATURN_POLE_DEC_DEG * ERFA_DD2R;
  const Vec3 pole{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
  const Vec3 to_earth{-saturn_geo[0], -saturn_geo[1], -saturn_geo[2]};
  const Vec3 to_sun{-saturn_helio[0], -saturn_helio[1], -saturn_helio[2]};
  const double sin_b = dot(to_earth, pole) / length(to_earth);
  const double delta_u = angle_deg(along_plane(to_earth, pole), along_plane(to_sun, pole));
  return -2.60 * std::fabs(sin_b) + 1.25 * sin_b * sin_b + 0.044 * delta_u;
}

double planet_magnitude(const SkyFrame& frame, Planet planet) {
  const ApparentPlace place = planet_place(frame, planet);
  const double tau = place.distance_au * LIGHT_DAYS_PER_AU;
  const Vec3 helio = planet_heliocentric_au(planet, frame.time.tt_jd1 + frame.time.tt_jd2 - tau);
  const Vec3 earth_helio = minus(frame.earth_bary_au, frame.sun_bary_au);
  const Vec3 geo = minus(helio, earth_helio);
  const double r = length(helio);
  const double delta = length(geo);
  const double big_r = length(earth_helio);
  const double i =
      std::acos(std::fmax(
          -1.0, std::fmin(1.0, (r * r + delta * delta - big_r * big_r) / (2 * r * delta)))) *
      ERFA_DR2D;
  const double distance = 5.0 * std::log10(r * delta);
  switch (planet) {
    case Planet::venus:
      return -4.40 + distance + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i;
    case Planet::mars:
      return -1.52 + distance + 0.016 * i;
    case Planet::jupiter:
      return -9.40 + distance + 0.005 * i;
    case Planet::saturn:
      return -8.88 + distance + saturn_ring_terms(helio, geo);
  }
  return 0.0;
}

}  // namespace

std::optional<double> visual_magnitude(const SkyFrame& frame, const Body& body) {
  switch (body.kind) {
    case BodyKind::aries:
      return std::nullopt;
    case BodyKind::sun:
      return SUN_AT_1AU + 5.0 * std::log10(sun_place(frame).distance_au);
    case BodyKind::moon: {
      const double i = moon_phase_angle_deg(frame);
      const double r = sun_place(frame).distance_au;
      const double delta = moon_place(frame).distance_au;
      return MOON_V10 + 5.0 * std::log10(r * delta) + 0.026 * i + 4.0e-9 * i * i * i * i;
    }
    case BodyKind::venus:
      return planet_magnitude(frame, Planet::venus);
    case BodyKind::mars:
      return planet_magnitude(frame, Planet::mars);
    case BodyKind::jupiter:
      return planet_magnitude(frame, Planet::jupiter);
    case BodyKind::saturn:
      return planet_magnitude(frame, Planet::saturn);
    case BodyKind::star:
      break;
  }
  return body.magnitude;
}
