// SPDX-License-Identifier: GPL-3.0-or-later
// The tracks of the Sun, the Moon and the four planets over a stretch of time, tabulated as
// finely as each needs for the events of a day: the Sun and the Moon every 4 hours, the
// planets every 12 (their places depart from a cubic by far less than 0.01' over such steps).
#pragma once

#include <array>

#include "almanac/body_track.h"
#include "almanac/ephemeris.h"

struct SkyTracks {
  BodyTrack sun;
  BodyTrack moon;
  std::array<BodyTrack, 4> planets;  // Venus, Mars, Jupiter, Saturn
};

// Tracks that cover from_h to to_h (hours from epoch) with room for the events' searches,
// which reach an hour beyond either end.
SkyTracks sky_tracks(const CivilInstant& epoch, double dut1_s, double from_h, double to_h);

// The almanac's body of a planet.
const Body& planet_body(Planet planet);
