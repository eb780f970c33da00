// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's two printouts for other programs, as JSON or TSV (machine_report.h gives
// the rules of both); text gives the printout itself.
// - `--practice --answers --brief`: `whole` and `fix_exercise` (the kind of sights), then
//   a section `seeds`: `seed`, for a whole sight `gha_deg`, `dec_deg` (north positive) and
//   `ho_deg` as its own steps reach them (to the printed almanac's tenth of a minute),
//   then `hc_deg` (the table method's, to the minute), `intercept_nm` (positive toward the
//   body) and `zn_deg`; for a fix exercise `seed`, `fix_lat_deg` and `fix_lon_deg`, the
//   plotted fix (north and east positive).
// - `--results`: the results `file`, its `practices` and `unread_lines`, then the
//   sections `students` (`student`, `practices`, `result_percent`, `method_percent`, the
//   means before the summary rounds them), `steps` (`step`, `answered`, `wrong`,
//   `wrong_sign`, `wrong_size`, `wrong_most`: sign, size, sign_and_size or none) and
//   `sights`, the five most often got wrong (`sight`, `practices`, `got_wrong`,
//   `wrong_steps`). A name or a sight from the file is echoed safely: its control
//   characters as \xHH, cut after 60 characters.
#pragma once

#include <string>
#include <string_view>

#include "formats/output_format.h"
#include "practice/practice_pages.h"
#include "practice/practice_results.h"

std::string brief_key_output(const BriefKey& key, OutputFormat format);
std::string results_output(const ResultsSummary& summary, std::string_view file_name,
                           OutputFormat format);
