// SPDX-License-Identifier: GPL-3.0-or-later
// Degrees to radians by a division, as every trigonometric call of the program takes them.
#include "almanac/degree_trig.h"

#include <erfam.h>

#include <cmath>

double sin_deg(double deg) {
  return std::sin(deg / ERFA_DR2D);
}

double cos_deg(double deg) {
  return std::cos(deg / ERFA_DR2D);
}
