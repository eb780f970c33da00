// SPDX-License-Identifier: GPL-3.0-or-later
// The rest of the printed almanac's daily page, after the page of the Sun and the Moon:
// Aries and the planets hour by hour, with each planet's v (the hourly change of its GHA
// beyond 15 deg) and d over the day; the planets' SHA and meridian passage and the stars'
// SHA and Dec at 12h; the Sun's equation of time (apparent less mean solar time, + when the
// Sun crosses the meridian before noon) and its meridian passage; the Moon's upper and
// lower meridian passages, age and lit part; and the table of the twilights, sunrise,
// sunset, moonrise and moonset at the printed latitudes. Meridian passages and the table
// are for the Greenwich meridian, in UT, found on tracks of the hourly places; an event that
// falls on the next day is given past 24h (24:35), as the printed almanac gives it.
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "almanac/almanac_fields.h"
#include "almanac/almanac_pages.h"
#include "almanac/moon_phase.h"
#include "almanac/sky_events.h"
#include "almanac/sky_tracks.h"
#include "page_layout.h"

namespace {

using page_layout::declination_change_min;
using page_layout::put;
using page_layout::two_digits;
using page_layout::without_trailing_blanks;

constexpr int HOURS = 24;
constexpr std::size_t ARIES = 0;
constexpr std::size_t SUN = 1;
constexpr std::size_t MOON = 2;
constexpr std::size_t FIRST_PLANET = 3;
constexpr std::size_t PLANETS = 4;
constexpr std::size_t DAY_BODIES = FIRST_PLANET + PLANETS;

// The printed almanac's latitudes, north positive.
constexpr std::array<int, 31> LATITUDES = {72,  70,  68,  66,  64,  62,  60,  58,  56,  54,  52,
                                           50,  45,  40,  35,  30,  20,  10,  0,   -10, -20, -30,
                                           -35, -40, -45, -50, -52, -54, -56, -58, -60};

// "09:34", or past 24h on the next day ("24:35"); hours from 0h of the date.
std::string clock_text(double t_h) {
  const long long minutes = std::llround(t_h * 60.0);
  return two_digits(minutes / 60) + ":" + two_digits(minutes % 60);
}

double wrapped_deg(double deg) {
  return deg - 360.0 * std::floor(deg / 360.0 + 0.5);
}

// The day's hours, and the Sun's and the Moon's two more at either end, as tracks.
struct DayTracks {
  std::array<BodyTrack, DAY_BODIES> bodies;  // ARIES unused
};

DayTracks day_tracks(const HourlyEntries& day, const HourlyEntries& before,
                     const HourlyEntries& after) {
  DayTracks tracks;
  for (std::size_t b = SUN; b < DAY_BODIES; ++b) {
    const bool near = b == SUN || b == MOON;
    BodyTrack& track = tracks.bodies[b];
    track.first_h = near ? before.first_hour : 0;
    track.step_h = 1;
    const std::size_t k = b == SUN ? 0 : 1;
    if (near) {
      for (const auto& row : before.rows) extend_track(track, row[k]);
    }
    for (const auto& row : day.rows) extend_track(track, row[b]);
    if (near) {
      for (const auto& row : after.rows) extend_track(track, row[k]);
    }
  }
  return tracks;
}

// The tracks of the next day, for the events that fall after midnight: made at first need.
class NextDay {
 public:
  NextDay(const CivilInstant& date, double dut1_s) : date_(date), dut1_s_(dut1_s) {}
  const SkyTracks& tracks() {
    if (!tracks_) tracks_ = sky_tracks(date_, dut1_s_, HOURS, 2.0 * HOURS);
    return *tracks_;
  }

