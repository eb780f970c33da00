// SPDX-License-Identifier: GPL-3.0-or-later
// Working the almanac's figures. The day's page follows the right-hand page of the printed
// almanac: v is counted from the smallest hourly change of the Moon's GHA, and the next
// day's 0h gives v and d of the last hour.
#include "almanac/almanac_figures.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

// The smallest hourly change of the Moon's GHA, from which v is counted (minutes).
constexpr double MOON_BASE_HOURLY_GHA_MIN = 14 * 60 + 19.0;
constexpr int HOURS = 24;

// Change from one declination to the next in minutes, + when it grows in size.
double declination_change_min(double from_deg, double to_deg) {
  const double change = std::fabs(to_deg - from_deg) * 60.0;
  return std::fabs(to_deg) > std::fabs(from_deg) ? change : -change;
}

struct HourEntries {
  double aries_gha = 0;
  AlmanacEntry sun;
  AlmanacEntry moon;
};

HourEntries hour_entries(const CivilInstant& instant, double dut1_s) {
  static const std::array<Body, 3> BODIES = {*find_body("ARIES"), *find_body("SUN"),
                                             *find_body("MOON")};
  const std::vector<AlmanacEntry> entries = almanac_entries(time_scales(instant, dut1_s), BODIES);
  return {entries[0].gha_deg, entries[1], entries[2]};
}

}  // namespace

InstantFigures instant_figures(const CivilInstant& instant, std::optional<double> dut1_s,
                               std::span<const Body> bodies) {
  const TimeScales time = time_scales(instant, dut1_s.value_or(0.0));
  return {instant, time, dut1_s, almanac_entries(time, bodies)};
}

DayFigures day_figures(const CivilInstant& date, std::optional<double> dut1_s) {
  const double dut1 = dut1_s.value_or(0.0);
  CivilInstant noon = date;
  noon.hour = 12;
  DayFigures day;
  day.date = date;
  day.time = time_scales(noon, dut1);
  day.dut1_s = dut1_s;
  // Hours 0 to 24: the 25th (the next day's 0h) gives v and d of the last hour.
  std::array<CivilInstant, HOURS + 1> instants;
  std::array<HourEntries, HOURS + 1> rows;
  for (int h = 0; h <= HOURS; ++h) {
    CivilInstant instant = h < HOURS ? date : add_days(date, 1);
    instant.hour = h < HOURS ? h : 0;
    instant.minute = 0;
    instant.second = 0;
    instants[static_cast<std::size_t>(h)] = instant;
    rows[static_cast<std::size_t>(h)] = hour_entries(instant, dut1);
  }
  for (std::size_t h = 0; h < HOURS; ++h) {
    const HourEntries& row = rows[h];
    const HourEntries& next = rows[h + 1];
    double moon_step_deg = next.moon.gha_deg - row.moon.gha_deg;
    moon_step_deg -= 360.0 * std::floor(moon_step_deg / 360.0);
    day.hours.push_back({
        .utc = instants[h],
        .aries_gha_deg = row.aries_gha,
        .sun_gha_deg = row.sun.gha_deg,
        .sun_dec_deg = *row.sun.dec_deg,
        .moon_gha_deg = row.moon.gha_deg,
        .moon_v_min = moon_step_deg * 60.0 - MOON_BASE_HOURLY_GHA_MIN,
        .moon_dec_deg = *row.moon.dec_deg,
        .moon_d_min = declination_change_min(*row.moon.dec_deg, *next.moon.dec_deg),
        .moon_hp_min = *row.moon.hp_min,
    });
  }
  const HourEntries& at_noon = rows[12];
  day.sun_sd_min = *at_noon.sun.sd_min;
  day.sun_d_min = declination_change_min(*at_noon.sun.dec_deg, *rows[13].sun.dec_deg);
  day.moon_sd_min = *at_noon.moon.sd_min;
  return day;
}
