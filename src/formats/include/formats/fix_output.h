// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --fix` in each of its formats; without a fix, the reason on standard error and
// status 1 are the same in every one.
// - text: the report people read (navigation/fix_report.h).
// - json, tsv (machine_report.h gives the rules of both): the log's `file`,
//   `sight_count`, `older_sights` (not listed), the `outcome` (fix, too_few_sights,
//   too_nearly_parallel) and its `reason`, `fix_utc` (the newest sight in the fix) and
//   `fixes_apart_nm`; then the sections `sights` (`number`, `line` in the file, `utc`,
//   `body`, `use`: in_fix, left_out, too_old or unworkable, the `reason` of one that cannot
//   be worked, `ho_deg`, `intercept_nm`: positive toward the body, `zn_deg`, `residual_nm`,
//   `dr_lat_deg`, `dr_lon_deg`), `unreadable` (`line`, `reason`) and `positions` (`name`:
//   DR, FIX, PLOTTED FIX; `lat_deg`, `lon_deg`, `from_dr_nm`, `from_dr_bearing_deg`).
//   Latitudes are signed decimal degrees north, longitudes east.
// - gpx: GPX 1.1 for a chart plotter (fix_gpx.h).
#pragma once

#include "formats/output_format.h"
#include "navigation/fix_report.h"

FixReport fix_output(const FixFigures& figures, OutputFormat format);
