// SPDX-License-Identifier: GPL-3.0-or-later
// What `quillor --plan DATE LAT LON [--course DEG --speed KN] [--from WHEN] [--height M]`
// answers: the plan for standard output, or one line for standard error, and the exit
// status. Pure: the caller prints.
#pragma once

#include <string>

#include "planning/plan_request.h"

struct PlanRun {
  std::string out;  // the plan (lines ending in "\n"), empty on a refusal
  std::string err;  // on a refusal: what is wrong, one line without newline, else empty
  int status = 0;   // 0, or 2 on a refusal
};

PlanRun run_plan(const PlanTexts& texts);
