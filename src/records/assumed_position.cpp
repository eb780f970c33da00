// SPDX-License-Identifier: GPL-3.0-or-later
// Derivation of the assumed position: the AP latitude is the DR latitude to the nearest
// degree, and the AP longitude is the DR longitude moved (at most 30') so that the LHA
// comes out a whole degree, as the concise tables need.
#include "records/assumed_position.h"

#include <cmath>

#include "reduction/angle_names.h"
#include "reduction/concise.h"
#include "reduction/named_angle.h"

double hour_angle_in_circle(double lha) {
  if (lha > 360) lha -= 360;
  if (lha < 0) lha += 360;
  // Only a GHA or longitude far outside its range gets here; fmod is exact, so the angle
  // keeps every bit of its fraction.
  if (lha < 0 || lha > 360) {
    lha = std::fmod(lha, 360.0);
    if (lha < 0) lha += 360;
  }
  return lha;
}

AssumedPosition assumed_position(const SightRecord& sight) {
  AssumedPosition ap;
  // The sign of an angle comes from its name or sign, never from its degrees.
  ap.dr_lat = magnitude_deg({sight.dr_lat_deg, sight.dr_lat_min});
  ap.dec_entered = magnitude_deg({sight.dec_deg, sight.dec_min});
  ap.ho = with_sign(magnitude_deg({sight.ho_deg, sight.ho_min}), sight.ho_sign);
  ap.gha = round_to_minute(magnitude_deg({sight.gha_deg, sight.gha_min}));
  // The longitude's name signs it once it is to the minute; a west 0°00' is -0.0, which
  // shows as zero.
  ap.dr_lon = with_sign(round_to_minute(magnitude_deg({sight.dr_lon_deg, sight.dr_lon_min})),
                        sight.dr_lon_name);

  ap.dr_lha = hour_angle_in_circle(ap.gha + ap.dr_lon);
  // Move the longitude by the distance from the DR LHA to its nearest whole degree (a
  // half moves up); the AP longitude is not brought back into +-180.
  ap.ap_lon = round_to_minute((std::floor(ap.dr_lha + 0.5) - ap.dr_lha) + ap.dr_lon);
  // The sum is a whole degree only to within the rounding of the doubles (134°31' with
  // 45°00' W gives 90.00000000000001), and the sign rules test it exactly: make it whole.
  ap.ap_lha = std::floor(hour_angle_in_circle(ap.gha + ap.ap_lon) + 0.5);

  ap.ap_lat = std::abs(round_to_degree(ap.dr_lat));
  ap.dec = std::abs(round_to_minute(ap.dec_entered));
  return ap;
}
