// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch mark's arithmetic: which clock, the watch error, the whole second.
#include "gps/stopwatch_mark.h"

#include <cmath>

UtcReading stopwatch_reading(const std::optional<GpsFix>& gps, UtcTime system_now,
                             double watch_error_s) {
  if (gps) return {gps->utc, UtcSource::gps};
  const auto error = std::chrono::milliseconds{std::llround(watch_error_s * 1000.0)};
  return {system_now + error, UtcSource::system_clock};
}

CivilInstant whole_second_instant(UtcTime utc) {
  using namespace std::chrono;
  const auto seconds = floor<std::chrono::seconds>(utc + milliseconds{500});
  const auto day = floor<days>(seconds);
  const year_month_day date{day};
  const hh_mm_ss time{seconds - day};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}
