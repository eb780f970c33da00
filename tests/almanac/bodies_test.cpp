// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's table of bodies: their order, the names matched without regard to case,
// the identity of the stars whose names are shared in the sky, each star's row of the
// catalogue, and the rules and labels read from the rows.
#include "almanac/bodies.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(BodiesTest, OrderAndCount) {
  const auto bodies = almanac_bodies();
  ASSERT_EQ(bodies.size(), 65u);
  const char* const first[] = {"ARIES", "SUN",     "MOON",   "VENUS",
                               "MARS",  "JUPITER", "SATURN", "ACAMAR"};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(bodies[i].name, first[i]);
  EXPECT_EQ(bodies.back().name, "ZUBENELGENUBI");
  // The stars in the almanac's alphabetical order (its own: AL NA'IR before ALDEBARAN).
  for (std::size_t i = 8; i < bodies.size(); ++i) {
    EXPECT_LT(std::string(bodies[i - 1].name), std::string(bodies[i].name)) << i;
  }
}

TEST(BodiesTest, NamesMatchWithoutRegardToCase) {
  EXPECT_EQ(find_body("rigil kentaurus")->name, "RIGIL KENTAURUS");
  EXPECT_EQ(find_body("Al Na'ir")->name, "AL NA'IR");
  EXPECT_EQ(find_body("moon")->kind, BodyKind::moon);
  EXPECT_FALSE(find_body("RIGIL"));
  EXPECT_EQ(find_body("ALNAIR")->name, "AL NA'IR");  // apostrophes and blanks do not count
  EXPECT_FALSE(find_body(" SIRIUS"));
}

TEST(BodiesTest, StarsAreTheRightOnes) {
  // GIENAH is gamma Corvi, not epsilon Cygni; RIGIL KENTAURUS alpha-1 Centauri.
  EXPECT_EQ(find_body("GIENAH")->star->hip, 59803);
  EXPECT_EQ(find_body("RIGIL KENTAURUS")->star->hip, 71683);
  EXPECT_EQ(find_body("POLARIS")->star->hip, 11767);
  EXPECT_EQ(find_body("ZUBENELGENUBI")->star->hip, 72622);
}

// Every body's label is its own (all letters, so that followed by a sight number, MARS4, it
// never reads as another body's, MARK4).
TEST(BodiesTest, EveryBodyHasAShortLabelOfItsOwn) {
  std::set<std::string> labels;
  for (const Body& body : almanac_bodies()) {
    const std::string label(body.label);
    EXPECT_GE(label.size(), 3u) << body.name;
    EXPECT_EQ(label.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << label;
    EXPECT_TRUE(labels.insert(label).second) << body.name << " shares " << label;
  }
  EXPECT_EQ(labels.size(), almanac_bodies().size());
}

// The first three letters where no other name begins with them; else as many more as set
// the body apart, and a name that begins another's is whole. Letters only.
TEST(BodiesTest, TheLabelsOfNamesThatBeginAlike) {
  const std::pair<const char*, const char*> cases[] = {
      {"SIRIUS", "SIR"},
      {"SUN", "SUN"},
      {"SUHAIL", "SUH"},
      {"MOON", "MOO"},
      {"VENUS", "VEN"},
      {"VEGA", "VEG"},
      {"MARS", "MARS"},
      {"MARKAB", "MARK"},
      {"ALPHARD", "ALPHA"},
      {"ALPHECCA", "ALPHEC"},
      {"ALPHERATZ", "ALPHER"},
      {"DENEB", "DENEB"},
      {"DENEBOLA", "DENEBO"},
      {"MENKAR", "MENKA"},
      {"MENKENT", "MENKE"},
      {"POLARIS", "POLA"},
      {"POLLUX", "POLL"},
      {"RIGEL", "RIGE"},
      {"RIGIL KENTAURUS", "RIGI"},
      {"AL NA'IR", "ALNA"},
      {"ALNILAM", "ALNI"},
      {"KAUS AUSTRALIS", "KAU"},
  };
  for (const auto& [name, label] : cases) EXPECT_EQ(find_body(name)->label, label) << name;
}

// Each star's row reaches its own catalogue row (the Hipparcos number typed right), and
// every catalogue row is a body's.
TEST(BodiesTest, EachStarHasItsCatalogueRow) {
  std::set<int> used;
  for (const Body& body : almanac_bodies()) {
    if (body.kind != BodyKind::star) {
      EXPECT_EQ(body.star, nullptr) << body.name;
      continue;
    }
    ASSERT_NE(body.star, nullptr) << body.name;
    EXPECT_EQ(body.star->name, body.name);
    used.insert(body.star->hip);
  }
  EXPECT_EQ(used.size(), navigational_stars().size());
}

// Only the Sun and the Moon have limbs; every body but Aries can be observed; a star has
// its catalogue magnitude, and the others, whose magnitudes change, none here.
TEST(BodiesTest, RulesReadFromTheRows) {
  std::set<std::string> with_limbs;
  std::set<std::string> not_observable;
  for (const Body& body : almanac_bodies()) {
    if (body.limbs) with_limbs.insert(std::string(body.name));
    if (!can_be_observed(body)) not_observable.insert(std::string(body.name));
    EXPECT_EQ(body.magnitude.has_value(), body.kind == BodyKind::star) << body.name;
    EXPECT_EQ(body.planet.has_value(),
              body.kind >= BodyKind::venus && body.kind <= BodyKind::saturn)
        << body.name;
  }
  EXPECT_EQ(with_limbs, (std::set<std::string>{"SUN", "MOON"}));
  EXPECT_EQ(not_observable, (std::set<std::string>{"ARIES"}));
}

std::string letters_of(std::string_view name) {
  std::string letters;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') letters += c;
  }
  return letters;
}

// The label column keeps its rule: the fewest letters of the name, three at least, that no
// other body's letters begin with, or the whole name when it begins another's (DENEB); so
// every label is a body's own, and all letters.
TEST(BodiesTest, EachLabelIsTheShortestOfItsOwn) {
  std::set<std::string_view> labels;
  for (const Body& body : almanac_bodies()) {
    const std::string letters = letters_of(body.name);
    EXPECT_TRUE(labels.insert(body.label).second) << body.name << " shares " << body.label;
    ASSERT_TRUE(letters.starts_with(body.label)) << body.name << " " << body.label;
    EXPECT_GE(body.label.size(), std::min<std::size_t>(3, letters.size())) << body.name;
    auto begins_another = [&](std::string_view prefix) {
      for (const Body& other : almanac_bodies()) {
        if (other.name != body.name && letters_of(other.name).starts_with(prefix)) return true;
      }
      return false;
    };
    if (body.label.size() < letters.size()) {
      EXPECT_FALSE(begins_another(body.label)) << body.name;
    }
    if (body.label.size() > 3) {
      EXPECT_TRUE(begins_another(body.label.substr(0, body.label.size() - 1))) << body.name;
    }
  }
  EXPECT_EQ(find_body("MARS")->label, "MARS");
  EXPECT_EQ(find_body("MARKAB")->label, "MARK");
}

}  // namespace
