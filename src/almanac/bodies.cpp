// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the almanac's bodies, finding one by its name, and its short label.
#include "almanac/bodies.h"

#include <array>
#include <cctype>

namespace {

constexpr std::size_t SOLAR_SYSTEM_BODIES = 7;
constexpr std::size_t STAR_COUNT = 58;
// The fewest letters of a short label.
constexpr std::size_t LABEL_LETTERS = 3;

std::array<Body, SOLAR_SYSTEM_BODIES + STAR_COUNT> make_bodies() {
  std::array<Body, SOLAR_SYSTEM_BODIES + STAR_COUNT> bodies{{
      {BodyKind::aries, "ARIES"},
      {BodyKind::sun, "SUN"},
      {BodyKind::moon, "MOON"},
      {BodyKind::venus, "VENUS"},
      {BodyKind::mars, "MARS"},
      {BodyKind::jupiter, "JUPITER"},
      {BodyKind::saturn, "SATURN"},
  }};
  const std::span<const CatalogueStar> stars = navigational_stars();
  for (std::size_t i = 0; i < stars.size() && i < STAR_COUNT; ++i) {
    bodies[SOLAR_SYSTEM_BODIES + i] = {BodyKind::star, stars[i].name, &stars[i]};
  }
  return bodies;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (std::toupper(ca) != std::toupper(cb)) return false;
  }
  return true;
}

// The letters of a name, A to Z: "AL NA'IR" is "ALNAIR".
std::string letters_of(std::string_view name) {
  std::string letters;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') letters += c;
  }
  return letters;
}

// Whether the letters of a body other than `own` begin with `prefix`.
bool begins_another(std::string_view prefix, std::string_view own) {
  for (const Body& other : almanac_bodies()) {
    if (other.name != own && letters_of(other.name).starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

std::span<const Body> almanac_bodies() {
  static const std::array<Body, SOLAR_SYSTEM_BODIES + STAR_COUNT> bodies = make_bodies();
  return bodies;
}

std::optional<Body> find_body(std::string_view name) {
  for (const Body& body : almanac_bodies()) {
    if (same_name(body.name, name)) return body;
  }
  return std::nullopt;
}

std::string short_label(const Body& body) {
  std::string letters = letters_of(body.name);
  for (std::size_t length = LABEL_LETTERS; length < letters.size(); ++length) {
    const std::string_view prefix(letters.data(), length);
    if (!begins_another(prefix, body.name)) return std::string(prefix);
  }
  return letters;
}
