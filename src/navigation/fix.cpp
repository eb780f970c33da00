// SPDX-License-Identifier: GPL-3.0-or-later
// The fix from a log: which sights it takes (marked and workable: the last round, else
// those within 12 hours before the newest), the DR and each sight's run to the last, each
// LOP as plotted, the parallel test, then the computed and the plotted fix, the fix's
// ellipse and the checks of its sights, and the current since an earlier fix.
#include "navigation/fix.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fix_sights.h"
#include "navigation/lop_spread.h"
#include "ship_track.h"

namespace {

constexpr double SECONDS_PER_MINUTE = 60;

// A sight of the log that is marked and workable, with its time.
struct Candidate {
  std::size_t index = 0;  // in result.sights
  double time_s = 0;
};

// Those of the candidates within window_s before the newest of them, by UT (those of one
// instant in log order).
std::vector<Candidate> within(const std::vector<Candidate>& candidates, double newest_s,
                              double window_s) {
  std::vector<Candidate> chosen;
  for (const Candidate& c : candidates) {
    // Whole seconds, exact: a sight the window to the second before the newest is in.
    if (c.time_s <= newest_s && c.time_s >= newest_s - window_s) chosen.push_back(c);
  }
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const Candidate& a, const Candidate& b) { return a.time_s < b.time_s; });
  return chosen;
}

// The sights in the fix as the two methods take them, each run on to last_h from the DR.
struct Round {
  std::vector<SightInFix> sights;
  std::vector<Position> starts;  // the DR, then each sight's DR run on to last_h
  double last_h = 0;
};

// targets[i] is the sight of chosen[i] to fill in: the result's own, or copies.
Round round_of(const std::vector<FixSight*>& targets, const std::vector<LoggedSight>& sights,
               const std::vector<Candidate>& chosen, const ShipTrack& track, Position dr) {
  Round round;
  if (chosen.empty()) return round;
  round.last_h = chosen.back().time_s / 3600;
  round.starts.push_back(dr);
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const Candidate& c = chosen[i];
    FixSight& fs = *targets[i];
    const LoggedSight& logged = sights[c.index];
    const double time_h = c.time_s / 3600;
    Position run_from{dr_lat_deg(logged), dr_lon_deg(logged)};
    if (time_h < round.last_h) {
      const Position then = carried_back(track, dr, round.last_h, time_h);
      const DistanceBearing run = distance_bearing(then, dr);
      run_from = position_after(run_from, run.bearing_deg, run.distance_nm);
      fs.run_course_deg = run.bearing_deg;
      fs.run_nm = run.distance_nm;
      fs.advanced_foot = position_after(fs.intercept_foot, run.bearing_deg, run.distance_nm);
    }
    round.starts.push_back(run_from);
    round.sights.push_back({&fs, time_h, &logged});
  }
  return round;
}

// Whether the chosen sights' LOPs cross (their Zn do not depend on the run).
bool chosen_cross(const FixResult& result, const std::vector<Candidate>& chosen) {
  if (chosen.size() < 2) return false;
  std::vector<double> zn;
  zn.reserve(chosen.size());
  for (const Candidate& c : chosen) zn.push_back(result.sights[c.index].zn_deg);
  return lop_spread_deg(zn) > PARALLEL_LIMIT_DEG;
}

Position dr_of(const std::vector<LoggedSight>& sights, std::size_t n) {
  const LoggedSight& sight = sights[n];
  return {dr_lat_deg(sight), dr_lon_deg(sight)};
}

// The ellipse, sigma from the residuals and the largest residual of the computed fix.
void fix_accuracy(FixResult& result, const Round& round, const ComputedFix& computed,
                  double sigma_min) {
  result.sigma_min = sigma_min;
  result.ellipse = error_ellipse(computed.zn_deg, sigma_min);
  const std::optional<double> sigma = sigma_from_residuals(computed.residuals_nm);
  if (sigma) result.sigma_estimate_min = *sigma;
  for (std::size_t i = 0; i < round.sights.size(); ++i) {
    const double r = computed.residuals_nm[i];
    if (i == 0 || std::abs(r) > std::abs(result.largest_residual_nm)) {
      result.largest_residual_nm = r;
      result.largest_residual_number = round.sights[i].sight->number;
    }
  }
}

