// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's compact key and the class results as machine reports.
#include "formats/practice_output.h"

#include <utility>

#include "almanac/echoed_text.h"
#include "formats/machine_report.h"

namespace {

// Lays out the practice's brief key and the class results as machine reports, or leaves them to
// brief_key and results_summary when the format is neither JSON nor TSV. The two public functions
// make that choice first; then a report builder fills the rows and machine_text writes them. The
// columns of the key's seeds section depend on whether it is a fix exercise.
constexpr double TENTHS_PER_DEGREE = 600.0;

// A whole sight's figure of its own steps, in tenths of a minute, as signed degrees.
double step_degrees(const SightKey& key, Step step) {
  // The value counts tenths of an arc minute, 600 to a degree, so 7530 gives 12.55. The divisor is
  // a double, which keeps the fraction.
  return key.right[step_index(step)].value / TENTHS_PER_DEGREE;
}

MachineReport brief_report(const BriefKey& brief) {
  MachineReport report;
  report.values = {{"whole", brief.whole}, {"fix_exercise", brief.fix_exercise}};
  if (brief.fix_exercise) {
    ReportSection seeds{"seeds", {"seed", "fix_lat_deg", "fix_lon_deg"}, {}};
    for (const BriefKeySight& sight : brief.sights) {
      // Each sight of a fix exercise must hold its fix, which is read here without a test.
      seeds.rows.push_back({sight.seed, sight.fix->lat_deg, sight.fix->lon_deg});
    }
    report.sections.push_back(std::move(seeds));
    return report;
  }
  ReportSection seeds{
      "seeds", {"seed", "gha_deg", "dec_deg", "ho_deg", "hc_deg", "intercept_nm", "zn_deg"}, {}};
  for (const BriefKeySight& sight : brief.sights) {
    const SightKey& key = sight.key;
    // The three empty values hold the places of GHA, declination and Ho; when the sight is not
    // whole they stay absent, and the figures added later still fall under their own columns.
    std::vector<ReportValue> row{sight.seed, {}, {}, {}};
    if (key.whole) {
      const double dec = step_degrees(key, Step::decl);
      row[1] = step_degrees(key, Step::gha);
      // Subtracting from 0.0 rather than negating keeps a zero declination from becoming -0.0,
      // which JSON would write with its sign.
      row[2] = key.whole->extract.dec_south ? 0.0 - dec : dec;
      row[3] = step_degrees(key, Step::ho);
    }
    // The reduction's figures go in for whole and other sights alike; an intercept_minutes of -3.2
    // becomes 3.2 toward the body.
    const WorkedValues& worked = key.reduction.worked;
    // Hc less Ho is the reduction's; toward the body, Ho above Hc, is positive here.
    row.insert(row.end(), {worked.hc, 0.0 - worked.intercept_minutes, key.azimuth.zn});
    seeds.rows.push_back(std::move(row));
  }
  report.sections.push_back(std::move(seeds));
  return report;
}

std::string_view wrong_most_name(WrongMost most) {
  switch (most) {
    case WrongMost::sign:
      return "sign";
    case WrongMost::size:
      return "size";
    case WrongMost::sign_and_size:
      return "sign_and_size";
    case WrongMost::none:
      break;
  }
  return "none";
}

MachineReport results_report(const ResultsSummary& summary, std::string_view file_name) {
  // long long may be a different type from std::int64_t even at the same size, so the cast names
  // the alternative that the value is to take.
  const auto count = [](long long n) { return static_cast<std::int64_t>(n); };
  MachineReport report;
  report.values = {{"file", std::string(file_name)},
                   {"practices", count(summary.attempts)},
                   {"unread_lines", count(summary.unread_lines)}};
  ReportSection students{
      "students", {"student", "practices", "result_percent", "method_percent"}, {}};
  for (const StudentResults& s : summary.students) {
    students.rows.push_back({echoed_text(s.name), count(s.attempts),
                             mean_percent(s.result_points, s.attempts),
                             mean_percent(s.method_points, s.attempts)});
  }
  ReportSection steps{
      "steps", {"step", "answered", "wrong", "wrong_sign", "wrong_size", "wrong_most"}, {}};
  for (const StepResults& s : summary.steps) {
    steps.rows.push_back({echoed_text(s.name), count(s.answered), count(s.wrong),
                          count(s.wrong_sign), count(s.wrong_size),
                          std::string(wrong_most_name(s.most))});
  }
  ReportSection sights{"sights", {"sight", "practices", "got_wrong", "wrong_steps"}, {}};
  for (const SightResults& s : summary.sights) {
    sights.rows.push_back({echoed_text(s.sight), count(s.attempts), count(s.with_a_wrong_step),
                           count(s.wrong_steps)});
  }
  report.sections = {std::move(students), std::move(steps), std::move(sights)};
  return report;
}

std::string machine_text(const MachineReport& report, OutputFormat format) {
  // Any format but TSV gives JSON here, so callers must have turned text and GPX away already.
  return format == OutputFormat::tsv ? report_tsv(report) : report_json(report);
}

}  // namespace

std::string brief_key_output(const BriefKey& key, OutputFormat format) {
  if (format != OutputFormat::json && format != OutputFormat::tsv) return brief_key(key);
  return machine_text(brief_report(key), format);
}

std::string results_output(const ResultsSummary& summary, std::string_view file_name,
                           OutputFormat format) {
  if (format != OutputFormat::json && format != OutputFormat::tsv) {
    return results_summary(summary, file_name);
  }
  return machine_text(results_report(summary, file_name), format);
}
