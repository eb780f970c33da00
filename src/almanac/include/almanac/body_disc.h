// SPDX-License-Identifier: GPL-3.0-or-later
// Semi-diameter and horizontal parallax from a body's distance, in minutes of arc.
#pragma once

// The Earth's equatorial radius (IAU 1976) that every horizontal parallax here refers to:
// sin HP = this radius / the body's distance.
inline constexpr double EARTH_EQUATORIAL_RADIUS_KM = 6378.14;

// The Sun: SD = 959.63"/r with r in AU (the solar radius of the Astronomical Almanac).
double sun_semidiameter_min(double distance_au);
// The Sun and the planets: HP = 8.794"/r, the solar parallax (IAU 1976) at r AU.
double horizontal_parallax_min(double distance_au);
// The Moon: sin HP = EARTH_EQUATORIAL_RADIUS_KM / distance.
double moon_horizontal_parallax_min(double distance_au);
// The Moon: sin SD = k sin HP with k = 0.2725, the Moon's radius in Earth radii
// (Astronomical Almanac).
double moon_semidiameter_min(double horizontal_parallax_min);