// The fix of the last round before `before_s` that lies an hour or more before the fix at
// fix_s and gives one, for the current between: rounds tried from the newest back.
void current_since(FixResult& result, const std::vector<LoggedSight>& sights,
                   const std::vector<Candidate>& candidates, const ShipTrack& track, double fix_s,
                   double window_s) {
  constexpr int MOST_ROUNDS_TRIED = 50;
  double before_s = fix_s - CURRENT_APART_HOURS * 3600;
  for (int tried = 0; tried < MOST_ROUNDS_TRIED; ++tried) {
    double newest_s = -std::numeric_limits<double>::infinity();
    for (const Candidate& c : candidates) {
      if (c.time_s <= before_s && c.time_s >= fix_s - FIX_WINDOW_HOURS * 3600) {
        newest_s = std::max(newest_s, c.time_s);
      }
    }
    if (!std::isfinite(newest_s)) return;
    const std::vector<Candidate> chosen = within(candidates, newest_s, window_s);
    std::size_t last = chosen.back().index;
    // Copies of its sights, so that their runs to this earlier fix stay off the result's.
    std::vector<FixSight> copies;
    copies.reserve(chosen.size());
    for (const Candidate& c : chosen) copies.push_back(result.sights[c.index]);
    std::vector<FixSight*> targets;
    targets.reserve(copies.size());
    for (FixSight& copy : copies) targets.push_back(&copy);
    const Round round = round_of(targets, sights, chosen, track, dr_of(sights, last));
    if (lops_cross(round.sights)) {
      const ComputedFix fix = best_computed_fix(round.sights, track, round.starts, round.last_h);
      CurrentFound current;
      current.since = sights[last].utc;
      current.earlier_fix = fix.position;
      // The earlier fix run on by the logged legs to this fix's time: the ship's run is the
      // same from wherever it starts, as the sailings of a few hours go.
      const double fix_h = fix_s / 3600;
      const Position back = carried_back(track, result.computed, fix_h, round.last_h);
      const DistanceBearing run = distance_bearing(back, result.computed);
      const Position run_on = position_after(fix.position, run.bearing_deg, run.distance_nm);
      const DistanceBearing drift = distance_bearing(run_on, result.computed);
      current.set_deg = drift.bearing_deg;
      current.drift_kn = drift.distance_nm / (fix_h - round.last_h);
      result.current = current;
      return;
    }
    before_s = chosen.front().time_s - 1;
  }
}

// The sights marked for the fix but outside it that lie within a day and the window of the
// fix's time either way and stand alone, with no other such sight within the window of
// them: those a date a day out could have put there. (A round of its own a day before is
// a round of its own, and a ship lying still would see it fit today's.)
std::vector<SightInFix> outside_within_a_day(FixResult& result,
                                             const std::vector<LoggedSight>& sights,
                                             const std::vector<Candidate>& candidates,
                                             const std::vector<Candidate>& chosen) {
  const double fix_s = chosen.back().time_s;
  const double reach_s = DATED_OUT_REACH_HOURS * 3600 + result.window_min * SECONDS_PER_MINUTE;
  std::vector<SightInFix> outside;
  for (const Candidate& c : candidates) {
    FixSight& fs = result.sights[c.index];
    if (fs.use != SightUse::too_old || std::abs(c.time_s - fix_s) > reach_s) continue;
    const double window_s = result.window_min * SECONDS_PER_MINUTE;
    const bool alone = std::none_of(candidates.begin(), candidates.end(), [&](const Candidate& o) {
      return o.index != c.index && std::abs(o.time_s - c.time_s) <= window_s;
    });
    if (!alone) continue;
    outside.push_back({&fs, c.time_s / 3600, &sights[c.index]});
  }
  return outside;
}

// The fix of these sights (in log order, each with its number in the log).
FixResult numbered_fix(const std::vector<LoggedSight>& sights, const std::vector<int>& numbers,
                       const FixOptions& options, const SightWorker& work) {
  FixResult result;
  std::vector<double> times_s;
  std::vector<Candidate> candidates;
  double newest_s = -std::numeric_limits<double>::infinity();
  for (std::size_t n = 0; n < sights.size(); ++n) {
    const LoggedSight& sight = sights[n];
    FixSight fs;
    fs.number = numbers[n];
    fs.utc_s = utc_seconds(sight.utc);
    fs.gps = gps_position(sight);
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
      candidates.push_back({n, utc_seconds(sight.utc)});
    }
    times_s.push_back(utc_seconds(sight.utc));
    result.sights.push_back(std::move(fs));
  }

  // The log's last leg, for the EP; and the DR when no sight is in the fix.
  std::size_t latest = 0;
  for (std::size_t n = 1; n < times_s.size(); ++n) {
    if (times_s[n] >= times_s[latest]) latest = n;
  }
  if (!sights.empty()) {
    const LoggedSight& sight = sights[latest];
    result.last_course_deg = sight.course_deg;
    result.last_speed_kn = sight.speed_kn;
    result.dr = dr_of(sights, latest);
  }

  // The last round, or the running fix over 12 hours when the round gives no fix.
  const double round_s = options.window_min * SECONDS_PER_MINUTE;
  const double running_s = FIX_WINDOW_HOURS * 3600;
  std::vector<Candidate> chosen = within(candidates, newest_s, std::min(round_s, running_s));
  result.window_min = std::min(round_s, running_s) / SECONDS_PER_MINUTE;
  const ShipTrack track = ship_track(sights);
  if (!chosen.empty()) result.dr = dr_of(sights, chosen.back().index);
  if (!chosen_cross(result, chosen) && round_s < running_s) {
    const std::vector<Candidate> running = within(candidates, newest_s, running_s);
    if (running.size() > chosen.size()) {
      chosen = running;
      result.running = true;
      result.window_min = running_s / SECONDS_PER_MINUTE;
    }
  }
  for (const Candidate& c : candidates) {
    const bool in = std::any_of(chosen.begin(), chosen.end(),
                                [&](const Candidate& k) { return k.index == c.index; });
    if (!in) result.sights[c.index].use = SightUse::too_old;
  }
  if (!chosen.empty()) result.time = sights[chosen.back().index].utc;

  std::vector<FixSight*> targets;
  targets.reserve(chosen.size());
  for (const Candidate& c : chosen) targets.push_back(&result.sights[c.index]);
  const Round round = round_of(targets, sights, chosen, track, result.dr);
  if (round.sights.size() < 2) {
    result.outcome = FixOutcome::too_few_sights;
    return result;
  }
  if (!lops_cross(round.sights)) {
    result.outcome = FixOutcome::too_nearly_parallel;
    return result;
  }

  const ComputedFix computed = best_computed_fix(round.sights, track, round.starts, round.last_h);
  result.computed = computed.position;
  result.iterations = computed.iterations;
  for (std::size_t i = 0; i < round.sights.size(); ++i) {
    round.sights[i].sight->residual_nm = computed.residuals_nm[i];
  }
  result.plotted = plotted_fix(round.sights, result.dr);
  result.outcome = FixOutcome::fix;
  fix_accuracy(result, round, computed, options.sigma_min);
  result.checks = check_sights(round.sights, track, round.starts, round.last_h);
  result.checks.dated_out = dated_out(outside_within_a_day(result, sights, candidates, chosen),
                                      track, result.computed, round.last_h, result.window_min / 60);
  if (!result.running) {
    current_since(result, sights, candidates, track, chosen.back().time_s, round_s);
  }
  return result;
}

}  // namespace

