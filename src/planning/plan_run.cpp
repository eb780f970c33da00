// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's values read, then the run of the DR checked: a course and speed that carry the
// ship over a pole within the day leave no DR to plan for.
#include "planning/plan_run.h"

#include <cmath>
#include <utility>

#include "planning/day_plan.h"
#include "planning/plan_text.h"

namespace {

// The latitude a rhumb line reaches changes evenly with the distance run, so the run from
// the DR stays off the poles if it does at the ends of the stretch any ship's day of the
// date lies in: from 12 hours before the date's 0h UT to 36 hours after it.
bool runs_past_a_pole(const PlanRequest& r) {
  const double per_hour_deg = std::cos(r.course_deg * M_PI / 180.0) * r.speed_kn / 60.0;
  const double from_h = r.from ? hours_between(r.date, *r.from) : 0.0;
  for (const double t : {-12.0, 36.0}) {
    if (std::fabs(r.dr.lat_deg + per_hour_deg * (t - from_h)) > 90.0) return true;
  }
  return false;
}

}  // namespace

PlanAnswer plan_answer(const PlanTexts& texts) {
  const PlanRequestReading reading = read_plan_request(texts);
  if (!reading.request) return {std::nullopt, reading.error, 2};
  const PlanRequest& request = *reading.request;
  if (request.speed_kn > 0 && runs_past_a_pole(request)) {
    return {std::nullopt, "the DR's course and speed run it past a pole within the day", 2};
  }
  return {day_plan(request), "", 0};
}

PlanRun run_plan(const PlanTexts& texts) {
  PlanAnswer answer = plan_answer(texts);
  if (!answer.plan) return {"", std::move(answer.err), answer.status};
  return {plan_text(*answer.plan), "", 0};
}
