// SPDX-License-Identifier: GPL-3.0-or-later
// A body's place over a stretch of time: the almanac's values tabulated at equal steps and
// read between them by four-point (cubic) interpolation, as a navigator interpolates in the
// printed hourly tables, but to higher order. The GHA is kept unwrapped (its turns added),
// so that it grows smoothly from one step to the next. Times are hours from the track's
// epoch, an instant of the almanac (UTC, or UT1 before 1972).
#pragma once

#include <span>
#include <vector>

#include "almanac/almanac_entry.h"
#include "almanac/bodies.h"
#include "almanac/time_scales.h"

struct TrackedPlace {
  double gha_deg = 0;  // unwrapped: may exceed 360 or be negative
  double dec_deg = 0;
  double sd_min = 0;  // 0 for a body without one
  double hp_min = 0;
};

struct BodyTrack {
  double first_h = 0;  // the time of places[0]
  double step_h = 1;
  std::vector<TrackedPlace> places;
};

// The next place of the track, one step after the last; its GHA is unwrapped against the
// last one's on the Earth's turn of 15 deg an hour (good for steps of up to 12 hours).
void extend_track(BodyTrack& track, const AlmanacEntry& entry);

// The place at t_h, interpolated among the four places around it (at either end of the
// track, the four at that end). The track holds at least four places.
TrackedPlace place_at(const BodyTrack& track, double t_h);

// The time of the track's last place.
double track_end_h(const BodyTrack& track);

// A track of each body, `count` places from first_h on at step_h, the bodies of each step
// computed from one shared frame.
std::vector<BodyTrack> body_tracks(const CivilInstant& epoch, double dut1_s,
                                   std::span<const Body> bodies, double first_h, double step_h,
                                   int count);
