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
#include "navigation/latitude_sight.h"

namespace {

void add_rows(std::string& out, const std::vector<std::string>& rows) {
  for (const std::string& row : rows) out += row + "\n";
}

// The latitudes that the sights in the fix give on their own.
std::vector<std::string> latitudes(const SightLog& log, const FixResult& fix) {
  std::vector<std::string> rows;
  const std::vector<std::size_t> indexes = sight_indexes(log);
  for (const FixSight& s : fix.sights) {
    if (s.use != SightUse::in_fix) continue;
    const LoggedSight& logged = log.lines[indexes[static_cast<std::size_t>(s.number - 1)]].sight;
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
  const std::vector<std::size_t> sight_lines = sight_indexes(log);
  const FixResult fix =
      options.all ? compute_fix(log, options.fix)
                  : compute_window_fix(log, sight_lines, options.fix, work_logged_sight).fix;
  FixReport report;
  report.out = "QUILLOR FIX  " + echoed_text(file_name) + "\n";
  const std::size_t number_width = sight_number_width(sight_lines.size());
  // The sights listed (all of them, or those of the window) in file order, with the lines
  // that cannot be read among them.
  std::size_t listed = 0;
  for (std::size_t i = 0; i < log.lines.size(); ++i) {
    const LogLine& line = log.lines[i];
    if (line.kind == LogLineKind::unreadable) {
      report.out += unreadable_row(file_line_number(i), line.reason) + "\n";
    } else if (line.kind == LogLineKind::sight && listed < fix.sights.size() &&
               sight_lines[static_cast<std::size_t>(fix.sights[listed].number - 1)] == i) {
      report.out += fix_sight_row(fix.sights[listed], line.sight, number_width) + "\n";
      ++listed;
    }
  }
  if (sight_lines.size() > fix.sights.size()) {
    report.out += older_sights_row(sight_lines.size() - fix.sights.size()) + "\n";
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
  if (fix.running) add_rows(report.out, run_rows(fix));
  add_rows(report.out, check_rows(fix, fix_position_row));
  add_rows(report.out, latitudes(log, fix));
  add_rows(report.out, current_rows(fix));
  if (options.at) report.out += estimated_position_row(fix, *options.at) + "\n";
  return report;
}
