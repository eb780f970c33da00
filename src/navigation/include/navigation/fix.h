// SPDX-License-Identifier: GPL-3.0-or-later
// The fix from the sights of a log that are marked in it: those of the last round (within
// 60 minutes, or the window given, of the newest of them), or when the round gives no fix,
// the running fix of those within 12 hours before the newest; ordered by UT, each sight's
// course and speed cover the time since the sight before it, and the DR is the last
// sight's. The fix is for the newest sight's UT. Two fixes side by side:
// - the computed fix: the least-squares intercept method the printed almanacs give for
//   calculators, with each sight's exact Hc and Zn by the direct formulas at the estimate
//   carried back along the logged legs, repeated from the DR until the move is under 0.01';
// - the plotted fix: where the LOPs of the table method cross as a navigator plots them
//   (each through its AP moved by the intercept along Zn, at right angles to Zn, an earlier
//   one advanced by its run), by least squares on a local Mercator plane.
// With the computed fix come its 95 % error ellipse, the checks of its sights
// (sight_checks.h) and, with an earlier fix an hour or more before, the current between.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/time_scales.h"
#include "navigation/fix_accuracy.h"
#include "navigation/position.h"
#include "navigation/sight_checks.h"
#include "navigation/sight_log.h"
#include "navigation/sight_work.h"

// The running fix's window.
inline constexpr double FIX_WINDOW_HOURS = 12;
// The round's, unless the navigator gives another.
inline constexpr double DEFAULT_ROUND_MIN = 60;
// Two fixes this far apart (hours) give the current between them.
inline constexpr double CURRENT_APART_HOURS = 1;
// Azimuths all within this of one another, taken modulo 180°, give no fix.
inline constexpr double PARALLEL_LIMIT_DEG = 15;

enum class SightUse {
  in_fix,      // worked, and in the fix
  left_out,    // not marked for the fix (in_fix no)
  too_old,     // marked, but before the fix's window (the round, or 12 hours)
  unworkable,  // marked, but it cannot be worked (reason)
};

// A sight of the log as the fix sees it, in log order.
struct FixSight {
  int number = 0;               // its sight number in the log
  double utc_s = 0;             // its UT (utc_seconds)
  std::optional<Position> gps;  // the GPS's position at its UT, when the log has one
  SightUse use = SightUse::left_out;
  std::string reason;                 // for unworkable
  std::optional<WorkedSight> worked;  // when it could be worked
  // For a sight in the fix:
  double run_course_deg = 0;  // the run from this sight to the last sight: course made good
  double run_nm = 0;          //   and distance (0 for the last sight)
  double residual_nm = 0;     // Ho - Hc at the computed fix carried back to it
  // Its LOP as plotted: the AP, the foot of the intercept (the AP moved by Ho - Hc of the
  // table method along Zn), and the foot advanced by the run to the time of the fix.
  Position ap;
  Position intercept_foot;
  Position advanced_foot;
  double zn_deg = 0;  // the table method's Zn, as printed
};

enum class FixOutcome { fix, too_few_sights, too_nearly_parallel };

// How the fix is to be made.
struct FixOptions {
  double window_min = DEFAULT_ROUND_MIN;  // the round: minutes before the newest sight
  double sigma_min = DEFAULT_SIGMA_MIN;   // each altitude's error, for the ellipse
};

// The current between an earlier fix and this one: the ship's position then, run on by the
// logged courses and speeds, against where this fix puts it.
struct CurrentFound {
  CivilInstant since;  // the earlier fix's time
  Position earlier_fix;
  double set_deg = 0;  // the direction it sets toward, true
  double drift_kn = 0;
};

struct FixResult {
  FixOutcome outcome = FixOutcome::too_few_sights;
  std::vector<FixSight> sights;  // every sight of the log, in log order
  Position dr;                   // the last sight in the fix's DR (or the last sight's)
  Position computed;             // for a fix
  Position plotted;              // for a fix
  int iterations = 0;            // of the computed fix
  bool running = false;          // the running fix over 12 hours: the round gave none
  double window_min = 0;         // of the sights in the fix: the round's, or 12 hours
  CivilInstant time;             // the fix's: the newest sight's UT in it
  double sigma_min = DEFAULT_SIGMA_MIN;
  std::optional<ErrorEllipse> ellipse;       // of the computed fix, for sigma_min
  std::optional<double> sigma_estimate_min;  // from the residuals, with four LOPs or more
  int largest_residual_number = 0;           // the sight whose residual is largest
  double largest_residual_nm = 0;
  SightChecks checks;
  std::optional<CurrentFound> current;
  // The log's last leg (the newest sight's course and speed), for an EP after the fix.
  double last_course_deg = 0;
  double last_speed_kn = 0;
};

// The words the fix screen and `quillor --fix` give instead of a position.
inline constexpr std::string_view TOO_NEARLY_PARALLEL = "LOPS TOO NEARLY PARALLEL FOR A FIX";
inline constexpr std::string_view TOO_FEW_SIGHTS = "FEWER THAN TWO USABLE SIGHTS FOR A FIX";

// How a fix has a sight worked: work_logged_sight, or a store of workings made before.
using SightWorker = std::function<SightWorking(const LoggedSight&)>;

// The fix of every sight of the log, each worked by `work` (work_logged_sight when empty).
FixResult compute_fix(const SightLog& log, const FixOptions& options = {},
                      const SightWorker& work = {});

// A sight marked for the fix this far (hours) and the window before the fix may be one
// dated a day out.
inline constexpr double DATED_OUT_REACH_HOURS = 24;

// The same fix from a log of any size: only the sights from a day and 12 hours before the
// newest sight in the fix that can be worked (and none before) are worked, and those of the
// fix's window (with any sight a check names) are listed in sights, numbered as in the
// whole log; every other sight is left out of the listing. Its cost grows with the sights
// of that day and a half, not with the log.
struct WindowFix {
  FixResult fix;
  // Sights in the fix before this UT (seconds of utc_seconds) are too old; +infinity when
  // no sight in the fix can be worked.
  double start_s = 0;
};
WindowFix compute_window_fix(const SightLog& log, const FixOptions& options,
                             const SightWorker& work);

// What becomes of one sight of the log in such a fix, from whether it can be worked.
SightUse sight_use(const LoggedSight& sight, bool workable, const WindowFix& window);

// The plotted fix of LOPs worked elsewhere (a practice's fix exercise): where the LOPs of
// the sights in the fix cross, each through its advanced foot at right angles to its Zn,
// by least squares on a Mercator chart around the fix's DR.
Position plotted_crossing(const FixResult& fix);

// The position run on from the computed fix to `at` by the last course and speed (run
// back when `at` is before the fix): the EP.
Position estimated_position(const FixResult& fix, const CivilInstant& at);
