// SPDX-License-Identifier: GPL-3.0-or-later
// The fix's figures as a machine report, and the choice of the writer.
#include "formats/fix_output.h"

#include "formats/fix_gpx.h"
#include "formats/machine_report.h"

namespace {

std::string_view use_name(SightUse use) {
  switch (use) {
    case SightUse::in_fix:
      return "in_fix";
    case SightUse::left_out:
      return "left_out";
    case SightUse::too_old:
      return "too_old";
    case SightUse::unworkable:
      break;
  }
  return "unworkable";
}

std::string_view outcome_name(FixOutcome outcome) {
  switch (outcome) {
    case FixOutcome::fix:
      return "fix";
    case FixOutcome::too_nearly_parallel:
      return "too_nearly_parallel";
    case FixOutcome::too_few_sights:
      break;
  }
  return "too_few_sights";
}

ReportValue text_or_none(std::string_view text) {
  if (text.empty()) return std::monostate{};
  return std::string(text);
}

std::vector<ReportValue> sight_row(const FixResult& fix, const ListedSight& listed) {
  const FixSight& s = fix.sights[listed.fix_sight];
  const LoggedSight& logged = listed.logged;
  ReportValue ho_deg;
  ReportValue intercept_nm;
  ReportValue zn_deg;
  if (s.worked) {
    const SightReduction& r = s.worked->reduction;
    ho_deg = s.worked->altitude.ho_deg;
    // Hc less Ho is the reduction's; toward the body, Ho above Hc, is positive here.
    intercept_nm = 0.0 - r.worked.intercept_minutes;
    zn_deg = r.worked.zn;
  }
  const bool has_residual = fix.outcome == FixOutcome::fix && s.use == SightUse::in_fix;
  return {static_cast<std::int64_t>(s.number),
          static_cast<std::int64_t>(listed.file_line),
          iso_utc(logged.utc),
          logged.body,
          std::string(use_name(s.use)),
          text_or_none(s.use == SightUse::unworkable ? std::string_view(s.reason) : ""),
          ho_deg,
          intercept_nm,
          zn_deg,
          has_residual ? ReportValue(s.residual_nm) : ReportValue(),
          dr_lat_deg(logged),
          dr_lon_deg(logged)};
}

std::vector<ReportValue> position_row(std::string_view name, Position at,
                                      std::optional<Position> dr) {
  std::vector<ReportValue> row{std::string(name), at.lat_deg, at.lon_deg, {}, {}};
  if (dr) {
    const DistanceBearing from_dr = distance_bearing(*dr, at);
    row[3] = from_dr.distance_nm;
    row[4] = from_dr.bearing_deg;
  }
  return row;
}

MachineReport machine_report(const FixFigures& figures) {
  const FixResult& fix = figures.fix;
  const bool has_fix = fix.outcome == FixOutcome::fix;
  MachineReport report;
  report.values = {
      {"file", figures.file_name},
      {"sight_count", static_cast<std::int64_t>(figures.sight_count)},
      {"older_sights", static_cast<std::int64_t>(older_sights(figures))},
      {"outcome", std::string(outcome_name(fix.outcome))},
      {"reason", text_or_none(no_fix_reason(fix))},
      {"fix_utc", has_fix ? ReportValue(iso_utc(*fix_instant(figures))) : ReportValue()},
      {"fixes_apart_nm", has_fix
                             ? ReportValue(distance_bearing(fix.computed, fix.plotted).distance_nm)
                             : ReportValue()},
  };
  ReportSection sights{"sights",
                       {"number", "line", "utc", "body", "use", "reason", "ho_deg", "intercept_nm",
                        "zn_deg", "residual_nm", "dr_lat_deg", "dr_lon_deg"},
                       {}};
  ReportSection unreadable{"unreadable", {"line", "reason"}, {}};
  for (const ListedLine& line : figures.listing) {
    if (const auto* listed = std::get_if<ListedSight>(&line)) {
      sights.rows.push_back(sight_row(fix, *listed));
    } else {
      const UnreadableLine& bad = std::get<UnreadableLine>(line);
      unreadable.rows.push_back({static_cast<std::int64_t>(bad.file_line), bad.reason});
    }
  }
  ReportSection positions{
      "positions", {"name", "lat_deg", "lon_deg", "from_dr_nm", "from_dr_bearing_deg"}, {}};
  if (!fix.sights.empty()) positions.rows.push_back(position_row("DR", fix.dr, std::nullopt));
  if (has_fix) {
    positions.rows.push_back(position_row("FIX", fix.computed, fix.dr));
    positions.rows.push_back(position_row("PLOTTED FIX", fix.plotted, fix.dr));
  }
  report.sections = {std::move(sights), std::move(unreadable), std::move(positions)};
  return report;
}

}  // namespace

FixReport fix_output(const FixFigures& figures, OutputFormat format) {
  if (format == OutputFormat::text) return fix_report(figures);
  FixReport report = fix_ending(figures.fix);
  switch (format) {
    case OutputFormat::text:
      break;
    case OutputFormat::json:
      report.out = report_json(machine_report(figures));
      break;
    case OutputFormat::tsv:
      report.out = report_tsv(machine_report(figures));
      break;
    case OutputFormat::gpx:
      report.out = fix_gpx(figures);
      break;
  }
  return report;
}
