// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's figures as a machine report.
#include "formats/almanac_output.h"

#include "formats/machine_report.h"

#include <array>
#include <type_traits>
#include <utility>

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
  ReportSection at_noon{"noon", {"utc", "sun_sd_arcmin", "sun_d_arcmin", "moon_sd_arcmin"}, {}};
  CivilInstant noon = day.date;
  noon.hour = 12;
  noon.minute = 0;
  noon.second = 0;
  at_noon.rows.push_back({iso_utc(noon), day.sun_sd_min, day.sun_d_min, day.moon_sd_min});
  report.sections.push_back(std::move(hours));
  report.sections.push_back(std::move(at_noon));
  return report;
}

// A time of the day's events, hours from 0h of the date, or none.
ReportValue event_time(const CivilInstant& date, std::optional<double> t_h) {
  if (!t_h) return std::monostate{};
  return iso_utc_at(date, *t_h);
}

constexpr std::array<std::string_view, DAY_EVENTS> EVENT_NAMES = {
    "nautical_twilight_begins", "civil_twilight_begins",  "sunrise",  "sunset",
    "civil_twilight_ends",      "nautical_twilight_ends", "moonrise", "moonset",
};

ReportValue all_day_name(AllDay all_day) {
  switch (all_day) {
    case AllDay::above:
      return std::string("above");
    case AllDay::below:
      return std::string("below");
    case AllDay::no:
      break;
  }
  return std::monostate{};
}

MachineReport daily_report(const DailyFigures& daily) {
  MachineReport report = day_report(daily.sun_moon);
  const CivilInstant& date = daily.sun_moon.date;
  ReportSection planet_hours{"planet_hours", {"utc", "body", "gha_deg", "dec_deg"}, {}};
  ReportSection planets{
      "planets", {"body", "v_arcmin", "d_arcmin", "sha_deg", "meridian_passage_utc"}, {}};
  for (const PlanetDay& planet : daily.planets) {
    for (std::size_t h = 0; h < DAY_HOURS; ++h) {
      planet_hours.rows.push_back({iso_utc(daily.sun_moon.hours[h].utc),
                                   std::string(planet.body.name), planet.gha_deg[h],
                                   planet.dec_deg[h]});
    }
    planets.rows.push_back({std::string(planet.body.name), planet.v_min, planet.d_min,
                            planet.sha_deg, event_time(date, planet.meridian_passage_h)});
  }
  ReportSection stars{"stars", {"body", "sha_deg", "dec_deg"}, {}};
  for (const AlmanacEntry& star : daily.stars) {
    stars.rows.push_back(
        {std::string(star.body.name), optional_value(star.sha_deg), optional_value(star.dec_deg)});
  }
  ReportSection sun{
      "sun",
      {"equation_of_time_00h_min", "equation_of_time_12h_min", "meridian_passage_utc"},
      {{daily.sun.equation_of_time_00h_min, daily.sun.equation_of_time_12h_min,
        event_time(date, daily.sun.meridian_passage_h)}}};
  ReportSection moon{
      "moon",
      {"upper_passage_utc", "lower_passage_utc", "age_days", "illuminated_fraction"},
      {{event_time(date, daily.moon.upper_passage_h), event_time(date, daily.moon.lower_passage_h),
        daily.moon.age_days, daily.moon.illuminated_fraction}}};
  ReportSection events{"events", {"lat_deg", "event", "utc", "all_day", "uncertain"}, {}};
  for (const LatitudeEvents& row : daily.events) {
    for (std::size_t i = 0; i < DAY_EVENTS; ++i) {
      const EventCell& cell = row.cells[i];
      events.rows.push_back({static_cast<std::int64_t>(row.lat_deg), std::string(EVENT_NAMES[i]),
                             event_time(date, cell.t_h), all_day_name(cell.all_day),
                             cell.uncertain});
    }
  }
  for (ReportSection* section : {&planet_hours, &planets, &stars, &sun, &moon, &events}) {
    report.sections.push_back(std::move(*section));
  }
  return report;
}

MachineReport machine_report(const AlmanacFigures& figures) {
  return std::visit(
      [](const auto& page) {
        using Page = std::decay_t<decltype(page)>;
        if constexpr (std::is_same_v<Page, InstantFigures>) {
          return instant_report(page);
        } else if constexpr (std::is_same_v<Page, DayFigures>) {
          return day_report(page);
        } else {
          return daily_report(page);
        }
      },
      figures);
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
