// SPDX-License-Identifier: GPL-3.0-or-later
// What `quillor --fix [FILE]` prints: a heading with the file, one line per sight (its
// number, UT, body, Ho, intercept with T or A and Zn as choice 3 gives them, a mark when it
// is left out), the unreadable lines with their reasons, then the computed fix and the
// plotted fix each with its distance and bearing from the DR, the distance between them and
// each LOP's residual; then the fix's time, its ellipse, its largest residual, its distance
// and bearing from the GPS when the sights have a GPS position, for a
// running fix each sight's run, the checks of its sights, the latitudes its sights give on
// their own (meridian altitude, Polaris), the current since an earlier fix, and the EP at
// the time asked for. The report's figures are worked once (FixFigures), and the text and
// the machine-readable formats are written from them. Pure: the log in, the text and the
// status out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "almanac/time_scales.h"
#include "navigation/fix.h"
#include "navigation/gps_offset.h"
#include "navigation/latitude_sight.h"
#include "navigation/sight_log.h"

struct FixReportOptions {
  FixOptions fix;
  std::optional<CivilInstant> at;  // the time of an EP run on from the fix
  bool all = false;                // every sight listed, not only those of the fix
};

// A sight the report lists: its place in FixResult::sights and the sight as logged.
struct ListedSight {
  std::size_t fix_sight = 0;
  LoggedSight logged;
  int file_line = 0;
};

// A line of the log that cannot be read.
struct UnreadableLine {
  int file_line = 0;
  std::string reason;
};

using ListedLine = std::variant<ListedSight, UnreadableLine>;

// Everything the report shows, at full precision.
struct FixFigures {
  std::string file_name;            // as given, not yet made safe to echo
  std::size_t sight_count = 0;      // every sight of the log, listed or not
  std::vector<ListedLine> listing;  // in file order
  FixResult fix;
  // The latitudes that sights in the fix give on their own, by sight number.
  std::vector<std::pair<int, LatitudeSight>> latitudes;
  // The GPS's position at the fix's time and its distance and bearing from the fix, when
  // the fix's sights have a GPS position near enough its time.
  std::optional<GpsOffset> gps;
  std::optional<CivilInstant> at;  // the EP's time, when one is asked for
  std::optional<Position> ep;      // with a fix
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
FixFigures fix_figures(const SightLog& log, std::string_view file_name,
                       const FixReportOptions& options = {});

// The sights the report does not list, too old for the fix's window.
std::size_t older_sights(const FixFigures& figures);

// The reason there is no fix, for standard error; empty with a fix.
std::string_view no_fix_reason(const FixResult& fix);

// The report's standard error and status, without its text: whatever its format, a report
// without a fix gives the reason and status 1.
FixReport fix_ending(const FixResult& fix);

// The report as text.
FixReport fix_report(const FixFigures& figures);
FixReport fix_report(const SightLog& log, std::string_view file_name,
                     const FixReportOptions& options = {});
