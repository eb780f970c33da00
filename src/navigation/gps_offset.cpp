// SPDX-License-Identifier: GPL-3.0-or-later
// The GPS's position run to a sight or to the fix, and the fix's distance and bearing from
// it, in the sailings of the rest of the log (navigation/position.h).
#include "navigation/gps_offset.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "almanac/almanac_fields.h"
#include "navigation/fix_rows.h"

namespace {

constexpr double SECONDS_PER_HOUR = 3600;
constexpr double GPS_RUN_LIMIT_S = GPS_RUN_LIMIT_MIN * 60;
constexpr std::string_view DEGREE = "\u00b0";

}  // namespace

std::optional<Position> gps_position_at_sight(Position gps, double sight_after_gps_s,
                                              const LoggedSight& sight) {
  if (!(std::abs(sight_after_gps_s) <= GPS_RUN_LIMIT_S)) return std::nullopt;
  return position_run(gps, sight.course_deg, sight.speed_kn, sight_after_gps_s / SECONDS_PER_HOUR);
}

GpsOffset gps_offset(Position fix, Position gps) {
  const DistanceBearing from_fix = distance_bearing(fix, gps);
  return {gps, from_fix.distance_nm, from_fix.bearing_deg};
}

std::optional<GpsOffset> gps_offset(const FixResult& fix) {
  if (fix.outcome != FixOutcome::fix) return std::nullopt;
  // The fix's time is that of its newest sight.
  double fix_s = -std::numeric_limits<double>::infinity();
  const FixSight* newest = nullptr;
  for (const FixSight& sight : fix.sights) {
    if (sight.use != SightUse::in_fix) continue;
    fix_s = std::max(fix_s, sight.utc_s);
    // Of one instant, the later in the log, as the fix takes its newest sight.
    if (sight.gps && (newest == nullptr || sight.utc_s >= newest->utc_s)) newest = &sight;
  }
  if (newest == nullptr || fix_s - newest->utc_s > GPS_RUN_LIMIT_S) return std::nullopt;
  return gps_offset(fix.computed,
                    position_after(*newest->gps, newest->run_course_deg, newest->run_nm));
}

std::string gps_offset_row(const GpsOffset& offset) {
  return "GPS  " + tenths_text(offset.distance_nm, 0) + " NM " +
         three_figure_bearing_text(offset.bearing_deg) + std::string(DEGREE) + " FROM THE FIX";
}

std::vector<std::string> gps_rows(const std::optional<GpsOffset>& offset) {
  if (!offset) return {};
  return {gps_offset_row(*offset)};
}
