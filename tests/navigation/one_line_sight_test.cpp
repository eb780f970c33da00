// SPDX-License-Identifier: GPL-3.0-or-later
// A sight typed in one line: the instant (the date offered when it is not given), every
// body of the almanac by its name, the limb given or left to be asked, the values not typed
// taken from what a new sight offers; and every refusal, with the word that failed.
#include "navigation/one_line_sight.h"

#include <string>

#include <gtest/gtest.h>

#include "almanac/bodies.h"
#include "support/case_text.h"

namespace {

// What a new sight offers after the evening's HAMAL (the fixtures' evening).
LoggedSight hamal() {
  LoggedSight s;
  s.utc = {2026, 3, 15, 19, 35, 10};
  s.body = "HAMAL";
  s.limb = Limb::centre;
  s.hs = {36, 50.9};
  s.ic_min = -0.4;
  s.height_m = 3;
  s.temp_c = 12;
  s.pressure_hpa = 1004;
  s.dr_lat = {{36, 52}, LatitudeName::north};
  s.dr_lon = {{14, 28}, {"W"}};
  s.course_deg = 225;
  s.speed_kn = 6.5;
  s.in_fix = true;
  return s;
}

void expect_instant(const CivilInstant& t, const CivilInstant& expected) {
  EXPECT_EQ(t.year, expected.year);
  EXPECT_EQ(t.month, expected.month);
  EXPECT_EQ(t.day, expected.day);
  EXPECT_EQ(t.hour, expected.hour);
  EXPECT_EQ(t.minute, expected.minute);
  EXPECT_EQ(t.second, expected.second);
}

// Every value the line does not give is the offered sight's.
void expect_offered_conditions(const LoggedSight& s) {
  const LoggedSight offered = hamal();
  EXPECT_EQ(s.ic_min, offered.ic_min);
  EXPECT_EQ(s.height_m, offered.height_m);
  EXPECT_EQ(s.temp_c, offered.temp_c);
  EXPECT_EQ(s.pressure_hpa, offered.pressure_hpa);
  EXPECT_EQ(s.dr_lat.degrees, offered.dr_lat.degrees);
  EXPECT_EQ(s.dr_lat.minutes, offered.dr_lat.minutes);
  EXPECT_EQ(s.dr_lat.name, offered.dr_lat.name);
  EXPECT_EQ(s.dr_lon.degrees, offered.dr_lon.degrees);
  EXPECT_EQ(s.dr_lon.minutes, offered.dr_lon.minutes);
  EXPECT_EQ(s.dr_lon.name.text, offered.dr_lon.name.text);
  EXPECT_EQ(s.course_deg, offered.course_deg);
  EXPECT_EQ(s.speed_kn, offered.speed_kn);
  EXPECT_TRUE(s.in_fix);
}

struct ReadCase {
  const char* line;
  CivilInstant utc;
  const char* body;
  Limb limb;
  bool limb_missing;
  DegreesMinutes hs;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  print_call(os, "read_one_line_sight", c.line);
}

class OneLineSightReading : public testing::TestWithParam<ReadCase> {};

TEST_P(OneLineSightReading, GivesTheSight) {
  const ReadCase& c = GetParam();
  const OneLineSight read = read_one_line_sight(c.line, hamal());
  ASSERT_TRUE(read.sight.has_value()) << read.reason;
  expect_instant(read.sight->utc, c.utc);
  EXPECT_EQ(read.sight->body, c.body);
  EXPECT_EQ(read.sight->limb, c.limb);
  EXPECT_EQ(read.limb_missing, c.limb_missing);
  EXPECT_EQ(read.sight->hs.degrees, c.hs.degrees);
  EXPECT_EQ(read.sight->hs.minutes, c.hs.minutes);
  expect_offered_conditions(*read.sight);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OneLineSightReading,
    testing::Values(
        // The date is the offered sight's.
        ReadCase{"19:47:30 CAPELLA 38 10.0",
                 {2026, 3, 15, 19, 47, 30},
                 "CAPELLA",
                 Limb::centre,
                 false,
                 {38, 10}},
        ReadCase{"2027-06-09 19:47:30 SUN L 38 10.0",
                 {2027, 6, 9, 19, 47, 30},
                 "SUN",
                 Limb::lower,
                 false,
                 {38, 10}},
        // Blanks anywhere, either case, a body's other spelling with its blank and full
        // stop, the plain number forms of the log.
        ReadCase{"  7:05:00   moon   u  8  4.25 ",
                 {2026, 3, 15, 7, 5, 0},
                 "MOON",
                 Limb::upper,
                 false,
                 {8, 4.25}},
        ReadCase{"19:47:30.0 Rigil Kent. 38 10",
                 {2026, 3, 15, 19, 47, 30},
                 "RIGIL KENTAURUS",
                 Limb::centre,
                 false,
                 {38, 10}},
        ReadCase{"19:47:30 Al Na'ir 90 0",
                 {2026, 3, 15, 19, 47, 30},
                 "AL NA'IR",
                 Limb::centre,
                 false,
                 {90, 0}},
        // The Sun without its limb: the lower is offered and the limb is still to be asked.
        ReadCase{"19:47:30 SUN 38 10.0",
                 {2026, 3, 15, 19, 47, 30},
                 "SUN",
                 Limb::lower,
                 true,
                 {38, 10}}));

// The limb offered is the sight before's when it was of the Sun or the Moon.
TEST(OneLineSight, OffersTheLimbOfTheSightBefore) {
  LoggedSight sun = hamal();
  sun.body = "SUN";
  sun.limb = Limb::upper;
  const OneLineSight read = read_one_line_sight("12:00:00 SUN 60 1.5", sun);
  ASSERT_TRUE(read.sight.has_value()) << read.reason;
  EXPECT_TRUE(read.limb_missing);
  EXPECT_EQ(read.sight->limb, Limb::upper);
}

// The words of a body's name never read as the limb or as Hs: every body a sight can be
// taken of, by its name and each of its spellings.
TEST(OneLineSight, ReadsEveryBodyOfTheAlmanacByEachOfItsNames) {
  for (const Body& body : almanac_bodies()) {
    if (!can_be_observed(body)) continue;
    for (std::string_view name : {body.name, body.spellings[0], body.spellings[1]}) {
      if (name.empty()) continue;
      const std::string line =
          "19:47:30 " + std::string(name) + (body.limbs ? " U" : "") + " 38 10.0";
      const OneLineSight read = read_one_line_sight(line, hamal());
      ASSERT_TRUE(read.sight.has_value()) << line << ": " << read.reason;
      EXPECT_EQ(read.sight->body, body.name) << line;
      EXPECT_EQ(read.sight->limb, body.limbs ? Limb::upper : Limb::centre) << line;
      EXPECT_EQ(read.sight->hs.degrees, 38) << line;
    }
  }
}

// A stopwatch mark gives the instant; the line is the rest.
TEST(OneLineSight, AMarkedSightTakesTheInstantOfTheMark) {
  const CivilInstant mark{2026, 3, 16, 0, 2, 11};
  const OneLineSight read = read_marked_sight("vega 41 3.3", mark, hamal());
  ASSERT_TRUE(read.sight.has_value()) << read.reason;
  expect_instant(read.sight->utc, mark);
  EXPECT_EQ(read.sight->body, "VEGA");
  EXPECT_EQ(read.sight->hs.minutes, 3.3);
  expect_offered_conditions(*read.sight);
  EXPECT_EQ(read_marked_sight("", mark, hamal()).reason,
            "a body and Hs follow the time, as 19:47:30 CAPELLA 38 10.0");
  EXPECT_EQ(read_marked_sight("vega 41 3.3", mark, std::nullopt).reason,
            "the log has no sight yet: N enters the first, with its date and DR");
}

struct RefusalCase {
  const char* line;
  const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  print_call(os, "read_one_line_sight", c.line);
}

class OneLineSightRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(OneLineSightRefusal, NamesTheWordThatFailed) {
  const OneLineSight read = read_one_line_sight(GetParam().line, hamal());
  EXPECT_FALSE(read.sight.has_value());
  EXPECT_EQ(read.reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OneLineSightRefusal,
    testing::Values(
        RefusalCase{"19:47:30 CAPELLA 3810.0", "'3810.0' is not an angle"},
        RefusalCase{"19:47:30 CAPELLA 38 10.0 L", "'38 10.0 L' is not an angle"},
        RefusalCase{"19:47:30 CAPELLA 38.5 10", "'38.5 10' is not an angle"},
        RefusalCase{"19:47:30 CAPELLA 38 60", "'38 60' has minutes of 60 or more"},
        RefusalCase{"19:47:30 CAPELLA 90 0.1", "'90 0.1' is over 90 degrees"},
        RefusalCase{"19:47:30 CAPELLA", "Hs follows CAPELLA, in degrees and minutes, as 38 10.0"},
        RefusalCase{"19:47:30 SUN L", "Hs follows SUN, in degrees and minutes, as 38 10.0"},
        RefusalCase{"19:47:30", "a body and Hs follow the time, as 19:47:30 CAPELLA 38 10.0"},
        RefusalCase{"19:47:30 38 10.0",
                    "a body and Hs follow the time, as 19:47:30 CAPELLA 38 10.0"},
        RefusalCase{"19:47:30 sirious 38 10.0",
                    "'sirious' is not in the almanac: did you mean SIRIUS?"},
        RefusalCase{"19:47:30 ARIES 38 10.0",
                    "'ARIES' is a point of the sky, not a body to observe"},
        RefusalCase{"19:47:30 SIRIUS l 38 10.0",
                    "'l' is a limb, and SIRIUS has none: leave it out"},
        RefusalCase{"19:47 CAPELLA 38 10.0", "'19:47' is not a time"},
        RefusalCase{"1947:30 CAPELLA 38 10.0", "'1947:30' is not a time"},
        RefusalCase{"24:00:00 CAPELLA 38 10.0", "'24:00:00' is not a time of day"},
        RefusalCase{"19:47:30.5 CAPELLA 38 10.0",
                    "'19:47:30.5' has a fraction of a second; seconds are whole"},
        RefusalCase{"2027-02-29 19:47:30 CAPELLA 38 10.0", "'2027-02-29' is not a date"},
        RefusalCase{"2101-01-01 19:47:30 CAPELLA 38 10.0",
                    "'2101-01-01' is outside the almanac's years 1900 to 2100"},
        RefusalCase{"2027-06-09", "the time follows the date, as 19:47:30"},
        RefusalCase{"2027-06-09 CAPELLA 38 10.0", "'CAPELLA' is not a time"},
        // A word from a paste is quoted short and without its control characters.
        RefusalCase{"19:47:30 CAPELLA 38 10.0000000000000000000000000000x",
                    "'38 10.000000000000000000...' is not an angle"},
        RefusalCase{"19:47:30 CAPELLA 38 1\x1b[2J", "'38 1\\x1B[2J' is not an angle"}));

// In a log with no sight yet nothing is offered: every line is refused, a date or not,
// with the advice to use N.
TEST(OneLineSight, ALogWithoutSightsRefusesEveryLine) {
  for (const char* line : {"19:47:30 CAPELLA 38 10.0", "2027-06-09 19:47:30 SUN L 38 10.0"}) {
    const OneLineSight read = read_one_line_sight(line, std::nullopt);
    EXPECT_FALSE(read.sight.has_value()) << line;
    EXPECT_EQ(read.reason, "the log has no sight yet: N enters the first, with its date and DR");
  }
}

}  // namespace
