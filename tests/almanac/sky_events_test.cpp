// SPDX-License-Identifier: GPL-3.0-or-later
// The event finder's cases that a navigator meets near the poles, and its moving observer.
// The times themselves are checked against the independent ephemeris by
// events_against_pyephem.py; here, what the finder says of a day: a time made uncertain by
// the Sun's grazing (worked by hand: at 65.5 N on 21 June the Sun's upper limb dips 14'
// below the horizon at midnight, where it moves 0.84' a minute, so 2' of horizon moves the
// times by 2.4 minutes), the Sun that grazes the horizon without setting, the days and
// nights without an event; and that an event of a moving ship is found where the ship is
// at that instant.
#include "almanac/sky_events.h"

#include <gtest/gtest.h>

#include <cmath>

#include "almanac/sky_tracks.h"

namespace {

struct DayCase {
  const char* what;
  CivilInstant date;
  GeoPoint at;
  // For the horizon, civil and nautical twilight: the events (R rising, S setting, a
  // lower-case letter when uncertain), or "above"/"below" for a day without one.
  const char* horizon;
  const char* civil;
  const char* nautical;
  int grazes = 0;  // of the horizon
};

void PrintTo(const DayCase& c, std::ostream* os) {
  *os << c.what;
}

std::string summary(const AltitudeEvents& events) {
  if (events.stretch == Stretch::above) return "above";
  if (events.stretch == Stretch::below) return "below";
  std::string text;
  for (const AltitudeEvent& e : events.events) {
    const char letter = e.crossing == Crossing::rising ? 'R' : 'S';
    text += e.uncertain ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return text;
}

class SunDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(SunDay, SaysWhatTheSunDoes) {
  const DayCase& c = GetParam();
  const SkyTracks tracks = sky_tracks(c.date, 0.0, 0.0, 24.0);
  const GeoPoint at = c.at;
  const EventAltitude altitudes[] = {LIMB_ON_HORIZON, CIVIL_TWILIGHT, NAUTICAL_TWILIGHT};
  const std::vector<AltitudeEvents> found = altitude_events(
      tracks.sun, [at](double) { return at; }, altitudes, 0.0, 24.0);
  EXPECT_EQ(summary(found[0]), c.horizon);
  EXPECT_EQ(summary(found[1]), c.civil);
  EXPECT_EQ(summary(found[2]), c.nautical);
  EXPECT_EQ(found[0].grazes_h.size(), static_cast<std::size_t>(c.grazes));
}

INSTANTIATE_TEST_SUITE_P(
    Places, SunDay,
    ::testing::Values(
        DayCase{"London at midsummer", {2026, 6, 21}, {51.5, -0.1}, "RS", "RS", "RS"},
        DayCase{"65.5 N at midsummer: the Sun grazes",
                {2026, 6, 21},
                {65.5, 0.9},
                "rs",
                "above",
                "above"},
        DayCase{"66.6 N on 5 June: not quite setting",
                {2026, 6, 5},
                {66.6, 172.77},
                "above",
                "above",
                "above",
                1},
        DayCase{"70 N at midsummer: the midnight Sun",
                {2026, 6, 21},
                {70.0, 20.0},
                "above",
                "above",
                "above"},
        DayCase{"75 N at midwinter: nautical twilight at noon",
                {2026, 12, 21},
                {75.0, 0.0},
                "below",
                "below",
                "RS"},
        DayCase{"the equator at the equinox", {2026, 3, 20}, {0.0, -90.0}, "SR", "SR", "SR"}));

// A ship at 30 knots on 270 from 60 N: each event is where the ship is at its instant, not
// where it was at the start; and it differs from the fixed start's by the run.
TEST(MovingObserver, FindsEachEventWhereTheShipIsThen) {
  const CivilInstant date{2026, 3, 1};
  const SkyTracks tracks = sky_tracks(date, 0.0, 0.0, 24.0);
  const ObserverPath ship = [](double t_h) {
    const double run_deg = 30.0 * t_h / 60.0;  // along the parallel
    return GeoPoint{60.0, 10.0 - run_deg / std::cos(60.0 * M_PI / 180.0)};
  };
  const ObserverPath anchored = [](double) { return GeoPoint{60.0, 10.0}; };
  const EventAltitude altitudes[] = {LIMB_ON_HORIZON};
  const AltitudeEvents moving = altitude_events(tracks.sun, ship, altitudes, 0.0, 24.0)[0];
  const AltitudeEvents still = altitude_events(tracks.sun, anchored, altitudes, 0.0, 24.0)[0];
  ASSERT_EQ(moving.events.size(), 2u);
  ASSERT_EQ(still.events.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const double t = moving.events[i].t_h;
    const TrackedPlace p = place_at(tracks.sun, t);
    const double altitude = horizon_place(p.gha_deg, p.dec_deg, ship(t)).altitude_deg;
    EXPECT_NEAR((altitude - event_altitude_deg(LIMB_ON_HORIZON, p)) * 60.0, 0.0, 0.01);
    // Westward, the Sun rises and sets later: by the longitude run at 4 minutes a degree.
    const double run_deg = 10.0 - ship(t).lon_deg;
    EXPECT_NEAR((t - still.events[i].t_h) * 60.0, run_deg * 4.0, 1.5) << i;
  }
  const std::vector<MeridianPassage> noon = meridian_passages(tracks.sun, ship, true, 0.0, 24.0);
  ASSERT_EQ(noon.size(), 1u);
  const TrackedPlace p = place_at(tracks.sun, noon[0].t_h);
  EXPECT_NEAR(std::remainder(p.gha_deg + ship(noon[0].t_h).lon_deg, 360.0) * 60.0, 0.0, 0.01);
  EXPECT_NEAR(noon[0].altitude_deg, 90.0 - 60.0 + p.dec_deg, 1e-6);
}

}  // namespace
