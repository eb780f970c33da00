// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch mark's clock in the program: the GPS's fix when the source has one, else
// the system clock with the watch error. The one file of this module that reads a clock.
#pragma once

#include "gps/gps_source.h"
#include "gps/stopwatch_mark.h"

class StopwatchClock final : public UtcClock {
 public:
  // gps may be null (no GPS asked for); it must outlive the clock.
  StopwatchClock(GpsSource* gps, double watch_error_s) : gps_(gps), watch_error_s_(watch_error_s) {}
  UtcReading now() override;

 private:
  GpsSource* gps_;
  double watch_error_s_;
};
