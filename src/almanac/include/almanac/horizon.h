// SPDX-License-Identifier: GPL-3.0-or-later
// Where a body stands in the sky of a place: its altitude and true azimuth from its GHA and
// declination, by the direct spherical formulas (the altitude of the centre as seen from
// the Earth's centre, Hc as a navigator computes it).
#pragma once

// A place on the Earth, degrees: north and east positive.
struct GeoPoint {
  double lat_deg = 0;
  double lon_deg = 0;
};

struct HorizonPlace {
  double altitude_deg = 0;  // -90 to 90
  double azimuth_deg = 0;   // Zn, 0 to 360
};

// LHA = GHA + longitude (east positive).
HorizonPlace horizon_place(double gha_deg, double dec_deg, GeoPoint at);
