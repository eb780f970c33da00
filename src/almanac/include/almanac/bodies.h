// SPDX-License-Identifier: GPL-3.0-or-later
// The bodies of the almanac and their names: ARIES, SUN, MOON, VENUS, MARS, JUPITER,
// SATURN, then the stars of the catalogue in its order.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "almanac/star_catalogue.h"

enum class BodyKind { aries, sun, moon, venus, mars, jupiter, saturn, star };

struct Body {
  BodyKind kind = BodyKind::aries;
  std::string_view name;                // upper case, as printed
  const CatalogueStar* star = nullptr;  // for a star
};

// Every body, in the almanac's order (65 of them).
std::span<const Body> almanac_bodies();

// The body of that name, upper or lower case alike ("rigil kentaurus", "Al Na'ir").
std::optional<Body> find_body(std::string_view name);

// The body's short label, for a chart: the letters of its name (AL NA'IR is ALNAIR), as
// few as no other body's letters begin with, and at least three: SIR for SIRIUS, MARS and
// MARK for MARKAB, ALPHA, ALPHEC and ALPHER for ALPHARD, ALPHECCA and ALPHERATZ. A name
// whose letters begin another's is whole: DENEB, and DENEBO for DENEBOLA. So no two
// bodies share a label, and a label, all letters, followed by a sight number (MARS4) never
// reads as another body's (MARK4).
std::string short_label(const Body& body);
