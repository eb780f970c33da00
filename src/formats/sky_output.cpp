// SPDX-License-Identifier: GPL-3.0-or-later
// The compass check and the identification as machine reports.
#include "formats/sky_output.h"

#include <string>
#include <utility>

#include "formats/machine_report.h"

namespace {

// Builds the machine reports of the compass check and the identification, and chooses between them
// and the plain text. sky_output is the way in: it looks at which figures the answer holds, fills
// the matching report and passes on the answer's error text and status unchanged. Figures that may
// be missing go in as absent values, so a report's keys stay the same from one answer to the next.
MachineReport azimuth_report(const AzimuthFigures& a) {
  const CompassCheck& c = a.check;
  const std::optional<Amplitude>& amplitude = c.amplitude;
  // Takes a pointer to one of Amplitude's char members, so that both letters share the test for a
  // missing amplitude. The char becomes a string of one character, since the report holds texts as
  // strings.
  const auto letter = [&amplitude](char Amplitude::*which) -> ReportValue {
    if (!amplitude) return std::monostate{};
    return std::string(1, (*amplitude).*which);
  };
  MachineReport report;
  report.values = {
      {"body", std::string(a.body)},
      {"utc", iso_utc(a.utc)},
      {"lat_deg", a.at.lat_deg},
      {"lon_deg", a.at.lon_deg},
      {"zn_deg", c.zn_deg},
      {"hc_deg", c.hc_deg},
      {"apparent_altitude_deg", c.apparent_deg},
      {"bearing_deg", optional_value(a.bearing_deg)},
      {"compass_error_deg", optional_value(c.compass_error_deg)},
      {"variation_deg", optional_value(a.variation_deg)},
      {"deviation_deg", optional_value(c.deviation_deg)},
      {"amplitude_deg", amplitude ? ReportValue(amplitude->angle_deg) : ReportValue()},
      {"amplitude_from", letter(&Amplitude::from)},
      {"amplitude_toward", letter(&Amplitude::toward)},
  };
  return report;
}

MachineReport identify_report(const IdentifyFigures& i) {
  MachineReport report;
  report.values = {{"utc", iso_utc(i.utc)},
                   {"lat_deg", i.at.lat_deg},
                   {"lon_deg", i.at.lon_deg},
                   {"altitude_deg", i.altitude_deg},
                   {"bearing_deg", i.bearing_deg}};
  ReportSection candidates{
      "candidates", {"body", "altitude_deg", "zn_deg", "off_altitude_deg", "off_bearing_deg"}, {}};
  for (const Candidate& c : i.candidates) {
    candidates.rows.push_back(
        {std::string(c.name), c.altitude_deg, c.zn_deg, c.off_altitude_deg, c.off_bearing_deg});
  }
  report.sections.push_back(std::move(candidates));
  return report;
}

}  // namespace

SkyRun sky_output(const SkyAnswer& answer, OutputFormat format) {
  // An answer without figures is given as text even when JSON or TSV was asked for, as there is
  // nothing to put in a report.
  if ((format != OutputFormat::json && format != OutputFormat::tsv) || !answer.figures) {
    return sky_text(answer);
  }
  // What is not AzimuthFigures is taken for IdentifyFigures; std::get throws on any other
  // alternative, so a third kind of figures would need its own branch here.
  const MachineReport report = std::holds_alternative<AzimuthFigures>(*answer.figures)
                                   ? azimuth_report(std::get<AzimuthFigures>(*answer.figures))
                                   : identify_report(std::get<IdentifyFigures>(*answer.figures));
  return {format == OutputFormat::tsv ? report_tsv(report) : report_json(report), answer.err,
          answer.status};
}
