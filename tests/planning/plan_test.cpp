// SPDX-License-Identifier: GPL-3.0-or-later
// The day's plan as `quillor --plan` prints it: whole texts for dates and places at sea, one
// of them the sight log's evening, and one on the polar circle (their figures checked against an
// independent ephemeris by plans_against_pyephem.py), every refusal's line, the zone of a
// longitude, the positions' forms, the moving DR, the sextant's preset and the choice of the round.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "planning/day_plan.h"
#include "planning/plan_run.h"
#include "planning/sextant_preset.h"
#include "planning/sight_round.h"
#include "support/case_text.h"
#include "support/temporary_folder.h"

namespace {

std::string plan_fixture(const std::string& name) {
  return read_file(std::string(QUILLOR_PLAN_FIXTURE_DIR) + "/" + name).value_or("");
}

using Text = std::optional<std::string_view>;

PlanTexts texts(std::string_view date, std::string_view lat, std::string_view lon, Text course = {},
                Text speed = {}, Text from = {}, Text height = {}) {
  return {date, lat, lon, course, speed, from, height};
}

struct FixtureCase {
  const char* fixture;
  PlanTexts texts;
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
  *os << c.fixture;
}

class PlanFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(PlanFixture, PrintsTheCheckedPlan) {
  const PlanRun run = run_plan(GetParam().texts);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, plan_fixture(GetParam().fixture));
}

INSTANTIATE_TEST_SUITE_P(
    Days, PlanFixture,
    ::testing::Values(FixtureCase{"plan-2026-06-21-south-atlantic.txt",
                                  {"2026-06-21", "24 31.4 S", "027 43.8 W", "045", "12", {}, {}}},
                      FixtureCase{
                          "plan-2027-01-13-western-approaches.txt",
                          {"2027-01-13", "50.2", "-10.5", "270", "15", "2027-01-13T08:00", "10"}},
                      FixtureCase{"plan-2026-03-15-evening-log.txt",
                                  texts("2026-03-15", "36 52.0 N", "014 28.0 W", {}, {},
                                        "2026-03-15T19:35:10", "3")},
                      FixtureCase{"plan-2026-06-21-polar-circle.txt",
                                  {"2026-06-21", "65 30.0 N", "000 54.0 E", {}, {}, {}, {}}}));

struct RefusalCase {
  PlanTexts texts;
  const char* line;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.line;
}

class PlanRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PlanRefusal, OneLineAndStatus2) {
  const PlanRun run = run_plan(GetParam().texts);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlanRefusal,
    ::testing::Values(
        RefusalCase{texts("2026-02-30", "10", "10"), "no such date: 2026-02-30"},
        RefusalCase{texts("2101-01-01", "10", "10"),
                    "the almanac covers the years 1900 to 2100, not 2101"},
        RefusalCase{texts("2026-06-21T12:00", "10", "10"),
                    "the plan's DATE is a date alone, as 2026-06-21, not '2026-06-21T12:00'"},
        RefusalCase{texts("2026-06-21", "90.5", "10"),
                    "LAT takes a latitude up to 90 degrees, as '24 31.4 S' or -24.5233, not "
                    "'90.5'"},
        RefusalCase{texts("2026-06-21", "90 00.1 N", "10"),
                    "LAT takes a latitude up to 90 degrees, as '24 31.4 S' or -24.5233, not "
                    "'90 00.1 N'"},
        RefusalCase{texts("2026-06-21", "24 60.0 S", "10"),
                    "LAT takes a latitude up to 90 degrees, as '24 31.4 S' or -24.5233, not "
                    "'24 60.0 S'"},
        RefusalCase{texts("2026-06-21", "24 31.4 W", "10"),
                    "LAT takes a latitude up to 90 degrees, as '24 31.4 S' or -24.5233, not "
                    "'24 31.4 W'"},
        RefusalCase{texts("2026-06-21", "-24 31.4 S", "10"),
                    "LAT takes a latitude up to 90 degrees, as '24 31.4 S' or -24.5233, not "
                    "'-24 31.4 S'"},
        RefusalCase{texts("2026-06-21", "10", "180.01"),
                    "LON takes a longitude up to 180 degrees, as '027 43.8 W' or -27.73, not "
                    "'180.01'"},
        RefusalCase{texts("2026-06-21", "10", "27.5 W"),
                    "LON takes a longitude up to 180 degrees, as '027 43.8 W' or -27.73, not "
                    "'27.5 W'"},
        RefusalCase{texts("2026-06-21", "10", "10", "360.5", "5"),
                    "--course takes degrees from 0 to 360, not '360.5'"},
        RefusalCase{texts("2026-06-21", "10", "10", "-1", "5"),
                    "--course takes degrees from 0 to 360, not '-1'"},
        RefusalCase{texts("2026-06-21", "10", "10", "90", "-2"),
                    "--speed takes knots from 0 to 100, not '-2'"},
        RefusalCase{texts("2026-06-21", "10", "10", "90", "fast"),
                    "--speed takes knots from 0 to 100, not 'fast'"},
        RefusalCase{texts("2026-06-21", "10", "10", {}, {}, "2026-06-21T24:00"),
                    "--from: no such time: 24:00; hours run from 00 to 23"},
        RefusalCase{texts("2026-06-21", "10", "10", {}, {}, {}, "1000.5"),
                    "--height takes metres from 0 to 1000, not '1000.5'"},
        RefusalCase{texts("2026-06-21", "10", "10", {}, {}, {}, "-1"),
                    "--height takes metres from 0 to 1000, not '-1'"},
        RefusalCase{texts("2026-06-21", "89 00.0 N", "10", "000", "100"),
                    "the DR's course and speed run it past a pole within the day"}));

