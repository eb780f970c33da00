// SPDX-License-Identifier: GPL-3.0-or-later
// Bodies' names as people write them: whether a text writes a name, the names nearest to
// one the almanac does not know ("did you mean AL NA'IR?"), and the one wording of a name
// refused as the body of a sight.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/bodies.h"

// Whether `typed` writes `name`: the same letters and digits, upper or lower case alike,
// with blanks, apostrophes (' or the typographic ’) and full stops not counting, so that
// AL NA'IR is also ALNAIR, ALNA'IR and al na’ir, and KAUS AUST also Kaus Aust. A text with
// any other character, or with a blank at either end, writes no name.
bool names_match(std::string_view typed, std::string_view name);

// The bodies a name may name: any, or one a sight can be taken of (not ARIES).
enum class NamedBodies { any, observable };

// Up to three names near `typed`, one a body. First the bodies that the typed text begins a
// name of, or whose words its words begin ("KENT" of RIGIL KENTAURUS), in the table's
// order; then the others by their edit distance (a letter changed, added, dropped, or two
// side by side swapped), in the table's order among equals, for as far as a slip of about a
// letter in three. Each body by its name or spelling nearest the text (RIGIL KENT for
// RIGIL). None for a text without a letter or a digit.
std::vector<std::string_view> nearest_body_names(std::string_view typed,
                                                 NamedBodies among = NamedBodies::any);

// Why the almanac refuses `typed` as a body, as the end of a sentence that quotes it
// ("body 'RIGIL' "): "is not in the almanac", and ": did you mean RIGIL KENT or RIGEL?"
// when names are near.
std::string unknown_body_reason(std::string_view typed, NamedBodies among = NamedBodies::any);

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
