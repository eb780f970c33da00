// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's figures as a machine report.
#include "formats/almanac_output.h"

#include "formats/machine_report.h"

namespace {

// The values that head either page.
void add_time(MachineReport& report, const TimeScales& time, std::optional<double> dut1_s) {
  report.values.emplace_back("time_scale", std::string(time.utc ? "UTC" : "UT1"));
  report.values.emplace_back("delta_t_s", time.delta_t_s);
  report.values.emplace_back("dut1_s", optional_value(dut1_s));
  report.values.emplace_back("predicted", time.predicted);
}

MachineReport instant_report(const InstantFigures& figures) {
  MachineReport report;
  report.values.emplace_back("utc", iso_utc(figures.instant));
  add_time(report, figures.time, figures.dut1_s);
  ReportSection bodies{
      "bodies", {"body", "gha_deg", "dec_deg", "sha_deg", "sd_arcmin", "hp_arcmin"}, {}};
  for (const AlmanacEntry& entry : figures.entries) {
    bodies.rows.push_back({std::string(entry.body.name), entry.gha_deg,
                           optional_value(entry.dec_deg), optional_value(entry.sha_deg),
                           optional_value(entry.sd_min), optional_value(entry.hp_min)});
  }
  report.sections.push_back(std::move(bodies));
  return report;
}

MachineReport day_report(const DayFigures& day) {
  MachineReport report;
  report.values.emplace_back("date", iso_date(day.date));
  add_time(report, day.time, day.dut1_s);
  ReportSection hours{"hours",
                      {"utc", "aries_gha_deg", "sun_gha_deg", "sun_dec_deg", "moon_gha_deg",
                       "moon_v_arcmin", "moon_dec_deg", "moon_d_arcmin", "moon_hp_arcmin"},
                      {}};
  for (const DayHour& hour : day.hours) {
    hours.rows.push_back({iso_utc(hour.utc), hour.aries_gha_deg, hour.sun_gha_deg, hour.sun_dec_deg,
                          hour.moon_gha_deg, hour.moon_v_min, hour.moon_dec_deg, hour.moon_d_min,
                          hour.moon_hp_min});
  }
  CivilInstant noon = day.date;
  noon.hour = 12;
  noon.minute = 0;
  noon.second = 0;
  ReportSection at_noon{"noon", {"utc", "sun_sd_arcmin", "sun_d_arcmin", "moon_sd_arcmin"}, {}};
  at_noon.rows.push_back({iso_utc(noon), day.sun_sd_min, day.sun_d_min, day.moon_sd_min});
  report.sections.push_back(std::move(hours));
  report.sections.push_back(std::move(at_noon));
  return report;
}

MachineReport machine_report(const AlmanacFigures& figures) {
  if (const auto* day = std::get_if<DayFigures>(&figures)) return day_report(*day);
  return instant_report(std::get<InstantFigures>(figures));
}

}  // namespace

std::string almanac_output(const AlmanacFigures& figures, OutputFormat format) {
  switch (format) {
    case OutputFormat::json:
      return report_json(machine_report(figures));
    case OutputFormat::tsv:
      return report_tsv(machine_report(figures));
    case OutputFormat::text:
    case OutputFormat::gpx:
      break;
  }
  return almanac_text(figures);
}
