// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the almanac's bodies, one row a body. A star's row names its catalogue row
// by the Hipparcos number. Its magnitude is the Hipparcos Catalogue's Vmag, Johnson V
// (ESA 1997, The Hipparcos and Tycho Catalogues, ESA SP-1200; CDS I/239, field H5). The
// other spellings are the printed almanac's abbreviations on its daily pages (KAUS AUST.,
// RIGIL KENT., ZUBEN'UBI) and the names most written beside its own (GIENAH CORVI, and
// AGENA for HADAR); the forms with and without blanks, apostrophes and full stops need no
// row of their own.
#include "almanac/bodies.h"

#include <cstddef>
#include <iterator>

#include "almanac/body_names.h"

namespace {

struct Row {
  BodyKind kind = BodyKind::aries;
  std::string_view name;
  std::string_view label;
  bool limbs = false;
  std::optional<Planet> planet;
  bool parallax = false;
  int hip = 0;  // a star's Hipparcos number
  std::optional<double> magnitude;
  BodySpellings spellings{};
};

constexpr Row point_or_disc(BodyKind kind, std::string_view name, std::string_view label,
                            bool limbs) {
  return {kind, name, label, limbs, std::nullopt, false, 0, std::nullopt, {}};
}

constexpr Row planet(BodyKind kind, std::string_view name, std::string_view label, Planet series,
                     bool parallax) {
  return {kind, name, label, false, series, parallax, 0, std::nullopt, {}};
}

constexpr Row star(std::string_view name, std::string_view label, int hip, double magnitude,
                   BodySpellings spellings = {}) {
  return {BodyKind::star, name, label, false, std::nullopt, false, hip, magnitude, spellings};
}

// kind, name, label, limbs; a planet's series and whether it has a parallax; a star's
// Hipparcos number, V magnitude and other spellings.
constexpr Row ROWS[] = {
    point_or_disc(BodyKind::aries, "ARIES", "ARI", false),
    point_or_disc(BodyKind::sun, "SUN", "SUN", true),
    point_or_disc(BodyKind::moon, "MOON", "MOO", true),
    planet(BodyKind::venus, "VENUS", "VEN", Planet::venus, true),
    planet(BodyKind::mars, "MARS", "MARS", Planet::mars, true),
    planet(BodyKind::jupiter, "JUPITER", "JUP", Planet::jupiter, false),
    planet(BodyKind::saturn, "SATURN", "SAT", Planet::saturn, false),
    star("ACAMAR", "ACA", 13847, 2.88),
    star("ACHERNAR", "ACH", 7588, 0.45),
    star("ACRUX", "ACR", 60718, 0.77),
    star("ADHARA", "ADH", 33579, 1.50),
    star("AL NA'IR", "ALNA", 109268, 1.73),
    star("ALDEBARAN", "ALD", 21421, 0.87),
    star("ALIOTH", "ALI", 62956, 1.76),
    star("ALKAID", "ALK", 67301, 1.85),
    star("ALNILAM", "ALNI", 26311, 1.69),
    star("ALPHARD", "ALPHA", 46390, 1.99),
    star("ALPHECCA", "ALPHEC", 76267, 2.22),
    star("ALPHERATZ", "ALPHER", 677, 2.07),
    star("ALTAIR", "ALT", 97649, 0.76),
    star("ANKAA", "ANK", 2081, 2.40),
    star("ANTARES", "ANT", 80763, 1.06),
    star("ARCTURUS", "ARC", 69673, -0.05),
    star("ATRIA", "ATR", 82273, 1.91),
    star("AVIOR", "AVI", 41037, 1.86),
    star("BELLATRIX", "BEL", 25336, 1.64),
    star("BETELGEUSE", "BET", 27989, 0.45),
    star("CANOPUS", "CAN", 30438, -0.62),
    star("CAPELLA", "CAP", 24608, 0.08),
    star("DENEB", "DENEB", 102098, 1.25),
    star("DENEBOLA", "DENEBO", 57632, 2.14),
    star("DIPHDA", "DIP", 3419, 2.04),
    star("DUBHE", "DUB", 54061, 1.81),
    star("ELNATH", "ELN", 25428, 1.65),
    star("ELTANIN", "ELT", 87833, 2.24),
    star("ENIF", "ENI", 107315, 2.38),
    star("FOMALHAUT", "FOM", 113368, 1.17),
    star("GACRUX", "GAC", 61084, 1.59),
    star("GIENAH", "GIE", 59803, 2.58, {"GIENAH CORVI"}),
    star("HADAR", "HAD", 68702, 0.61, {"AGENA"}),
    star("HAMAL", "HAM", 9884, 2.01),
    star("KAUS AUSTRALIS", "KAU", 90185, 1.79, {"KAUS AUST"}),
    star("KOCHAB", "KOC", 72607, 2.07),
    star("MARKAB", "MARK", 113963, 2.49),
    star("MENKAR", "MENKA", 14135, 2.54),
    star("MENKENT", "MENKE", 68933, 2.06),
    star("MIAPLACIDUS", "MIA", 45238, 1.67),
    star("MIRFAK", "MIR", 15863, 1.79),
    star("NUNKI", "NUN", 92855, 2.05),
    star("PEACOCK", "PEA", 100751, 1.94),
    star("POLARIS", "POLA", 11767, 1.97),
    star("POLLUX", "POLL", 37826, 1.16),
    star("PROCYON", "PRO", 37279, 0.40),
    star("RASALHAGUE", "RAS", 86032, 2.08),
    star("REGULUS", "REG", 49669, 1.36),
    star("RIGEL", "RIGE", 24436, 0.18),
    star("RIGIL KENTAURUS", "RIGI", 71683, -0.01, {"RIGIL KENT"}),
    star("SABIK", "SAB", 84012, 2.43),
    star("SCHEDAR", "SCH", 3179, 2.24),
    star("SHAULA", "SHA", 85927, 1.62),
    star("SIRIUS", "SIR", 32349, -1.44),
    star("SPICA", "SPI", 65474, 0.98),
    star("SUHAIL", "SUH", 44816, 2.23),
    star("VEGA", "VEG", 91262, 0.03),
    star("ZUBENELGENUBI", "ZUB", 72622, 2.75, {"ZUBEN'UBI"}),
};

constexpr std::size_t BODY_COUNT = std::size(ROWS);

const CatalogueStar* catalogue_row(int hip) {
  for (const CatalogueStar& star : navigational_stars()) {
    if (star.hip == hip) return &star;
  }
  return nullptr;
}

std::array<Body, BODY_COUNT> make_bodies() {
  std::array<Body, BODY_COUNT> bodies{};
  for (std::size_t i = 0; i < BODY_COUNT; ++i) {
    const Row& r = ROWS[i];
    bodies[i] = Body{.kind = r.kind,
                     .name = r.name,
                     .star = r.hip != 0 ? catalogue_row(r.hip) : nullptr,
                     .spellings = r.spellings,
                     .label = r.label,
                     .limbs = r.limbs,
                     .planet = r.planet,
                     .parallax = r.parallax,
                     .magnitude = r.magnitude};
  }
  return bodies;
}

}  // namespace

std::span<const Body> almanac_bodies() {
  static const std::array<Body, BODY_COUNT> bodies = make_bodies();
  return bodies;
}

std::optional<Body> find_body(std::string_view name) {
  for (const Body& body : almanac_bodies()) {
    if (names_match(name, body.name)) return body;
    for (std::string_view spelling : body.spellings) {
      if (!spelling.empty() && names_match(name, spelling)) return body;
    }
  }
  return std::nullopt;
}

bool can_be_observed(const Body& body) {
  return body.kind != BodyKind::aries;
}
