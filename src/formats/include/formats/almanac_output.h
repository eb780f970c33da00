// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --almanac` in each of its formats: the text page, or its figures at full
// precision as JSON or TSV (machine_report.h gives the rules of both). Angles are signed
// decimal degrees, north positive; v, d, SD and HP minutes of arc; the equation of time
// minutes of time; the day's events' times to the millisecond.
// - The bodies at an instant: the instant (`utc`), its `time_scale` (UTC, or UT1 before
//   1972), `delta_t_s`, `dut1_s` and `predicted`, then a section `bodies`: `body`,
//   `gha_deg`, `dec_deg`, `sha_deg`, `sd_arcmin`, `hp_arcmin`.
// - The page of the Sun and the Moon (--page sun-moon): its `date`, `time_scale`,
//   `delta_t_s` (at 12 UT), `dut1_s` and `predicted`, then a section `hours` (`utc`,
//   `aries_gha_deg`, `sun_gha_deg`, `sun_dec_deg`, `moon_gha_deg`, `moon_v_arcmin`,
//   `moon_dec_deg`, `moon_d_arcmin`, `moon_hp_arcmin`) and a section `noon` of one row
//   (`utc`, `sun_sd_arcmin`, `sun_d_arcmin`, `moon_sd_arcmin`).
// - The whole daily page: the same, then the sections `planet_hours` (`utc`, `body`,
//   `gha_deg`, `dec_deg`), `planets` (`body`, `v_arcmin`, `d_arcmin`, `sha_deg` at 12 UT,
//   `meridian_passage_utc`), `stars` (`body`, `sha_deg`, `dec_deg` at 12 UT), `sun` of one
//   row (`equation_of_time_00h_min`, `equation_of_time_12h_min`, `meridian_passage_utc`),
//   `moon` of one row (`upper_passage_utc`, `lower_passage_utc`, `age_days`,
//   `illuminated_fraction`) and `events`, one row for each latitude and event (`lat_deg`,
//   `event`: nautical_twilight_begins, civil_twilight_begins, sunrise, sunset,
//   civil_twilight_ends, nautical_twilight_ends, moonrise or moonset; its `utc`, or
//   `all_day` above or below its altitude; `uncertain`).
#pragma once

#include <string>

#include "almanac/almanac_run.h"
#include "formats/output_format.h"

// text, json or tsv (gpx is not the almanac's: it gives the text).
std::string almanac_output(const AlmanacFigures& figures, OutputFormat format);
