// SPDX-License-Identifier: GPL-3.0-or-later
// The day's plan as a machine report.
#include "formats/plan_output.h"

#include <utility>

#include "formats/machine_report.h"
#include "planning/plan_text.h"

namespace {

// Lays a day's plan out as single values and five sections for JSON or TSV, and leaves the other
// formats to plan_text. Times in the plan are hours from 00:00 UT of its date, and iso_utc_at
// turns them into instants with that date as the epoch. The star times, their bodies and their
// rounds are separate flat sections, joined by the star_time column that star_time_name fills.
std::string_view star_time_name(const StarTime& star) {
  return star.morning ? "morning" : "evening";
}

MachineReport plan_report(const DayPlan& plan) {
  const PlanRequest& r = plan.request;
  const CivilInstant& epoch = r.date;  // 00:00 UT of the date: the plan's hours count from it
  MachineReport report;
  report.values = {
      {"date", iso_date(r.date)},
      {"zone_description", static_cast<std::int64_t>(plan.zone)},
      {"delta_t_s", plan.delta_t_s},
      {"dr_lat_deg", r.dr.lat_deg},
      {"dr_lon_deg", r.dr.lon_deg},
      {"dr_utc", iso_utc_at(epoch, plan.from_h)},
      {"course_deg", r.course_deg},
      {"speed_kn", r.speed_kn},
      {"height_of_eye_m", r.height_m},
      {"day_start_utc", iso_utc_at(epoch, plan.start_h)},
      {"day_end_utc", iso_utc_at(epoch, plan.start_h + 24.0)},
      {"start_dr_lat_deg", plan.start_dr.lat_deg},
      {"start_dr_lon_deg", plan.start_dr.lon_deg},
      {"moon_age_days", plan.moon.age_days},
      {"moon_illuminated_fraction", plan.moon.illuminated_fraction},
      {"moon_utc", iso_utc_at(epoch, plan.moon_at_h)},
  };
  ReportSection events{
      "events", {"utc", "name", "azimuth_deg", "altitude_deg", "preset_deg", "uncertain"}, {}};
  for (const PlanEvent& e : plan.events) {
    events.rows.push_back({iso_utc_at(epoch, e.t_h), e.name, optional_value(e.azimuth_deg),
                           optional_value(e.altitude_deg), optional_value(e.preset_deg),
                           e.uncertain});
  }
  ReportSection notes{"notes", {"text"}, {}};
  for (const std::string& note : plan.notes) notes.rows.push_back({note});
  ReportSection star_times{"star_times",
                           {"star_time", "utc", "none_reason", "uncertain", "dr_lat_deg",
                            "dr_lon_deg", "sun_altitude_deg"},
                           {}};
  ReportSection star_bodies{
      "star_bodies", {"star_time", "body", "hc_deg", "zn_deg", "magnitude", "preset_deg"}, {}};
  ReportSection round{
      "round", {"star_time", "order", "body", "zn_deg", "best_cut_with", "cut_deg"}, {}};
  for (const StarTime& star : plan.star_times) {
    const std::string name(star_time_name(star));
    // A star time without an hour gives its reason and leaves the hour, the DR and the Sun's
    // altitude absent; one with an hour gives those and leaves none_reason absent.
    const bool none = !star.t_h;
    star_times.rows.push_back({name,
                               none ? ReportValue() : ReportValue(iso_utc_at(epoch, *star.t_h)),
                               none ? ReportValue(star.none_reason) : ReportValue(), star.uncertain,
                               none ? ReportValue() : ReportValue(star.dr.lat_deg),
                               none ? ReportValue() : ReportValue(star.dr.lon_deg),
                               none ? ReportValue() : ReportValue(star.sun_altitude_deg)});
    for (const VisibleBody& b : star.bodies) {
      star_bodies.rows.push_back(
          {name, b.name, b.hc_deg, b.zn_deg, b.magnitude, optional_value(b.hs_deg)});
    }
    // The order counts from 1 afresh for each star time.
    std::int64_t order = 0;
    for (const RoundBody& member : star.round) {
      // member.body and member.best_cut are indexes into this star time's own bodies, so bodies
      // must be neither reordered nor shortened once the round is made.
      const VisibleBody& b = star.bodies[member.body];
      round.rows.push_back(
          {name, ++order, b.name, b.zn_deg, star.bodies[member.best_cut].name, member.cut_deg});
    }
  }
  // Pointers let the rows be moved into the report, as a list of the sections themselves would
  // hold copies. This is also the order of the sections in the output, and the local sections are
  // spent afterwards.
  for (ReportSection* section : {&events, &notes, &star_times, &star_bodies, &round}) {
    report.sections.push_back(std::move(*section));
  }
  return report;
}

}  // namespace

std::string plan_output(const DayPlan& plan, OutputFormat format) {
  switch (format) {
    case OutputFormat::json:
      return report_json(plan_report(plan));
    case OutputFormat::tsv:
      return report_tsv(plan_report(plan));
    case OutputFormat::text:
    // GPX has no form of its own here and gets the same words as the text format.
    case OutputFormat::gpx:
      break;
  }
  return plan_text(plan);
}
