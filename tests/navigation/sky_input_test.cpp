// SPDX-License-Identifier: GPL-3.0-or-later
// A place, an angle and a body as the navigator types them on the command line: the log's
// forms and their looser spellings, signed degrees, the refusals, and the names nearest an
// unknown body.
#include "navigation/sky_input.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct AngleCase {
  std::string text;
  bool latitude;
  double deg;  // NAN: refused
};

void PrintTo(const AngleCase& c, std::ostream* os) {
  *os << "'" << c.text << "'";
}

class PlaceText : public ::testing::TestWithParam<AngleCase> {};

TEST_P(PlaceText, ReadsAsTheNavigatorMeansIt) {
  const AngleCase& c = GetParam();
  const AngleReading r = c.latitude ? read_latitude(c.text) : read_longitude(c.text);
  if (std::isnan(c.deg)) {
    EXPECT_FALSE(r.deg.has_value()) << *r.deg;
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  } else {
    ASSERT_TRUE(r.deg.has_value()) << r.error;
    EXPECT_NEAR(*r.deg, c.deg, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PlaceText,
    ::testing::Values(AngleCase{"24 31.4 S", true, -(24 + 31.4 / 60)},
                      AngleCase{"24 31.4S", true, -(24 + 31.4 / 60)},
                      AngleCase{"24\u00b031.4'S", true, -(24 + 31.4 / 60)},
                      AngleCase{"24.5 s", true, -24.5}, AngleCase{"24.5N", true, 24.5},
                      AngleCase{"-24.5", true, -24.5}, AngleCase{"+24.5", true, 24.5},
                      AngleCase{"0", true, 0}, AngleCase{"90 00.0 N", true, 90},
                      AngleCase{"070 05.0 W", false, -(70 + 5.0 / 60)},
                      AngleCase{"151 12 E", false, 151.2}, AngleCase{"-179.5", false, -179.5},
                      // Refused: a name of the other kind, both a sign and a name, minutes
                      // of 60, a fraction of a degree with minutes, beyond the pole or the
                      // date line, words, nothing.
                      AngleCase{"24 31.4 E", true, NAN}, AngleCase{"-24.5 S", true, NAN},
                      AngleCase{"24 60 N", true, NAN}, AngleCase{"24.5 30 N", true, NAN},
                      AngleCase{"24 -3 N", true, NAN}, AngleCase{"90 00.1 N", true, NAN},
                      AngleCase{"180 01 W", false, NAN}, AngleCase{"south", true, NAN},
                      AngleCase{"24 31 S W", true, NAN}, AngleCase{"", true, NAN},
                      AngleCase{"1e2", false, NAN}));

TEST(EastWest, IsTheVariationsSign) {
  EXPECT_NEAR(*read_east_west("5.2 W", "variation").deg, -5.2, 1e-12);
  EXPECT_NEAR(*read_east_west("3E", "variation").deg, 3, 1e-12);
  EXPECT_NEAR(*read_east_west("-1.5", "variation").deg, -1.5, 1e-12);
  EXPECT_EQ(read_east_west("5 N", "variation").error,
            "variation '5 N' is not a variation: give it as \"5.2 W\" or in signed degrees");
}

TEST(Degrees, AreAPlainNumberInRange) {
  EXPECT_NEAR(*read_degrees("359.9", "bearing", 0, 360).deg, 359.9, 1e-12);
  EXPECT_EQ(read_degrees("361", "bearing", 0, 360).error,
            "bearing '361' is not from 0 to 360 degrees");
  EXPECT_EQ(read_degrees("N", "bearing", 0, 360).error, "bearing 'N' is not a number of degrees");
  // A control character is never echoed as it is.
  EXPECT_EQ(read_degrees("\x1b[2J", "altitude", 0, 90).error,
            "altitude '\\x1B[2J' is not a number of degrees");
}

TEST(Bodies, ByAnyNameAndTheNearestForAnUnknownOne) {
  EXPECT_EQ(read_body("rigil kentaurus").body->name, "RIGIL KENTAURUS");
  EXPECT_EQ(read_body("ARIES").error, "body 'ARIES' is a point of the sky, not a body to observe");
  // An unknown body gets the body table's suggestions, as the sight log's BODY prompt does.
  EXPECT_EQ(read_body("VEGAA").error, "body 'VEGAA' is not in the almanac: did you mean VEGA?");
  EXPECT_EQ(read_body("Alkair").error,
            "body 'Alkair' is not in the almanac: did you mean AL NA'IR, ALKAID or ALTAIR?");
  EXPECT_EQ(read_body("SUM").error, "body 'SUM' is not in the almanac: did you mean SUN?");
  // What the refusal echoes of a hostile name is bounded, its control bytes escaped.
  EXPECT_EQ(read_body("VE\x1bGA").error.rfind("body 'VE\\x1BGA' is not in the almanac", 0), 0U)
      << read_body("VE\x1bGA").error;
}

}  // namespace
