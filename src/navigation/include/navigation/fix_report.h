// SPDX-License-Identifier: GPL-3.0-or-later
// What `quillor --fix [FILE]` prints: a heading with the file, one line per sight (its
// number, UT, body, Ho, intercept with T or A and Zn as choice 3 gives them, a mark when it
// is left out), the unreadable lines with their reasons, then the computed fix and the
// plotted fix each with its distance and bearing from the DR, the distance between them and
// each LOP's residual; then the fix's time, its ellipse, its largest residual, its distance
// and bearing from the GPS when the sights have a GPS position, for a
// running fix each sight's run, the checks of its sights, the latitudes its sights give on
// their own (meridian altitude, Polaris), the current since an earlier fix, and the EP at
// the time asked for. Pure: the log in, the text and the status out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "almanac/time_scales.h"
#include "navigation/fix.h"
#include "navigation/sight_log.h"

struct FixReportOptions {
  FixOptions fix;
  std::optional<CivilInstant> at;  // the time of an EP run on from the fix
  bool all = false;                // every sight listed, not only those of the fix
};

struct FixReport {
  std::string out;  // standard output
  std::string err;  // standard error: the reason there is no fix, one line without its
                    // newline, or empty
  int status = 0;   // 0 with a fix; 1 without one (the sight lines are still in out)
};

// Only the sights of the fix's window are listed (those it can look at worked), and one
// line counts the others, so that the report of a log of years costs what its last rounds
// cost; `all` lists and works every sight.
FixReport fix_report(const SightLog& log, std::string_view file_name,
                     const FixReportOptions& options = {});
