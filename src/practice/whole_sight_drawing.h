// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces a whole sight is drawn with, shared by the whole sight's generator and the
// fix exercise's: where the bodies stand at an instant and their altitude at a place, the
// draws of a date, a DR, a twilight time and the sextant's conditions, the limits of a
// sight that could be seen, and the sight finished from its Ho (the extract and Hs), each
// decision at its margin (practice/whole_sight_generator.h says which).
#pragma once

#include <cstdint>
#include <optional>

#include "almanac/almanac_entry.h"
#include "practice/whole_sight.h"
#include "seeded_draws.h"

// A body's entry at an instant, with Aries's GHA and the Sun's.
struct Place {
  AlmanacEntry body;
  double aries_gha_deg = 0;
  AlmanacEntry sun;
};
Place place_at(const CivilInstant& instant, const Body& body);

// The altitude (degrees) of a body of that GHA and declination (north +) at a place
// (north and east +).
double altitude_deg(double gha_deg, double dec_deg, double lat_deg, double lon_east_deg);

// The DR's latitude and longitude in degrees, north and east +.
double dr_lat_deg(const SextantSight& s);
double dr_lon_deg(const SextantSight& s);

// A star or a planet is taken in twilight.
bool needs_twilight(const Body& body);

CivilInstant draw_date(Splitmix64& random);
void draw_dr(Splitmix64& random, SextantSight& s);
// A second of the date's day in twilight at the DR, or nullopt when the Sun does not
// reach the twilight aimed at there.
std::optional<std::int64_t> draw_twilight_second(Splitmix64& random, const CivilInstant& date,
                                                 const SextantSight& s);
void draw_conditions(Splitmix64& random, SextantSight& s);
CivilInstant at_second(CivilInstant date, std::int64_t second_of_day);

// The body's altitude at the DR when the sight could be taken: within its limits, the Sun
// in twilight for a star or a planet, the Moon away from the Sun; each at its margin.
std::optional<double> visible_altitude(const SextantSight& s);

// The sight finished for an Ho of ho_minutes: the extract at its hours and Hs made
// backwards through the corrections; nullopt when a figure lies near a rounding edge.
std::optional<WholeSight> finish_sight(const SextantSight& s, double ho_minutes);
