// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --almanac` in each of its formats: the text page, or its figures at full
// precision as JSON or TSV (machine_report.h gives the rules of both).
// - The bodies at an instant: the instant (`utc`), its `time_scale` (UTC, or UT1 before
//   1972), `delta_t_s`, `dut1_s` and `predicted`, then a section `bodies`: `body`,
//   `gha_deg`, `dec_deg`, `sha_deg`, `sd_arcmin`, `hp_arcmin`.
// - The day's page: its `date`, `time_scale`, `delta_t_s` (at 12 UT), `dut1_s` and
//   `predicted`, then a section `hours` (`utc`, `aries_gha_deg`, `sun_gha_deg`,
//   `sun_dec_deg`, `moon_gha_deg`, `moon_v_arcmin`, `moon_dec_deg`, `moon_d_arcmin`,
//   `moon_hp_arcmin`) and a section `noon` of one row (`utc`, `sun_sd_arcmin`,
//   `sun_d_arcmin`, `moon_sd_arcmin`).
// Angles are signed decimal degrees, north positive; v, d, SD and HP minutes of arc.
#pragma once

#include <string>

#include "almanac/almanac_run.h"
#include "formats/output_format.h"

// text, json or tsv (gpx is not the almanac's: it gives the text).
std::string almanac_output(const AlmanacFigures& figures, OutputFormat format);
