// SPDX-License-Identifier: GPL-3.0-or-later
// Bodies' names as people write them: whether a text writes a name, and the one wording of
// a name refused as the body of a sight.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "almanac/bodies.h"

// Whether `typed` writes `name`: the same characters, upper or lower case alike.
bool names_match(std::string_view typed, std::string_view name);

// Why the almanac refuses `typed` as a body, as the end of a sentence that quotes it
// ("body 'PLUTO' ").
std::string unknown_body_reason(std::string_view typed);

// Why a body cannot be the body of a sight, after the words that name it ("ARIES ").
inline constexpr std::string_view NOT_OBSERVABLE_REASON =
    "is a point of the sky, not a body to observe";

// The body a sight is taken of, by any of its names, or the reason it is refused
// (unknown_body_reason or NOT_OBSERVABLE_REASON).
struct SightBody {
  std::optional<Body> body;
  std::string reason;  // when there is no body
};
SightBody find_sight_body(std::string_view typed);

// The text in capitals, a to z made A to Z: how a screen shows a reason.
std::string in_capitals(std::string_view text);
