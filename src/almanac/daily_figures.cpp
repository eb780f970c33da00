// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the rest of the printed almanac's daily page, after the page of the Sun
// and the Moon: Aries and the planets hour by hour, with each planet's v (the hourly change
// of its GHA beyond 15 deg) and d over the day; the planets' SHA and meridian passage and the
// stars' SHA and Dec at 12h; the Sun's equation of time and its meridian passage; the Moon's
// upper and lower meridian passages, age and lit part; and the table of the twilights,
// sunrise, sunset, moonrise and moonset at the printed latitudes. Meridian passages and the
// table are for the Greenwich meridian, in UT, found on tracks of the hourly places; an event
// that falls on the next day is found on the next day's tracks, past 24h.
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "almanac/almanac_figures.h"
#include "almanac/moon_phase.h"
#include "almanac/sky_events.h"
#include "almanac/sky_tracks.h"
#include "page_layout.h"

namespace {

using page_layout::declination_change_min;

constexpr int HOURS = DAY_HOURS;
constexpr std::size_t SUN = 1;
constexpr std::size_t MOON = 2;
constexpr std::size_t FIRST_PLANET = 3;
constexpr std::size_t DAY_BODIES = FIRST_PLANET + DAILY_PLANETS;

// The printed almanac's latitudes, north positive.
constexpr std::array<int, 31> LATITUDES = {72,  70,  68,  66,  64,  62,  60,  58,  56,  54,  52,
                                           50,  45,  40,  35,  30,  20,  10,  0,   -10, -20, -30,
                                           -35, -40, -45, -50, -52, -54, -56, -58, -60};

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
std::optional<double> passage_h(const BodyTrack& today,
                                const std::function<const BodyTrack&()>& tomorrow, bool upper) {
  ObserverPath path;
  greenwich_at(0.0, path);
  std::vector<MeridianPassage> found = meridian_passages(today, path, upper, 0.0, HOURS);
  if (found.empty()) found = meridian_passages(tomorrow(), path, upper, HOURS, 2.0 * HOURS);
  if (found.empty()) return std::nullopt;
  return found.front().t_h;
}

std::array<PlanetDay, DAILY_PLANETS> planets(const HourlyEntries& day, const DayTracks& tracks,
                                             NextDay& next) {
  std::array<PlanetDay, DAILY_PLANETS> days;
  const std::vector<AlmanacEntry>& noon = day.at(12);
  for (std::size_t p = 0; p < DAILY_PLANETS; ++p) {
    const std::size_t b = FIRST_PLANET + p;
    PlanetDay& planet = days[p];
    planet.body = noon[b].body;
    for (int h = 0; h < HOURS; ++h) {
      const auto i = static_cast<std::size_t>(h);
      planet.gha_deg[i] = day.at(h)[b].gha_deg;
      planet.dec_deg[i] = *day.at(h)[b].dec_deg;
    }
    const AlmanacEntry& first = day.at(0)[b];
    const AlmanacEntry& last = day.at(HOURS)[b];
    planet.v_min = wrapped_deg(last.gha_deg - first.gha_deg) * 60.0 / HOURS;
    planet.d_min = declination_change_min(*first.dec_deg, *last.dec_deg) / HOURS;
    const double sha = noon[b].gha_deg - noon[0].gha_deg;
    planet.sha_deg = sha - 360.0 * std::floor(sha / 360.0);
    planet.meridian_passage_h = passage_h(
        tracks.bodies[b], [&next, p]() -> const BodyTrack& { return next.tracks().planets[p]; },
        true);
  }
  return days;
}

SunDay sun_day(const HourlyEntries& day, const DayTracks& tracks, NextDay& next) {
  // The mean Sun's GHA is 180 deg at 0h and grows 15 deg an hour.
  const auto equation_min = [&day](int hour) {
    return wrapped_deg(day.at(hour)[SUN].gha_deg - 15.0 * (hour - 12)) * 4.0;
  };
  return {
      equation_min(0), equation_min(12),
      passage_h(
          tracks.bodies[SUN], [&next]() -> const BodyTrack& { return next.tracks().sun; }, true)};
}

MoonDay moon_day(const CivilInstant& date, double dut1_s, const DayTracks& tracks, NextDay& next) {
  const auto tomorrow = [&next]() -> const BodyTrack& { return next.tracks().moon; };
  CivilInstant noon = date;
  noon.hour = 12;
  const MoonPhase phase = moon_phase(noon, dut1_s);
  return {passage_h(tracks.bodies[MOON], tomorrow, true),
          passage_h(tracks.bodies[MOON], tomorrow, false), phase.age_days,
          phase.illuminated_fraction};
}

// A column's event: of the day; or the body above or below its altitude all day; or, when
// it crosses the altitude only the other way today, the event of the next day.
EventCell cell(const AltitudeEvents& today, Crossing crossing,
               const std::function<AltitudeEvents()>& tomorrow) {
  for (const AltitudeEvent& e : today.events) {
    if (e.crossing == crossing) return {e.t_h, AllDay::no, e.uncertain};
  }
  const bool grazed = !today.grazes_h.empty();
  if (today.stretch == Stretch::above) return {std::nullopt, AllDay::above, grazed};
  if (today.stretch == Stretch::below) return {std::nullopt, AllDay::below, grazed};
  for (const AltitudeEvent& e : tomorrow().events) {
    if (e.crossing == crossing) return {e.t_h, AllDay::no, e.uncertain};
  }
  return {};
}

std::vector<LatitudeEvents> event_table(const DayTracks& tracks, NextDay& next) {
  const EventAltitude sun_altitudes[] = {NAUTICAL_TWILIGHT, CIVIL_TWILIGHT, LIMB_ON_HORIZON};
  const EventAltitude moon_altitudes[] = {LIMB_ON_HORIZON};
  std::vector<LatitudeEvents> table;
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
    table.push_back(
        {lat,
         {cell(sun[0], Crossing::rising, next_sun(0)), cell(sun[1], Crossing::rising, next_sun(1)),
          cell(sun[2], Crossing::rising, next_sun(2)), cell(sun[2], Crossing::setting, next_sun(2)),
          cell(sun[1], Crossing::setting, next_sun(1)),
          cell(sun[0], Crossing::setting, next_sun(0)), cell(moon, Crossing::rising, next_moon),
          cell(moon, Crossing::setting, next_moon)}});
  }
  return table;
}

}  // namespace

DailyFigures daily_figures(const CivilInstant& date, std::optional<double> dut1_s) {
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
  DailyFigures figures;
  figures.sun_moon = sun_moon_figures(date, dut1_s, day);
  figures.planets = planets(day, tracks, next);
  figures.stars = hourly_entries(date, dut1, stars, 12, 12).rows.front();
  figures.sun = sun_day(day, tracks, next);
  figures.moon = moon_day(date, dut1, tracks, next);
  figures.events = event_table(tracks, next);
  return figures;
}
