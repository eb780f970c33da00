// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the almanac's printouts at full precision, before anything is rounded: the
// bodies at an instant, the day's page of the Sun and the Moon, and the whole daily page.
// The text pages (almanac_pages.h) and the machine-readable formats are both written from
// them. Times of the day's events are hours from 0h UT of the date: an event of the next
// day is past 24, as the printed almanac gives it.
#pragma once

#include <array>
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

// The entries of some bodies at each whole hour of a date, from first_hour to last_hour
// (hours of the next day are 24 and on, of the day before negative).
struct HourlyEntries {
  int first_hour = 0;
  std::vector<std::vector<AlmanacEntry>> rows;  // each in the order of the bodies
  const std::vector<AlmanacEntry>& at(int hour) const;
};
HourlyEntries hourly_entries(const CivilInstant& date, double dut1_s, std::span<const Body> bodies,
                             int first_hour, int last_hour);

// ARIES, SUN, MOON: the first bodies of the rows that sun_moon_figures reads.
std::span<const Body> sun_moon_bodies();

// One whole hour of the page of the Sun and the Moon. v is the Moon's hourly change of GHA
// less 14 deg 19.0', d its hourly change of declination, + when the declination grows in
// size; both from this hour to the next.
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

// The page of the Sun and the Moon: hours 00 to 23 UT, then the Sun's SD and d and the
// Moon's SD at 12 UT.
struct DayFigures {
  CivilInstant date;
  TimeScales time;  // at 12 UT
  std::optional<double> dut1_s;
  std::vector<DayHour> hours;
  double sun_sd_min = 0;
  double sun_d_min = 0;
  double moon_sd_min = 0;
};

// From the hours 0 to 24 of rows that begin ARIES, SUN, MOON.
DayFigures sun_moon_figures(const CivilInstant& date, std::optional<double> dut1_s,
                            const HourlyEntries& hours);

inline constexpr std::size_t DAILY_PLANETS = 4;  // Venus, Mars, Jupiter, Saturn
inline constexpr int DAY_HOURS = 24;

// A planet over the day: its GHA and Dec hour by hour (00 to 23 UT), v (the mean hourly
// change of its GHA beyond 15 deg) and d (of its declination) over the day, its SHA at
// 12 UT and its first meridian passage on the Greenwich meridian.
struct PlanetDay {
  Body body;
  std::array<double, DAY_HOURS> gha_deg{};
  std::array<double, DAY_HOURS> dec_deg{};
  double v_min = 0;
  double d_min = 0;
  double sha_deg = 0;                        // 0 to 360
  std::optional<double> meridian_passage_h;  // none on this day or the next
};

// The Sun's equation of time (apparent less mean solar time, + when the Sun crosses the
// meridian before noon) at 00h and 12h, and its meridian passage.
struct SunDay {
  double equation_of_time_00h_min = 0;
  double equation_of_time_12h_min = 0;
  std::optional<double> meridian_passage_h;
};

// The Moon's upper and lower meridian passages, its age and lit fraction at 12 UT.
struct MoonDay {
  std::optional<double> upper_passage_h;
  std::optional<double> lower_passage_h;
  double age_days = 0;
  double illuminated_fraction = 0;
};

// The columns of the table of the twilights, sunrise, sunset, moonrise and moonset.
enum class DayEvent {
  nautical_twilight_begins,
  civil_twilight_begins,
  sunrise,
  sunset,
  civil_twilight_ends,
  nautical_twilight_ends,
  moonrise,
  moonset,
};
inline constexpr std::size_t DAY_EVENTS = 8;

// Where a column has no event of its own, the body stays above (or below) the event's
// altitude all day: the Sun above the horizon, or not sinking to the twilight's altitude.
enum class AllDay { no, above, below };

// One cell of the table: the event's time (of the day, or else of the next), uncertain
// when a change of 2' in the horizon moves it by over 2 minutes or removes it; or the body
// above or below all day, uncertain when it grazes the altitude; or neither.
struct EventCell {
  std::optional<double> t_h;
  AllDay all_day = AllDay::no;
  bool uncertain = false;
};

struct LatitudeEvents {
  int lat_deg = 0;  // north positive
  std::array<EventCell, DAY_EVENTS> cells{};
};

// The whole daily page: the page of the Sun and the Moon at its head, then the planets,
// the stars' SHA and Dec at 12 UT, the Sun and the Moon over the day, and the table of
// events on the Greenwich meridian at the printed latitudes, from 72 N to 60 S.
struct DailyFigures {
  DayFigures sun_moon;
  std::array<PlanetDay, DAILY_PLANETS> planets;
  std::vector<AlmanacEntry> stars;  // at 12 UT
  SunDay sun;
  MoonDay moon;
  std::vector<LatitudeEvents> events;
};

InstantFigures instant_figures(const CivilInstant& instant, std::optional<double> dut1_s,
                               std::span<const Body> bodies);
DayFigures day_figures(const CivilInstant& date, std::optional<double> dut1_s);
// daily_figures.cpp
DailyFigures daily_figures(const CivilInstant& date, std::optional<double> dut1_s);
