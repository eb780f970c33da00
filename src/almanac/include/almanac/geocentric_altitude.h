// SPDX-License-Identifier: GPL-3.0-or-later
// From the direction in which the observer sees a body to the direction from the Earth's
// centre, the one the almanac's GHA and Dec give: the observer stands on the WGS 84
// ellipsoid, and the altitude is taken above the observer's geodetic horizon, the horizon
// that Hc is computed for from the latitude.
#pragma once

struct TopocentricSight {
  double altitude_deg = 0;  // the body's centre as seen, refraction removed
  double azimuth_deg = 0;   // true, from north through east
  double latitude_deg = 0;  // the observer's geodetic latitude, north positive
  double height_m = 0;      // the observer's height above the ellipsoid
  double hp_min = 0;        // the body's equatorial horizontal parallax; 0 for a star
};

// The altitude of the body's geocentric direction above the observer's geodetic horizon.
// Beyond the zenith (a centre seen above 90 degrees) it runs on past 90 along the sight's
// azimuth, as the altitude it came from does. For a star (HP 0) it is the altitude given.
double geocentric_altitude_deg(const TopocentricSight& sight);
