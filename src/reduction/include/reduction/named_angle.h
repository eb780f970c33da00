// SPDX-License-Identifier: GPL-3.0-or-later
// An angle as typed, in degrees and minutes, and the same with the name of its side: the
// DR's latitude and longitude and the body's declination, as the menu's sight and the
// sight log's sight both keep them.
#pragma once

#include <utility>

#include "reduction/angle_names.h"

// Degrees and minutes as typed. The size of the angle is that of their sum: the sign of
// an angle never comes from its degrees.
struct DegreesMinutes {
  double degrees = 0;
  double minutes = 0;
};

// |minutes / 60 + degrees|, in degrees.
double magnitude_deg(const DegreesMinutes& angle);

// An angle with the name of its side (LatitudeName or LongitudeName). It is made whole or
// not at all, so that a new angle without its name ({90, 0}) does not compile, where it
// would quietly name it north or leave it unnamed.
template <typename Name>
struct NamedAngle : DegreesMinutes {
  NamedAngle() = default;
  NamedAngle(DegreesMinutes angle, Name side) : DegreesMinutes(angle), name(std::move(side)) {}
  Name name{};
};

using Latitude = NamedAngle<LatitudeName>;    // a latitude or a declination
using Longitude = NamedAngle<LongitudeName>;  // a longitude

// Signed degrees: the magnitude, negative for south or west.
template <typename Name>
double signed_deg(const NamedAngle<Name>& angle) {
  return with_sign(magnitude_deg(angle), angle.name);
}
