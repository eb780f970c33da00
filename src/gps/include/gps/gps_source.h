// SPDX-License-Identifier: GPL-3.0-or-later
// Where the screens take the GPS's fix from: gpsd over its socket (GpsdSource) in the
// program, a scripted source in the tests.
#pragma once

#include <optional>

#include "gps/gps_fix.h"

class GpsSource {
 public:
  virtual ~GpsSource() = default;
  // The receiver's fix of the moment, or nothing: no gpsd, no receiver, no fix yet, the
  // fix lost, or no answer within the source's bound. Never waits longer than that bound,
  // and a failure is silent.
  virtual std::optional<GpsFix> current_fix() = 0;
};
