// SPDX-License-Identifier: GPL-3.0-or-later
// Building the day's tracks: one frame per 4-hour step for the Sun and the Moon, one per
// 12-hour step for the planets, whose series cost most. Read between the steps, the Moon's
// GHA and Dec are within 0.0005' of the almanac's (the noise of its series), the planets'
// within 0.0001'; at 6 hours the Moon's grow to 0.002', at 12 hours to 0.03'.
#include "almanac/sky_tracks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SUN_MOON_STEP_H = 4.0;
constexpr double PLANET_STEP_H = 12.0;
// Beyond the stretch: the searches' hour, and a step for the four-point formula.
constexpr double ROOM_H = 1.0;

std::array<Body, 4> planet_bodies() {
  return {*find_body("VENUS"), *find_body("MARS"), *find_body("JUPITER"), *find_body("SATURN")};
}

// From a whole number of steps before from_h to one after to_h, and `beyond` steps more at
// either end, so that the four places read are centred on the instant read.
std::vector<BodyTrack> tracks_at_step(const CivilInstant& epoch, double dut1_s,
                                      std::span<const Body> bodies, double from_h, double to_h,
                                      double step_h, double beyond) {
  const double first = step_h * (std::floor((from_h - ROOM_H) / step_h) - beyond);
  double last = step_h * (std::ceil((to_h + ROOM_H) / step_h) + beyond);
  last = std::max(last, first + 3 * step_h);
  const int count = static_cast<int>(std::lround((last - first) / step_h)) + 1;
  return body_tracks(epoch, dut1_s, bodies, first, step_h, count);
}

}  // namespace

const Body& planet_body(Planet planet) {
  static const std::array<Body, 4> bodies = planet_bodies();
  return bodies[static_cast<std::size_t>(planet)];
}

SkyTracks sky_tracks(const CivilInstant& epoch, double dut1_s, double from_h, double to_h) {
  const std::array<Body, 2> sun_moon = {*find_body("SUN"), *find_body("MOON")};
  std::vector<BodyTrack> near =
      tracks_at_step(epoch, dut1_s, sun_moon, from_h, to_h, SUN_MOON_STEP_H, 1.0);
  const std::array<Body, 4> planets = {planet_body(Planet::venus), planet_body(Planet::mars),
                                       planet_body(Planet::jupiter), planet_body(Planet::saturn)};
  // The planets' places are so nearly cubic that the four at an end read as well.
  std::vector<BodyTrack> far =
      tracks_at_step(epoch, dut1_s, planets, from_h, to_h, PLANET_STEP_H, 0.0);
  SkyTracks tracks;
  tracks.sun = std::move(near[0]);
  tracks.moon = std::move(near[1]);
  for (std::size_t i = 0; i < 4; ++i) tracks.planets[i] = std::move(far[i]);
  return tracks;
}