struct ZoneCase {
  double lon_deg;
  int zone;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << "zone_description(" << case_text(c.lon_deg) << ")";
}

class Zone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(Zone, IsMinusTheNearestHourAwayFromGreenwichOnTheEdge) {
  EXPECT_EQ(zone_description(GetParam().lon_deg), GetParam().zone);
}

INSTANTIATE_TEST_SUITE_P(Longitudes, Zone,
                         ::testing::Values(ZoneCase{0.0, 0}, ZoneCase{7.49, 0}, ZoneCase{7.5, -1},
                                           ZoneCase{-7.5, 1}, ZoneCase{-27.73, 2},
                                           ZoneCase{22.5, -2}, ZoneCase{172.5, -12},
                                           ZoneCase{180.0, -12}, ZoneCase{-180.0, 12}));

// The zone of a DR for another instant is the zone the ship is in at 00:00 of that zone's
// time. At the equator at 20 knots (a third of a degree an hour): a DR at 7 W for 12 UT
// steaming east was at 10 40.0 W at 01 UT, in zone +1, whose day begins then; one at 7 24 W
// for 00:30 UT was in zone +1 at 00 UT and in zone 0 at 01 UT, so no zone is its own day's,
// and the DR's own, 0, is taken.
TEST(DayZone, IsTheZoneOfTheDrAtItsOwnMidnight) {
  PlanRequest late;
  late.date = {2026, 3, 20};
  late.dr = {0.0, -7.0};
  late.course_deg = 90;
  late.speed_kn = 20;
  late.from = CivilInstant{2026, 3, 20, 12, 0, 0};
  const DayPlan a = day_plan(late);
  EXPECT_EQ(a.zone, 1);
  EXPECT_NEAR(a.start_dr.lon_deg, -(10 + 40.0 / 60), 1e-9);
  PlanRequest edge = late;
  edge.dr = {0.0, -7.4};
  edge.from = CivilInstant{2026, 3, 20, 0, 30, 0};
  EXPECT_EQ(day_plan(edge).zone, 0);
}

TEST(PositionForms, TheLogsAndSignedDegrees) {
  EXPECT_DOUBLE_EQ(*read_position_angle("24 31.5 S", true), -(24 + 31.5 / 60));
  EXPECT_DOUBLE_EQ(*read_position_angle("  24  31.5  s ", true), -(24 + 31.5 / 60));
  EXPECT_DOUBLE_EQ(*read_position_angle("027 43.8 E", false), 27 + 43.8 / 60);
  EXPECT_DOUBLE_EQ(*read_position_angle("-24.5", true), -24.5);
  EXPECT_DOUBLE_EQ(*read_position_angle("+180", false), 180.0);
  EXPECT_DOUBLE_EQ(*read_position_angle("90 00.0 S", true), -90.0);
  EXPECT_FALSE(read_position_angle("24.5 31 S", true));  // whole degrees
  EXPECT_FALSE(read_position_angle("24 31.4", true));    // no name
  EXPECT_FALSE(read_position_angle("1e1", true));
  EXPECT_FALSE(read_position_angle("", false));
}

// Each event of a ship under way is at its position then: a ship steaming west at 100 knots
// sees the Sun rise and set later than one lying still at the DR.
TEST(MovingDr, EventsAreWhereTheShipIsThen) {
  PlanRequest still;
  still.date = {2026, 3, 20};
  still.dr = {0.0, -30.0};
  PlanRequest under_way = still;
  under_way.course_deg = 270;
  under_way.speed_kn = 100;
  const DayPlan a = day_plan(still);
  const DayPlan b = day_plan(under_way);
  const auto time_of = [](const DayPlan& p, const std::string& name) {
    for (const PlanEvent& e : p.events) {
      if (e.name == name) return e.t_h;
    }
    return std::nan("");
  };
  for (const char* name : {"SUNRISE", "SUN MERIDIAN PASSAGE", "SUNSET"}) {
    const double t = time_of(b, name);
    // At the equator 100 knots is 100' of longitude an hour, 6.67 minutes of time: the
    // event is later by the run to its own instant.
    const double run_min = (t - b.from_h) * 100.0 / 60.0 * 4.0;
    EXPECT_NEAR((t - time_of(a, name)) * 60.0, run_min, 0.5) << name;
  }
}

