// SPDX-License-Identifier: GPL-3.0-or-later
// The compass checked by a body: its true azimuth and altitude at a time and place, the
// compass error from a compass bearing of it, the deviation when the variation is known
// too, and, for the Sun within a degree of the visible horizon, the same bearing in the
// amplitude form navigators use at sunrise and sunset (E 12.3 N: 12.3 degrees north of
// east). Angles in degrees; errors, deviation and variation east positive.
#pragma once

#include <optional>

#include "almanac/almanac_entry.h"
#include "navigation/position.h"

// The Sun's centre this near the visible horizon (degrees) gives the amplitude form.
inline constexpr double AMPLITUDE_LIMIT_DEG = 1;

struct Amplitude {
  double angle_deg = 0;  // from east or west, 0 to 90
  char from = 'E';       // 'E' rising, 'W' setting
  char toward = 'N';     // 'N' or 'S'
};

struct CompassCheck {
  double zn_deg = 0;                        // true azimuth, 0 to 360
  double hc_deg = 0;                        // geocentric altitude of the centre
  double apparent_deg = 0;                  // the centre above the sea horizon, eye at the sea
  std::optional<double> compass_error_deg;  // true less compass: east positive
  std::optional<double> deviation_deg;      // compass error less variation
  std::optional<Amplitude> amplitude;       // the Sun near the visible horizon
};

// entry: the body at the instant; bearing_deg: the compass bearing of it, 0 to 360;
// variation_deg: east positive (the deviation needs the bearing too).
CompassCheck compass_check(const AlmanacEntry& entry, Position at,
                           std::optional<double> bearing_deg, std::optional<double> variation_deg);

// The amplitude form of a true bearing: from east for a body in the eastern half of the sky
// (Zn 0 to 180), from west in the western.
Amplitude amplitude_of(double zn_deg);
