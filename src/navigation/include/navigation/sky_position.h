// SPDX-License-Identifier: GPL-3.0-or-later
// A body in the sky of a position: its altitude and true azimuth by the direct formulas
// from its GHA and declination, the almanac's entry of it at a UT (UT1 taken as UTC, as a
// navigator with the printed almanac takes it), the altitude a sextant would show of it
// off a sea horizon at eye level, and instants a number of seconds apart.
#pragma once

#include "almanac/almanac_entry.h"
#include "almanac/bodies.h"
#include "almanac/time_scales.h"
#include "navigation/position.h"

struct AltitudeAzimuth {
  double hc_deg = 0;  // geocentric altitude of the centre, -90 to 90
  double zn_deg = 0;  // true azimuth, 0 to 360
};

// sin Hc = sin Lat sin Dec + cos Lat cos Dec cos LHA; tan Zn = -cos Dec sin LHA /
// (cos Lat sin Dec - sin Lat cos Dec cos LHA), LHA = GHA + the longitude east.
AltitudeAzimuth altitude_azimuth(Position at, double gha_deg, double dec_deg);

// The body's GHA, Dec, SD and HP at the UT.
AlmanacEntry body_at(const Body& body, const CivilInstant& utc);

// The altitude of the centre above the sea horizon with the eye at the sea (degrees): the
// geocentric altitude less the parallax in altitude plus the refraction of standard air;
// from a geocentric altitude of -2 to 90 degrees (below that, the geocentric one).
double apparent_altitude_deg(double hc_deg, double hp_min);

// The instant so many seconds after (before, when negative) utc, to the nearest second.
CivilInstant seconds_after(const CivilInstant& utc, double seconds);

// The angle from `from` to `to` the short way round, -180 (exclusive) to 180.
double angle_between_deg(double from_deg, double to_deg);
