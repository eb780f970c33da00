// SPDX-License-Identifier: GPL-3.0-or-later
// The printing modes of the sky: `quillor --azimuth WHEN LAT LON BODY [--bearing DEG]
// [--variation DEG]`, the body's true azimuth and altitude for a compass check with the
// compass error and the deviation, and `quillor --identify WHEN LAT LON ALT BEARING`, the
// bodies that fit a rough altitude and bearing, one a line, the nearest first. Pure: the
// arguments' texts in, the text, the one-line refusal and the status out.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "navigation/body_identification.h"
#include "navigation/compass_check.h"
#include "navigation/position.h"

struct SkyRun {
  std::string out;  // lines ending in "\n"; empty on a refusal
  std::string err;  // one line without its newline, or empty
  int status = 0;   // 0; 2 on a refusal; 1 when no body fits
};

// The figures of each answer, worked once: the text and the machine-readable formats are
// written from them.
struct AzimuthFigures {
  std::string_view body;  // as the almanac spells it
  CivilInstant utc;
  Position at;
  std::optional<double> bearing_deg;
  std::optional<double> variation_deg;
  CompassCheck check;
};
struct IdentifyFigures {
  CivilInstant utc;
  Position at;
  double altitude_deg = 0;  // the rough altitude and bearing given
  double bearing_deg = 0;
  std::vector<Candidate> candidates;  // the nearest first; none: status 1
};
using SkyFigures = std::variant<AzimuthFigures, IdentifyFigures>;
struct SkyAnswer {
  std::optional<SkyFigures> figures;  // none on a refusal
  std::string err;                    // as SkyRun's
  int status = 0;
};

// positionals: LAT LON BODY.
SkyAnswer azimuth_answer(std::string_view when, std::span<const std::string> positionals,
                         std::optional<std::string_view> bearing,
                         std::optional<std::string_view> variation);
// positionals: LAT LON ALT BEARING.
SkyAnswer identify_answer(std::string_view when, std::span<const std::string> positionals);

// The answer as text.
SkyRun sky_text(const SkyAnswer& answer);
SkyRun run_azimuth(std::string_view when, std::span<const std::string> positionals,
                   std::optional<std::string_view> bearing,
                   std::optional<std::string_view> variation);
SkyRun run_identify(std::string_view when, std::span<const std::string> positionals);

// The rows of a compass check, as --azimuth prints them and the log screen's C shows them:
//   ZN  123.4
//   HC   23 45.6
//   COMPASS  120.0   COMPASS ERROR  3.4° E
//   VARIATION  5.0° W   DEVIATION  8.4° E
//   AMPLITUDE  E 12.3° N
std::vector<std::string> compass_rows(const CompassCheck& check, std::optional<double> bearing_deg,
                                      std::optional<double> variation_deg);
// A candidate as --identify prints it and the BODY prompt's ? lists it, its name first:
//   ALTAIR           ALT  33.4  ZN 250.6  OFF  +0.4  -2.1
std::string candidate_row(const Candidate& candidate);
