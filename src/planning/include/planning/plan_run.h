// SPDX-License-Identifier: GPL-3.0-or-later
// What `quillor --plan DATE LAT LON [--course DEG --speed KN] [--from WHEN] [--height M]`
// answers: the plan, or one line for standard error, and the exit status; and the plan as
// text for standard output. Pure: the caller prints.
#pragma once

#include <optional>
#include <string>

#include "planning/day_plan.h"
#include "planning/plan_request.h"

struct PlanAnswer {
  std::optional<DayPlan> plan;  // none on a refusal
  std::string err;              // on a refusal: what is wrong, one line without newline, else empty
  int status = 0;               // 0, or 2 on a refusal
};

PlanAnswer plan_answer(const PlanTexts& texts);

struct PlanRun {
  std::string out;  // the plan (lines ending in "\n"), empty on a refusal
  std::string err;  // on a refusal: what is wrong, one line without newline, else empty
  int status = 0;   // 0, or 2 on a refusal
};

PlanRun run_plan(const PlanTexts& texts);
