// SPDX-License-Identifier: GPL-3.0-or-later
// How bright a body looks at an instant: its visual magnitude. A star's is the catalogue's;
// a planet's by the expressions of the Astronomical Almanac (Harris 1961, as the
// Explanatory Supplement of 1992 gives them: V(1,0), the phase angle's terms, and Saturn's
// rings); the Moon's from its phase angle (Allen, Astrophysical Quantities, V(1,0) = +0.21,
// 0.026 i + 4e-9 i^4); the Sun's -26.74 at 1 AU.
#pragma once

#include <optional>

#include "almanac/apparent_place.h"
#include "almanac/bodies.h"

// None for Aries.
std::optional<double> visual_magnitude(const SkyFrame& frame, const Body& body);
