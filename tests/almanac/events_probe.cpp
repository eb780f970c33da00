// SPDX-License-Identifier: GPL-3.0-or-later
// A test-only tool for the check of the day's events against the independent ephemeris:
// reads "DATE LAT LON" lines (2026-06-21 65.5 -20.25, north and east positive) and prints
// for each the events of that UT day at that fixed place, unrounded, as the program finds
// them on its tracks: rise, set and twilight of the Sun, rise and set of the Moon, the
// meridian passages of the Sun, the Moon and the planets.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "almanac/almanac_input.h"
#include "almanac/sky_events.h"
#include "almanac/sky_tracks.h"

namespace {

const char* crossing_name(Crossing c) {
  return c == Crossing::rising ? "rising" : "setting";
}

const char* stretch_name(Stretch s) {
  switch (s) {
    case Stretch::above:
      return "above";
    case Stretch::below:
      return "below";
    case Stretch::crosses:
      break;
  }
  return "crosses";
}

void print_events(const char* body, const char* name, const AltitudeEvents& events) {
  for (const AltitudeEvent& e : events.events) {
    std::printf("EVENT %s %s %s %.7f %.4f %s\n", body, name, crossing_name(e.crossing), e.t_h,
                e.azimuth_deg, e.uncertain ? "uncertain" : "certain");
  }
  for (double t : events.grazes_h) std::printf("GRAZE %s %s %.7f\n", body, name, t);
  std::printf("STRETCH %s %s %s\n", body, name, stretch_name(events.stretch));
}

void print_passages(const char* body, const BodyTrack& track, const ObserverPath& path) {
  for (const bool upper : {true, false}) {
    for (const MeridianPassage& p : meridian_passages(track, path, upper, 0.0, 24.0)) {
      std::printf("TRANSIT %s %s %.7f %.6f\n", body, upper ? "upper" : "lower", p.t_h,
                  p.altitude_deg);
    }
  }
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string date;
    GeoPoint at;
    words >> date >> at.lat_deg >> at.lon_deg;
    const WhenParse parsed = parse_almanac_when(date);
    if (!parsed.when || !words) {
      std::fprintf(stderr, "events_probe: cannot read '%s'\n", line.c_str());
      return 2;
    }
    const CivilInstant epoch = parsed.when->instant;
    const SkyTracks tracks = sky_tracks(epoch, 0.0, 0.0, 24.0);
    const ObserverPath path = [at](double) { return at; };
    std::printf("CASE %s %.6f %.6f\n", date.c_str(), at.lat_deg, at.lon_deg);
    const EventAltitude sun_altitudes[] = {LIMB_ON_HORIZON, CIVIL_TWILIGHT, NAUTICAL_TWILIGHT};
    const std::vector<AltitudeEvents> sun =
        altitude_events(tracks.sun, path, sun_altitudes, 0.0, 24.0);
    print_events("SUN", "HORIZON", sun[0]);
    print_events("SUN", "CIVIL", sun[1]);
    print_events("SUN", "NAUTICAL", sun[2]);
    const EventAltitude moon_altitudes[] = {LIMB_ON_HORIZON};
    print_events("MOON", "HORIZON",
                 altitude_events(tracks.moon, path, moon_altitudes, 0.0, 24.0)[0]);
    print_passages("SUN", tracks.sun, path);
    print_passages("MOON", tracks.moon, path);
    const char* planets[] = {"VENUS", "MARS", "JUPITER", "SATURN"};
    for (std::size_t i = 0; i < 4; ++i) print_passages(planets[i], tracks.planets[i], path);
  }
  return 0;
}
