// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's values read, then the run of the DR checked: a course and speed that carry the
// ship over a pole within the day leave no DR to plan for.
#include "planning/plan_run.h"

#include <cmath>

#include "planning/day_plan.h"
#include "planning/plan_text.h"

namespace {

// The latitude a rhumb line reaches changes evenly with the distance run.
bool runs_past_a_pole(const PlanRequest& r, double from_h, double start_h) {
  const double per_hour_deg = std::cos(r.course_deg * M_PI / 180.0) * r.speed_kn / 60.0;
  for (const double t : {start_h, start_h + 24.0}) {
    if (std::fabs(r.dr.lat_deg + per_hour_deg * (t - from_h)) > 90.0) return true;
  }
  return false;
}

}  // namespace

PlanRun run_plan(const PlanTexts& texts) {
  const PlanRequestReading reading = read_plan_request(texts);
  if (!reading.request) return {"", reading.error, 2};
  const PlanRequest& request = *reading.request;
  if (request.speed_kn > 0) {
    CivilInstant epoch = request.date;
    const double start_h = zone_description(request.dr.lon_deg);
    const double from_h = request.from ? hours_between(epoch, *request.from) : start_h;
    if (runs_past_a_pole(request, from_h, start_h)) {
      return {"", "the DR's course and speed run it past a pole within the day", 2};
    }
  }
  return {plan_text(day_plan(request)), "", 0};
}
