// SPDX-License-Identifier: GPL-3.0-or-later
// The direct check of Hc, Z and Zn: the worked rows, the meridian (LHA 0 and 180) and a
// body in the zenith.
#include "reduction/direct_check.h"

#include <string_view>

#include <gtest/gtest.h>

#include "support/case_text.h"

namespace {

constexpr double DEC_38_47 = 38 + 47.0 / 60;
constexpr LatitudeName N = LatitudeName::north;
constexpr LatitudeName S = LatitudeName::south;

struct CheckCase {
  const char* name;
  double lat;
  LatitudeName lat_name;
  double dec;
  LatitudeName dec_name;
  double lha;
  double hc, z, zn;
  const char* side;  // "E": the body east of the meridian
  double z_tolerance;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  print_call(os, "direct_check", c.lat, c.lat_name, c.dec, c.dec_name, c.lha);
}

class DirectCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(DirectCheck, HcZZnAndSide) {
  const CheckCase& c = GetParam();
  DirectCheckResult r = direct_check(c.lat, c.lat_name, c.dec, c.dec_name, c.lha);
  EXPECT_NEAR(r.hc, c.hc, 1e-9);
  EXPECT_NEAR(r.z, c.z, c.z_tolerance);
  EXPECT_NEAR(r.zn, c.zn, c.z_tolerance);
  EXPECT_EQ(r.east, std::string_view(c.side) == "E");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DirectCheck,
    testing::Values(
        // The start-up sight: contrary names, Z from the southern pole.
        CheckCase{"south_308", 15, S, DEC_38_47, N, 308, 17.5446748457, 139.8913665273,
                  40.1086334727, "E", 1e-9},
        CheckCase{"north_308", 15, N, DEC_38_47, N, 308, 38.7325543678, 51.9478707909,
                  51.9478707909, "E", 1e-9},
        CheckCase{"north_52", 15, N, DEC_38_47, N, 52, 38.7325543678, 51.9478707909, 308.0521292091,
                  "W", 1e-9},
        // Signs of the inputs are ignored: magnitudes and names decide.
        CheckCase{"negative_inputs", -15, S, -DEC_38_47, N, 308, 17.5446748457, 139.8913665273,
                  40.1086334727, "E", 1e-9},
        // On the meridian, LHA 0 counts as west. Toward the elevated pole Z is near 0.
        CheckCase{"north_lha_0", 15, N, DEC_38_47, N, 0, 66.2166666667, 0.0008102847,
                  359.9991897153, "W", 1e-9},
        // Contrary names at LHA 0: the body bears toward the other pole, Z near 180.
        CheckCase{"south_lha_0", 15, S, DEC_38_47, N, 0, 90 - (15 + DEC_38_47), 180, 360, "W",
                  1e-3},
        // LHA exactly 180 is west too: 360 - Z in north latitude, 180 + Z elsewhere.
        CheckCase{"north_lha_180", 15, N, DEC_38_47, N, 180, -(90 - (15 + DEC_38_47)), 0, 360, "W",
                  1e-3},
        CheckCase{"south_lha_180", 15, S, DEC_38_47, N, 180, -(90 - (DEC_38_47 - 15)), 180, 360,
                  "W", 1e-3},
        // South latitude with a south declination: north_52's altitude and Z, and Zn by the
        // southern rules.
        CheckCase{"south_52_same_names", 15, S, DEC_38_47, S, 52, 38.7325543678, 51.9478707909,
                  231.9478707909, "W", 1e-9},
        // Zenith: s reaches 1 and is clamped by ten nines; the numerator of cos Z is 0.
        CheckCase{"zenith", 15, N, 15, N, 0, 89.99918971528191, 90, 270, "W", 1e-9}),
    [](const testing::TestParamInfo<CheckCase>& row) { return row.param.name; });

}  // namespace
