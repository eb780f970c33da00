// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's printouts as the navigator sees them: the instant page and the day's page
// as whole texts (fixtures checked figure by figure against PyEphem by
// fixtures_against_pyephem.py), every refusal's line, and the rounding of the fields.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/almanac_fields.h"
#include "almanac/almanac_run.h"

namespace {

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(QUILLOR_ALMANAC_FIXTURE_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

AlmanacRun run(std::string_view when, std::vector<std::string_view> bodies = {},
               std::optional<std::string_view> dut1 = std::nullopt) {
  return run_almanac(when, bodies, dut1);
}

TEST(AlmanacPageTest, EveryBodyAtAnInstant) {
  const AlmanacRun r = run("2011-01-13T12:00:00");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, fixture("almanac-2011-01-13T12-00-00.txt"));
}

TEST(AlmanacPageTest, TheDaysPageOfTheSunAndTheMoon) {
  const AlmanacRun r = run_almanac("2011-01-13", {}, std::nullopt, "sun-moon");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, fixture("almanac-day-2011-01-13.txt"));
  // The published figure: the Sun's Dec at 12h, S 21 29.2, in its column.
  EXPECT_NE(r.out.find("\n12  292 37.4    357 51.3  S 21 29.2"), std::string::npos);
}

// The whole daily page: the page of the Sun and the Moon at its head, then the rest, in
// midwinter (the Sun below the horizon all day in the far north, twilight all night in the
// far south) and at midsummer (the midnight Sun).
TEST(AlmanacPageTest, TheWholeDailyPage) {
  for (const char* date : {"2011-01-13", "2026-06-21"}) {
    const AlmanacRun r = run(date);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, fixture("almanac-daily-page-" + std::string(date) + ".txt"));
    const AlmanacRun head = run_almanac(date, {}, std::nullopt, "sun-moon");
    EXPECT_EQ(r.out.substr(0, head.out.size()), head.out);
  }
}

// The lines are those of the checked fixture.
TEST(AlmanacPageTest, NamedBodiesInTheirOrderWithoutSecondsOrZone) {
  const AlmanacRun r = run("2011-01-13T12:00Z", {"sirius", "Sun", "Rigil Kent."});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "QUILLOR ALMANAC  2011-01-13 12:00:00 UTC  DELTA T 66.2 S\n"
            "BODY            GHA         DEC          SHA          SD    HP\n"
            "SIRIUS          191 12.3    S 16 44.0    258 34.9\n"
            "SUN             357 51.3    S 21 29.2                 16.3   0.1\n"
            "RIGIL KENTAURUS  72 31.8    S 60 52.6    139 54.3\n");
}

TEST(AlmanacPageTest, HeadingNamesDut1AndAYearPastTheLeapSecondTable) {
  const AlmanacRun r = run("2030-06-01T00:00", {"ARIES"}, "+0.3");
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "QUILLOR ALMANAC  2030-06-01 00:00:00 UTC  DELTA T 68.9 S  DUT1 +0.3 S  PREDICTED");
  const AlmanacRun before = run("1950-06-01T00:00", {"ARIES"});
  EXPECT_EQ(before.out.substr(0, before.out.find('\n')),
            "QUILLOR ALMANAC  1950-06-01 00:00:00 UT1  DELTA T 29.2 S");
}

struct RefusalCase {
  const char* when;
  std::vector<std::string_view> bodies;
  std::optional<std::string_view> dut1;
  const char* line;
};

std::ostream& operator<<(std::ostream& os, const RefusalCase& c) {
  return os << c.when;
}

class AlmanacRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(AlmanacRefusal, OneLineAndStatus2) {
  const RefusalCase& c = GetParam();
  const AlmanacRun r = run_almanac(c.when, c.bodies, c.dut1);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AlmanacRefusal,
    testing::Values(
        RefusalCase{"2026-13-01", {}, {}, "no such date: 2026-13-01"},
        RefusalCase{"2026-02-30", {}, {}, "no such date: 2026-02-30"},
        RefusalCase{"2100-02-29T00:00", {}, {}, "no such date: 2100-02-29"},
        RefusalCase{"2026-03-01T25:00", {}, {}, "no such time: 25:00; hours run from 00 to 23"},
        RefusalCase{"2026-03-01T12:60", {}, {}, "no such time: 12:60; minutes run from 00 to 59"},
        RefusalCase{
            "2026-03-01T12:00:60", {}, {}, "no such time: 12:00:60; seconds run from 00 to 59"},
        RefusalCase{"yesterday",
                    {},
                    {},
                    "not an instant: 'yesterday'; write 2011-01-13T12:00:00 or a "
                    "date, 2011-01-13"},
        RefusalCase{"2026-3-01",
                    {},
                    {},
                    "not an instant: '2026-3-01'; write 2011-01-13T12:00:00 or a "
                    "date, 2011-01-13"},
        RefusalCase{"2026-03-01T12:00:00.5",
                    {},
                    {},
                    "not an instant: '2026-03-01T12:00:00.5'; write "
                    "2011-01-13T12:00:00 or a date, 2011-01-13"},
        RefusalCase{"2026-03-01Z",
                    {},
                    {},
                    "not an instant: '2026-03-01Z'; write 2011-01-13T12:00:00 or a "
                    "date, 2011-01-13"},
        RefusalCase{
            "1899-12-31T23:59", {}, {}, "the almanac covers the years 1900 to 2100, not 1899"},
        RefusalCase{"2101-01-01", {}, {}, "the almanac covers the years 1900 to 2100, not 2101"},
        RefusalCase{"2011-01-13T12:00", {"PLUTO"}, {}, "body 'PLUTO' is not in the almanac"},
        RefusalCase{"2011-01-13T12:00",
                    {"SUN", "RIGIL"},
                    {},
                    "body 'RIGIL' is not in the almanac: did you mean RIGIL KENT or "
                    "RIGEL?"},
        RefusalCase{"2011-01-13",
                    {"SUN"},
                    {},
                    "a date alone is the day's page: to name a body, give a time, "
                    "as 2011-01-13T12:00"},
        RefusalCase{"2011-01-13T12:00",
                    {},
                    "1.2",
                    "--dut1 takes seconds from -0.9 to +0.9 (UT1 - UTC), not '1.2'"},
        RefusalCase{"2011-01-13T12:00",
                    {},
                    "abc",
                    "--dut1 takes seconds from -0.9 to +0.9 (UT1 - UTC), not 'abc'"},
        RefusalCase{"2011-01-13T12:00",
                    {},
                    "1e-1",
                    "--dut1 takes seconds from -0.9 to +0.9 (UT1 - UTC), not '1e-1'"},
        RefusalCase{"2011-01-13T12:00",
                    {},
                    "",
                    "--dut1 takes seconds from -0.9 to +0.9 (UT1 - UTC), not ''"},
        RefusalCase{"1971-12-31T23:59",
                    {},
                    "0.1",
                    "--dut1 applies from 1972 on: before 1972 the time is taken as "
                    "UT1"}));

struct FieldCase {
  double value;
  std::string hour_angle, declination, tenths;
};

std::ostream& operator<<(std::ostream& os, const FieldCase& c) {
  return os << c.value;
}

class AlmanacFields : public testing::TestWithParam<FieldCase> {};

TEST_P(AlmanacFields, RoundHalfUpAndCarryIntoTheDegrees) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(hour_angle_text(c.value), c.hour_angle);
  EXPECT_EQ(declination_text(c.value), c.declination);
  EXPECT_EQ(tenths_text(c.value, 6), c.tenths);
}

INSTANTIATE_TEST_SUITE_P(Edges, AlmanacFields,
                         testing::Values(FieldCase{359 + 59.96 / 60, "  0 00.0", "N 360 00.0",
                                                   " 360.0"},
                                         FieldCase{59.99 / 60, "  1 00.0", "N  1 00.0", "   1.0"},
                                         FieldCase{-0.04 / 60, "  0 00.0", "N  0 00.0", "   0.0"},
                                         FieldCase{-16.7333, "343 16.0", "S 16 44.0", " -16.7"},
                                         FieldCase{720.5, "  0 30.0", "N 720 30.0", " 720.5"}));

TEST(AlmanacFieldsTest, SignedTenths) {
  EXPECT_EQ(signed_tenths_text(0.3, 0), "+0.3");
  EXPECT_EQ(signed_tenths_text(-12.44, 5), "-12.4");
  EXPECT_EQ(signed_tenths_text(0.04, 5), "  0.0");
  EXPECT_EQ(signed_tenths_text(-0.04, 0), "0.0");
  EXPECT_EQ(tenths_text(-2.79, 0), "-2.8");
}

}  // namespace
