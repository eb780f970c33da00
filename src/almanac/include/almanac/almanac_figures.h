// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the almanac's two printouts at full precision, before anything is
// rounded: the bodies at an instant, and the day's page of the Sun and the Moon. The text
// pages (almanac_pages.h) and the machine-readable formats are both written from them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "almanac/almanac_entry.h"
#include "almanac/bodies.h"
#include "almanac/time_scales.h"

// The bodies at one instant, in the order asked for.
struct InstantFigures {
  CivilInstant instant;
  TimeScales time;               // UTC or UT1, Delta T, predicted
  std::optional<double> dut1_s;  // as given with --dut1
  std::vector<AlmanacEntry> entries;
};

// One whole hour of the day's page. v is the Moon's hourly change of GHA less
// 14 deg 19.0', d its hourly change of declination, + when the declination grows in size;
// both from this hour to the next.
struct DayHour {
  CivilInstant utc;
  double aries_gha_deg = 0;
  double sun_gha_deg = 0;
  double sun_dec_deg = 0;
  double moon_gha_deg = 0;
  double moon_v_min = 0;
  double moon_dec_deg = 0;
  double moon_d_min = 0;
  double moon_hp_min = 0;
};

// The day's page: hours 00 to 23 UT, then the Sun's SD and d and the Moon's SD at 12 UT.
struct DayFigures {
  CivilInstant date;
  TimeScales time;  // at 12 UT
  std::optional<double> dut1_s;
  std::vector<DayHour> hours;
  double sun_sd_min = 0;
  double sun_d_min = 0;
  double moon_sd_min = 0;
};

InstantFigures instant_figures(const CivilInstant& instant, std::optional<double> dut1_s,
                               std::span<const Body> bodies);
DayFigures day_figures(const CivilInstant& date, std::optional<double> dut1_s);
