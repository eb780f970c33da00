// SPDX-License-Identifier: GPL-3.0-or-later
// Geometric positions from the full series of libnova: the planets from VSOP87, the Moon
// from ELP 2000-82B, both turned to ICRS axes (the J2000 mean equator and equinox, which
// the frame bias separates from ICRS by far less than 0.1"). Times are TT Julian dates.
#pragma once

#include <array>

using Vec3 = std::array<double, 3>;

enum class Planet { venus, mars, jupiter, saturn };

// The planet's heliocentric position (AU).
Vec3 planet_heliocentric_au(Planet planet, double tt_jd);

// The planet's number in ERFA's short series (eraPlan94), which gives the light time.
int plan94_number(Planet planet);

// The Moon's geocentric position (AU).
Vec3 moon_geocentric_au(double tt_jd);
