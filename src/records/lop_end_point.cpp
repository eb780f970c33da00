// SPDX-License-Identifier: GPL-3.0-or-later
// The end point is a plane step from the AP: the intercept along the reverse azimuth,
// the east part turned into longitude with the cosine of the AP latitude. The error is
// Ho less the body's altitude seen from the end point by the spherical formula.
#include "records/lop_end_point.h"

#include <cmath>

#include "records/longitude_range.h"
#include "reduction/angle_names.h"
#include "reduction/concise.h"
#include "reduction/constants.h"

namespace {

// Below this |cos lat| the AP is on a pole (cos 90° is 6e-17, not 0) and an east step
// has no meaning: the step is taken as 0.
constexpr double POLE_COSINE = 1e-9;

// A latitude beyond +-90 (a huge intercept near a pole) is carried over the pole: the
// latitude comes back from it and the longitude moves half a circle.
void carry_over_pole(double& lat, double& lon) {
  if (!(lat > 90 || lat < -90)) return;
  lat = std::fmod(lat, 360.0);  // exact; into -360..360
  if (lat > 180) lat -= 360;
  if (lat < -180) lat += 360;
  if (lat > 90) {
    lat = 180 - lat;
    lon += 180;
  } else if (lat < -90) {
    lat = -180 - lat;
    lon += 180;
  }
}

}  // namespace

LopEndPoint lop_end_point(const SightRecord& sight, const AssumedPosition& position, double zn,
                          double hc_minus_ho) {
  double ap_lat = with_sign(position.ap_lat, sight.dr_lat_name);
  double reverse_zn = zn + 180;
  if (reverse_zn > 360) reverse_zn -= 360;

  // Moving Hc - Ho along the reverse azimuth is moving Ho - Hc toward the body.
  double d = hc_minus_ho;
  double north = std::cos(reverse_zn / DEG_PER_RAD) * d;
  double cos_lat = std::cos(ap_lat / DEG_PER_RAD);
  double east =
      std::abs(cos_lat) < POLE_COSINE ? 0 : std::sin(reverse_zn / DEG_PER_RAD) * d / cos_lat;

  LopEndPoint ep;
  ep.lat = ap_lat + north;
  ep.lon = position.ap_lon + east;
  carry_over_pole(ep.lat, ep.lon);
  ep.lon = longitude_in_range(ep.lon);

  // The body's geographic position: GHA 180 and more lies east.
  double gp_lat = with_sign(position.dec_entered, sight.dec_name);
  double gp_lon = position.gha >= 180 ? 360 - position.gha : -position.gha;
  double c = std::sin(ep.lat / DEG_PER_RAD) * std::sin(gp_lat / DEG_PER_RAD) +
             std::cos(ep.lat / DEG_PER_RAD) * std::cos(gp_lat / DEG_PER_RAD) *
                 std::cos((ep.lon - gp_lon) / DEG_PER_RAD);
  c = clamp_unit(c, GUARD_TABLE);
  double altitude = 90 - arccosine(c) * DEG_PER_RAD;
  ep.error = position.ho - altitude;
  return ep;
}
