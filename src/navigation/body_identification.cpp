// SPDX-License-Identifier: GPL-3.0-or-later
// The sky at one instant, every body of it compared with the rough altitude and bearing.
#include "navigation/body_identification.h"

#include <algorithm>
#include <cmath>

#include "almanac/almanac_entry.h"
#include "almanac/bodies.h"
#include "navigation/sky_position.h"

namespace {

// The tolerances of a good rough sight, by which nearness is measured.
constexpr double NEAR_ALTITUDE_DEG = 2;
constexpr double NEAR_BEARING_DEG = 5;

double nearness(const Candidate& c) {
  return std::max(std::abs(c.off_altitude_deg) / NEAR_ALTITUDE_DEG,
                  std::abs(c.off_bearing_deg) / NEAR_BEARING_DEG);
}

// Ties of the larger part broken by the smaller.
double nearness_sum(const Candidate& c) {
  return std::abs(c.off_altitude_deg) / NEAR_ALTITUDE_DEG +
         std::abs(c.off_bearing_deg) / NEAR_BEARING_DEG;
}

}  // namespace

std::vector<Candidate> identify_body(const CivilInstant& utc, Position at, double altitude_deg,
                                     double bearing_deg) {
  std::vector<Body> bodies;
  for (const Body& body : almanac_bodies()) {
    if (body.kind != BodyKind::aries) bodies.push_back(body);
  }
  const std::vector<AlmanacEntry> entries = almanac_entries(time_scales(utc, 0.0), bodies);
  std::vector<Candidate> found;
  for (const AlmanacEntry& entry : entries) {
    const AltitudeAzimuth aa = altitude_azimuth(at, entry.gha_deg, entry.dec_deg.value_or(0));
    Candidate c;
    c.name = entry.body.name;
    c.altitude_deg = apparent_altitude_deg(aa.hc_deg, entry.hp_min.value_or(0));
    c.zn_deg = aa.zn_deg;
    c.off_altitude_deg = c.altitude_deg - altitude_deg;
    c.off_bearing_deg = angle_between_deg(bearing_deg, aa.zn_deg);
    if (std::abs(c.off_altitude_deg) <= IDENTIFY_ALTITUDE_DEG &&
        std::abs(c.off_bearing_deg) <= IDENTIFY_BEARING_DEG) {
      found.push_back(c);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    const double na = nearness(a);
    const double nb = nearness(b);
    if (na != nb) return na < nb;
    return nearness_sum(a) < nearness_sum(b);
  });
  return found;
}
