// SPDX-License-Identifier: GPL-3.0-or-later
// The size of an angle typed in degrees and minutes.
#include "reduction/named_angle.h"

#include <cmath>

double magnitude_deg(const DegreesMinutes& angle) {
  return std::abs(angle.minutes / 60 + angle.degrees);
}
