// SPDX-License-Identifier: GPL-3.0-or-later
// The names and the sign of an entered angle: which texts a latitude name and a log's
// longitude name take, the one rule of each side (only S is south, any name but W is east,
// only "-" is minus), the names of signed values at zero, and a named angle's degrees.
#include "reduction/angle_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "reduction/named_angle.h"
#include "support/case_text.h"

namespace {

struct LatitudeTextCase {
  const char* text;
  std::optional<LatitudeName> name;
};

void PrintTo(const LatitudeTextCase& c, std::ostream* os) {
  print_call(os, "latitude_name_from_text", c.text);
}

class LatitudeNameText : public testing::TestWithParam<LatitudeTextCase> {};

TEST_P(LatitudeNameText, IsNOrSInEitherCaseAndNothingElse) {
  EXPECT_EQ(latitude_name_from_text(GetParam().text), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LatitudeNameText,
    testing::Values(LatitudeTextCase{"N", LatitudeName::north},
                    LatitudeTextCase{"n", LatitudeName::north},
                    LatitudeTextCase{"S", LatitudeName::south},
                    LatitudeTextCase{"s", LatitudeName::south}, LatitudeTextCase{"", std::nullopt},
                    LatitudeTextCase{"E", std::nullopt}, LatitudeTextCase{" N", std::nullopt},
                    LatitudeTextCase{"NS", std::nullopt}, LatitudeTextCase{"SOUTH", std::nullopt}));

TEST(LatitudeNameText, ReadsBackAsItsName) {
  for (LatitudeName name : {LatitudeName::north, LatitudeName::south}) {
    EXPECT_EQ(latitude_name_from_text(latitude_name_text(name)), name);
  }
  EXPECT_EQ(latitude_name_text(LatitudeName::south), "S");
}

// The longitude names a sight log keeps: W or E, as the capital.
TEST(WestOrEast, TakesWAndEInEitherCaseOnly) {
  EXPECT_EQ(west_or_east("W")->text, "W");
  EXPECT_EQ(west_or_east("w")->text, "W");
  EXPECT_EQ(west_or_east("E")->text, "E");
  EXPECT_EQ(west_or_east("e")->text, "E");
  for (const char* text : {"", "N", "WEST", "EAST", "W "}) {
    EXPECT_FALSE(west_or_east(text).has_value()) << text;
  }
}

// Each side's one rule, as the reduction applies it to a magnitude.
TEST(WithSign, OnlySIsSouthOnlyWIsWestOnlyMinusIsMinus) {
  EXPECT_EQ(with_sign(15.5, LatitudeName::south), -15.5);
  EXPECT_EQ(with_sign(15.5, LatitudeName::north), 15.5);

  EXPECT_EQ(with_sign(152, LongitudeName{"W"}), -152);
  for (const char* east : {"E", "w", "WEST", "EAST", ""}) {
    EXPECT_EQ(with_sign(152, LongitudeName{east}), 152) << east;
    EXPECT_FALSE(is_west(LongitudeName{east})) << east;
  }

  EXPECT_EQ(with_sign(17, AngleSign{"-"}), -17);
  for (const char* plus : {"+", "", "?", "p", "--", "- "}) {
    EXPECT_EQ(with_sign(17, AngleSign{plus}), 17) << plus;
    EXPECT_FALSE(is_minus(plus)) << plus;
  }
}

// The name of a signed value: below zero only, so -0 and NaN are north, east and plus.
TEST(NamesOfSignedValues, ZeroAndNanAreNorthEastAndPlus) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double value : {0.0, -0.0, nan, 1e-300}) {
    EXPECT_EQ(latitude_name_of(value), LatitudeName::north) << value;
    EXPECT_EQ(longitude_name_of(value).text, "E") << value;
    EXPECT_EQ(sign_of(value).text, "+") << value;
  }
  EXPECT_EQ(latitude_name_of(-1e-300), LatitudeName::south);
  EXPECT_EQ(longitude_name_of(-1e-300).text, "W");
  EXPECT_EQ(sign_of(-1e-300).text, "-");
}

// The size is that of degrees plus minutes, whatever their signs; the sign is the name's.
TEST(NamedAngle, SignedDegreesComeFromTheNameNeverFromTheDegrees) {
  EXPECT_EQ(magnitude_deg({-15, 30}), 14.5);
  EXPECT_EQ(signed_deg(Latitude{{-15, 30}, LatitudeName::south}), -14.5);
  EXPECT_EQ(signed_deg(Latitude{{-15, 30}, LatitudeName::north}), 14.5);
  EXPECT_EQ(signed_deg(Longitude{{152, 30}, {"W"}}), -152.5);
  EXPECT_EQ(signed_deg(Longitude{{152, 30}, {"EAST"}}), 152.5);
  // A west 0°00' is -0: it shows as zero, and the sign is still the name's.
  EXPECT_TRUE(std::signbit(signed_deg(Longitude{{0, 0}, {"W"}})));
}

}  // namespace
