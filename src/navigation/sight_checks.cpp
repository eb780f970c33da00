// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the sights in a fix: each left out in turn (four or more), the round as a
// whole (three), the geometry of a round of three, the high sights; for a flagged sight
// the bodies that fit its Ho and the slips of the log that would make it fit.
#include <algorithm>
#include <cmath>
#include <string>

#include "almanac/almanac_entry.h"
#include "almanac/bodies.h"
#include "fix_sights.h"
#include "mercator.h"
#include "navigation/sight_figures.h"
#include "navigation/sight_limits.h"
#include "navigation/sky_position.h"
#include "reduction/angle_names.h"
#include "reduction/constants.h"
#include "ship_track.h"

namespace {

// Below this RMS of the others (NM) the ratio is taken against it, not against nothing.
constexpr double LEAST_RMS_NM = 1e-6;

struct Residual {
  double nm = 0;
  bool plotted = false;
};

// How far a good sight's plotted LOP may miss the fix beyond its own Ho - Hc: the straight
// line's departure from the circle of equal altitude, d^2 / 2R at d along the line from
// its foot (R the circle's radius, 90 - Ho); the concise tables' Zn, which high in the sky
// can be two degrees out, over d; and two miles for their Hc's whole minutes. A
// navigator's AP lies within some tens of miles of the fix, so d is taken at most
// LEGITIMATE_RUN_NM: an AP hundreds or thousands of miles off, as a DR with a wrong name
// puts it, is a blunder, not the curve of the circle.
double plotted_allowance_nm(const FixSight& sight, Position fix) {
  constexpr double LEGITIMATE_RUN_NM = 100;
  constexpr double ZN_ERROR_RAD = 0.035;  // 2 degrees
  constexpr double TABLES_NM = 2;
  const ChartPoint foot = to_chart(fix, sight.advanced_foot);
  const double zn = sight.zn_deg / DEG_PER_RAD;
  // Along the LOP (at right angles to Zn) from the fix to the foot.
  const double along =
      std::min(std::abs(foot.x_nm * std::cos(zn) - foot.y_nm * std::sin(zn)), LEGITIMATE_RUN_NM);
  const double radius_nm = std::max(1.0, (90 - sight.worked->altitude.ho_deg) * 60);
  return along * along / (2 * radius_nm) + along * ZN_ERROR_RAD + TABLES_NM;
}

// The sight's residual at a fix: its own Ho - Hc, unless its plotted LOP misses the fix by
// more than a good sight's may (then that distance).
Residual residual_at(const SightInFix& s, const ShipTrack& track, Position fix, double last_h) {
  const double computed = intercept_at(s, track, fix, last_h).p_nm;
  const double plotted = plotted_residual_nm(*s.sight, fix);
  if (std::abs(computed) > CHECK_RESIDUAL_NM ||
      !(std::abs(plotted) > std::abs(computed) + plotted_allowance_nm(*s.sight, fix))) {
    return {computed, false};
  }
  return {plotted, true};
}

std::vector<SightInFix> all_but(const std::vector<SightInFix>& sights,
                                const std::vector<std::size_t>& kept, std::size_t left_out) {
  std::vector<SightInFix> others;
  for (std::size_t i : kept) {
    if (i != left_out) others.push_back(sights[i]);
  }
  return others;
}

bool is_star_or_planet(BodyKind kind) {
  return kind != BodyKind::sun && kind != BodyKind::moon && kind != BodyKind::aries;
}

// The stars and planets whose altitude at `fix`, carried back to the sight's time, lies
// within FITS_WITHIN_MIN of its Ho, the nearest first; not its own body.
std::vector<std::string_view> fitting_bodies(const SightInFix& s, const ShipTrack& track,
                                             Position fix, double last_h) {
  const WorkedSight& w = *s.sight->worked;
  const Position then = carried_back(track, fix, last_h, s.time_h);
  std::vector<Body> bodies;
  for (const Body& body : almanac_bodies()) {
    if (is_star_or_planet(body.kind) && body.name != w.almanac.body.name) bodies.push_back(body);
  }
  struct Fit {
    std::string_view name;
    double off_min;
  };
  std::vector<Fit> fits;
  for (const AlmanacEntry& e : almanac_entries(time_scales(s.logged->utc, 0.0), bodies)) {
    const double hc = altitude_azimuth(then, e.gha_deg, e.dec_deg.value_or(0)).hc_deg;
    const double off_min = std::abs(hc - w.altitude.ho_deg) * 60;
    if (off_min <= FITS_WITHIN_MIN) fits.push_back({e.body.name, off_min});
  }
  std::stable_sort(fits.begin(), fits.end(),
                   [](const Fit& a, const Fit& b) { return a.off_min < b.off_min; });
  std::vector<std::string_view> names;
  names.reserve(fits.size());
  for (const Fit& f : fits) names.push_back(f.name);
  return names;
}

std::string date_text(const CivilInstant& utc) {
  return utc_text(utc).substr(0, 10);
}

std::string whole_text(double value) {
  return std::to_string(static_cast<int>(value));  // whole degrees of Hs, 0 to 90
}

// The sight as it might have been meant, and what was changed.
struct Variant {
  LoggedSight sight;
  LikelySlip slip;
};

std::vector<Variant> variants_of(const LoggedSight& logged) {
  std::vector<Variant> variants;
  auto add = [&](LoggedSight sight, SlipKind kind, std::string as_logged, std::string instead) {
    variants.push_back({std::move(sight), {kind, std::move(as_logged), std::move(instead), 0}});
  };
  LoggedSight lat = logged;
  lat.dr_lat.name =
      logged.dr_lat.name == LatitudeName::north ? LatitudeName::south : LatitudeName::north;
  add(lat, SlipKind::latitude_name, latitude_name_text(logged.dr_lat.name),
      latitude_name_text(lat.dr_lat.name));
  LoggedSight lon = logged;
  lon.dr_lon.name = longitude_name_of(is_west(logged.dr_lon.name) ? 1 : -1);
  add(lon, SlipKind::longitude_name, logged.dr_lon.name.text, lon.dr_lon.name.text);
  for (int days : {-1, 1}) {
    LoggedSight dated = logged;
    dated.utc = add_days(logged.utc, days);
    if (dated.utc.year < FIRST_YEAR || dated.utc.year > LAST_YEAR) continue;
    add(dated, SlipKind::date, date_text(logged.utc), date_text(dated.utc));
  }
  for (double degrees : {-1.0, 1.0}) {
    LoggedSight hs = logged;
    hs.hs.degrees = logged.hs.degrees + degrees;
    if (hs.hs.degrees < 0 || hs.hs.degrees + hs.hs.minutes / MINUTES_PER_DEGREE > MAX_HS_DEG) {
      continue;
    }
    add(hs, SlipKind::hs_degrees, whole_text(logged.hs.degrees), whole_text(hs.hs.degrees));
  }
  return variants;
}

// The slips of the log that would bring the sight within the limit at the fix from the
// others: each variant worked and plotted as the sight was, run on as it was.
std::vector<LikelySlip> likely_slips(const SightInFix& s, const ShipTrack& track, Position fix,
                                     double last_h) {
  std::vector<LikelySlip> slips;
  for (Variant& v : variants_of(*s.logged)) {
    SightWorking working = work_logged_sight(v.sight);
    if (!working.worked) continue;
    FixSight mended = *s.sight;
    mended.worked = std::move(working.worked);
    plot_lop(mended);
    if (s.sight->run_nm > 0) {
      mended.advanced_foot =
          position_after(mended.intercept_foot, s.sight->run_course_deg, s.sight->run_nm);
    }
    // Its time as logged: a wrong date is a slip of the pen, not of the ship's run.
    const SightInFix as_meant{&mended, s.time_h, &v.sight};
    const Residual r = residual_at(as_meant, track, fix, last_h);
    if (std::abs(r.nm) < CHECK_RESIDUAL_NM) {
      v.slip.residual_nm = r.nm;
      slips.push_back(v.slip);
    }
  }
  std::stable_sort(slips.begin(), slips.end(), [](const LikelySlip& a, const LikelySlip& b) {
    return std::abs(a.residual_nm) < std::abs(b.residual_nm);
  });
  return slips;
}

// Leaves each sight out in turn and flags the one whose residual at the others' fix stands
// out most, if any does; then checks the rest again without it while four remain.
void leave_each_out(const std::vector<SightInFix>& sights, const ShipTrack& track,
                    const std::vector<Position>& starts, double last_h, SightChecks& checks) {
  std::vector<std::size_t> kept(sights.size());
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = i;
  while (kept.size() >= 4) {
    std::optional<std::size_t> worst;
    double worst_ratio = 0;
    Residual worst_residual;
    Position worst_fix;
    for (std::size_t k : kept) {
      const std::vector<SightInFix> others = all_but(sights, kept, k);
      if (!lops_cross(others)) continue;
      const Position fix = best_computed_fix(others, track, starts, last_h).position;
      const Residual r = residual_at(sights[k], track, fix, last_h);
      double sum = 0;
      for (const SightInFix& o : others) {
        const double nm = residual_at(o, track, fix, last_h).nm;
        sum += nm * nm;
      }
      const double rms = std::sqrt(sum / static_cast<double>(others.size()));
      if (!(std::abs(r.nm) > CHECK_RESIDUAL_NM && std::abs(r.nm) > CHECK_RMS_FACTOR * rms)) {
        continue;
      }
      const double ratio = std::abs(r.nm) / std::max(rms, LEAST_RMS_NM);
      if (!worst || ratio > worst_ratio) {
        worst = k;
        worst_ratio = ratio;
        worst_residual = r;
        worst_fix = fix;
      }
    }
    if (!worst) return;
    const SightInFix& s = sights[*worst];
    FlaggedSight flagged;
    flagged.number = s.sight->number;
    flagged.residual_nm = worst_residual.nm;
    flagged.plotted = worst_residual.plotted;
    flagged.fix_from_others = worst_fix;
    flagged.slips = likely_slips(s, track, worst_fix, last_h);
    // A slip that mends it explains it better than another body that happens to fit.
    if (is_star_or_planet(s.sight->worked->almanac.body.kind) && !worst_residual.plotted &&
        flagged.slips.empty()) {
      flagged.fits = fitting_bodies(s, track, worst_fix, last_h);
    }
    checks.flagged.push_back(std::move(flagged));
    kept.erase(std::find(kept.begin(), kept.end(), *worst));
  }
}

// The azimuths of two LOPs this near each other, modulo 180 degrees.
bool near_in_direction(double a_deg, double b_deg) {
  double d = std::fmod(std::abs(a_deg - b_deg), 180.0);
  d = std::min(d, 180 - d);
  return d <= WEAK_ROUND_DEG;
}

// A round of three: flagged when any residual at its fix is over the limit; and its pairs
// of LOPs too near in direction for a wrong one to show.
void check_round_of_three(const std::vector<SightInFix>& sights, const ShipTrack& track,
                          const std::vector<Position>& starts, double last_h, SightChecks& checks) {
  const Position fix = best_computed_fix(sights, track, starts, last_h).position;
  bool wrong = false;
  for (const SightInFix& s : sights) {
    wrong = wrong || std::abs(residual_at(s, track, fix, last_h).nm) > CHECK_RESIDUAL_NM;
  }
  std::vector<const FixSight*> by_number;
  by_number.reserve(sights.size());
  for (const SightInFix& s : sights) by_number.push_back(s.sight);
  std::sort(by_number.begin(), by_number.end(),
            [](const FixSight* a, const FixSight* b) { return a->number < b->number; });
  if (wrong) {
    for (const FixSight* s : by_number) checks.wrong_round.push_back(s->number);
  }
  for (std::size_t i = 0; i < by_number.size(); ++i) {
    for (std::size_t j = i + 1; j < by_number.size(); ++j) {
      if (near_in_direction(by_number[i]->zn_deg, by_number[j]->zn_deg)) {
        checks.weak_pairs.push_back({by_number[i]->number, by_number[j]->number});
      }
    }
  }
}

}  // namespace

