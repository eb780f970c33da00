// SPDX-License-Identifier: GPL-3.0-or-later
// The computed fix: the least-squares intercept method on the sphere. Each pass takes
// every sight's exact altitude and azimuth at the estimate carried back to its time
// (sin Hc = sin Lat sin Dec + cos Lat cos Dec cos LHA; Zn from the tangent formula), the
// intercept p = Ho - Hc, and moves the estimate by the normal equations' solution.
#include <algorithm>
#include <cmath>

#include "almanac/degree_trig.h"
#include "fix_sights.h"
#include "lop_sums.h"
#include "navigation/sky_position.h"
#include "records/longitude_range.h"

namespace {

// The move under which the estimate is the fix, in minutes of arc (NM).
constexpr double CONVERGED_MIN = 0.01;
// A pass that does not settle within this many passes keeps its last estimate.
constexpr int MAX_PASSES = 100;
// Near a pole cos Lat is kept at least this, so a move east stays finite.
constexpr double MIN_COS_LAT = 1e-9;
// Below this G the LOPs give no crossing (they are parallel to the last bit).
constexpr double MIN_G = 1e-12;

}  // namespace

Intercept intercept_at(const SightInFix& s, const ShipTrack& track, Position estimate,
                       double last_h) {
  const WorkedSight& w = *s.sight->worked;
  const Position then = carried_back(track, estimate, last_h, s.time_h);
  const AltitudeAzimuth aa =
      altitude_azimuth(then, w.almanac.gha_deg, w.almanac.dec_deg.value_or(0));
  return {(w.altitude.ho_deg - aa.hc_deg) * 60, aa.zn_deg};
}

ComputedFix computed_fix(const std::vector<SightInFix>& sights, const ShipTrack& track, Position dr,
                         double last_h) {
  ComputedFix fix;
  fix.position = dr;
  for (int pass = 1; pass <= MAX_PASSES; ++pass) {
    LopSums sums;
    for (const SightInFix& s : sights) {
      const Intercept i = intercept_at(s, track, fix.position, last_h);
      sums.add(sin_deg(i.zn_deg), cos_deg(i.zn_deg), i.p_nm);
    }
    if (!(sums.g() > MIN_G)) break;
    const double cos_lat = std::max(MIN_COS_LAT, cos_deg(fix.position.lat_deg));
    const double d_lat_min = sums.north();
    const double d_lon_min = sums.east() / cos_lat;
    fix.position.lat_deg = std::clamp(fix.position.lat_deg + d_lat_min / 60, -90.0, 90.0);
    fix.position.lon_deg = longitude_in_range(fix.position.lon_deg + d_lon_min / 60);
    fix.iterations = pass;
    if (std::hypot(d_lat_min, d_lon_min * cos_lat) < CONVERGED_MIN) break;
  }
  for (const SightInFix& s : sights) {
    const Intercept at_fix = intercept_at(s, track, fix.position, last_h);
    fix.residuals_nm.push_back(at_fix.p_nm);
    fix.zn_deg.push_back(at_fix.zn_deg);
  }
  return fix;
}

ComputedFix best_computed_fix(const std::vector<SightInFix>& sights, const ShipTrack& track,
                              const std::vector<Position>& starts, double last_h) {
  // Starts within this of one tried already (NM) are the same start.
  constexpr double SAME_START_NM = 1;
  ComputedFix best;
  double best_sum = 0;
  std::vector<Position> tried;
  for (const Position& start : starts) {
    bool same = false;
    for (const Position& t : tried)
      same = same || distance_bearing(t, start).distance_nm < SAME_START_NM;
    if (same) continue;
    tried.push_back(start);
    ComputedFix fix = computed_fix(sights, track, start, last_h);
    double sum = 0;
    double largest = 0;
    for (double r : fix.residuals_nm) {
      sum += r * r;
      largest = std::max(largest, std::abs(r));
    }
    if (largest <= CHECK_RESIDUAL_NM) return fix;
    if (tried.size() == 1 || sum < best_sum) {
      best = std::move(fix);
      best_sum = sum;
    }
  }
  return best;
}