 private:
  CivilInstant date_;
  double dut1_s_;
  std::optional<SkyTracks> tracks_;
};

const ObserverPath& greenwich_at(double lat_deg, ObserverPath& path) {
  path = [lat_deg](double) { return GeoPoint{lat_deg, 0.0}; };
  return path;
}

// The first meridian passage of the day on the Greenwich meridian, or of the next day.
std::string passage_text(const BodyTrack& today, const std::function<const BodyTrack&()>& tomorrow,
                         bool upper) {
  ObserverPath path;
  greenwich_at(0.0, path);
  std::vector<MeridianPassage> found = meridian_passages(today, path, upper, 0.0, HOURS);
  if (found.empty()) found = meridian_passages(tomorrow(), path, upper, HOURS, 2.0 * HOURS);
  return found.empty() ? std::string("--:--") : clock_text(found.front().t_h);
}

std::string planet_tables(const HourlyEntries& day) {
  static constexpr const char* NAMES[PLANETS] = {"VENUS", "MARS", "JUPITER", "SATURN"};
  // Two tables: Aries with Venus and Mars, then Jupiter and Saturn; each planet's GHA and
  // Dec columns, and its v and d below them.
  struct Column {
    std::size_t body;
    std::size_t gha;
    std::size_t dec;
  };
  const std::array<std::array<Column, 2>, 2> tables = {
      {{{{3, 17, 27}, {4, 40, 50}}}, {{{5, 5, 15}, {6, 28, 38}}}}};
  std::string text;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    std::string names;
    std::string heads = "UT";
    if (t == 0) {
      put(names, 5, "ARIES");
      put(heads, 5, "GHA");
    }
    for (const Column& c : tables[t]) {
      put(names, c.gha, NAMES[c.body - FIRST_PLANET]);
      put(heads, c.gha, "GHA");
      put(heads, c.dec, "DEC");
    }
    text += "\n";
    text += names;
    text += "\n";
    text += heads;
    text += "\n";
    for (int h = 0; h < HOURS; ++h) {
      const std::vector<AlmanacEntry>& row = day.at(h);
      std::string line = two_digits(h);
      if (t == 0) put(line, 5, hour_angle_text(row[ARIES].gha_deg));
      for (const Column& c : tables[t]) {
        put(line, c.gha, hour_angle_text(row[c.body].gha_deg));
        put(line, c.dec, declination_text(*row[c.body].dec_deg));
      }
      text += without_trailing_blanks(line) + "\n";
    }
    std::string changes;
    for (const Column& c : tables[t]) {
      const AlmanacEntry& first = day.at(0)[c.body];
      const AlmanacEntry& last = day.at(HOURS)[c.body];
      const double v = wrapped_deg(last.gha_deg - first.gha_deg) * 60.0 / HOURS;
      const double d = declination_change_min(*first.dec_deg, *last.dec_deg) / HOURS;
      put(changes, c.gha, "v " + signed_tenths_text(v, 0));
      put(changes, c.dec, "d " + signed_tenths_text(d, 0));
    }
    text += changes + "\n";
  }
  return text;
}

