// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out the almanac's lines from their figures (almanac_figures.h). The day's page
// follows the right-hand page of the printed almanac.
#include "almanac/almanac_pages.h"

#include "almanac/almanac_fields.h"
#include "page_layout.h"

namespace {

using page_layout::put;
using page_layout::two_digits;
using page_layout::without_trailing_blanks;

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

std::string instant_page(const InstantFigures& figures) {
  std::string page = heading_line(figures.instant, true, figures.time, figures.dut1_s) + "\n" +
                     column_line() + "\n";
  for (const AlmanacEntry& entry : figures.entries) page += body_line(entry) + "\n";
  return page;
}

std::string instant_page(const CivilInstant& instant, std::optional<double> dut1_s,
                         std::span<const Body> bodies) {
  return instant_page(instant_figures(instant, dut1_s, bodies));
}

std::string sun_moon_page(const DayFigures& day) {
  std::string page = heading_line(day.date, false, day.time, day.dut1_s) + "\n";
  page += "UT  ARIES       SUN GHA   SUN DEC      MOON GHA    v  MOON DEC      d    HP\n";
  for (const DayHour& hour : day.hours) {
    std::string line = two_digits(hour.utc.hour);
    put(line, 5, hour_angle_text(hour.aries_gha_deg));
    put(line, 17, hour_angle_text(hour.sun_gha_deg));
    put(line, 27, declination_text(hour.sun_dec_deg));
    put(line, 40, hour_angle_text(hour.moon_gha_deg));
    put(line, 49, tenths_text(hour.moon_v_min, 4));
    put(line, 55, declination_text(hour.moon_dec_deg));
    put(line, 65, signed_tenths_text(hour.moon_d_min, 5));
    put(line, 72, tenths_text(hour.moon_hp_min, 4));
    page += without_trailing_blanks(line) + "\n";
  }
  page += "\n";
  page += "AT 12 UT  SUN SD " + tenths_text(day.sun_sd_min, 0) + "  d " +
          signed_tenths_text(day.sun_d_min, 0) + "    MOON SD " + tenths_text(day.moon_sd_min, 0) +
          "\n";
  return page;
}

std::string day_page(const CivilInstant& date, std::optional<double> dut1_s) {
  return sun_moon_page(day_figures(date, dut1_s));
}
