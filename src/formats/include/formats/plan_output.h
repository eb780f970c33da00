// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --plan` in each of its formats: the text plan, or its figures at full precision
// as JSON or TSV (machine_report.h gives the rules of both). Times are UTC to the
// millisecond (a star time is on its whole minute); the zone time of any of them is the
// UTC less `zone_description` hours. Positions are signed decimal degrees, north and east
// positive.
// - The request and the day: `date` (the ship's day in zone time), `zone_description`,
//   `delta_t_s`, the DR (`dr_lat_deg`, `dr_lon_deg`) at `dr_utc`, `course_deg`,
//   `speed_kn`, `height_of_eye_m`, the ship's day from `day_start_utc` to `day_end_utc`
//   with the DR at its start (`start_dr_lat_deg`, `start_dr_lon_deg`), and the Moon's
//   `moon_age_days` and `moon_illuminated_fraction` at `moon_utc` (12:00 zone time).
// - Sections: `events` (`utc`, `name`, `azimuth_deg` of a rise, set or twilight,
//   `altitude_deg` (Hc) and `preset_deg` (Hs) of a meridian passage, `uncertain`); `notes`
//   (`text`, what does not happen this day); `star_times` (`star_time`: morning or evening,
//   its `utc` or the `none_reason`, `uncertain`, the DR then, `sun_altitude_deg`);
//   `star_bodies` (`star_time`, `body`, `hc_deg`, `zn_deg`, `magnitude`, `preset_deg`);
//   `round` (`star_time`, `order` from 1, brightest first, `body`, `zn_deg`,
//   `best_cut_with`, `cut_deg`).
#pragma once

#include <string>

#include "formats/output_format.h"
#include "planning/day_plan.h"

// text, json or tsv (gpx is not the plan's: it gives the text).
std::string plan_output(const DayPlan& plan, OutputFormat format);