// The preset, corrected as a sight is, gives back Hc; the Moon's lower limb is set well
// below its Hc (the parallax), a star a little above (dip and refraction).
TEST(SextantPreset, CorrectedGivesBackHc) {
  const double height = 12.0;
  const PresetDisc moon{Limb::lower, 16.2, 59.4, true};
  const PresetDisc star{};
  // A ship in 40 S, the body bearing 030: the parallax on the Earth's figure.
  const SightGeometry where{-40.0, 30.0};
  for (const double hc : {10.0, 33.3, 74.9}) {
    for (const PresetDisc& disc : {moon, star}) {
      const std::optional<double> hs = sextant_preset_deg(hc, disc, height, where);
      ASSERT_TRUE(hs);
      AltitudeInput input;
      input.hs_deg = *hs;
      input.height_of_eye_m = height;
      input.limb = disc.limb;
      input.semidiameter_min = disc.semidiameter_min;
      input.horizontal_parallax_min = disc.horizontal_parallax_min;
      input.moon = disc.moon;
      EXPECT_NEAR(correct_altitude(input, where).steps->ho_deg, hc, 1e-9);
    }
  }
  EXPECT_LT(*sextant_preset_deg(30, moon, height, where), 30 - 30.0 / 60);
  EXPECT_GT(*sextant_preset_deg(30, star, height, where), 30);
  EXPECT_FALSE(sextant_preset_deg(89.99, star, height, where));  // beyond the zenith
}

VisibleBody body(const char* name, double zn, double hc, double magnitude) {
  return {name, hc, zn, magnitude, std::nullopt};
}

// The brightest opens the round (SIRIUS, 190); the farthest from it follows, or the
// brightest of those within 10 degrees of the farthest (VEGA, 172 away, before DENEB, 178
// away but fainter); then CAPELLA, 90 from SIRIUS, and ARCTURUS, 62 from VEGA; FAINT, 38
// from SIRIUS, is too near for a fifth. Bodies under 15 or over 70 degrees up stay out.
TEST(SuggestedRound, SpreadInAzimuthBrightestFirst) {
  const std::vector<VisibleBody> bodies = {
      body("DENEB", 8, 40, 1.3),  body("VEGA", 18, 30, 0.0),   body("ARCTURUS", 80, 40, -0.1),
      body("LOW", 100, 12, -2.0), body("HIGH", 150, 72, -3.0), body("SIRIUS", 190, 45, -1.4),
      body("NEAR", 195, 30, 1.0), body("FAINT", 228, 30, 2.5), body("CAPELLA", 280, 50, 0.1)};
  const std::vector<RoundBody> round = suggested_round(bodies);
  std::vector<std::string> names;
  for (const RoundBody& r : round) names.push_back(bodies[r.body].name);
  EXPECT_EQ(names, (std::vector<std::string>{"SIRIUS", "ARCTURUS", "VEGA", "CAPELLA"}));
  // SIRIUS cuts best with CAPELLA (90 degrees), VEGA with CAPELLA too (262 apart: 82).
  EXPECT_EQ(bodies[round[0].best_cut].name, "CAPELLA");
  EXPECT_NEAR(round[0].cut_deg, 90.0, 1e-9);
  EXPECT_EQ(bodies[round[2].best_cut].name, "CAPELLA");
  EXPECT_NEAR(round[2].cut_deg, 82.0, 1e-9);
}

TEST(SuggestedRound, NoneWithFewerThanThreeBodiesUp) {
  const std::vector<VisibleBody> bodies = {body("A", 10, 40, 1), body("B", 100, 80, 1),
                                           body("C", 200, 12, 1), body("D", 300, 50, 1)};
  EXPECT_TRUE(suggested_round(bodies).empty());
}

TEST(CutAngle, FoldsTheAzimuthsDifference) {
  EXPECT_DOUBLE_EQ(cut_angle_deg(10, 100), 90);
  EXPECT_DOUBLE_EQ(cut_angle_deg(10, 190), 0);
  EXPECT_DOUBLE_EQ(cut_angle_deg(350, 20), 30);
  EXPECT_DOUBLE_EQ(cut_angle_deg(0, 240), 60);
}

}  // namespace
