// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of `quillor --fix` and their text: the heading, the log's sights and
// unreadable lines in file order, then the two fixes, the distance between them, the
// residuals, the fix's time and accuracy and what its sights' checks found; or, without a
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

}  // namespace

FixFigures fix_figures(const SightLog& log, std::string_view file_name,
                       const FixReportOptions& options) {
  FixFigures figures;
  figures.file_name = file_name;
  figures.sight_count = log.sight_count();
  figures.fix = options.all ? compute_fix(log, options.fix)
                            : compute_window_fix(log, options.fix, work_logged_sight).fix;
  figures.at = options.at;
  const FixResult& fix = figures.fix;
  // The sights listed (all of them, or those of the window) in file order, with the lines
  // that cannot be read among them; each sight read from its line, the rest of the log not
  // looked at.
  const std::vector<std::size_t>& unreadable = log.unreadable_lines();
  std::size_t next_unreadable = 0;
  const auto unreadable_before = [&](std::size_t index) {
    for (; next_unreadable < unreadable.size() && unreadable[next_unreadable] < index;
         ++next_unreadable) {
      const std::size_t line = unreadable[next_unreadable];
      figures.listing.emplace_back(UnreadableLine{log.file_line_number(line), log.reason(line)});
    }
  };
  for (std::size_t listed = 0; listed < fix.sights.size(); ++listed) {
    const FixSight& s = fix.sights[listed];
    const std::size_t index = log.line_of(static_cast<std::size_t>(s.number));
    unreadable_before(index);
    LoggedSight logged = log.sight(index);
    if (s.use == SightUse::in_fix) {
      if (std::optional<LatitudeSight> latitude = latitude_sight(logged, *s.worked)) {
        figures.latitudes.emplace_back(s.number, *latitude);
      }
    }
    figures.listing.emplace_back(
        ListedSight{listed, std::move(logged), log.file_line_number(index)});
  }
  unreadable_before(log.line_count());
  figures.gps = gps_offset(fix);
  if (fix.outcome == FixOutcome::fix && options.at) {
    figures.ep = estimated_position(fix, *options.at);
  }
  return figures;
}

std::size_t older_sights(const FixFigures& figures) {
  return figures.sight_count - figures.fix.sights.size();
}

std::string_view no_fix_reason(const FixResult& fix) {
  switch (fix.outcome) {
    case FixOutcome::fix:
      return {};
    case FixOutcome::too_nearly_parallel:
      return TOO_NEARLY_PARALLEL;
    case FixOutcome::too_few_sights:
      break;
  }
  return TOO_FEW_SIGHTS;
}

FixReport fix_ending(const FixResult& fix) {
  FixReport report;
  if (fix.outcome != FixOutcome::fix) {
    report.err = std::string(no_fix_reason(fix));
    report.status = 1;
  }
  return report;
}

FixReport fix_report(const FixFigures& figures) {
  const FixResult& fix = figures.fix;
  FixReport report = fix_ending(fix);
  report.out = "QUILLOR FIX  " + echoed_text(figures.file_name) + "\n";
  const std::size_t number_width = sight_number_width(figures.sight_count);
  for (const ListedLine& line : figures.listing) {
    if (const auto* unreadable = std::get_if<UnreadableLine>(&line)) {
      report.out += unreadable_row(unreadable->file_line, unreadable->reason) + "\n";
    } else {
      const ListedSight& sight = std::get<ListedSight>(line);
      report.out += fix_sight_row(fix.sights[sight.fix_sight], sight.logged, number_width) + "\n";
    }
  }
  if (const std::size_t older = older_sights(figures); older > 0) {
    report.out += older_sights_row(older) + "\n";
  }
  if (fix.outcome != FixOutcome::fix) return report;
  report.out += fix_position_row(fix.running ? "RUNNING FIX" : "FIX", fix.computed, fix.dr) + "\n";
  report.out += fix_time_row(fix) + "\n";
  report.out += fix_position_row("PLOTTED FIX", fix.plotted, fix.dr) + "\n";
  report.out += fixes_apart_row(fix) + "\n";
  report.out += residuals_row(fix) + "\n";
  report.out += largest_residual_row(fix) + "\n";
  report.out += ellipse_row(fix) + "\n";
  add_rows(report.out, gps_rows(figures.gps));
  if (fix.running) add_rows(report.out, run_rows(fix));
  add_rows(report.out, check_rows(fix, fix_position_row));
  for (const auto& [number, latitude] : figures.latitudes) {
    add_rows(report.out, latitude_rows(number, latitude));
  }
  add_rows(report.out, current_rows(fix));
  if (figures.at) report.out += estimated_position_row(fix, *figures.at) + "\n";
  return report;
}

FixReport fix_report(const SightLog& log, std::string_view file_name,
                     const FixReportOptions& options) {
  return fix_report(fix_figures(log, file_name, options));
}
