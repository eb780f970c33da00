// SPDX-License-Identifier: GPL-3.0-or-later
// A test-only tool for the check of the altitude corrections against the independent
// ephemeris: reads sights, one a line (body, UT as 2026-03-15T10:30:00, limb L, U or -,
// Hs in degrees, height of eye in metres, the DR's latitude and longitude in signed
// degrees, north and east positive; no index correction, standard air), works each as the
// sight log does and prints its Ho and its steps after Ha, for the script to compare.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "almanac/almanac_input.h"
#include "navigation/sight_work.h"

namespace {

DegreesMinutes magnitude(double deg) {
  const double degrees = std::floor(std::fabs(deg));
  return {degrees, (std::fabs(deg) - degrees) * 60};
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    std::string iso;
    std::string limb;
    double hs_deg = 0;
    double lat_deg = 0;
    double lon_deg = 0;
    LoggedSight s;
    fields >> s.body >> iso >> limb >> hs_deg >> s.height_m >> lat_deg >> lon_deg;
    const WhenParse when = parse_almanac_when(iso);
    if (!fields || !when.when) {
      std::fprintf(stderr, "observed_altitude_probe: cannot read '%s'\n", line.c_str());
      return 2;
    }
    s.utc = when.when->instant;
    s.limb = limb == "L" ? Limb::lower : limb == "U" ? Limb::upper : Limb::centre;
    s.hs = magnitude(hs_deg);
    s.dr_lat = {magnitude(lat_deg), lat_deg < 0 ? LatitudeName::south : LatitudeName::north};
    s.dr_lon = {magnitude(lon_deg), {lon_deg < 0 ? "W" : "E"}};
    const SightWorking working = work_logged_sight(s);
    if (!working.worked) {
      std::fprintf(stderr, "observed_altitude_probe: %s\n", working.error.c_str());
      return 2;
    }
    const AltitudeSteps& a = working.worked->altitude;
    std::printf("%.10f|%.6f|%.6f|%.6f\n", a.ho_deg, a.refraction_min, a.semidiameter_min,
                a.parallax_and_figure_min);
  }
  return 0;
}
