// SPDX-License-Identifier: GPL-3.0-or-later
// The sine and the cosine of an angle in degrees, for the almanac and the navigation. The
// concise method's own trigonometry stays in the reduction (reduction/constants.h).
#pragma once

// The angle divided by ERFA's degrees per radian (ERFA_DR2D), the same double as the
// reduction's DEG_PER_RAD, then the library's sine or cosine.
double sin_deg(double deg);
double cos_deg(double deg);
