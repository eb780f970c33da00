// SPDX-License-Identifier: GPL-3.0-or-later
// The direct spherical check of the table method: Hc from the altitude formula, Z from the
// azimuth formula measured from the elevated pole, then Zn and the side of the meridian.
// Contrary names are carried as a negative latitude against a positive declination.
#include "reduction/direct_check.h"

#include <cmath>

#include "reduction/concise.h"
#include "reduction/constants.h"
#include "reduction/true_azimuth.h"

DirectCheckResult direct_check(double ap_lat, LatitudeName lat_name, double dec,
                               LatitudeName dec_name, double ap_lha) {
  bool contrary = lat_name != dec_name;
  double lat = std::fabs(ap_lat);
  if (contrary) lat = -lat;
  double d = std::fabs(dec);

  double sin_d = std::sin(d / DEG_PER_RAD);
  double cos_d = std::cos(d / DEG_PER_RAD);
  double sin_l = std::sin(lat / DEG_PER_RAD);
  double cos_l = std::cos(lat / DEG_PER_RAD);
  double cos_lha = std::cos(ap_lha / DEG_PER_RAD);

  DirectCheckResult r;
  // Ten nines: a body in the zenith gives Hc 89.99918971528191, so cos Hc stays above 1.4e-05.
  double s = clamp_unit(sin_d * sin_l + cos_d * cos_lha * cos_l, GUARD_CHECK);
  r.hc = arcsine(s) * DEG_PER_RAD;

  double c = clamp_unit((sin_d * cos_l - cos_d * cos_lha * sin_l) / std::cos(r.hc / DEG_PER_RAD),
                        GUARD_CHECK);
  double z_rad = arccosine(c);
  if (contrary) z_rad = PI - z_rad;
  r.z = z_rad * DEG_PER_RAD;

  // The Zn rules with the AP's LHA, by which the check was worked.
  TrueAzimuth azimuth = true_azimuth(r.z, lat_name, ap_lha);
  r.zn = azimuth.zn;
  r.east = azimuth.east;
  return r;
}