SightChecks check_sights(const std::vector<SightInFix>& sights, const ShipTrack& track,
                         const std::vector<Position>& starts, double last_h) {
  SightChecks checks;
  for (const SightInFix& s : sights) {
    if (s.sight->worked->altitude.ho_deg > HIGH_ALTITUDE_DEG) {
      checks.high_altitude.push_back(s.sight->number);
    }
  }
  std::sort(checks.high_altitude.begin(), checks.high_altitude.end());
  if (sights.size() > MOST_SIGHTS_CHECKED) {
    checks.too_many = true;
    return checks;
  }
  if (sights.size() == 3) check_round_of_three(sights, track, starts, last_h, checks);
  if (sights.size() < 4) return checks;
  leave_each_out(sights, track, starts, last_h, checks);
  if (checks.flagged.empty()) return checks;
  std::vector<SightInFix> kept;
  for (const SightInFix& s : sights) {
    const bool flagged =
        std::any_of(checks.flagged.begin(), checks.flagged.end(),
                    [&](const FlaggedSight& f) { return f.number == s.sight->number; });
    if (!flagged) kept.push_back(s);
  }
  if (lops_cross(kept)) {
    checks.without_flagged = best_computed_fix(kept, track, starts, last_h).position;
  }
  return checks;
}

std::vector<DatedOut> dated_out(const std::vector<SightInFix>& outside, const ShipTrack& track,
                                Position fix, double last_h, double window_h) {
  std::vector<DatedOut> found;
  for (const SightInFix& s : outside) {
    for (int days : {-1, 1}) {
      LoggedSight dated = *s.logged;
      dated.utc = add_days(s.logged->utc, days);
      const double time_h = s.time_h + 24.0 * days;
      if (dated.utc.year < FIRST_YEAR || dated.utc.year > LAST_YEAR) continue;
      if (time_h > last_h || time_h < last_h - window_h) continue;
      SightWorking working = work_logged_sight(dated);
      if (!working.worked) continue;
      FixSight mended = *s.sight;
      mended.worked = std::move(working.worked);
      plot_lop(mended);
      const Position then = carried_back(track, fix, last_h, time_h);
      const DistanceBearing run = distance_bearing(then, fix);
      mended.advanced_foot =
          position_after(mended.intercept_foot, run.bearing_deg, run.distance_nm);
      const SightInFix as_meant{&mended, time_h, &dated};
      const Residual r = residual_at(as_meant, track, fix, last_h);
      if (std::abs(r.nm) < CHECK_RESIDUAL_NM) {
        found.push_back({s.sight->number, date_text(s.logged->utc), date_text(dated.utc), r.nm});
      }
    }
  }
  return found;
}
