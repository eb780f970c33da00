// SPDX-License-Identifier: GPL-3.0-or-later
// The ship's track between the sights of a log: every sight that can be read, ordered by
// UT, with the course and speed it logged for the time since the sight before it. A
// position at one sight's time is carried back along these legs to another's.
#pragma once

#include <span>
#include <vector>

#include "almanac/time_scales.h"
#include "navigation/fix.h"
#include "navigation/sight_log.h"

// Whole seconds from a fixed epoch to a UTC instant, exact in a double (a leap second is
// not counted: one second of run is nothing to the DR); and the same in hours.
double utc_seconds(const CivilInstant& utc);
double utc_hours(const CivilInstant& utc);

struct TrackLeg {
  double end_h = 0;    // the sight that ends the leg (utc_hours)
  double start_h = 0;  // the sight before it (the same as end_h for the first)
  double course_deg = 0;
  double speed_kn = 0;
};

struct ShipTrack {
  std::vector<TrackLeg> legs;  // ordered by end_h
};

// Every sight of the log (or of the fix's window), in log order, whether in the fix or not:
// the ship sailed each leg all the same.
ShipTrack ship_track(std::span<const LoggedSight> sights);

// Where the ship was at earlier_h, if it was at `later` at later_h: each leg that ends after
// earlier_h and no later than later_h, sailed backwards.
Position carried_back(const ShipTrack& track, Position later, double later_h, double earlier_h);
