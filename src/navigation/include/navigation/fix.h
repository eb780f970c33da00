// SPDX-License-Identifier: GPL-3.0-or-later
// The fix from the sights of a log that are marked in it and lie within 12 hours before
// the newest of them, ordered by UT; each sight's course and speed cover the time since the
// sight before it, and the DR is the last sight's. Two fixes side by side:
// - the computed fix: the least-squares intercept method the printed almanacs give for
//   calculators, with each sight's exact Hc and Zn by the direct formulas at the estimate
//   carried back along the logged legs, repeated from the DR until the move is under 0.01';
// - the plotted fix: where the LOPs of the table method cross as a navigator plots them
//   (each through its AP moved by the intercept along Zn, at right angles to Zn, an earlier
//   one advanced by its run), by least squares on a local Mercator plane.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/sight_log.h"
#include "navigation/sight_work.h"

inline constexpr double FIX_WINDOW_HOURS = 12;
// Azimuths all within this of one another, taken modulo 180°, give no fix.
inline constexpr double PARALLEL_LIMIT_DEG = 15;

// Degrees, north and east positive.
struct Position {
  double lat_deg = 0;
  double lon_deg = 0;
};

struct DistanceBearing {
  double distance_nm = 0;
  double bearing_deg = 0;  // true, 0..360
};

// Along the rhumb line (Mercator sailing), from one position to another.
DistanceBearing distance_bearing(Position from, Position to);
// The position reached from `from` on true course course_deg over distance_nm (rhumb line).
Position position_after(Position from, double course_deg, double distance_nm);

enum class SightUse {
  in_fix,      // worked, and in the fix
  left_out,    // not marked for the fix (in_fix no)
  too_old,     // marked, but more than 12 hours before the newest marked sight
  unworkable,  // marked, but it cannot be worked (reason)
};

// A sight of the log as the fix sees it, in log order.
struct FixSight {
  int number = 0;  // its sight number in the log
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

struct FixResult {
  FixOutcome outcome = FixOutcome::too_few_sights;
  std::vector<FixSight> sights;  // every sight of the log, in log order
  Position dr;                   // the last sight in the fix's DR (or the last sight's)
  Position computed;             // for a fix
  Position plotted;              // for a fix
  int iterations = 0;            // of the computed fix
};

// The words the fix screen and `quillor --fix` give instead of a position.
inline constexpr std::string_view TOO_NEARLY_PARALLEL = "LOPS TOO NEARLY PARALLEL FOR A FIX";
inline constexpr std::string_view TOO_FEW_SIGHTS = "FEWER THAN TWO USABLE SIGHTS FOR A FIX";

// How a fix has a sight worked: work_logged_sight, or a store of workings made before.
using SightWorker = std::function<SightWorking(const LoggedSight&)>;

// The fix of every sight of the log: those within window_hours before the newest in the
// fix, worked by `work` (work_logged_sight when empty).
FixResult compute_fix(const SightLog& log, double window_hours = FIX_WINDOW_HOURS,
                      const SightWorker& work = {});

// The same fix from a log of any size: only the sights from window_hours before the newest
// sight in the fix that can be worked (and none before) are worked and listed in sights,
// numbered as in the whole log; every other sight is left out of the listing. Its cost
// grows with the sights of the window, not with the log.
struct WindowFix {
  FixResult fix;
  // Sights in the fix before this UT (seconds of utc_seconds) are too old; +infinity when
  // no sight in the fix can be worked.
  double start_s = 0;
};
WindowFix compute_window_fix(const SightLog& log, double window_hours, const SightWorker& work);

// What becomes of one sight of the log in such a fix, from whether it can be worked.
SightUse sight_use(const LoggedSight& sight, bool workable, const WindowFix& window);

// The plotted fix of LOPs worked elsewhere (a practice's fix exercise): where the LOPs of
// the sights in the fix cross, each through its advanced foot at right angles to its Zn,
// by least squares on a Mercator chart around the fix's DR.
Position plotted_crossing(const FixResult& fix);
