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
          has_residual ? ReportValue(s.run_course_deg) : ReportValue(),
          has_residual ? ReportValue(s.run_nm) : ReportValue(),
          dr_lat_deg(logged),
          dr_lon_deg(logged)};
}

std::vector<ReportValue> position_row(std::string_view name, Position at,
                                      std::optional<Position> dr) {
  std::vector<ReportValue> row{std::string(name), at.lat_deg, at.lon_deg, {}, {}, {}, {}};
  if (dr) {
    const DistanceBearing from_dr = distance_bearing(*dr, at);
    row[3] = from_dr.distance_nm;
    row[4] = from_dr.bearing_deg;
  }
  return row;
}

// The GPS at the fix's time, with its distance and bearing from the fix as the text's row
// gives them (and none from the DR, which the text does not give).
std::vector<ReportValue> gps_position_row(const GpsOffset& gps) {
  std::vector<ReportValue> row = position_row("GPS", gps.gps, std::nullopt);
  row[5] = gps.distance_nm;
  row[6] = gps.bearing_deg;
  return row;
}

// A value of the fix, none without one.
template <class T>
ReportValue with_fix(bool has_fix, const T& value) {
  if (!has_fix) return std::monostate{};
  return value;
}

ReportSection latitude_section(const FixFigures& figures) {
  ReportSection latitudes{"latitudes",
                          {"number", "rule", "sun", "lat_deg", "lon_deg", "per_lon_arcmin",
                           "correction_deg", "passage_utc", "after_passage_min"},
                          {}};
  for (const auto& [number, latitude] : figures.latitudes) {
    const bool polaris = latitude.rule == LatitudeRule::polaris;
    latitudes.rows.push_back({static_cast<std::int64_t>(number),
                              std::string(polaris ? "polaris" : "meridian_altitude"), latitude.sun,
                              latitude.lat_deg, latitude.lon_deg, latitude.per_lon_min,
                              polaris ? ReportValue(latitude.correction_deg) : ReportValue(),
                              polaris ? ReportValue() : ReportValue(iso_utc(latitude.passage_utc)),
                              polaris ? ReportValue() : ReportValue(latitude.after_passage_min)});
  }
  return latitudes;
}

ReportSection flagged_section(const FixResult& fix) {
  ReportSection flagged{"flagged",
                        {"number", "residual_nm", "plotted", "fits", "fix_from_others_lat_deg",
                         "fix_from_others_lon_deg"},
                        {}};
  for (const FlaggedSight& f : fix.checks.flagged) {
    std::string fits;
    for (std::string_view body : f.fits) fits += (fits.empty() ? "" : ", ") + std::string(body);
    flagged.rows.push_back({static_cast<std::int64_t>(f.number), f.residual_nm, f.plotted,
                            text_or_none(fits), f.fix_from_others.lat_deg,
                            f.fix_from_others.lon_deg});
  }
  return flagged;
}

MachineReport machine_report(const FixFigures& figures) {
  const FixResult& fix = figures.fix;
  const bool has_fix = fix.outcome == FixOutcome::fix;
  const std::optional<ErrorEllipse>& ellipse = fix.ellipse;
  const bool has_ellipse = has_fix && ellipse.has_value();
  MachineReport report;
  report.values = {
      {"file", figures.file_name},
      {"sight_count", static_cast<std::int64_t>(figures.sight_count)},
      {"older_sights", static_cast<std::int64_t>(older_sights(figures))},
      {"outcome", std::string(outcome_name(fix.outcome))},
      {"reason", text_or_none(no_fix_reason(fix))},
      {"running", with_fix(has_fix, fix.running)},
      {"fix_utc", with_fix(has_fix, iso_utc(fix.time))},
      {"window_min", with_fix(has_fix, fix.window_min)},
      {"fixes_apart_nm",
       with_fix(has_fix, distance_bearing(fix.computed, fix.plotted).distance_nm)},
      {"largest_residual_sight",
       with_fix(has_fix, static_cast<std::int64_t>(fix.largest_residual_number))},
      {"largest_residual_nm", with_fix(has_fix, fix.largest_residual_nm)},
      {"sigma_arcmin", with_fix(has_fix, fix.sigma_min)},
      {"sigma_estimate_arcmin", has_fix ? optional_value(fix.sigma_estimate_min) : ReportValue()},
      {"ellipse_semi_major_nm", with_fix(has_ellipse, has_ellipse ? ellipse->semi_major_nm : 0)},
      {"ellipse_semi_minor_nm", with_fix(has_ellipse, has_ellipse ? ellipse->semi_minor_nm : 0)},
      {"ellipse_major_axis_deg",
       with_fix(has_ellipse, has_ellipse ? ellipse->major_bearing_deg : 0)},
      {"current_since_utc",
       has_fix && fix.current ? ReportValue(iso_utc(fix.current->since)) : ReportValue()},
      {"current_set_deg",
       has_fix && fix.current ? ReportValue(fix.current->set_deg) : ReportValue()},
      {"current_drift_kn",
       has_fix && fix.current ? ReportValue(fix.current->drift_kn) : ReportValue()},
      {"ep_utc", figures.ep ? ReportValue(iso_utc(*figures.at)) : ReportValue()},
      {"ep_course_deg", figures.ep ? ReportValue(fix.last_course_deg) : ReportValue()},
      {"ep_speed_kn", figures.ep ? ReportValue(fix.last_speed_kn) : ReportValue()},
  };
  ReportSection sights{
      "sights",
      {"number", "line", "utc", "body", "use", "reason", "ho_deg", "intercept_nm", "zn_deg",
       "residual_nm", "run_course_deg", "run_nm", "dr_lat_deg", "dr_lon_deg"},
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
  ReportSection positions{"positions",
                          {"name", "lat_deg", "lon_deg", "from_dr_nm", "from_dr_bearing_deg",
                           "from_fix_nm", "from_fix_bearing_deg"},
                          {}};
  if (!fix.sights.empty()) positions.rows.push_back(position_row("DR", fix.dr, std::nullopt));
  if (has_fix) {
    positions.rows.push_back(
        position_row(fix.running ? "RUNNING FIX" : "FIX", fix.computed, fix.dr));
    positions.rows.push_back(position_row("PLOTTED FIX", fix.plotted, fix.dr));
    if (figures.gps) positions.rows.push_back(gps_position_row(*figures.gps));
    if (fix.checks.without_flagged) {
      positions.rows.push_back(
          position_row("WITHOUT FLAGGED", *fix.checks.without_flagged, fix.dr));
    }
  }
  if (figures.ep) positions.rows.push_back(position_row("EP", *figures.ep, fix.dr));
  report.sections = {std::move(sights), std::move(unreadable), std::move(positions),
                     flagged_section(fix), latitude_section(figures)};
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
