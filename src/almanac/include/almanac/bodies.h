// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's table of bodies, one row a body: ARIES, SUN, MOON, VENUS, MARS, JUPITER,
// SATURN, then the stars of the catalogue in its order; and finding a body by its name.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "almanac/ephemeris.h"
#include "almanac/star_catalogue.h"

enum class BodyKind { aries, sun, moon, venus, mars, jupiter, saturn, star };

// The other names a body is written by, upper case; the unused ones empty.
using BodySpellings = std::array<std::string_view, 2>;

// One row of the table. The columns:
//   kind       what the almanac works it as;
//   name       upper case, as the almanac prints it;
//   star       a star's row of the catalogue (star_catalogue.h), found by its Hipparcos number;
//   spellings  other names people write it by (RIGIL KENT, GIENAH CORVI); a name is matched
//              without regard to case, blanks, apostrophes and full stops (body_names.h);
//   label      the short label a chart gives it: the fewest letters of its name, three at
//              least, that no other body's letters begin with (SIR for SIRIUS, MARS and MARK
//              for MARKAB), or all of them when its letters begin another's (DENEB); so no
//              two bodies share one, and a label, all letters, followed by a sight number
//              (MARS4) never reads as another's (MARK4);
//   limbs      the Sun and the Moon: a sight is of the lower or the upper limb;
//   planet     a planet's series (ephemeris.h);
//   parallax   a planet whose horizontal parallax the almanac gives: Venus and Mars, up to
//              0.5'; Jupiter's and Saturn's stay under 0.04' (the Sun and the Moon always
//              have theirs);
//   magnitude  a star's visual magnitude, Johnson V, from the Hipparcos Catalogue. The Sun's,
//              the Moon's and a planet's change with their distances and phase, so they are
//              worked at an instant, not kept here; Aries has none.
struct Body {
  BodyKind kind = BodyKind::aries;
  std::string_view name;
  const CatalogueStar* star = nullptr;
  BodySpellings spellings{};
  std::string_view label;
  bool limbs = false;
  std::optional<Planet> planet;
  bool parallax = false;
  std::optional<double> magnitude;
};

// Every body, in the almanac's order (65 of them).
std::span<const Body> almanac_bodies();

// The body of that name or spelling, matched as body_names.h says ("rigil kentaurus",
// "Al Na'ir", "ALNAIR", "Rigil Kent.").
std::optional<Body> find_body(std::string_view name);

// Whether a sight can be taken of it: of every body but ARIES, a point of the sky.
bool can_be_observed(const Body& body);
