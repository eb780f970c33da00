// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the rest of the printed almanac's daily page, after the page of the Sun and
// the Moon, from its figures (daily_figures.cpp): Aries and the planets hour by hour with
// their v and d, the planets' SHA and meridian passage, the stars, the Sun and the Moon over
// the day, and the table of the twilights, sunrise, sunset, moonrise and moonset. An event
// that falls on the next day is given past 24h (24:35), as the printed almanac gives it.
#include <array>
#include <cmath>
#include <optional>

#include "almanac/almanac_fields.h"
#include "almanac/almanac_pages.h"
#include "page_layout.h"

namespace {

using page_layout::put;
using page_layout::two_digits;
using page_layout::without_trailing_blanks;

constexpr int HOURS = DAY_HOURS;

// "09:34", or past 24h on the next day ("24:35"); hours from 0h of the date.
std::string clock_text(double t_h) {
  const long long minutes = std::llround(t_h * 60.0);
  return two_digits(minutes / 60) + ":" + two_digits(minutes % 60);
}

std::string passage_text(std::optional<double> t_h) {
  return t_h ? clock_text(*t_h) : std::string("--:--");
}

std::string planet_tables(const DailyFigures& figures) {
  // Two tables: Aries with Venus and Mars, then Jupiter and Saturn; each planet's GHA and
  // Dec columns, and its v and d below them.
  struct Column {
    std::size_t planet;
    std::size_t gha;
    std::size_t dec;
  };
  const std::array<std::array<Column, 2>, 2> tables = {
      {{{{0, 17, 27}, {1, 40, 50}}}, {{{2, 5, 15}, {3, 28, 38}}}}};
  std::string text;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    std::string names;
    std::string heads = "UT";
    if (t == 0) {
      put(names, 5, "ARIES");
      put(heads, 5, "GHA");
    }
    for (const Column& c : tables[t]) {
      put(names, c.gha, std::string(figures.planets[c.planet].body.name));
      put(heads, c.gha, "GHA");
      put(heads, c.dec, "DEC");
    }
    text += "\n";
    text += names;
    text += "\n";
    text += heads;
    text += "\n";
    for (int h = 0; h < HOURS; ++h) {
      const auto i = static_cast<std::size_t>(h);
      std::string line = two_digits(h);
      if (t == 0) put(line, 5, hour_angle_text(figures.sun_moon.hours[i].aries_gha_deg));
      for (const Column& c : tables[t]) {
        const PlanetDay& planet = figures.planets[c.planet];
        put(line, c.gha, hour_angle_text(planet.gha_deg[i]));
        put(line, c.dec, declination_text(planet.dec_deg[i]));
      }
      text += without_trailing_blanks(line) + "\n";
    }
    std::string changes;
    for (const Column& c : tables[t]) {
      const PlanetDay& planet = figures.planets[c.planet];
      put(changes, c.gha, "v " + signed_tenths_text(planet.v_min, 0));
      put(changes, c.dec, "d " + signed_tenths_text(planet.d_min, 0));
    }
    text += changes + "\n";
  }
  return text;
}

std::string planet_passages(const DailyFigures& figures) {
  std::string text = "\nPLANETS AT 12 UT SHA       MER PASS\n";
  for (const PlanetDay& planet : figures.planets) {
    std::string line(planet.body.name);
    put(line, 18, hour_angle_text(planet.sha_deg));
    put(line, 28, passage_text(planet.meridian_passage_h));
    text += line + "\n";
  }
  return text;
}

// Minutes and seconds with a sign: "+03 41", "-09 08".
std::string equation_text(double minutes) {
  const long long seconds = std::llround(std::fabs(minutes) * 60.0);
  return std::string(minutes < 0 && seconds != 0 ? "-" : "+") + two_digits(seconds / 60) + " " +
         two_digits(seconds % 60);
}

std::string sun_and_moon(const SunDay& sun, const MoonDay& moon) {
  std::string text = "\nSUN   EQUATION OF TIME  00h " +
                     equation_text(sun.equation_of_time_00h_min) + "  12h " +
                     equation_text(sun.equation_of_time_12h_min) + "  MER PASS " +
                     passage_text(sun.meridian_passage_h) + "\n";
  text += "MOON  MER PASS UPPER " + passage_text(moon.upper_passage_h) + "  LOWER " +
          passage_text(moon.lower_passage_h) + "  AGE " + tenths_text(moon.age_days, 0) +
          " DAYS  " + std::to_string(std::lround(moon.illuminated_fraction * 100)) + "% AT 12 UT\n";
  return text;
}

