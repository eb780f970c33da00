// SPDX-License-Identifier: GPL-3.0-or-later
// The text of `quillor --fix`: the heading, the log's sights and unreadable lines in file
// order, then the two fixes, the distance between them and the residuals; or, without a
// fix, the reason for standard error and status 1.
#include "navigation/fix_report.h"

#include <cstddef>
#include <vector>

#include "almanac/echoed_text.h"

#include "navigation/fix.h"
#include "navigation/fix_rows.h"

FixReport fix_report(const SightLog& log, std::string_view file_name, bool all) {
  const std::vector<std::size_t> sight_lines = sight_indexes(log);
  const FixResult fix =
      all ? compute_fix(log)
          : compute_window_fix(log, sight_lines, FIX_WINDOW_HOURS, work_logged_sight).fix;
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
  report.out += fix_position_row("FIX", fix.computed, fix.dr) + "\n";
  report.out += fix_position_row("PLOTTED FIX", fix.plotted, fix.dr) + "\n";
  report.out += fixes_apart_row(fix) + "\n";
  report.out += residuals_row(fix) + "\n";
  return report;
}
