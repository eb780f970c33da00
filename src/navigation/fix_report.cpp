// SPDX-License-Identifier: GPL-3.0-or-later
// The text of `quillor --fix`: the heading, the log's sights and unreadable lines in file
// order, then the two fixes, the distance between them and the residuals; or, without a
// fix, the reason for standard error and status 1.
#include "navigation/fix_report.h"

#include <cstddef>
#include <vector>

#include "almanac/echoed_text.h"
#include "navigation/fix.h"
#include "navigation/fix_check_rows.h"
#include "navigation/fix_rows.h"
#include "navigation/gps_offset.h"
#include "navigation/latitude_sight.h"

namespace {

void add_rows(std::string& out, const std::vector<std::string>& rows) {
  for (const std::string& row : rows) out += row + "\n";
}

// The latitudes that the sights in the fix give on their own.
std::vector<std::string> latitudes(const SightLog& log, const FixResult& fix) {
  std::vector<std::string> rows;
  for (const FixSight& s : fix.sights) {
    if (s.use != SightUse::in_fix) continue;
    const LoggedSight logged = log.sight(log.line_of(static_cast<std::size_t>(s.number)));
    if (const std::optional<LatitudeSight> latitude = latitude_sight(logged, *s.worked)) {
      const std::vector<std::string> more = latitude_rows(s.number, *latitude);
      rows.insert(rows.end(), more.begin(), more.end());
    }
  }
  return rows;
}

}  // namespace

FixReport fix_report(const SightLog& log, std::string_view file_name,
                     const FixReportOptions& options) {
  const FixResult fix = options.all ? compute_fix(log, options.fix)
                                    : compute_window_fix(log, options.fix, work_logged_sight).fix;
  FixReport report;
  report.out = "QUILLOR FIX  " + echoed_text(file_name) + "\n";
  const std::size_t number_width = sight_number_width(log.sight_count());
  // The sights listed (all of them, or those of the window) in file order, with the lines
  // that cannot be read among them.
  const std::vector<std::size_t>& unreadable = log.unreadable_lines();
  std::size_t next_unreadable = 0;
  const auto unreadable_before = [&](std::size_t index) {
    for (; next_unreadable < unreadable.size() && unreadable[next_unreadable] < index;
         ++next_unreadable) {
      const std::size_t line = unreadable[next_unreadable];
      report.out += unreadable_row(log.file_line_number(line), log.reason(line)) + "\n";
    }
  };
  for (const FixSight& sight : fix.sights) {
    const std::size_t index = log.line_of(static_cast<std::size_t>(sight.number));
    unreadable_before(index);
    report.out += fix_sight_row(sight, log.sight(index), number_width) + "\n";
  }
  unreadable_before(log.line_count());
  if (log.sight_count() > fix.sights.size()) {
    report.out += older_sights_row(log.sight_count() - fix.sights.size()) + "\n";
  }
  if (fix.outcome != FixOutcome::fix) {
    report.err = std::string(fix.outcome == FixOutcome::too_nearly_parallel ? TOO_NEARLY_PARALLEL
                                                                            : TOO_FEW_SIGHTS);
    report.status = 1;
    return report;
  }
  report.out += fix_position_row(fix.running ? "RUNNING FIX" : "FIX", fix.computed, fix.dr) + "\n";
  report.out += fix_time_row(fix) + "\n";
  report.out += fix_position_row("PLOTTED FIX", fix.plotted, fix.dr) + "\n";
  report.out += fixes_apart_row(fix) + "\n";
  report.out += residuals_row(fix) + "\n";
  report.out += largest_residual_row(fix) + "\n";
  report.out += ellipse_row(fix) + "\n";
  add_rows(report.out, gps_rows(fix));
  if (fix.running) add_rows(report.out, run_rows(fix));
  add_rows(report.out, check_rows(fix, fix_position_row));
  add_rows(report.out, latitudes(log, fix));
  add_rows(report.out, current_rows(fix));
  if (options.at) report.out += estimated_position_row(fix, *options.at) + "\n";
  return report;
}
