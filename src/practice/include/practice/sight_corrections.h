// SPDX-License-Identifier: GPL-3.0-or-later
// The altitude corrections of a whole sight by the printed almanac's rules, each to 0.1'
// and signed as applied: the index correction, the dip, the refraction at Ha, the Sun's or
// the Moon's semi-diameter (the Moon's augmented for its altitude), and the parallax of
// the Moon, Venus and Mars, HP cos(Ha - R ± SD), at the centre's altitude. The Earth's
// figure is left out, as the printed almanac's tables leave it. The formulas are the
// almanac's own (almanac/altitude_corrections.h).
#pragma once

#include "practice/whole_sight.h"

// The index correction: the index error with its sign turned.
ArcTenths index_correction(const WholeSight& sight);
// The dip, negative.
ArcTenths dip(const WholeSight& sight);
// The refraction at the apparent altitude ha, negative.
ArcTenths refraction(const WholeSight& sight, ArcTenths ha);
// The semi-diameter: + for the lower limb, - for the upper; 0 for a body with none.
ArcTenths semidiameter(const WholeSight& sight, ArcTenths ha);
// The parallax in altitude at the centre's altitude; 0 for a body with none.
ArcTenths parallax(const WholeSight& sight, ArcTenths centre_altitude);

// The same before their rounding, in minutes, for the generator's margins.
double dip_minutes(const WholeSight& sight);
double refraction_minutes(const WholeSight& sight, ArcTenths ha);
double semidiameter_minutes(const WholeSight& sight, ArcTenths ha);
double parallax_minutes(const WholeSight& sight, ArcTenths centre_altitude);

// Minutes to whole tenths, the size rounded half up.
ArcTenths tenths_of_minutes(double minutes);
// Whether minutes lie within 0.001' of a rounding edge of the tenths (x.x5').
bool near_tenths_edge(double minutes);
