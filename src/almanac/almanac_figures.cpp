// SPDX-License-Identifier: GPL-3.0-or-later
// Working the figures of the bodies at an instant and of the page of the Sun and the Moon.
// That page follows the right-hand page of the printed almanac: v is counted from the
// smallest hourly change of the Moon's GHA, and the next day's 0h gives v and d of the last
// hour.
#include "almanac/almanac_figures.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "page_layout.h"

namespace {

// The smallest hourly change of the Moon's GHA, from which v is counted (minutes).
constexpr double MOON_BASE_HOURLY_GHA_MIN = 14 * 60 + 19.0;

constexpr std::size_t ARIES = 0;
constexpr std::size_t SUN = 1;
constexpr std::size_t MOON = 2;

}  // namespace

InstantFigures instant_figures(const CivilInstant& instant, std::optional<double> dut1_s,
                               std::span<const Body> bodies) {
  const TimeScales time = time_scales(instant, dut1_s.value_or(0.0));
  return {instant, time, dut1_s, almanac_entries(time, bodies)};
}

std::span<const Body> sun_moon_bodies() {
  static const std::array<Body, 3> bodies = {*find_body("ARIES"), *find_body("SUN"),
                                             *find_body("MOON")};
  return bodies;
}

HourlyEntries hourly_entries(const CivilInstant& date, double dut1_s, std::span<const Body> bodies,
                             int first_hour, int last_hour) {
  HourlyEntries hours;
  hours.first_hour = first_hour;
  CivilInstant midnight = date;
  midnight.hour = 0;
  midnight.minute = 0;
  midnight.second = 0;
  for (int h = first_hour; h <= last_hour; ++h) {
    hours.rows.push_back(almanac_entries(time_scales(add_hours(midnight, h), dut1_s), bodies));
  }
  return hours;
}

const std::vector<AlmanacEntry>& HourlyEntries::at(int hour) const {
  return rows[static_cast<std::size_t>(hour - first_hour)];
}

DayFigures sun_moon_figures(const CivilInstant& date, std::optional<double> dut1_s,
                            const HourlyEntries& hours) {
  using page_layout::declination_change_min;
  CivilInstant noon = date;
  noon.hour = 12;
  DayFigures day;
  day.date = date;
  day.time = time_scales(noon, dut1_s.value_or(0.0));
  day.dut1_s = dut1_s;
  CivilInstant midnight = date;
  midnight.hour = 0;
  midnight.minute = 0;
  midnight.second = 0;
  for (int h = 0; h < DAY_HOURS; ++h) {
    const std::vector<AlmanacEntry>& row = hours.at(h);
    const std::vector<AlmanacEntry>& next = hours.at(h + 1);
    const AlmanacEntry& moon = row[MOON];
    double moon_step_deg = next[MOON].gha_deg - moon.gha_deg;
    moon_step_deg -= 360.0 * std::floor(moon_step_deg / 360.0);
    day.hours.push_back({
        .utc = add_hours(midnight, h),
        .aries_gha_deg = row[ARIES].gha_deg,
        .sun_gha_deg = row[SUN].gha_deg,
        .sun_dec_deg = *row[SUN].dec_deg,
        .moon_gha_deg = moon.gha_deg,
        .moon_v_min = moon_step_deg * 60.0 - MOON_BASE_HOURLY_GHA_MIN,
        .moon_dec_deg = *moon.dec_deg,
        .moon_d_min = declination_change_min(*moon.dec_deg, *next[MOON].dec_deg),
        .moon_hp_min = *moon.hp_min,
    });
  }
  const AlmanacEntry& sun = hours.at(12)[SUN];
  day.sun_sd_min = *sun.sd_min;
  day.sun_d_min = declination_change_min(*sun.dec_deg, *hours.at(13)[SUN].dec_deg);
  day.moon_sd_min = *hours.at(12)[MOON].sd_min;
  return day;
}

DayFigures day_figures(const CivilInstant& date, std::optional<double> dut1_s) {
  return sun_moon_figures(date, dut1_s,
                          hourly_entries(date, dut1_s.value_or(0.0), sun_moon_bodies(), 0, 24));
}
