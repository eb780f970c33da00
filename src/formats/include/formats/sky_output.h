// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --azimuth` and `quillor --identify` in each of their formats: the text, or
// their figures at full precision as JSON or TSV (machine_report.h gives the rules of
// both); the status and the line on standard error are the same in every one.
// - --azimuth, a report of single values (in TSV one row): `body`, `utc`, `lat_deg`,
//   `lon_deg` of the observer, `zn_deg`, `hc_deg` (geocentric, of the centre),
//   `apparent_altitude_deg` (above the sea horizon), the compass `bearing_deg`,
//   `compass_error_deg` (true less compass, east positive), `variation_deg`,
//   `deviation_deg`, and for the Sun at the horizon `amplitude_deg` from `amplitude_from`
//   (E rising, W setting) toward `amplitude_toward` (N or S).
// - --identify: the rough sight (`utc`, `lat_deg`, `lon_deg`, `altitude_deg`,
//   `bearing_deg`), then a section `candidates`, the nearest first (`body`,
//   `altitude_deg`, `zn_deg`, `off_altitude_deg`, `off_bearing_deg`).
#pragma once

#include "formats/output_format.h"
#include "navigation/sky_commands.h"

SkyRun sky_output(const SkyAnswer& answer, OutputFormat format);
