// SPDX-License-Identifier: GPL-3.0-or-later
// The day's tracks read between their steps give the almanac's own values: at instants
// between the steps of each track (and at its ends), against the entry computed at that
// very instant. And the clock's hours that the tracks step in.
#include "almanac/body_track.h"

#include <gtest/gtest.h>

#include <cmath>

#include "almanac/sky_tracks.h"

namespace {

double turn_min(double a_deg, double b_deg) {
  double d = std::fmod(a_deg - b_deg, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d * 60.0;
}

struct TrackCase {
  CivilInstant epoch;
  double limit_min = 0.005;  // GHA and Dec
};

class SkyTracksTest : public ::testing::TestWithParam<TrackCase> {};

TEST_P(SkyTracksTest, ReadBetweenTheStepsGiveTheAlmanacsValues) {
  const CivilInstant epoch = GetParam().epoch;
  const double limit = GetParam().limit_min;
  const SkyTracks tracks = sky_tracks(epoch, 0.0, -12.0, 36.0);
  const Body sun = *find_body("SUN");
  const Body moon = *find_body("MOON");
  // Odd instants (whole seconds) from before the stretch to after it.
  for (double t = -12.9; t < 37.0; t += 2.0 + 17.0 / 60.0 + 13.0 / 3600.0) {
    const SkyFrame frame = sky_frame(time_scales(add_hours(epoch, t), 0.0));
    struct Pair {
      const BodyTrack* track;
      Body body;
    };
    const Pair pairs[] = {{&tracks.sun, sun},
                          {&tracks.moon, moon},
                          {&tracks.planets[0], planet_body(Planet::venus)},
                          {&tracks.planets[1], planet_body(Planet::mars)},
                          {&tracks.planets[2], planet_body(Planet::jupiter)},
                          {&tracks.planets[3], planet_body(Planet::saturn)}};
    for (const Pair& p : pairs) {
      const AlmanacEntry exact = almanac_entry(frame, p.body);
      const TrackedPlace read = place_at(*p.track, t);
      EXPECT_NEAR(turn_min(read.gha_deg, exact.gha_deg), 0.0, limit) << p.body.name << " " << t;
      EXPECT_NEAR((read.dec_deg - *exact.dec_deg) * 60, 0.0, limit) << p.body.name << " " << t;
      EXPECT_NEAR(read.sd_min, exact.sd_min.value_or(0), 0.001) << p.body.name;
      EXPECT_NEAR(read.hp_min, exact.hp_min.value_or(0), 0.001) << p.body.name;
    }
  }
}

// A day of each kind: near J2000, at the ends of the almanac's years, and one of a leap
// second (the last of 2016), over which the clock stands still for a second: the steps
// after it are a second late, a quarter of a minute of GHA, which the formula spreads over
// the steps around it.
INSTANTIATE_TEST_SUITE_P(Days, SkyTracksTest,
                         ::testing::Values(TrackCase{{2011, 1, 13, 0, 0, 0}},
                                           TrackCase{{1900, 3, 1, 0, 0, 0}},
                                           TrackCase{{2100, 12, 30, 0, 0, 0}},
                                           TrackCase{{2016, 12, 31, 0, 0, 0}, 0.25}));

TEST(AddHours, StepsTheClockAcrossDaysBothWays) {
  const CivilInstant t{2024, 2, 28, 22, 30, 0};
  const CivilInstant later = add_hours(t, 26.5);
  EXPECT_EQ(later.day, 1);
  EXPECT_EQ(later.month, 3);
  EXPECT_EQ(later.hour, 1);
  EXPECT_EQ(later.minute, 0);
  const CivilInstant earlier = add_hours({2024, 1, 1, 0, 0, 0}, -0.5 / 3600.0 - 1.0);
  EXPECT_EQ(earlier.year, 2023);
  EXPECT_EQ(earlier.day, 31);
  EXPECT_EQ(earlier.hour, 22);
  EXPECT_EQ(earlier.minute, 59);
  EXPECT_EQ(earlier.second, 59);  // -3600.5 s rounds to -3601 s
}

}  // namespace
