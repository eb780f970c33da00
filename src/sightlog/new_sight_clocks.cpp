// SPDX-License-Identifier: GPL-3.0-or-later
// A new sight's defaults from the GPS.
#include "sightlog/new_sight_clocks.h"

#include <cmath>
#include <optional>

#include "almanac/time_scales.h"
#include "gps/stopwatch_mark.h"
#include "navigation/sight_limits.h"

namespace {

// Signed degrees as the log's DR takes them: whole degrees and minutes to the tenth, and
// the name of the side (positive, negative).
void take_angle(double signed_deg, DegreesMinutes& angle, char& name, char positive,
                char negative) {
  constexpr double TENTHS_PER_DEGREE = MINUTES_PER_DEGREE * 10;
  const long long tenths = std::llround(std::fabs(signed_deg) * TENTHS_PER_DEGREE);
  const auto per_degree = static_cast<long long>(TENTHS_PER_DEGREE);
  angle.degrees = static_cast<double>(tenths / per_degree);
  angle.minutes = static_cast<double>(tenths % per_degree) / 10;
  name = signed_deg < 0 ? negative : positive;
}

}  // namespace

bool take_gps_fix(const GpsFix& fix, LoggedSight& sight) {
  const CivilInstant utc = whole_second_instant(fix.utc);
  if (utc.year < FIRST_YEAR || utc.year > LAST_YEAR) return false;
  sight.utc = utc;
  take_angle(fix.lat_deg, sight.dr_lat, sight.dr_lat_name, 'N', 'S');
  take_angle(fix.lon_deg, sight.dr_lon, sight.dr_lon_name, 'E', 'W');
  return true;
}

std::string_view offer_gps_fix(GpsSource* gps, LoggedSight& sight) {
  if (gps == nullptr) return {};
  const std::optional<GpsFix> fix = gps->current_fix();
  return fix && take_gps_fix(*fix, sight) ? GPS_DEFAULTS_NOTE : std::string_view();
}
