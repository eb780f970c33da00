// SPDX-License-Identifier: GPL-3.0-or-later
// A longitude brought into -180..180: the one rule the LOP end point, the sailings, the
// fixes and the plotting sheet share.
#pragma once

// Degrees, east positive. A longitude within -180..180 (either end included) and NaN come
// back as they are; any other is taken modulo 360, which is exact, so a longitude one
// circle out gets the same value as adding or subtracting 360 would give.
double longitude_in_range(double lon_deg);
