// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --fix` in each of its formats; without a fix, the reason on standard error and
// status 1 are the same in every one.
// - text: the report people read (navigation/fix_report.h).
// - json, tsv (machine_report.h gives the rules of both): the log's `file`,
//   `sight_count`, `older_sights` (not listed), the `outcome` (fix, too_few_sights,
//   too_nearly_parallel) and its `reason`; with a fix, `running`, `fix_utc` (the newest
//   sight in it), `window_min`, `fixes_apart_nm`, `largest_residual_sight` and `_nm`,
//   `sigma_arcmin` and `sigma_estimate_arcmin`, the 95 % ellipse (`ellipse_semi_major_nm`,
//   `ellipse_semi_minor_nm`, `ellipse_major_axis_deg`), the current since an earlier fix
//   (`current_since_utc`, `current_set_deg`, `current_drift_kn`), and with --at the EP's
//   `ep_utc`, `ep_course_deg` and `ep_speed_kn`. Then the sections `sights` (`number`,
//   `line` in the file, `utc`, `body`, `use`: in_fix, left_out, too_old or unworkable, the
//   `reason` of one that cannot be worked, `ho_deg`, `intercept_nm`: positive toward the
//   body, `zn_deg`, `residual_nm`, `run_course_deg` and `run_nm` to the fix's time,
//   `dr_lat_deg`, `dr_lon_deg`), `unreadable` (`line`, `reason`), `positions` (`name`: DR,
//   FIX or RUNNING FIX, PLOTTED FIX, GPS (at the fix's time, when its sights have a GPS
//   position), WITHOUT FLAGGED, EP; `lat_deg`, `lon_deg`, `from_dr_nm`,
//   `from_dr_bearing_deg`, and the GPS's alone `from_fix_nm`, `from_fix_bearing_deg`: the
//   GPS's distance and bearing from the fix), `flagged` (the sights the checks flag: `number`,
//   `residual_nm`, `plotted`, the bodies it `fits`, `fix_from_others_lat_deg` and
//   `_lon_deg`) and `latitudes` (a sight's latitude on its own: `number`, `rule`:
//   meridian_altitude or polaris, `sun`, `lat_deg`, `lon_deg` assumed, `per_lon_arcmin`,
//   Polaris's `correction_deg`, the meridian passage's `passage_utc` and
//   `after_passage_min`). Latitudes are signed decimal degrees north, longitudes east.
// - gpx: GPX 1.1 for a chart plotter (fix_gpx.h).
#pragma once

#include "formats/output_format.h"
#include "navigation/fix_report.h"

FixReport fix_output(const FixFigures& figures, OutputFormat format);
