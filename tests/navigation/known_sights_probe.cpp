// SPDX-License-Identifier: GPL-3.0-or-later
// A test-only tool for the check of the made sights against the independent ephemeris:
// prints each made sight of the fix tests (body, UT, position, the UT1 and TT of its
// instant) with the true altitude the tests take for it, for the script to compare.
#include <cstdio>

#include "made_sights.h"

namespace {

void print(const MadeSight& made) {
  const TimeScales time = time_scales(made.utc, 0.0);
  std::printf("%s|%04d-%02d-%02dT%02d:%02d:%02d|%.9f|%.9f|%.10f|%.10f|%.9f\n", made.body.c_str(),
              made.utc.year, made.utc.month, made.utc.day, made.utc.hour, made.utc.minute,
              made.utc.second, made.at.lat_deg, made.at.lon_deg, time.ut1_jd1 + time.ut1_jd2,
              time.tt_jd1 + time.tt_jd2, true_altitude_deg(made));
}

}  // namespace

int main() {
  for (const StarRound& round : star_rounds()) {
    for (const MadeSight& made : round.sights) print(made);
  }
  for (const MadeSight& made : sun_run(sun_run_end())) print(made);
  for (const LatitudeCase& c : latitude_cases()) print(c.made);
  for (const StarRound& round : check_rounds()) {
    for (const MadeSight& made : round.sights) print(made);
  }
  return 0;
}
