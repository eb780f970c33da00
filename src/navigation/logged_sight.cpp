// SPDX-License-Identifier: GPL-3.0-or-later
// The DR of a logged sight as signed degrees: the sign from the name, never from the
// degrees.
#include "navigation/logged_sight.h"

double dr_lat_deg(const LoggedSight& sight) {
  return signed_deg(sight.dr_lat);
}

double dr_lon_deg(const LoggedSight& sight) {
  return signed_deg(sight.dr_lon);
}
