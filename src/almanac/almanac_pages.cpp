// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out the almanac's lines. The day's page follows the right-hand page of the
// printed almanac: v is the Moon's hourly change in GHA less 14 deg 19.0', d the hourly
// change of declination, + when the declination grows in size.
#include "almanac/almanac_pages.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "almanac/almanac_fields.h"
#include "page_layout.h"

namespace {

using page_layout::declination_change_min;
using page_layout::put;
using page_layout::two_digits;
using page_layout::without_trailing_blanks;

// The smallest hourly change of the Moon's GHA, from which v is counted (minutes).
constexpr double MOON_BASE_HOURLY_GHA_MIN = 14 * 60 + 19.0;
constexpr std::size_t HOURS = 24;

}  // namespace

std::string heading_line(const CivilInstant& instant, bool with_time, const TimeScales& time,
                         std::optional<double> dut1_s) {
  std::string line = "QUILLOR ALMANAC  " + page_layout::date_text(instant);
  if (with_time) {
    line += " " + two_digits(instant.hour) + ":" + two_digits(instant.minute) + ":" +
            two_digits(instant.second);
  }
  line += time.utc ? " UTC" : " UT1";
  line += "  DELTA T " + tenths_text(time.delta_t_s, 0) + " S";
  if (dut1_s) line += "  DUT1 " + signed_tenths_text(*dut1_s, 0) + " S";
  if (time.predicted) line += "  PREDICTED";
  return line;
}

std::string column_line() {
  return "BODY            GHA         DEC          SHA          SD    HP";
}

std::string body_line(const AlmanacEntry& entry) {
  std::string line(entry.body.name);
  put(line, 17, hour_angle_text(entry.gha_deg));
  if (entry.dec_deg) put(line, 29, declination_text(*entry.dec_deg));
  if (entry.sha_deg) put(line, 42, hour_angle_text(*entry.sha_deg));
  if (entry.sd_min) put(line, 54, tenths_text(*entry.sd_min, 5));
  if (entry.hp_min) put(line, 60, tenths_text(*entry.hp_min, 5));
  return without_trailing_blanks(line);
}

std::string instant_page(const CivilInstant& instant, std::optional<double> dut1_s,
                         std::span<const Body> bodies) {
  const TimeScales time = time_scales(instant, dut1_s.value_or(0.0));
  std::string page = heading_line(instant, true, time, dut1_s) + "\n" + column_line() + "\n";
  for (const AlmanacEntry& entry : almanac_entries(time, bodies)) {
    page += body_line(entry) + "\n";
  }
  return page;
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

std::string sun_moon_page(const CivilInstant& date, std::optional<double> dut1_s,
                          const HourlyEntries& hours) {
  CivilInstant noon = date;
  noon.hour = 12;
  std::string page =
      heading_line(date, false, time_scales(noon, dut1_s.value_or(0.0)), dut1_s) + "\n";
  page += "UT  ARIES       SUN GHA   SUN DEC      MOON GHA    v  MOON DEC      d    HP\n";
  // The next day's 0h gives v and d of the last hour.
  for (int h = 0; h < static_cast<int>(HOURS); ++h) {
    const std::vector<AlmanacEntry>& row = hours.at(h);
    const std::vector<AlmanacEntry>& next = hours.at(h + 1);
    const AlmanacEntry& moon = row[2];
    double moon_step_deg = next[2].gha_deg - moon.gha_deg;
    moon_step_deg -= 360.0 * std::floor(moon_step_deg / 360.0);
    const double v = moon_step_deg * 60.0 - MOON_BASE_HOURLY_GHA_MIN;
    const double d = declination_change_min(*moon.dec_deg, *next[2].dec_deg);
    std::string line = two_digits(h);
    put(line, 5, hour_angle_text(row[0].gha_deg));
    put(line, 17, hour_angle_text(row[1].gha_deg));
    put(line, 27, declination_text(*row[1].dec_deg));
    put(line, 40, hour_angle_text(moon.gha_deg));
    put(line, 49, tenths_text(v, 4));
    put(line, 55, declination_text(*moon.dec_deg));
    put(line, 65, signed_tenths_text(d, 5));
    put(line, 72, tenths_text(*moon.hp_min, 4));
    page += without_trailing_blanks(line) + "\n";
  }
  const AlmanacEntry& sun = hours.at(12)[1];
  const double sun_d = declination_change_min(*sun.dec_deg, *hours.at(13)[1].dec_deg);
  page += "\n";
  page += "AT 12 UT  SUN SD " + tenths_text(*sun.sd_min, 0) + "  d " +
          signed_tenths_text(sun_d, 0) + "    MOON SD " + tenths_text(*hours.at(12)[2].sd_min, 0) +
          "\n";
  return page;
}

std::string day_page(const CivilInstant& date, std::optional<double> dut1_s) {
  return sun_moon_page(date, dut1_s,
                       hourly_entries(date, dut1_s.value_or(0.0), sun_moon_bodies(), 0, 24));
}
