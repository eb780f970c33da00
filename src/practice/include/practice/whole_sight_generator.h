// SPDX-License-Identifier: GPL-3.0-or-later
// Whole sights from a seed: a body at a time and a place where it could be seen, the
// sextant's reading of it and the almanac's extract, the same on every machine. The
// almanac's floating point decides where the body stands, so every decision it makes is
// taken with a margin: a draw whose altitude (or the Sun's, for twilight) lies within 0.5°
// of a limit, or any of whose printed figures lies within 0.001' of a rounding edge, is
// drawn again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "practice/whole_sight.h"

// The bodies a draw may take.
enum class BodyGroup { any, sun, moon, planet, star, one };

struct BodyChoice {
  BodyGroup group = BodyGroup::any;
  std::optional<Body> body;  // for BodyGroup::one
};

// "sun", "moon", "planet", "star" (upper or lower case), or the name of a body the almanac
// knows other than ARIES; nullopt for any other text.
std::optional<BodyChoice> body_choice(std::string_view text);

// The limits of a drawn sight. The observed body stands between 10° and 80° at the DR; a
// star or a planet is taken in twilight, the Sun between 3° and 10° below the horizon; the
// Moon at least 30° from the Sun. Dates from 2000 to 2049, the DR within 61° of the
// equator and at least 1° from the meridians of 0° and 180°.
inline constexpr double LOWEST_SIGHT_DEG = 10;
inline constexpr double HIGHEST_SIGHT_DEG = 80;
inline constexpr double TWILIGHT_HIGHEST_SUN_DEG = -3;
inline constexpr double TWILIGHT_LOWEST_SUN_DEG = -10;
inline constexpr double LEAST_MOON_ELONGATION_DEG = 30;
inline constexpr double MARGIN_DEG = 0.5;

WholeSight generate_whole_sight(std::uint64_t seed, const BodyChoice& choice);
