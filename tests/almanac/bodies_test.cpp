// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's bodies: their order, the names matched without regard to case, the
// identity of the stars whose names are shared in the sky, and the short labels a chart
// gives them, each a body's own.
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
  EXPECT_FALSE(find_body("ALNAIR"));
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
    const std::string label = short_label(body);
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
  for (const auto& [name, label] : cases) EXPECT_EQ(short_label(*find_body(name)), label) << name;
}

}  // namespace
