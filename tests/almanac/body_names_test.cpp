// SPDX-License-Identifier: GPL-3.0-or-later
// Bodies' names as people write them: the spellings taken, the texts that name nothing,
// the nearest names offered for a slip (a typo of every star gives that star first), and
// the wording of the refusals.
#include "almanac/body_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::string_view>;

TEST(BodyNames, TheSpellingsPeopleWrite) {
  const std::pair<const char*, const char*> cases[] = {
      {"ALNAIR", "AL NA'IR"},
      {"AL NA'IR", "AL NA'IR"},
      {"ALNA'IR", "AL NA'IR"},
      {"Al Nair", "AL NA'IR"},
      {"al na\u2019ir", "AL NA'IR"},  // the typographic apostrophe
      {"RIGIL KENT", "RIGIL KENTAURUS"},
      {"Rigil Kent.", "RIGIL KENTAURUS"},
      {"RIGIL KENTAURUS", "RIGIL KENTAURUS"},
      {"rigilkentaurus", "RIGIL KENTAURUS"},
      {"GIENAH", "GIENAH"},
      {"GIENAH CORVI", "GIENAH"},
      {"KAUS AUST.", "KAUS AUSTRALIS"},
      {"Kaus Aust", "KAUS AUSTRALIS"},
      {"KAUS AUSTRALIS", "KAUS AUSTRALIS"},
      {"ZUBEN'UBI", "ZUBENELGENUBI"},
      {"Zubenubi", "ZUBENELGENUBI"},
      {"AGENA", "HADAR"},
      {"El Nath", "ELNATH"},
  };
  for (const auto& [typed, name] : cases) {
    const std::optional<Body> body = find_body(typed);
    ASSERT_TRUE(body) << typed;
    EXPECT_EQ(body->name, name) << typed;
  }
}

// Every name of the table, as printed and in lower case, names its own body.
TEST(BodyNames, EveryNameOfTheAlmanacInEitherCase) {
  for (const Body& body : almanac_bodies()) {
    std::string lower(body.name);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_EQ(find_body(body.name)->name, body.name);
    EXPECT_EQ(find_body(lower)->name, body.name);
  }
}

std::vector<std::string_view> texts_of(const Body& body) {
  std::vector<std::string_view> texts{body.name};
  for (std::string_view spelling : body.spellings) {
    if (!spelling.empty()) texts.push_back(spelling);
  }
  return texts;
}

// No text names two bodies: no name or spelling of one writes another's.
TEST(BodyNames, NoNameWritesAnotherBodys) {
  const std::span<const Body> bodies = almanac_bodies();
  for (const Body& a : bodies) {
    for (const Body& b : bodies) {
      if (a.name == b.name) continue;
      for (std::string_view t : texts_of(a)) {
        for (std::string_view u : texts_of(b)) EXPECT_FALSE(names_match(t, u)) << t << " " << u;
      }
    }
  }
}

TEST(BodyNames, TextsThatNameNoBody) {
  for (const char* typed : {"", " SIRIUS", "SIRIUS ", "SIRIUS-", "SIRIUSS", "RIGIL", "'", ".",
                            "S I R I U S?", "KAUS_AUST", "VEGA\t"}) {
    EXPECT_FALSE(find_body(typed)) << typed;
  }
}

struct NearCase {
  const char* typed;
  NamedBodies among;
  Names names;
};

// Names begun (or words begun) come first, in the table's order; then the nearest; ties in
// the table's order; a body by its nearest written form.
TEST(BodyNames, TheNearestNames) {
  const NearCase cases[] = {
      {"RIGIL", NamedBodies::any, {"RIGIL KENT", "RIGEL"}},
      {"rigil", NamedBodies::any, {"RIGIL KENT", "RIGEL"}},
      {"AL", NamedBodies::any, {"AL NA'IR", "ALDEBARAN", "ALIOTH"}},
      {"ALNA", NamedBodies::any, {"AL NA'IR"}},
      {"ALNAIT", NamedBodies::any, {"AL NA'IR", "ALKAID", "ALTAIR"}},  // 1, 2 and 2 off
      {"KENT", NamedBodies::any, {"RIGIL KENT"}},
      {"corvi", NamedBodies::any, {"GIENAH CORVI"}},
      {"KAUS", NamedBodies::any, {"KAUS AUST"}},
      {"AUSTRALIS", NamedBodies::any, {"KAUS AUSTRALIS"}},
      {"S", NamedBodies::any, {"SUN", "SATURN", "SABIK"}},
      {"HAMAR", NamedBodies::any, {"HADAR", "HAMAL", "ACAMAR"}},  // 1, 1 and 2 off
      {"MENKAT", NamedBodies::any, {"MENKAR", "MENKENT"}},        // one letter, then two
      {"ARIE", NamedBodies::any, {"ARIES"}},
      {"ARIE", NamedBodies::observable, {}},
      {"PLUTO", NamedBodies::any, {}},
      {"XYZZY", NamedBodies::any, {}},
      {"", NamedBodies::any, {}},
      {"'. ", NamedBodies::any, {}},
  };
  for (const NearCase& c : cases) {
    EXPECT_EQ(nearest_body_names(c.typed, c.among), c.names) << "'" << c.typed << "'";
  }
}

