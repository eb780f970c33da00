// SPDX-License-Identifier: GPL-3.0-or-later
// The two fixes from the sights in a fix, each given with its time and worked sight:
// the computed fix (least-squares intercepts by the direct formulas) and the plotted fix
// (the crossing of the table method's LOPs on a local Mercator plane); each LOP as
// plotted and its residual at a position; the checks of the sights (sight_checks.h).
#pragma once

#include <vector>

#include "navigation/fix.h"
#include "ship_track.h"

// A sight in the fix as the two methods take it.
struct SightInFix {
  FixSight* sight = nullptr;            // worked, with its AP, feet and Zn filled in
  double time_h = 0;                    // utc_hours of the sight
  const LoggedSight* logged = nullptr;  // the sight as the log keeps it
};

struct ComputedFix {
  Position position;
  int iterations = 0;
  std::vector<double> residuals_nm;  // Ho - Hc at the fix carried back, one per sight
  std::vector<double> zn_deg;        // the exact Zn at the fix carried back, one per sight
};

// One sight's intercept at an estimate of the ship's position at last_h, carried back to
// the sight's time: Ho - Hc by the direct formulas (minutes of arc, NM) and Zn.
struct Intercept {
  double p_nm = 0;
  double zn_deg = 0;
};
Intercept intercept_at(const SightInFix& s, const ShipTrack& track, Position estimate,
                       double last_h);

// From the DR at the time of the last sight (last_h), by the method the printed almanacs
// give for calculators: each sight's Hc and Zn by the direct formulas at the estimate
// carried back to its time, then the move (CD - BE)/G, (AE - BD)/(G cos lat), repeated
// until the move is under 0.01'.
ComputedFix computed_fix(const std::vector<SightInFix>& sights, const ShipTrack& track, Position dr,
                         double last_h);

// Where the LOPs cross: each through its advanced foot at right angles to its Zn, the
// crossing by least squares on a Mercator chart around `origin` (on which courses and
// right angles are true).
Position plotted_fix(const std::vector<SightInFix>& sights, Position origin);

// The best of the computed fixes from each of `starts` in turn (the DRs of the sights, run
// on to last_h): the first whose residuals are all within CHECK_RESIDUAL_NM, else the one
// whose residuals' squares sum least. A DR with a wrong name lies thousands of miles off,
// and the intercept method need not come back from there.
ComputedFix best_computed_fix(const std::vector<SightInFix>& sights, const ShipTrack& track,
                              const std::vector<Position>& starts, double last_h);

// Whether the sights' LOPs cross: two at least, not all within PARALLEL_LIMIT_DEG.
bool lops_cross(const std::vector<SightInFix>& sights);

// The table method's LOP of a worked sight: its AP and the foot of its intercept as
// choice 3 finds it (the LOP end point), and Zn; the foot not yet advanced.
void plot_lop(FixSight& sight);

// The distance from `at` to the sight's LOP as plotted (through its advanced foot, at right
// angles to Zn) in NM, positive when the LOP lies toward the body.
double plotted_residual_nm(const FixSight& sight, Position at);

SightChecks check_sights(const std::vector<SightInFix>& sights, const ShipTrack& track,
                         const std::vector<Position>& starts, double last_h);

// The sights outside the fix (`outside`) that a day more or less on their date brings
// within window_h before the fix's time last_h and within CHECK_RESIDUAL_NM of the fix.
std::vector<DatedOut> dated_out(const std::vector<SightInFix>& outside, const ShipTrack& track,
                                Position fix, double last_h, double window_h);
