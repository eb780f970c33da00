// SPDX-License-Identifier: GPL-3.0-or-later
// A whole sight from the sextant, as the student is given it: the instant, the body and
// its limb, the sextant's reading and the conditions it was taken in, the DR, and the
// extract of the almanac's daily page that the sight needs. Every angle is a whole number
// of tenths of a minute of arc, as the almanac prints it, so that the sight's working is
// exact integer arithmetic.
#pragma once

#include <cstdint>
#include <optional>

#include "almanac/altitude_corrections.h"
#include "almanac/bodies.h"
#include "almanac/time_scales.h"

// Tenths of a minute of arc.
using ArcTenths = std::int64_t;
inline constexpr ArcTenths ARC_TENTHS_PER_MINUTE = 10;
inline constexpr ArcTenths ARC_TENTHS_PER_DEGREE = 600;
inline constexpr ArcTenths ARC_TENTHS_PER_CIRCLE = 360 * ARC_TENTHS_PER_DEGREE;

// What the navigator has at the sextant.
struct SextantSight {
  CivilInstant utc;                 // whole seconds
  Body body;                        // the Sun, the Moon, a planet or a star
  Limb limb = Limb::centre;         // the Sun's and the Moon's: lower or upper
  ArcTenths hs = 0;                 // the sextant altitude
  ArcTenths index_error = 0;        // + on the arc (the sextant reads high), - off it
  int height_of_eye_dm = 0;         // decimetres
  int temperature_c = 10;           // whole degrees Celsius
  int pressure_hpa = 1010;          // whole hectopascals
  std::int64_t dr_lat_minutes = 0;  // whole minutes, 0..90°
  bool dr_lat_south = false;
  std::int64_t dr_lon_minutes = 0;  // whole minutes, 0..180°
  bool dr_lon_west = false;
};

// The lines of the daily page the sight needs, as printed (to 0.1').
struct AlmanacExtract {
  int hour = 0;  // the whole hour of UT before the sight
  // The body's GHA (for a star, GHA Aries) at the hour and the next.
  ArcTenths gha[2] = {0, 0};
  // The body's declination, its size, at the hour and the next (a star's is one figure:
  // both the same); its name.
  ArcTenths dec[2] = {0, 0};
  bool dec_south = false;
  // The Moon's and a planet's v: its change of GHA over the hour less the hourly rate.
  ArcTenths v = 0;
  // The change of declination over the hour, + when it grows in size (none for a star).
  ArcTenths d = 0;
  ArcTenths sha = 0;            // a star's
  std::optional<ArcTenths> sd;  // the Sun's and the Moon's
  std::optional<ArcTenths> hp;  // the Moon's, Venus's and Mars's
};

struct WholeSight {
  SextantSight sextant;
  AlmanacExtract extract;
};

// Which kind of body the sight is of, for the steps it has.
bool is_star(const WholeSight& sight);
// The Moon and the planets have a v correction.
bool has_v(const WholeSight& sight);
// The Sun and the Moon have a semi-diameter; the Moon, Venus and Mars a parallax.
bool has_semidiameter(const WholeSight& sight);
bool has_parallax(const WholeSight& sight);