// A typo of each of the 58 stars, as a navigator makes them (a letter dropped, doubled,
// changed, or two swapped), gives that star first.
TEST(BodyNames, ATypoOfEachStarGivesThatStarFirst) {
  const std::pair<const char*, const char*> typos[] = {
      {"ACAMER", "ACAMAR"},
      {"ACHENAR", "ACHERNAR"},
      {"ACRUS", "ACRUX"},
      {"ADHRA", "ADHARA"},
      {"AL NAIT", "AL NA'IR"},
      {"ALDEBERAN", "ALDEBARAN"},
      {"ALOITH", "ALIOTH"},
      {"ALKIAD", "ALKAID"},
      {"ALNILAN", "ALNILAM"},
      {"ALPHRAD", "ALPHARD"},
      {"ALPHECA", "ALPHECCA"},
      {"ALPHERAZ", "ALPHERATZ"},
      {"ALTIAR", "ALTAIR"},
      {"ANKAH", "ANKAA"},
      {"ANTERES", "ANTARES"},
      {"ARCTARUS", "ARCTURUS"},
      {"ATIRA", "ATRIA"},
      {"AVOIR", "AVIOR"},
      {"BELATRIX", "BELLATRIX"},
      {"BETELGUESE", "BETELGEUSE"},
      {"CANOPIS", "CANOPUS"},
      {"CAPELA", "CAPELLA"},
      {"DENEP", "DENEB"},
      {"DENEBOLLA", "DENEBOLA"},
      {"DIPHTA", "DIPHDA"},
      {"DUBE", "DUBHE"},
      {"ELNAHT", "ELNATH"},
      {"ELTANIM", "ELTANIN"},
      {"ENIFF", "ENIF"},
      {"FORMALHAUT", "FOMALHAUT"},
      {"GACRUS", "GACRUX"},
      {"GEINAH", "GIENAH"},
      {"HADRA", "HADAR"},
      {"HAMEL", "HAMAL"},
      {"KAUS AUSTRAILS", "KAUS AUSTRALIS"},
      {"KOCAB", "KOCHAB"},
      {"MARKUB", "MARKAB"},
      {"MENKAT", "MENKAR"},
      {"MENKANT", "MENKENT"},
      {"MIAPLACIDOS", "MIAPLACIDUS"},
      {"MIRFACK", "MIRFAK"},
      {"NUNKY", "NUNKI"},
      {"PEACOK", "PEACOCK"},
      {"POLARUS", "POLARIS"},
      {"POLUX", "POLLUX"},
      {"PROCION", "PROCYON"},
      {"RASALHAGE", "RASALHAGUE"},
      {"REGULAS", "REGULUS"},
      {"RIGAL", "RIGEL"},
      {"RIGIL KENTARUS", "RIGIL KENTAURUS"},
      {"SABIC", "SABIK"},
      {"SHEDAR", "SCHEDAR"},
      {"SHUALA", "SHAULA"},
      {"SIRUIS", "SIRIUS"},
      {"SPIKA", "SPICA"},
      {"SUHAL", "SUHAIL"},
      {"VEGAS", "VEGA"},
      {"ZUBENELGENUBY", "ZUBENELGENUBI"},
  };
  std::set<std::string_view> stars;
  for (const auto& [typo, star] : typos) {
    EXPECT_FALSE(find_body(typo)) << typo;
    const Names names = nearest_body_names(typo, NamedBodies::observable);
    ASSERT_FALSE(names.empty()) << typo;
    EXPECT_EQ(find_body(names.front())->name, star) << typo << " gives " << names.front();
    stars.insert(star);
  }
  std::set<std::string_view> every_star;
  for (const Body& body : almanac_bodies()) {
    if (body.kind == BodyKind::star) every_star.insert(body.name);
  }
  EXPECT_EQ(stars, every_star);
}

TEST(BodyNames, TheRefusalsWording) {
  EXPECT_EQ(unknown_body_reason("RIGIL"),
            "is not in the almanac: did you mean RIGIL KENT or RIGEL?");
  EXPECT_EQ(unknown_body_reason("al"),
            "is not in the almanac: did you mean AL NA'IR, ALDEBARAN or ALIOTH?");
  EXPECT_EQ(unknown_body_reason("PLUTO"), "is not in the almanac");
  EXPECT_EQ(find_sight_body("aries").reason, "is a point of the sky, not a body to observe");
  EXPECT_EQ(find_sight_body("SIRUIS").reason, "is not in the almanac: did you mean SIRIUS?");
  EXPECT_EQ(find_sight_body("Rigil Kent.").body->name, "RIGIL KENTAURUS");
  EXPECT_EQ(in_capitals("body 'al na\u2019ir' " + unknown_body_reason("x")),
            "BODY 'AL NA\u2019IR' IS NOT IN THE ALMANAC");
}

}  // namespace
