// SPDX-License-Identifier: GPL-3.0-or-later
// Sights made backwards from a known answer: a body seen from a known position at a known
// UT, its true altitude by the direct formula from the almanac's GHA and Dec (checked
// against an independent ephemeris by known_sights_against_pyephem.py), turned back into
// the Hs a sextant would read by inverting the corrections, and rounded to 0.1' as the
// navigator reads it. The cases of the fix tests are here, so that the script checks the
// very altitudes the tests use.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "almanac/almanac_entry.h"
#include "almanac/bodies.h"
#include "navigation/fix.h"
#include "navigation/logged_sight.h"
#include "navigation/sky_position.h"
#include "reduction/constants.h"

struct MadeSight {
  std::string body;
  CivilInstant utc;
  Position at;  // where the ship was at the sight
  Limb limb = Limb::centre;
};

inline AlmanacEntry made_entry(const MadeSight& made) {
  const Body bodies[] = {*find_body(made.body)};
  return almanac_entries(time_scales(made.utc, 0.0), bodies).front();
}

// The geocentric altitude of the body's centre (degrees), by the altitude formula.
inline double true_altitude_deg(const MadeSight& made) {
  const AlmanacEntry e = made_entry(made);
  const double lat = made.at.lat_deg / DEG_PER_RAD;
  const double dec = *e.dec_deg / DEG_PER_RAD;
  const double lha = (e.gha_deg + made.at.lon_deg) / DEG_PER_RAD;
  return std::asin(std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(lha)) *
         DEG_PER_RAD;
}

// The true azimuth of the body from the position (degrees, 0 to 360), by the azimuth
// formula: tan Zn = -cos Dec sin LHA / (cos Lat sin Dec - sin Lat cos Dec cos LHA).
inline double true_azimuth_deg(const MadeSight& made) {
  const AlmanacEntry e = made_entry(made);
  const double lat = made.at.lat_deg / DEG_PER_RAD;
  const double dec = *e.dec_deg / DEG_PER_RAD;
  const double lha = (e.gha_deg + made.at.lon_deg) / DEG_PER_RAD;
  const double zn =
      std::atan2(-std::cos(dec) * std::sin(lha),
                 std::cos(lat) * std::sin(dec) - std::sin(lat) * std::cos(dec) * std::cos(lha)) *
      DEG_PER_RAD;
  return zn < 0 ? zn + 360 : zn;
}

// The conditions of every made sight: a little index error, a deck 3.5 m up, a cold
// high-pressure evening, so that every correction counts.
inline constexpr double MADE_IC_MIN = -1.2;
inline constexpr double MADE_HEIGHT_M = 3.5;
inline constexpr double MADE_TEMP_C = 2;
inline constexpr double MADE_PRESSURE_HPA = 1025;

// The Hs that the corrections turn into the true altitude: Hs moved by what is still
// missing until Ho comes out right (the corrections change slowly with the altitude, so
// this settles in a few steps), then rounded to 0.1' as the sextant is read.
inline DegreesMinutes sextant_altitude(const MadeSight& made) {
  const AlmanacEntry e = made_entry(made);
  const double ho_deg = true_altitude_deg(made);
  AltitudeInput input;
  input.index_correction_min = MADE_IC_MIN;
  input.height_of_eye_m = MADE_HEIGHT_M;
  input.temperature_c = MADE_TEMP_C;
  input.pressure_hpa = MADE_PRESSURE_HPA;
  input.limb = made.limb;
  input.semidiameter_min = e.sd_min.value_or(0);
  input.horizontal_parallax_min = e.hp_min.value_or(0);
  input.moon = e.body.kind == BodyKind::moon;
  input.hs_deg = ho_deg;
  // Seen from where the ship was, the body bearing its true azimuth from there.
  const SightGeometry geometry{made.at.lat_deg, true_azimuth_deg(made)};
  for (int step = 0; step < 30; ++step) {
    input.hs_deg += ho_deg - correct_altitude(input, geometry).steps->ho_deg;
  }
  const double tenths = std::nearbyint(input.hs_deg * 600);
  const double degrees = std::floor(tenths / 600);
  return {degrees, (tenths - degrees * 600) / 10};
}

