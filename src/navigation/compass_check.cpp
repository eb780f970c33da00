// SPDX-License-Identifier: GPL-3.0-or-later
// The compass error is the true bearing less the compass bearing (a compass that reads too
// low has an easterly error), the deviation the compass error less the variation.
#include "navigation/compass_check.h"

#include <cmath>

#include "navigation/sky_position.h"

Amplitude amplitude_of(double zn_deg) {
  double zn = std::fmod(zn_deg, 360.0);
  if (zn < 0) zn += 360;
  Amplitude a;
  if (zn <= 180) {
    a.from = 'E';
    a.angle_deg = std::abs(90 - zn);
    a.toward = zn < 90 ? 'N' : 'S';
  } else {
    a.from = 'W';
    a.angle_deg = std::abs(zn - 270);
    a.toward = zn > 270 ? 'N' : 'S';
  }
  return a;
}

CompassCheck compass_check(const AlmanacEntry& entry, Position at,
                           std::optional<double> bearing_deg, std::optional<double> variation_deg) {
  const AltitudeAzimuth aa = altitude_azimuth(at, entry.gha_deg, entry.dec_deg.value_or(0));
  CompassCheck check;
  check.zn_deg = aa.zn_deg;
  check.hc_deg = aa.hc_deg;
  check.apparent_deg = apparent_altitude_deg(aa.hc_deg, entry.hp_min.value_or(0));
  if (bearing_deg) {
    check.compass_error_deg = angle_between_deg(*bearing_deg, aa.zn_deg);
    if (variation_deg) {
      check.deviation_deg = angle_between_deg(*variation_deg, *check.compass_error_deg);
    }
  }
  if (entry.body.kind == BodyKind::sun && std::abs(check.apparent_deg) <= AMPLITUDE_LIMIT_DEG) {
    check.amplitude = amplitude_of(aa.zn_deg);
  }
  return check;
}