std::string star_table(const std::vector<AlmanacEntry>& stars) {
  const std::size_t half = (stars.size() + 1) / 2;
  std::string text = "\nSTARS AT 12 UT\n";
  std::string heads = "STAR";
  put(heads, 17, "SHA");
  put(heads, 27, "DEC");
  put(heads, 40, "STAR");
  put(heads, 56, "SHA");
  put(heads, 66, "DEC");
  text += heads + "\n";
  for (std::size_t i = 0; i < half; ++i) {
    std::string line;
    for (std::size_t col = 0; col < 2; ++col) {
      const std::size_t k = i + col * half;
      if (k >= stars.size()) continue;
      const std::size_t at = col * 39;
      put(line, at + 1, std::string(stars[k].body.name));
      put(line, at + 17, hour_angle_text(*stars[k].sha_deg));
      put(line, at + 27, declination_text(*stars[k].dec_deg));
    }
    text += line + "\n";
  }
  return text;
}

// The marks of a column without an event of its own that day.
struct ColumnMarks {
  const char* above;
  const char* below;
};
constexpr ColumnMarks HORIZON_MARKS{"****", "----"};
constexpr ColumnMarks TWILIGHT_MARKS{"////", "----"};

// The columns in their order, and which are the twilights'.
constexpr std::array<bool, DAY_EVENTS> TWILIGHT_COLUMN = {true, true, false, false,
                                                          true, true, false, false};

std::string cell_text(const EventCell& cell, const ColumnMarks& marks) {
  const std::string uncertain = cell.uncertain ? "?" : "";
  if (cell.t_h) return clock_text(*cell.t_h) + uncertain;
  switch (cell.all_day) {
    case AllDay::above:
      return marks.above + uncertain;
    case AllDay::below:
      return marks.below + uncertain;
    case AllDay::no:
      break;
  }
  return "";
}

std::string event_table(const std::vector<LatitudeEvents>& table) {
  std::string text = "\nTWILIGHT, SUNRISE, SUNSET, MOONRISE, MOONSET ON THE GREENWICH MERIDIAN\n";
  std::string names;
  put(names, 8, "TWILIGHT");
  put(names, 22, "SUN");
  put(names, 36, "TWILIGHT");
  put(names, 50, "MOON");
  std::string heads = "LAT";
  const char* head_words[] = {"NAUT", "CIVIL", "RISE", "SET", "CIVIL", "NAUT", "RISE", "SET"};
  for (std::size_t i = 0; i < DAY_EVENTS; ++i) put(heads, 8 + 7 * i, head_words[i]);
  text += names + "\n" + heads + "\n";
  for (const LatitudeEvents& row : table) {
    const int lat = row.lat_deg;
    std::string line = std::to_string(std::abs(lat));
    if (line.size() < 2) line.insert(0, " ");
    if (lat != 0) line += lat > 0 ? " N" : " S";
    for (std::size_t i = 0; i < DAY_EVENTS; ++i) {
      put(line, 8 + 7 * i,
          cell_text(row.cells[i], TWILIGHT_COLUMN[i] ? TWILIGHT_MARKS : HORIZON_MARKS));
    }
    text += without_trailing_blanks(line) + "\n";
  }
  text +=
      "UT: THE LOCAL MEAN TIME ON THE GREENWICH MERIDIAN; 24:35 IS 00:35 THE NEXT DAY\n"
      "****  ABOVE THE HORIZON ALL DAY\n"
      "----  BELOW THE HORIZON ALL DAY (A TWILIGHT COLUMN: BELOW ITS ALTITUDE)\n"
      "////  TWILIGHT ALL NIGHT: THE SUN DOES NOT SINK TO THE TWILIGHT'S ALTITUDE\n"
      "?     UNCERTAIN: A CHANGE OF 2' IN THE HORIZON MOVES THE TIME BY OVER 2 MINUTES\n"
      "      OR REMOVES THE EVENT\n";
  return text;
}

}  // namespace

std::string daily_page(const DailyFigures& figures) {
  return sun_moon_page(figures.sun_moon) + planet_tables(figures) + planet_passages(figures) +
         star_table(figures.stars) + sun_and_moon(figures.sun, figures.moon) +
         event_table(figures.events);
}

std::string daily_page(const CivilInstant& date, std::optional<double> dut1_s) {
  return daily_page(daily_figures(date, dut1_s));
}