inline DegreesMinutes degrees_minutes(double magnitude_deg) {
  const double degrees = std::floor(magnitude_deg);
  return {degrees, (magnitude_deg - degrees) * 60};
}

// The sight as the navigator logs it, with the DR `dr` and the run since the last sight.
inline LoggedSight made_sight(const MadeSight& made, Position dr, double course_deg = 0,
                              double speed_kn = 0) {
  LoggedSight s;
  s.utc = made.utc;
  s.body = made.body;
  s.limb = made.limb;
  s.hs = sextant_altitude(made);
  s.ic_min = MADE_IC_MIN;
  s.height_m = MADE_HEIGHT_M;
  s.temp_c = MADE_TEMP_C;
  s.pressure_hpa = MADE_PRESSURE_HPA;
  s.dr_lat = {degrees_minutes(std::abs(dr.lat_deg)),
              dr.lat_deg < 0 ? LatitudeName::south : LatitudeName::north};
  s.dr_lon = {degrees_minutes(std::abs(dr.lon_deg)), {dr.lon_deg < 0 ? "W" : "E"}};
  s.course_deg = course_deg;
  s.speed_kn = speed_kn;
  return s;
}

inline double degrees_of(double deg, double min) {
  return deg < 0 ? deg - min / 60 : deg + min / 60;
}

inline CivilInstant at_minutes(CivilInstant day, int minutes_of_day) {
  day.hour = minutes_of_day / 60;
  day.minute = minutes_of_day % 60;
  return day;
}

// A round of three stars from a known position, chosen so that their LOPs cross as
// squarely as three lines can (three directions modulo 180° leave gaps that sum to 180°,
// so 60° apiece is the best; these cross at 58° or more).
struct StarRound {
  std::string name;
  Position at;
  std::vector<MadeSight> sights;
};

inline std::vector<StarRound> star_rounds() {
  const Position nantucket{degrees_of(41, 20.0), degrees_of(-70, 5.0)};
  const Position sydney{degrees_of(-33, 52.0), degrees_of(151, 12.0)};
  const Position channel{degrees_of(50, 10.0), degrees_of(-1, 30.0)};
  const Position pacific{degrees_of(12, 0.0), degrees_of(-140, 0.0)};
  const CivilInstant christmas_eve{2026, 12, 24, 0, 0, 0};
  const CivilInstant march{2026, 3, 15, 0, 0, 0};
  const CivilInstant midsummer{2026, 6, 21, 0, 0, 0};
  const CivilInstant september{2027, 9, 1, 0, 0, 0};
  return {
      {"nantucket_evening",
       nantucket,
       {{"ALTAIR", at_minutes(christmas_eve, 21 * 60 + 50), nantucket},
        {"ELTANIN", at_minutes(christmas_eve, 21 * 60 + 52), nantucket},
        {"MARKAB", at_minutes(christmas_eve, 21 * 60 + 54), nantucket}}},
      {"sydney_evening",
       sydney,
       {{"ACHERNAR", at_minutes(march, 9 * 60 + 30), sydney},
        {"AVIOR", at_minutes(march, 9 * 60 + 32), sydney},
        {"GIENAH", at_minutes(march, 9 * 60 + 34), sydney}}},
      {"channel_morning",
       channel,
       {{"ALIOTH", at_minutes(midsummer, 3 * 60 + 12), channel},
        {"ALTAIR", at_minutes(midsummer, 3 * 60 + 14), channel},
        {"HAMAL", at_minutes(midsummer, 3 * 60 + 16), channel}}},
      {"pacific_evening",
       pacific,
       {{"ARCTURUS", at_minutes(september, 5 * 60 + 36), pacific},
        {"ELTANIN", at_minutes(september, 5 * 60 + 38), pacific},
        {"SABIK", at_minutes(september, 5 * 60 + 40), pacific}}},
  };
}