std::string planet_passages(const HourlyEntries& day, const DayTracks& tracks, NextDay& next) {
  std::string text = "\nPLANETS AT 12 UT SHA       MER PASS\n";
  const std::vector<AlmanacEntry>& noon = day.at(12);
  for (std::size_t p = 0; p < PLANETS; ++p) {
    const AlmanacEntry& planet = noon[FIRST_PLANET + p];
    std::string line(planet.body.name);
    put(line, 18, hour_angle_text(planet.gha_deg - noon[ARIES].gha_deg));
    put(line, 28,
        passage_text(
            tracks.bodies[FIRST_PLANET + p],
            [&next, p]() -> const BodyTrack& { return next.tracks().planets[p]; }, true));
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

std::string sun_and_moon(const CivilInstant& date, double dut1_s, const HourlyEntries& day,
                         const DayTracks& tracks, NextDay& next) {
  // The mean Sun's GHA is 180 deg at 0h and grows 15 deg an hour.
  const auto equation_min = [&day](int hour) {
    return wrapped_deg(day.at(hour)[SUN].gha_deg - 15.0 * (hour - 12)) * 4.0;
  };
  const auto tomorrow_sun = [&next]() -> const BodyTrack& { return next.tracks().sun; };
  const auto tomorrow_moon = [&next]() -> const BodyTrack& { return next.tracks().moon; };
  std::string text = "\nSUN   EQUATION OF TIME  00h " + equation_text(equation_min(0)) + "  12h " +
                     equation_text(equation_min(12)) + "  MER PASS " +
                     passage_text(tracks.bodies[SUN], tomorrow_sun, true) + "\n";
  CivilInstant noon = date;
  noon.hour = 12;
  const MoonPhase phase = moon_phase(noon, dut1_s);
  text += "MOON  MER PASS UPPER " + passage_text(tracks.bodies[MOON], tomorrow_moon, true) +
          "  LOWER " + passage_text(tracks.bodies[MOON], tomorrow_moon, false) + "  AGE " +
          tenths_text(phase.age_days, 0) + " DAYS  " +
          std::to_string(std::lround(phase.illuminated_fraction * 100)) + "% AT 12 UT\n";
  return text;
}

std::string star_table(const HourlyEntries& noon_stars) {
  const std::vector<AlmanacEntry>& stars = noon_stars.rows.front();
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

std::string cell(const AltitudeEvents& today, Crossing crossing, const ColumnMarks& marks,
                 const std::function<AltitudeEvents()>& tomorrow) {
  for (const AltitudeEvent& e : today.events) {
    if (e.crossing == crossing) return clock_text(e.t_h) + (e.uncertain ? "?" : "");
  }
  const std::string grazed = today.grazes_h.empty() ? "" : "?";
  if (today.stretch == Stretch::above) return marks.above + grazed;
  if (today.stretch == Stretch::below) return marks.below + grazed;
  for (const AltitudeEvent& e : tomorrow().events) {
    if (e.crossing == crossing) return clock_text(e.t_h) + (e.uncertain ? "?" : "");
  }
  return "";
}

std::string event_table(const DayTracks& tracks, NextDay& next) {
  std::string text = "\nTWILIGHT, SUNRISE, SUNSET, MOONRISE, MOONSET ON THE GREENWICH MERIDIAN\n";
  std::string names;
  put(names, 8, "TWILIGHT");
  put(names, 22, "SUN");
  put(names, 36, "TWILIGHT");
  put(names, 50, "MOON");
  std::string heads = "LAT";
  const char* head_words[] = {"NAUT", "CIVIL", "RISE", "SET", "CIVIL", "NAUT", "RISE", "SET"};
  for (std::size_t i = 0; i < 8; ++i) put(heads, 8 + 7 * i, head_words[i]);
  text += names + "\n" + heads + "\n";
  const EventAltitude sun_altitudes[] = {NAUTICAL_TWILIGHT, CIVIL_TWILIGHT, LIMB_ON_HORIZON};
  const EventAltitude moon_altitudes[] = {LIMB_ON_HORIZON};
  for (int lat : LATITUDES) {
    ObserverPath path;
    greenwich_at(lat, path);
    const std::vector<AltitudeEvents> sun =
        altitude_events(tracks.bodies[SUN], path, sun_altitudes, 0.0, HOURS);
    const AltitudeEvents moon =
        altitude_events(tracks.bodies[MOON], path, moon_altitudes, 0.0, HOURS)[0];
    const auto next_sun = [&](std::size_t k) {
      return [&, k]() {
        return altitude_events(next.tracks().sun, path, std::span(sun_altitudes).subspan(k, 1),
                               HOURS, 2.0 * HOURS)[0];
      };
    };
    const auto next_moon = [&]() {
      return altitude_events(next.tracks().moon, path, moon_altitudes, HOURS, 2.0 * HOURS)[0];
    };
    std::string line = std::to_string(std::abs(lat));
    if (line.size() < 2) line.insert(0, " ");
    if (lat != 0) line += lat > 0 ? " N" : " S";
    const std::string cells[] = {cell(sun[0], Crossing::rising, TWILIGHT_MARKS, next_sun(0)),
                                 cell(sun[1], Crossing::rising, TWILIGHT_MARKS, next_sun(1)),
                                 cell(sun[2], Crossing::rising, HORIZON_MARKS, next_sun(2)),
                                 cell(sun[2], Crossing::setting, HORIZON_MARKS, next_sun(2)),
                                 cell(sun[1], Crossing::setting, TWILIGHT_MARKS, next_sun(1)),
                                 cell(sun[0], Crossing::setting, TWILIGHT_MARKS, next_sun(0)),
                                 cell(moon, Crossing::rising, HORIZON_MARKS, next_moon),
                                 cell(moon, Crossing::setting, HORIZON_MARKS, next_moon)};
    for (std::size_t i = 0; i < 8; ++i) put(line, 8 + 7 * i, cells[i]);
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

std::string daily_page(const CivilInstant& date, std::optional<double> dut1_s) {
  const double dut1 = dut1_s.value_or(0.0);
  const std::span<const Body> bodies = almanac_bodies().first(DAY_BODIES);
  const HourlyEntries day = hourly_entries(date, dut1, bodies, 0, HOURS);
  const std::array<Body, 2> sun_moon = {bodies[SUN], bodies[MOON]};
  const HourlyEntries before = hourly_entries(date, dut1, sun_moon, -2, -1);
  const HourlyEntries after = hourly_entries(date, dut1, sun_moon, HOURS + 1, HOURS + 2);
  const DayTracks tracks = day_tracks(day, before, after);
  NextDay next(date, dut1);
  std::vector<Body> stars;
  for (const Body& body : almanac_bodies()) {
    if (body.kind == BodyKind::star) stars.push_back(body);
  }
  const HourlyEntries noon_stars = hourly_entries(date, dut1, stars, 12, 12);
  return sun_moon_page(date, dut1_s, day) + planet_tables(day) +
         planet_passages(day, tracks, next) + star_table(noon_stars) +
         sun_and_moon(date, dut1, day, tracks, next) + event_table(tracks, next);
}
