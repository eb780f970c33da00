// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock behind the stopwatch mark when there is no GPS fix.
#include "gps/stopwatch_clock.h"

#include <chrono>

UtcReading StopwatchClock::now() {
  // The moment of the key, before the GPS is asked (which may take its whole bound).
  const auto system_now =
      std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  const std::optional<GpsFix> fix = gps_ != nullptr ? gps_->current_fix() : std::nullopt;
  return stopwatch_reading(fix, system_now, watch_error_s_);
}