// The running fix: the Sun's lower limb at 12:40, 15:40 and 18:40 UT, the ship at 6 kn on
// 090, so 18 NM east along the parallel between sights: 18 / (60 cos Lat) degrees of
// longitude each time. `at_last` is where the ship is at the last sight.
inline std::vector<MadeSight> sun_run(Position at_last) {
  const double step_deg = 18 / (60 * std::cos(at_last.lat_deg / DEG_PER_RAD));
  const CivilInstant day{2026, 6, 10, 0, 0, 0};
  std::vector<MadeSight> run;
  for (int i = 0; i < 3; ++i) {
    const Position at{at_last.lat_deg, at_last.lon_deg - (2 - i) * step_deg};
    run.push_back({"SUN", at_minutes(day, (12 + 3 * i) * 60 + 40), at, Limb::lower});
  }
  return run;
}

// Rounds of four to six stars for the checks of the sights, spread round the horizon
// between 15 and 75 degrees up, two minutes apart. The last one is taken from a ship
// making 12 knots on 045, so each sight is where the ship was at its time.
inline constexpr double CHECK_ROUND_COURSE_DEG = 45;
inline constexpr double CHECK_ROUND_SPEED_KN = 12;

inline std::vector<StarRound> check_rounds() {
  const Position nantucket{degrees_of(41, 20.0), degrees_of(-70, 5.0)};
  const Position sydney{degrees_of(-33, 52.0), degrees_of(151, 12.0)};
  const Position channel{degrees_of(50, 10.0), degrees_of(-1, 30.0)};
  const Position pacific{degrees_of(12, 0.0), degrees_of(-140, 0.0)};
  const CivilInstant christmas_eve{2026, 12, 24, 0, 0, 0};
  const CivilInstant march{2026, 3, 15, 0, 0, 0};
  const CivilInstant midsummer{2026, 6, 21, 0, 0, 0};
  const CivilInstant september{2027, 9, 1, 0, 0, 0};
  auto round = [](std::string name, Position at, CivilInstant day, int first_minute,
                  std::vector<std::string> bodies, bool moving) {
    StarRound r{std::move(name), at, {}};
    const int last_minute = first_minute + 2 * (static_cast<int>(bodies.size()) - 1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const int minute = first_minute + 2 * static_cast<int>(i);
      Position then = at;
      if (moving) {
        const double run_nm = CHECK_ROUND_SPEED_KN * (last_minute - minute) / 60.0;
        then = position_after(at, CHECK_ROUND_COURSE_DEG + 180, run_nm);
      }
      r.sights.push_back({bodies[i], at_minutes(day, minute), then});
    }
    return r;
  };
  return {
      round("nantucket_six", nantucket, christmas_eve, 21 * 60 + 50,
            {"CAPELLA", "HAMAL", "DIPHDA", "ALTAIR", "ELTANIN", "KOCHAB"}, false),
      round("sydney_five", sydney, march, 9 * 60 + 30,
            {"PROCYON", "ALPHARD", "ACRUX", "ACHERNAR", "RIGEL"}, false),
      round("channel_four", channel, midsummer, 3 * 60 + 12,
            {"MIRFAK", "ALPHERATZ", "ALTAIR", "ALPHECCA"}, false),
      round("pacific_five_under_way", pacific, september, 5 * 60 + 36,
            {"DENEB", "ENIF", "NUNKI", "ANTARES", "ARCTURUS"}, true),
  };
}

