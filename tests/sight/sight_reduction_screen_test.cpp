// SPDX-License-Identifier: GPL-3.0-or-later
// Menu choice 3 as the navigator sees it: whole printouts of the worked sights, and the
// rows where each sign rule, rounding and guard shows, with Enter at every prompt on a
// record set beforehand.
#include "sight/sight_reduction_screen.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sight_screen_run.h"
#include "support/screen_text.h"

namespace {

constexpr int SIGHT_PROMPTS = 14;

// The two names of a latitude, as the sights below are typed.
constexpr LatitudeName N = LatitudeName::north;
constexpr LatitudeName S = LatitudeName::south;

ScreenRun reduce_with_enter(const SightRecord& sight) {
  ScriptedTerminal term;
  ProgramState state;
  state.sight = sight;
  press_enter(term, SIGHT_PROMPTS);
  return run_screen(term, state, sight_reduction_screen);
}

TEST(SightReductionScreen, StartUpExampleWithEnterAtEveryPrompt) {
  ScreenRun run = reduce_with_enter(example_sight());
  ASSERT_FALSE(run.returned);  // waiting for Y
  EXPECT_TRUE(rows_equal(fixture_rows("sight-example.txt"), run.rows));
  EXPECT_EQ(run.screen.row, 30);
  EXPECT_EQ(run.screen.col, 22);  // after "PRESS 'Y' TO CONTINUE"
}

TEST(SightReductionScreen, SecondWorkedSight) {
  SightRecord sight{53, 0, N, 56, 34, N, 27, 0, {"+"}, 222, 20, 5, 0, {"E"}};
  EXPECT_TRUE(rows_equal(fixture_rows("sight-53N-5E.txt"), reduce_with_enter(sight).rows));
}

// F = B + Dec is -29°46' + 13°46', which the doubles make -15.999999999999998: the row and
// everything worked from it read 16°00', with F° 16 and F' 0 beside it.
TEST(SightReductionScreen, FJustBelowAPowerOfTwoShowsItsOwnDegrees) {
  SightRecord sight{55, 40, N, 13, 46, N, 57, 29, {"+"}, 166, 6, 17, 37, {"W"}};
  EXPECT_TRUE(rows_equal(fixture_rows("sight-f-just-below-16.txt"), reduce_with_enter(sight).rows));
}

// The sight of practice seed 581: P° 30 and F' 11, so corr1 is sin 30 x 11 = 5.5, a true
// half, and goes up to -6' (F above 90 with F' below 30): Hc 66°48' - 6' - 11' = 66°31'.
// Every figure is the one of that seed's key, which answer_key_by_hand.py works anew.
TEST(SightReductionScreen, TrueHalfOfSin30GoesUp) {
  SightRecord sight{38, 3, N, 53, 11, N, 66, 30, {"+"}, 195, 28, 138, 48, {"E"}};
  EXPECT_TRUE(rows_equal(fixture_rows("sight-p30-f11.txt"), reduce_with_enter(sight).rows));
}

struct RowsCase {
  const char* what;
  SightRecord sight;
  std::map<int, std::string> rows;  // row number (1..30) -> text
};

void PrintTo(const RowsCase& c, std::ostream* os) {
  *os << c.what;
}

class SightRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(SightRows, ShowTheRule) {
  ScreenRun run = reduce_with_enter(GetParam().sight);
  for (const auto& [row, text] : GetParam().rows) {
    EXPECT_EQ(run.rows[static_cast<std::size_t>(row - 1)], text) << "row " << row;
  }
}

// Sights of a DR longitude 0, whose GHA is the LHA.
SightRecord lha_sight(double lat, LatitudeName lat_name, double dec_deg, double dec_min,
                      LatitudeName dec_name, double lha_deg, double lha_min) {
  return SightRecord{lat, 0,     lat_name, dec_deg, dec_min, dec_name, 20,
                     0,   {"+"}, lha_deg,  lha_min, 0,       0,        {"E"}};
}

SightRecord example_with(void (*change)(SightRecord&)) {
  SightRecord sight = example_sight();
  change(sight);
  return sight;
}

INSTANTIATE_TEST_SUITE_P(
    PositionBlock, SightRows,
    ::testing::Values(
        RowsCase{"west 0°00' moves the AP to 0°17' W",
                 example_with([](SightRecord& s) {
                   s.gha_deg = 41;
                   s.gha_min = 17;
                   s.dr_lon_deg = 0;
                   s.dr_lon_min = 0;
                 }),
                 {{3, "AP LONGITUDE = -  0°17.0' W       DR LONGITUDE =    0°00.0' W"},
                  {4, "AP LHA       =   41°00.0' W       Ho           =   17°00.0'"}}},
        RowsCase{"a half of a degree moves the AP up",
                 example_with([](SightRecord& s) {
                   s.gha_deg = 100;
                   s.gha_min = 30;
                   s.dr_lon_deg = 0;
                   s.dr_lon_name = {"E"};
                 }),
                 {{3, "AP LONGITUDE =    0°30.0' E       DR LONGITUDE =    0°00.0' E"},
                  {4, "AP LHA       =  101°00.0' W       Ho           =   17°00.0'"}}},
        RowsCase{"LHA 360 is shown as 360 and worked as 0",
                 lha_sight(15, S, 38, 47, N, 360, 0),
                 {{4, "AP LHA       =  360°00.0' W       Ho           =   20°00.0'"},
                  {6, "               Reduction Table: Lat=15°, LHA=360°,  Gives: A, B, Z1"},
                  {7, "                    A =  0°00', A° =  0°, A'=  0', Z1 = 90.0°"},
                  {8, "B   = +75°00'"}}},
        RowsCase{"359°50' with 0°20' E",
                 example_with([](SightRecord& s) {
                   s.gha_deg = 359;
                   s.gha_min = 50;
                   s.dr_lon_deg = 0;
                   s.dr_lon_min = 20;
                   s.dr_lon_name = {"E"};
                 }),
                 {{2, "GHA          =  359°50.0' W       DECLINATION  =   38°47.0' N"},
                  {3, "AP LONGITUDE =    0°10.0' E       DR LONGITUDE =    0°20.0' E"}}},
        RowsCase{"a DR latitude just below 16 shows 16°00.0'",
                 example_with([](SightRecord& s) { s.dr_lat_min = 59.9999999999999; }),
                 {{1, "AP LATITUDE  =   16°00.0' S       DR LATITUDE  =   16°00.0' S"}}},
        RowsCase{"GHA minutes rounded before use, Ho tenths as entered",
                 example_with([](SightRecord& s) {
                   s.gha_min = 54.4;
                   s.ho_min = 31.5;
                 }),
                 {{2, "GHA          =   99°54.0' W       DECLINATION  =   38°47.0' N"},
                  {4, "AP LHA       =  308°00.0' W       Ho           =   17°31.5'"}}},
        RowsCase{"Ho below the horizon",
                 example_with([](SightRecord& s) { s.ho_sign = {"-"}; }),
                 {{4, "AP LHA       =  308°00.0' W       Ho           =  -17°00.0'"},
                  {20, "Ho =  -17°00'  Intercept = 2073 NM Away, Ho<Hc"}}}));

INSTANTIATE_TEST_SUITE_P(
    SignRules, SightRows,
    ::testing::Values(
        RowsCase{"LHA exactly 90: B and Z1 positive, no note",
                 lha_sight(15, S, 38, 47, N, 90, 0),
                 {{6, "               Reduction Table: Lat=15°, LHA= 90°,  Gives: A, B, Z1"},
                  {8, "B   = + 0°00'"},
                  {22, "Z1 =    0.0°   same sign as B"}}},
        RowsCase{"LHA exactly 270: B and Z1 positive, no note",
                 lha_sight(15, S, 38, 47, N, 270, 0),
                 {{8, "B   = + 0°00'"},
                  {22, "Z1 =    0.0°   same sign as B"},
                  {26, "Zn =   52.0°  ←S Lat, LHA > 180, Zn = 180 - Z"}}},
        RowsCase{"A' = 30: A° the next degree up, corr2 positive; F' = 29: corr1 positive",
                 lha_sight(10, N, 10, 0, N, 30, 0),
                 {{7, "                    A = 29°30', A° = 30°, A'= 30', Z1 = 84.3°"},
                  {11, "F   =  88°29'  (+) sign of F    F°= 88°, F' = 29'"},
                  {15, "corr1 =    2'"},
                  {16, "               Auxiliary Table: A'= 30', Z2°=  4°,  Gives: corr2"},
                  {17, "corr2 =   30'"}}},
        RowsCase{"F' = 30 with F below 90: F° up, corr1 negative (Lat 32 S, LHA 4)",
                 lha_sight(32, S, 28, 26, N, 4, 0),
                 {{11, "F   =  29°30'  (+) sign of F    F°= 30°, F' = 30'"},
                  {15, "corr1 =  -30'  (-) for F < 90° and F' > 29'"},
                  {19, "Hc =  +29°26' ←same sign as F"}}},
        RowsCase{"F' = 30 with F above 90: F° up, corr1 positive",
                 lha_sight(10, N, 13, 0, N, 18, 0),
                 {{11, "F   =  92°30'  (+) sign of F    F°= 93°, F' = 30'"},
                  {15, "corr1 =    5'"},
                  {23, "Z2 =   -9.6°   (-) for F > 90"}}},
        RowsCase{"F exactly 90: corr1 positive, Z2 not negated",
                 lha_sight(5, N, 5, 21, N, 21, 0),
                 {{11, "F   =  90°00'  (+) sign of F    F°= 90°, F' =  0'"},
                  {15, "corr1 =    0'"},
                  {23, "Z2 =    0.0°"}}},
        RowsCase{"F negative: Hc negative, 180 - Z2",
                 lha_sight(10, N, 85, 0, S, 30, 0),
                 {{11, "F   =   6°31'  (-) sign of F    F°=  7°, F' = 31'"},
                  {19, "Hc =  - 5°41' ←same sign as F"},
                  {23, "Z2 =   93.5°   F is - use 180 - Z2"}}},
        RowsCase{"F below -90: both Z2 notes, 180 + Z2",
                 lha_sight(10, N, 40, 0, S, 150, 0),
                 {{8, "B   = -78°29'  (-) for 90° < LHA < 270°"},
                  {11, "F   = 118°29'  (-) sign of F    F°=118°, F' = 29'"},
                  {15, "corr1 =  -18'  (-) for F > 90° and F' < 30'"},
                  {19, "Hc =  -49°55' ←same sign as F"},
                  {23, "Z2 =  226.8°   (-) for F > 90   F is - use 180 - Z2"}}},
        RowsCase{
            "Ho equal to Hc: Away, intercept 0, the end point is the AP",
            SightRecord{53, 0, N, 56, 34, N, 26, 7, {"+"}, 222, 20, 5, 0, {"E"}},
            {{19, "Hc =  +26°07' ←same sign as F"},
             {20, "Ho =  +26°07'  Intercept =    0 NM Away, Ho<Hc"},
             {27, "LOP EP Lat =  53°00.0' N,  Lon =    4°40.0' E, LOP to body error = -0.6 NM"}}},
        RowsCase{"the intercept from whole minutes: 61.5 rounds to 62",
                 example_with([](SightRecord& s) {
                   s.ho_deg = 16;
                   s.ho_min = 31.5;
                 }),
                 {{20, "Ho =  +16°31'  Intercept =   62 NM Away, Ho<Hc"}}},
        RowsCase{"Zn rule reads the DR LHA (180°20') not the AP LHA (180)",
                 SightRecord{15, 0, N, 10, 0, N, 10, 0, {"+"}, 180, 20, 0, 0, {"E"}},
                 {{3, "AP LONGITUDE = -  0°20.0' E       DR LONGITUDE =    0°00.0' E"},
                  {4, "AP LHA       =  180°00.0' W       Ho           =   10°00.0'"},
                  {26, "Zn =    0.0°  ←N Lat, LHA > 180, Zn = Z"}}},
        RowsCase{
            "Dec 47.5' rounded for the table and the check, as entered for the end point",
            example_with([](SightRecord& s) { s.dec_min = 47.5; }),
            {{2, "GHA          =   99°54.0' W       DECLINATION  =   38°48.0' N"},
             {9, "Dec = -38°48'  (-) for Lat & Dec Contrary Names"},
             {27, "LOP EP Lat = -15°25.1' S,  Lon = -152°16.2' W, LOP to body error =  0.6 NM"},
             {28, "Verify: Hc =  17°32.1', Z = S 139.9° E, Zn =  40.1°"}}}));

INSTANTIATE_TEST_SUITE_P(
    Guards, SightRows,
    ::testing::Values(
        RowsCase{"GHA 134°31' with 45°00' W gives LHA 90 exactly: no B note",
                 example_with([](SightRecord& s) {
                   s.gha_deg = 134;
                   s.gha_min = 31;
                   s.dr_lon_deg = 45;
                 }),
                 {{3, "AP LONGITUDE = - 44°31.0' W       DR LONGITUDE = - 45°00.0' W"},
                  {4, "AP LHA       =   90°00.0' W       Ho           =   17°00.0'"},
                  {8, "B   = + 0°00'"}}},
        RowsCase{"GHA 269°32' with 90°00' W gives LHA 180 exactly: the check's side is W",
                 SightRecord{15, 0, N, 38, 47, N, 17, 0, {"+"}, 269, 32, 90, 0, {"W"}},
                 {{4, "AP LHA       =  180°00.0' W       Ho           =   17°00.0'"},
                  {28, "Verify: Hc = -36°13.0', Z = N   0.0° W, Zn = 360.0°"}}},
        RowsCase{"a GHA far outside 0..360 is taken modulo 360",
                 example_with([](SightRecord& s) { s.gha_deg = 99 + 1080; }),
                 {{4, "AP LHA       =  308°00.0' W       Ho           =   17°00.0'"},
                  {26, "Zn =   40.5°  ←S Lat, LHA > 180, Zn = 180 - Z"}}},
        RowsCase{
            "AP on the pole: no east step, the end point carried over the pole",
            example_with([](SightRecord& s) {
              s.dr_lat_deg = 90;
              s.dr_lat_name = N;
            }),
            {{1, "AP LATITUDE  =   90°00.0' N       DR LATITUDE  =   90°00.0' N"},
             {26, "Zn =  128.0°  ←N Lat, LHA > 180, Zn = Z"},
             {27,
              "LOP EP Lat =  76°35.3' N,  Lon =   28°06.0' E, LOP to body error =%-772.0 NM"}}}));

// Each line its own burst, then Enter at the prompts the lines leave; `refused` of the
// lines are refused and answer none.
ScreenRun reduce_typed(const std::vector<std::string>& lines, int refused = 0) {
  ScriptedTerminal term;
  ProgramState state;
  type_lines(term, lines);
  press_enter(term, SIGHT_PROMPTS - static_cast<int>(lines.size()) + refused);
  return run_screen(term, state, sight_reduction_screen);
}

// The latitude name typed as the word north counts as neither N nor S, so it is refused
// and asked again; Enter then keeps the S offered, and the printout is the start-up
// example's, every rule reading the one name (a name taken as typed was contrary to the
// declination's N, south for Zn and north for the end point: an error of -1271.6 NM).
TEST(SightReductionScreen, ALatitudeNameOfNeitherHemisphereIsAskedAgain) {
  ScreenRun run = reduce_typed({"", "", "north", ""}, 1);
  EXPECT_TRUE(rows_equal(fixture_rows("sight-example.txt"), run.rows));
}

// A single n is N for every rule: the same name as the declination's, N for Zn, and north
// for the end point (Hc 38°44' against Ho 17°00' puts it some 1300 NM from the AP at
// 15° N, away from the body at Zn 52.4°).
TEST(SightReductionScreen, ASingleNIsNorthForEveryRule) {
  ScreenRun run = reduce_typed({"", "", "n"});
  EXPECT_EQ(run.rows[0], "AP LATITUDE  =   15°00.0' N       DR LATITUDE  =   15°00.0' N");
  EXPECT_EQ(run.rows[8], "Dec = +38°47'  (+) for Lat & Dec Same Name");
  EXPECT_EQ(run.rows[25], "Zn =   52.4°  ←N Lat, LHA > 180, Zn = Z");
  EXPECT_EQ(run.rows[26],
            "LOP EP Lat =   1°43.8' N,  Lon = -169°44.4' W, LOP to body error = 17.7 NM");
}

// Enter at every prompt but the last, the longitude's name, where `name` is typed. Long
// names come only from there (any name but W is east, kept as typed).
ScreenRun reduce_with_longitude_name(const std::string& name) {
  std::vector<std::string> lines(SIGHT_PROMPTS - 1, "");
  lines.push_back(name);
  return reduce_typed(lines);
}

TEST(SightReductionScreen, NameOfEightCharactersKeepsTheRightHalfOnItsRow) {
  ScreenRun run = reduce_with_longitude_name("EASTWARD");
  EXPECT_EQ(run.rows[2], "AP LONGITUDE =  152°06.0' EASTWARDDR LONGITUDE =  152°00.0' EASTWARD");
  EXPECT_EQ(run.rows[29], "PRESS 'Y' TO CONTINUE");
}

TEST(SightReductionScreen, LongerNamePushesTheRightHalfDownAndTheFirstRowScrollsOff) {
  ScreenRun run = reduce_with_longitude_name("EASTWARDS");
  EXPECT_EQ(run.rows[0], "GHA          =   99°54.0' W       DECLINATION  =   38°47.0' N");
  EXPECT_EQ(run.rows[1], "AP LONGITUDE =  152°06.0' EASTWARDS");
  EXPECT_EQ(run.rows[2], "                                  DR LONGITUDE =  152°00.0' EASTWARDS");
  EXPECT_EQ(run.rows[28], "");
  EXPECT_EQ(run.rows[29], "PRESS 'Y' TO CONTINUE");
}

// GHA 1D307 overflows to infinity when taken to the minute; everything after it is
// infinite or NaN and shows as the number display's non-finite text.
void type_overflowing_gha(ScriptedTerminal& term) {
  press_enter(term, 9);
  term.type("1D307\r");
  press_enter(term, 4);
}

TEST(SightReductionScreen, OverflowingGhaPrintsAndStillWaitsForY) {
  ScriptedTerminal term;
  ProgramState state;
  type_overflowing_gha(term);
  ScreenRun shown = run_screen(term, state, sight_reduction_screen);
  ASSERT_FALSE(shown.returned);
  EXPECT_EQ(shown.rows[1].rfind("GHA          = ", 0), 0u);
  EXPECT_NE(shown.rows[1].find("INF"), std::string::npos) << shown.rows[1];
  EXPECT_NE(shown.rows[3].find("NAN"), std::string::npos) << shown.rows[3];
  EXPECT_EQ(shown.rows[26].rfind("LOP EP Lat = ", 0), 0u);
  EXPECT_EQ(shown.rows[27].rfind("Verify: Hc = ", 0), 0u);
  EXPECT_EQ(shown.rows[29], "PRESS 'Y' TO CONTINUE");

  ScriptedTerminal answered;
  ProgramState again;
  type_overflowing_gha(answered);
  answered.type("y");
  EXPECT_TRUE(run_screen(answered, again, sight_reduction_screen).returned);
}

TEST(SightReductionScreen, KeysOtherThanYChangeNothing) {
  ScriptedTerminal term;
  ProgramState state;
  press_enter(term, SIGHT_PROMPTS);
  term.type("n");
  term.type("\r");
  term.type(std::string("\0;", 2));  // F1
  term.type(std::string("\0\0", 2));
  term.type("Yes");  // several keys in one burst: the first Y ends the wait
  ScreenRun run = run_screen(term, state, sight_reduction_screen);
  EXPECT_TRUE(run.returned);

  ScriptedTerminal waiting;
  ProgramState again;
  press_enter(waiting, SIGHT_PROMPTS);
  waiting.type("n");
  waiting.type(std::string("\0;", 2));
  ScreenRun still = run_screen(waiting, again, sight_reduction_screen);
  EXPECT_FALSE(still.returned);
  EXPECT_TRUE(rows_equal(fixture_rows("sight-example.txt"), still.rows));
}

TEST(SightReductionScreen, LowerCaseYReturnsWithTheScreenClearedAndTheZ2DefaultsSet) {
  ScriptedTerminal term;
  ProgramState state;
  press_enter(term, SIGHT_PROMPTS);
  term.type("y");
  ScreenRun run = run_screen(term, state, sight_reduction_screen);
  ASSERT_TRUE(run.returned);
  EXPECT_TRUE(rows_equal(std::vector<std::string>(30), run.rows));
  EXPECT_EQ(run.screen.row, 1);
  EXPECT_EQ(run.screen.col, 1);
  EXPECT_EQ(run.screen.top, 1);
  EXPECT_EQ(run.screen.bottom, 30);
  // A 49°34', F 27°42', sign +.
  EXPECT_EQ(state.z2.a_deg, 49);
  EXPECT_EQ(state.z2.a_min, 34);
  EXPECT_EQ(state.z2.f_deg, 27);
  EXPECT_EQ(state.z2.f_min, 42);
  EXPECT_EQ(state.z2.f_sign.text, "+");
}

}  // namespace
