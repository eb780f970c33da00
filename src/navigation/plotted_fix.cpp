// SPDX-License-Identifier: GPL-3.0-or-later
// The plotted fix: each LOP of the table method as a straight line on the Mercator
// chart, through its advanced foot at right angles to Zn; the point whose squared
// distances from the lines are least (for two lines, their crossing).
#include <cmath>

#include "almanac/degree_trig.h"
#include "fix_sights.h"
#include "lop_sums.h"
#include "mercator.h"

Position plotted_fix(const std::vector<SightInFix>& sights, Position origin) {
  // Each line is n . X = n . F with n = (sin Zn, cos Zn): its distance along n from the
  // chart's origin is n . F.
  LopSums sums;
  for (const SightInFix& s : sights) {
    const ChartPoint foot = to_chart(origin, s.sight->advanced_foot);
    const double nx = sin_deg(s.sight->zn_deg);
    const double ny = cos_deg(s.sight->zn_deg);
    sums.add(nx, ny, nx * foot.x_nm + ny * foot.y_nm);
  }
  return from_chart(origin, ChartPoint{sums.east(), sums.north()});
}

Position plotted_crossing(const FixResult& fix) {
  std::vector<FixSight> sights = fix.sights;
  std::vector<SightInFix> in_fix;
  for (FixSight& s : sights) {
    if (s.use == SightUse::in_fix) in_fix.push_back({&s, 0});
  }
  return plotted_fix(in_fix, fix.dr);
}