// The UT of the body's upper meridian passage at lon_deg within 12 hours of `near`, to the
// second: the hour angle west of the meridian (GHA + lon) found going up through zero by
// steps of ten minutes, then halved down to a second.
inline CivilInstant meridian_passage(const std::string& body, CivilInstant near, double lon_deg) {
  auto angle = [&](double seconds) {
    MadeSight m{body, seconds_after(near, seconds), {0, lon_deg}};
    return angle_between_deg(0, made_entry(m).gha_deg + lon_deg);
  };
  double low = -12 * 3600.0;
  while (!(angle(low) < 0 && angle(low + 600) >= 0 && angle(low + 600) < 90)) low += 600;
  double high = low + 600;
  while (high - low > 0.5) {
    const double mid = (low + high) / 2;
    (angle(mid) < 0 ? low : high) = mid;
  }
  return seconds_after(near, high);
}

// Sights for the latitude alone: the Sun's lower limb, stars and the Moon near their
// meridian passage (minutes from it), and Polaris, from known positions.
struct LatitudeCase {
  std::string name;
  MadeSight made;
  double from_passage_min = 0;  // for the record: the sight's minutes after the passage
};

inline std::vector<LatitudeCase> latitude_cases() {
  struct Near {
    std::string name;
    std::string body;
    Limb limb;
    Position at;
    CivilInstant day;
    double minutes;
  };
  const Position azores{degrees_of(38, 32.0), degrees_of(-28, 38.0)};
  const Position tropic{degrees_of(-10, 15.0), degrees_of(-35, 20.0)};
  const Position biscay{degrees_of(45, 40.0), degrees_of(-5, 10.0)};
  const Position south{degrees_of(-48, 5.0), degrees_of(110, 45.0)};
  const std::vector<Near> near = {
      {"sun_at_noon_azores", "SUN", Limb::lower, azores, {2026, 6, 21, 14, 0, 0}, 0},
      {"sun_10_min_before_noon", "SUN", Limb::lower, azores, {2026, 6, 21, 14, 0, 0}, -10},
      {"sun_25_min_after_noon", "SUN", Limb::upper, azores, {2026, 6, 21, 14, 0, 0}, 25},
      {"sun_80_up_10_min_after", "SUN", Limb::lower, tropic, {2026, 3, 2, 14, 20, 0}, 10},
      {"sun_winter_biscay", "SUN", Limb::lower, biscay, {2026, 12, 10, 12, 20, 0}, -20},
      {"sun_south_of_the_sun", "SUN", Limb::lower, south, {2026, 1, 5, 4, 40, 0}, 15},
      {"star_canopus_south", "CANOPUS", Limb::centre, south, {2026, 2, 10, 12, 0, 0}, -5},
      {"star_vega_biscay", "VEGA", Limb::centre, biscay, {2026, 9, 1, 20, 0, 0}, 12},
      {"moon_azores", "MOON", Limb::lower, azores, {2026, 5, 26, 20, 0, 0}, 8},
  };
  std::vector<LatitudeCase> cases;
  for (const Near& n : near) {
    const CivilInstant passage = meridian_passage(n.body, n.day, n.at.lon_deg);
    const CivilInstant utc = seconds_after(passage, n.minutes * 60);
    cases.push_back({n.name, {n.body, utc, n.at, n.limb}, n.minutes});
  }
  const std::vector<std::pair<std::string, Position>> polaris = {
      {"polaris_10n", {degrees_of(10, 5.0), degrees_of(-60, 30.0)}},
      {"polaris_35n", {degrees_of(35, 40.0), degrees_of(-20, 10.0)}},
      {"polaris_60n", {degrees_of(60, 12.0), degrees_of(5, 0.0)}},
      {"polaris_72n", {degrees_of(72, 30.0), degrees_of(-30, 0.0)}},
  };
  int hour = 19;
  for (const auto& [name, at] : polaris) {
    for (int day : {3, 11, 19}) {  // Polaris at three hour angles each
      cases.push_back({name + "_" + std::to_string(day),
                       {"POLARIS", {2026, 10, day, hour, 15 * (day % 4), 0}, at},
                       0});
      hour = hour == 23 ? 18 : hour + 1;
    }
  }
  return cases;
}

inline Position sun_run_end() {
  return {degrees_of(35, 10.0), degrees_of(-40, 0.0)};
}
