// SPDX-License-Identifier: GPL-3.0-or-later
// The latitude a sight gives on its own: by the meridian altitude, for a body within 30
// minutes of its meridian passage at the DR, and by Polaris. Both solve the altitude
// equation sin Ho = sin Lat sin Dec + cos Lat cos Dec cos LHA exactly for the latitude at
// the DR's longitude (the ex-meridian sight; Polaris without the a0, a1, a2 tables), so
// that a body off the meridian or high in the sky gives the latitude where its LOP crosses
// that meridian, not the 2' to 35' the plain rule Lat = Dec +/- (90 - Ho) is out there.
#pragma once

#include <optional>

#include "almanac/time_scales.h"
#include "navigation/logged_sight.h"
#include "navigation/sight_work.h"

// A body this near its meridian passage (minutes of time) gives the meridian altitude.
inline constexpr double MERIDIAN_WINDOW_MIN = 30;

// The latitude whose parallel the circle of equal altitude Ho of a body at Dec and LHA
// crosses, nearest near_lat_deg (degrees, north positive); none when the circle does not
// reach the meridian.
std::optional<double> latitude_from_altitude(double ho_deg, double dec_deg, double lha_deg,
                                             double near_lat_deg);

// The span either side of the DR's longitude over which per_lon_min is the largest.
inline constexpr double LONGITUDE_SPAN_MIN = 10;

enum class LatitudeRule { meridian_altitude, polaris };

struct LatitudeSight {
  LatitudeRule rule = LatitudeRule::meridian_altitude;
  bool sun = false;    // the Sun's meridian passage is local apparent noon (LAN)
  double lat_deg = 0;  // north positive
  double lon_deg = 0;  // the longitude assumed: the DR's, east positive
  // Minutes of latitude the answer moves for 1' of error in the longitude assumed:
  // cos Lat tan Z, Z the azimuth angle from the meridian; the largest it takes along the
  // LOP within LONGITUDE_SPAN_MIN of the DR's longitude, so that it bounds the move for
  // any error up to that (high in the sky it changes quickly along the LOP).
  double per_lon_min = 0;
  // For Polaris: the pole-star correction, Lat - Ho, as one figure (degrees).
  double correction_deg = 0;
  // For the meridian altitude: the body's meridian passage at the DR's longitude (for the
  // Sun, local apparent noon) and the sight's minutes after it (before it: negative).
  CivilInstant passage_utc;
  double after_passage_min = 0;
};

// The latitude of a worked sight, when it is of Polaris or within MERIDIAN_WINDOW_MIN of
// its upper meridian passage at the DR.
std::optional<LatitudeSight> latitude_sight(const LoggedSight& sight, const WorkedSight& worked);
