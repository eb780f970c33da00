// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's phase at an instant: its age (the time since the last new Moon, when the
// Moon's apparent ecliptic longitude of date equals the Sun's), the part of its disc that
// is lit, and the phase angle (Sun - Moon - Earth) they come from.
#pragma once

#include "almanac/apparent_place.h"
#include "almanac/time_scales.h"

// The angle at the Moon between the Sun and the Earth (degrees, 0 at full Moon).
double moon_phase_angle_deg(const SkyFrame& frame);

struct MoonPhase {
  double age_days = 0;              // 0 to about 29.5
  double illuminated_fraction = 0;  // 0 (new) to 1 (full)
};

MoonPhase moon_phase(const CivilInstant& instant, double dut1_s);
