// SPDX-License-Identifier: GPL-3.0-or-later
// The altitude and azimuth formulas, the almanac at a UT, the sextant's view of a body
// near the horizon and whole seconds on the calendar (ERFA's Julian dates).
#include "navigation/sky_position.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

#include "almanac/altitude_corrections.h"
#include "almanac/degree_trig.h"
#include "reduction/constants.h"

namespace {

constexpr double SECONDS_PER_DAY = 86400;

}  // namespace

AltitudeAzimuth altitude_azimuth(Position at, double gha_deg, double dec_deg) {
  const double lha = gha_deg + at.lon_deg;
  const double sin_hc = sin_deg(at.lat_deg) * sin_deg(dec_deg) +
                        cos_deg(at.lat_deg) * cos_deg(dec_deg) * cos_deg(lha);
  AltitudeAzimuth aa;
  aa.hc_deg = std::asin(std::clamp(sin_hc, -1.0, 1.0)) * DEG_PER_RAD;
  // East of the meridian (sin LHA negative) the azimuth lies between 0 and 180.
  const double east = -cos_deg(dec_deg) * sin_deg(lha);
  const double north = cos_deg(at.lat_deg) * sin_deg(dec_deg) -
                       sin_deg(at.lat_deg) * cos_deg(dec_deg) * cos_deg(lha);
  double zn = std::atan2(east, north) * DEG_PER_RAD;
  if (zn < 0) zn += 360;
  aa.zn_deg = zn;
  return aa;
}

AlmanacEntry body_at(const Body& body, const CivilInstant& utc) {
  const Body bodies[] = {body};
  return almanac_entries(time_scales(utc, 0.0), bodies).front();
}

double apparent_altitude_deg(double hc_deg, double hp_min) {
  constexpr double LOWEST_DEG = -2;
  if (!(hc_deg >= LOWEST_DEG)) return hc_deg;
  // Ho = Ha - R(Ha) + HP cos Ha, solved for Ha by steps: each changes Ha by less than the
  // refraction's change, so a few settle it.
  double ha = hc_deg;
  for (int step = 0; step < 8; ++step) {
    const double clamped = std::clamp(ha, MIN_APPARENT_ALTITUDE_DEG, MAX_APPARENT_ALTITUDE_DEG);
    ha = hc_deg + (refraction_min(clamped) - parallax_in_altitude_min(hp_min, clamped)) / 60;
  }
  return ha;
}

CivilInstant seconds_after(const CivilInstant& utc, double seconds) {
  double jd0 = 0;
  double jd1 = 0;
  eraCal2jd(utc.year, utc.month, utc.day, &jd0, &jd1);
  const double of_day =
      utc.hour * 3600.0 + utc.minute * 60.0 + utc.second + std::nearbyint(seconds);
  const double days = std::floor(of_day / SECONDS_PER_DAY);
  const double rest = of_day - days * SECONDS_PER_DAY;
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  // Noon of the day, so that the fraction never rounds across midnight.
  eraJd2cal(jd0, jd1 + days + 0.5, &year, &month, &day, &fraction);
  CivilInstant after;
  after.year = year;
  after.month = month;
  after.day = day;
  after.hour = static_cast<int>(rest / 3600);  // 0 to 86399 seconds: whole and in range
  after.minute = static_cast<int>(std::fmod(rest, 3600) / 60);
  after.second = static_cast<int>(std::fmod(rest, 60));
  return after;
}

double angle_between_deg(double from_deg, double to_deg) {
  double d = std::fmod(to_deg - from_deg, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}