FixResult compute_fix(const SightLog& log, const FixOptions& options, const SightWorker& work) {
  std::vector<LoggedSight> sights;
  std::vector<int> numbers;
  sights.reserve(log.sight_count());
  numbers.reserve(log.sight_count());
  for (std::size_t index = 0; index < log.line_count(); ++index) {
    if (log.line(index).kind != LogLineKind::sight) continue;
    sights.push_back(log.sight(index));
    numbers.push_back(static_cast<int>(sights.size()));
  }
  return numbered_fix(sights, numbers, options, work);
}

WindowFix compute_window_fix(const SightLog& log, const FixOptions& options,
                             const SightWorker& work) {
  WindowFix window;
  window.start_s = std::numeric_limits<double>::infinity();
  // The sights in the fix, newest first, until one can be worked.
  double newest_s = std::numeric_limits<double>::infinity();
  log.visit_marked_newest_first([&](std::size_t index) {
    if (!work(log.sight(index)).worked) return false;
    newest_s = log.line(index).utc_s;
    return true;
  });
  // The sights the fix may look at, in log order: the running fix's 12 hours, the earlier
  // rounds for the current, and a day and a window back for a sight dated a day out.
  // Without one, the newest sight alone, for its DR.
  const double reach_s = DATED_OUT_REACH_HOURS * 3600 + FIX_WINDOW_HOURS * 3600;
  std::vector<std::size_t> chosen;
  if (std::isfinite(newest_s)) chosen = log.sights_since(newest_s - reach_s);
  if (chosen.empty()) {
    if (const std::optional<std::size_t> newest = log.newest_sight()) chosen.push_back(*newest);
  }
  std::vector<LoggedSight> sights;
  std::vector<int> numbers;
  sights.reserve(chosen.size());
  numbers.reserve(chosen.size());
  for (const std::size_t index : chosen) {
    sights.push_back(log.sight(index));
    numbers.push_back(static_cast<int>(log.number_of(index)));
  }
  window.fix = numbered_fix(sights, numbers, options, work);
  if (std::isfinite(newest_s)) window.start_s = newest_s - window.fix.window_min * 60;
  // Listed: the sights of the fix's window, and those a check names that lie before it.
  std::vector<FixSight> listed;
  listed.reserve(window.fix.sights.size());
  for (std::size_t i = 0; i < window.fix.sights.size(); ++i) {
    FixSight& fs = window.fix.sights[i];
    const bool named =
        std::any_of(window.fix.checks.dated_out.begin(), window.fix.checks.dated_out.end(),
                    [&](const DatedOut& d) { return d.number == fs.number; });
    if (log.line(chosen[i]).utc_s >= window.start_s || named || !std::isfinite(newest_s)) {
      listed.push_back(std::move(fs));
    }
  }
  window.fix.sights = std::move(listed);
  return window;
}

SightUse sight_use(const LoggedSight& sight, bool workable, const WindowFix& window) {
  if (!sight.in_fix) return SightUse::left_out;
  if (!workable) return SightUse::unworkable;
  return utc_seconds(sight.utc) < window.start_s ? SightUse::too_old : SightUse::in_fix;
}

Position estimated_position(const FixResult& fix, const CivilInstant& at) {
  const double hours = (utc_seconds(at) - utc_seconds(fix.time)) / 3600;
  return position_run(fix.computed, fix.last_course_deg, fix.last_speed_kn, hours);
}
