// SPDX-License-Identifier: GPL-3.0-or-later
// A sight's LOP as the table method plots it, and how far a position lies from it.
#include <cmath>

#include "fix_sights.h"
#include "mercator.h"
#include "navigation/lop_spread.h"
#include "records/longitude_range.h"
#include "reduction/angle_names.h"
#include "reduction/constants.h"

void plot_lop(FixSight& sight) {
  const SightReduction& r = sight.worked->reduction;
  sight.ap.lat_deg = with_sign(r.position.ap_lat, sight.worked->record.dr_lat_name);
  sight.ap.lon_deg = longitude_in_range(r.position.ap_lon);
  sight.intercept_foot = {r.end_point.lat, r.end_point.lon};
  sight.advanced_foot = sight.intercept_foot;
  sight.zn_deg = r.worked.zn;
}

double plotted_residual_nm(const FixSight& sight, Position at) {
  const ChartPoint foot = to_chart(at, sight.advanced_foot);
  return std::sin(sight.zn_deg / DEG_PER_RAD) * foot.x_nm +
         std::cos(sight.zn_deg / DEG_PER_RAD) * foot.y_nm;
}

bool lops_cross(const std::vector<SightInFix>& sights) {
  if (sights.size() < 2) return false;
  std::vector<double> zn;
  zn.reserve(sights.size());
  for (const SightInFix& s : sights) zn.push_back(s.sight->zn_deg);
  return lop_spread_deg(zn) > PARALLEL_LIMIT_DEG;
}
