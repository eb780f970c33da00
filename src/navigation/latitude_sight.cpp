// SPDX-License-Identifier: GPL-3.0-or-later
// The latitude by meridian altitude and by Polaris. With a = sin Dec and b = cos Dec cos
// LHA, the altitude equation is sin Ho = R sin(Lat + alpha), R = hypot(a, b) and
// alpha = atan2(b, a): Lat = asin(sin Ho / R) - alpha, or 180 deg less asin(...) - alpha;
// the root that is a latitude and nearer the DR's is the one. The meridian passage is
// found by the almanac's own rate of GHA at the sight, twice over.
#include "navigation/latitude_sight.h"

#include <algorithm>
#include <cmath>

#include "almanac/bodies.h"
#include "navigation/sky_position.h"
#include "reduction/constants.h"

namespace {

// The body's hour angle west of the DR's meridian, -180 (exclusive) to 180 degrees.
double meridian_angle_deg(double gha_deg, double lon_deg) {
  return angle_between_deg(0, gha_deg + lon_deg);
}

double gha_at(const Body& body, const CivilInstant& utc) {
  return body_at(body, utc).gha_deg;
}

// Seconds from the sight to the body's upper meridian passage at lon_deg.
double seconds_to_passage(const Body& body, const CivilInstant& utc, double lon_deg) {
  constexpr double STEP_S = 600;
  const double gha = gha_at(body, utc);
  // Degrees of GHA a second: 1/240 for the Sun, a little more for a star, less for the Moon.
  const double rate = angle_between_deg(gha, gha_at(body, seconds_after(utc, STEP_S))) / STEP_S;
  double seconds = -meridian_angle_deg(gha, lon_deg) / rate;
  for (int step = 0; step < 2; ++step) {
    const double t = meridian_angle_deg(gha_at(body, seconds_after(utc, seconds)), lon_deg);
    seconds -= t / rate;
  }
  return seconds;
}

}  // namespace

std::optional<double> latitude_from_altitude(double ho_deg, double dec_deg, double lha_deg,
                                             double near_lat_deg) {
  const double a = std::sin(dec_deg / DEG_PER_RAD);
  const double b = std::cos(dec_deg / DEG_PER_RAD) * std::cos(lha_deg / DEG_PER_RAD);
  const double r = std::hypot(a, b);
  const double s = std::sin(ho_deg / DEG_PER_RAD) / r;
  if (!(std::abs(s) <= 1)) return std::nullopt;
  const double alpha = std::atan2(b, a) * DEG_PER_RAD;
  const double beta = std::asin(s) * DEG_PER_RAD;
  std::optional<double> best;
  for (double root : {beta - alpha, 180 - beta - alpha}) {
    const double lat = angle_between_deg(0, root);
    if (lat < -90 || lat > 90) continue;
    if (!best || std::abs(lat - near_lat_deg) < std::abs(*best - near_lat_deg)) best = lat;
  }
  return best;
}

std::optional<LatitudeSight> latitude_sight(const LoggedSight& sight, const WorkedSight& worked) {
  const Body& body = worked.almanac.body;
  const double lon = dr_lon_deg(sight);
  const double gha = worked.almanac.gha_deg;
  const double dec = worked.almanac.dec_deg.value_or(0);
  const double ho = worked.altitude.ho_deg;
  LatitudeSight found;
  found.lon_deg = lon;
  found.sun = body.kind == BodyKind::sun;
  const bool polaris = body.kind == BodyKind::star && body.name == "POLARIS";
  if (polaris) {
    found.rule = LatitudeRule::polaris;
  } else {
    const double seconds = seconds_to_passage(body, sight.utc, lon);
    if (!(std::abs(seconds) <= MERIDIAN_WINDOW_MIN * 60)) return std::nullopt;
    found.passage_utc = seconds_after(sight.utc, seconds);
    found.after_passage_min = -seconds / 60;
  }
  const std::optional<double> lat = latitude_from_altitude(ho, dec, gha + lon, dr_lat_deg(sight));
  if (!lat) return std::nullopt;
  found.lat_deg = *lat;
  found.correction_deg = *lat - ho;
  // Along the LOP cos Z dLat + sin Z cos Lat dLon = 0: a minute of longitude moves the
  // crossing of the meridian by cos Lat tan Z minutes of latitude. Taken at the DR's
  // longitude and at half and the whole of the span either side.
  for (double step = -2; step <= 2; ++step) {
    const double at_lon = lon + step * LONGITUDE_SPAN_MIN / 2 / 60;
    const std::optional<double> there = latitude_from_altitude(ho, dec, gha + at_lon, *lat);
    if (!there) continue;
    const double zn = altitude_azimuth({*there, at_lon}, gha, dec).zn_deg;
    found.per_lon_min = std::max(
        found.per_lon_min, std::abs(std::cos(*there / DEG_PER_RAD) * std::tan(zn / DEG_PER_RAD)));
  }
  return found;
}
