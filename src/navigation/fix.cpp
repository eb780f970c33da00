// SPDX-License-Identifier: GPL-3.0-or-later
// The fix from a log: which sights it takes (marked, workable, within 12 hours before the
// newest of them), the DR and each sight's run to the last, each LOP as plotted, the
// parallel test, then the computed and the plotted fix.
#include "navigation/fix.h"

#include <algorithm>
#include <limits>

#include "fix_sights.h"
#include "navigation/lop_spread.h"
#include "records/longitude_range.h"
#include "reduction/angle_names.h"
#include "ship_track.h"

namespace {

// The table method's LOP of a worked sight: its AP, and the foot of the intercept as
// choice 3 finds it (the LOP end point).
void plot_lop(FixSight& fs) {
  const SightReduction& r = fs.worked->reduction;
  fs.ap.lat_deg = with_sign(r.position.ap_lat, fs.worked->record.dr_lat_name);
  fs.ap.lon_deg = longitude_in_range(r.position.ap_lon);
  fs.intercept_foot = {r.end_point.lat, r.end_point.lon};
  fs.advanced_foot = fs.intercept_foot;
  fs.zn_deg = r.worked.zn;
}

// The fix of these sights (in log order, each with its number in the log).
FixResult fix_of(const std::vector<LoggedSight>& sights, const std::vector<int>& numbers,
                 double window_hours, const SightWorker& work) {
  FixResult result;
  std::vector<double> times_s;
  double newest_s = -std::numeric_limits<double>::infinity();
  for (std::size_t n = 0; n < sights.size(); ++n) {
    const LoggedSight& sight = sights[n];
    FixSight fs;
    fs.number = numbers[n];
    SightWorking working = work ? work(sight) : work_logged_sight(sight);
    fs.worked = std::move(working.worked);
    if (fs.worked) plot_lop(fs);
    if (!sight.in_fix) {
      fs.use = SightUse::left_out;
    } else if (!fs.worked) {
      fs.use = SightUse::unworkable;
      fs.reason = std::move(working.error);
    } else {
      fs.use = SightUse::in_fix;
      newest_s = std::max(newest_s, utc_seconds(sight.utc));
    }
    times_s.push_back(utc_seconds(sight.utc));
    result.sights.push_back(std::move(fs));
  }

  // The sights in the fix, by UT (those of one instant in log order), each with its place.
  std::vector<SightInFix> in_fix;
  for (std::size_t n = 0; n < result.sights.size(); ++n) {
    FixSight& fs = result.sights[n];
    if (fs.use != SightUse::in_fix) continue;
    // Whole seconds, exact: a sight 12 hours to the second before the newest is in.
    if (times_s[n] < newest_s - window_hours * 3600) {
      fs.use = SightUse::too_old;
    } else {
      in_fix.push_back({&fs, times_s[n] / 3600});
    }
  }
  std::stable_sort(in_fix.begin(), in_fix.end(),
                   [](const SightInFix& a, const SightInFix& b) { return a.time_h < b.time_h; });

  // The DR is the last sight's in the fix, or the latest sight's when none is.
  if (!in_fix.empty()) {
    const auto last = static_cast<std::size_t>(in_fix.back().sight - result.sights.data());
    result.dr = {dr_lat_deg(sights[last]), dr_lon_deg(sights[last])};
  } else if (!sights.empty()) {
    std::size_t latest = 0;
    for (std::size_t n = 1; n < times_s.size(); ++n) {
      if (times_s[n] >= times_s[latest]) latest = n;
    }
    result.dr = {dr_lat_deg(sights[latest]), dr_lon_deg(sights[latest])};
  }

  // Each sight's run to the last, and its LOP advanced by it.
  const ShipTrack track = ship_track(sights);
  const double last_h = in_fix.empty() ? 0 : in_fix.back().time_h;
  for (const SightInFix& s : in_fix) {
    FixSight& fs = *s.sight;
    if (s.time_h >= last_h) continue;
    const Position then = carried_back(track, result.dr, last_h, s.time_h);
    const DistanceBearing run = distance_bearing(then, result.dr);
    fs.run_course_deg = run.bearing_deg;
    fs.run_nm = run.distance_nm;
    fs.advanced_foot = position_after(fs.intercept_foot, run.bearing_deg, run.distance_nm);
  }

  if (in_fix.size() < 2) {
    result.outcome = FixOutcome::too_few_sights;
    return result;
  }
  std::vector<double> zn;
  zn.reserve(in_fix.size());
  for (const SightInFix& s : in_fix) zn.push_back(s.sight->zn_deg);
  if (lop_spread_deg(zn) <= PARALLEL_LIMIT_DEG) {
    result.outcome = FixOutcome::too_nearly_parallel;
    return result;
  }

  const ComputedFix computed = computed_fix(in_fix, track, result.dr, last_h);
  result.computed = computed.position;
  result.iterations = computed.iterations;
  for (std::size_t i = 0; i < in_fix.size(); ++i) {
    in_fix[i].sight->residual_nm = computed.residuals_nm[i];
  }
  result.plotted = plotted_fix(in_fix, result.dr);
  result.outcome = FixOutcome::fix;
  return result;
}

}  // namespace

FixResult compute_fix(const SightLog& log, double window_hours, const SightWorker& work) {
  std::vector<LoggedSight> sights;
  std::vector<int> numbers;
  sights.reserve(log.sight_count());
  numbers.reserve(log.sight_count());
  for (std::size_t index = 0; index < log.line_count(); ++index) {
    if (log.line(index).kind != LogLineKind::sight) continue;
    sights.push_back(log.sight(index));
    numbers.push_back(static_cast<int>(sights.size()));
  }
  return fix_of(sights, numbers, window_hours, work);
}

WindowFix compute_window_fix(const SightLog& log, double window_hours, const SightWorker& work) {
  WindowFix window;
  window.start_s = std::numeric_limits<double>::infinity();
  // The sights in the fix, newest first, until one can be worked.
  log.visit_marked_newest_first([&](std::size_t index) {
    if (!work(log.sight(index)).worked) return false;
    window.start_s = log.line(index).utc_s - window_hours * 3600;
    return true;
  });
  // The sights of the window in log order; without one, the newest sight alone, for its DR.
  std::vector<std::size_t> chosen = log.sights_since(window.start_s);
  if (chosen.empty()) {
    if (const std::optional<std::size_t> newest = log.newest_sight()) chosen.push_back(*newest);
  }
  std::vector<LoggedSight> sights;
  std::vector<int> numbers;
  for (std::size_t index : chosen) {
    sights.push_back(log.sight(index));
    numbers.push_back(static_cast<int>(log.number_of(index)));
  }
  window.fix = fix_of(sights, numbers, window_hours, work);
  return window;
}

SightUse sight_use(const LoggedSight& sight, bool workable, const WindowFix& window) {
  if (!sight.in_fix) return SightUse::left_out;
  if (!workable) return SightUse::unworkable;
  return utc_seconds(sight.utc) < window.start_s ? SightUse::too_old : SightUse::in_fix;
}
