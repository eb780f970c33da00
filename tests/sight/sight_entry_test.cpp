// SPDX-License-Identifier: GPL-3.0-or-later
// The sight entry dialogue: its twenty lines with the bracketed defaults, typed values
// reaching the record, and the single lower-case name letters.
#include "sight/sight_entry.h"

#include <ostream>

#include <gtest/gtest.h>

#include "sight/sight_reduction_screen.h"
#include "sight_screen_run.h"
#include "support/screen_text.h"

namespace {

// The entry screen of the start-up example, the script ending at the last prompt.
const std::vector<std::string> EXAMPLE_ENTRY_ROWS = {
    "",
    "ENTER DR LATITUDE (DEG)  [ 15 ] ?",
    "ENTER DR LATITUDE (MIN)  [ 0 ] ?",
    "ENTER DR LATITUDE SIGN (N/S)  [ S ] ?",
    "",
    "ENTER DECLINATION (DEG)  [ 38 ] ?",
    "ENTER DECLINATION (MIN)  [ 47 ] ?",
    "ENTER DECLINATION SIGN (N/S)  [ N ] ?",
    "",
    "ENTER Ho (DEG)  [ 17 ] ?",
    "ENTER Ho (MIN)  [ 0 ] ?",
    "ENTER Ho SIGN (+/-)  [ + ] ?",
    "",
    " (IF DR LONGITUDE IS 0, THEN LHA CAN BE ENTERED)",
    "ENTER GHA (DEG)  [ 99 ] ?",
    "ENTER GHA (MIN)  [ 54 ] ?",
    "",
    "ENTER DR LONGITUDE (DEG)  [ 152 ] ?",
    "ENTER DR LONGITUDE (MIN)  [ 0 ] ?",
    "ENTER DR LONGITUDE SIGN (W/E)  [ W ] ?",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    ""};

TEST(SightEntry, TwentyLinesWithTheExampleAsDefaults) {
  ScriptedTerminal term;
  ProgramState state;
  press_enter(term, 13);
  ScreenRun run = run_screen(term, state, sight_reduction_screen);
  ASSERT_FALSE(run.returned);
  EXPECT_TRUE(rows_equal(EXAMPLE_ENTRY_ROWS, run.rows));
}

TEST(SightEntry, TypedSightGivesItsWholePrintout) {
  ScriptedTerminal term;
  ProgramState state;
  type_lines(term, {"53", "0", "n", "56", "34", "n", "27", "0", "+", "222", "20", "5", "0", "e"});
  ScreenRun run = run_screen(term, state, sight_reduction_screen);
  EXPECT_TRUE(rows_equal(fixture_rows("sight-53N-5E.txt"), run.rows));
  EXPECT_EQ(state.sight.dr_lat_name, LatitudeName::north);
  EXPECT_EQ(state.sight.dec_name, LatitudeName::north);
  EXPECT_EQ(state.sight.dr_lon_name.text, "E");
}

TEST(SightEntry, NextRunOffersTheLastSight) {
  ScriptedTerminal term;
  ProgramState state;
  type_lines(term, {"53", "0", "n", "56", "34", "n", "27", "0", "+", "222", "20", "5", "0", "e"});
  term.type("y");
  ScreenRun first = run_screen(term, state, sight_reduction_screen);
  ASSERT_TRUE(first.returned);
  press_enter(term, 13);
  ScreenRun second = run_screen(term, state, sight_reduction_screen);
  EXPECT_EQ(second.rows[1], "ENTER DR LATITUDE (DEG)  [ 53 ] ?");
  EXPECT_EQ(second.rows[3], "ENTER DR LATITUDE SIGN (N/S)  [ N ] ?");
  EXPECT_EQ(second.rows[14], "ENTER GHA (DEG)  [ 222 ] ?");
  EXPECT_EQ(second.rows[19], "ENTER DR LONGITUDE SIGN (W/E)  [ E ] ?");
}

// Choice 3 offers no help at its entries: "?" is read as any other item (the number 0, a
// name refused as any name but N or S is, the Ho sign "?").
TEST(SightEntry, AQuestionMarkIsAnItemAtChoiceThree) {
  ScriptedTerminal term;
  ProgramState state;
  type_lines(term, {"?", "", "?", "", "", "", "", "", "", "?"});
  ScreenRun run = run_screen(term, state, sight_reduction_screen);
  EXPECT_EQ(state.sight.dr_lat_deg, 0);
  EXPECT_EQ(run.rows[5], "Redo from start");
  EXPECT_EQ(state.sight.dr_lat_name, LatitudeName::south);
  EXPECT_EQ(state.sight.ho_sign.text, "?");
}

// A latitude or declination name that is neither N nor S after the one mapping (n and s
// to their capitals) is refused as a bad line is: an empty row, "Redo from start", and
// "? " again, Enter then keeping the default. Here "north" and "x" at the latitude, then
// Enter (S kept); "E" at the declination, then "s" (S).
TEST(SightEntry, ANameOtherThanNOrSIsRefusedAndAskedAgain) {
  ScriptedTerminal term;
  ProgramState state;
  type_lines(term, {"", "", "north", "x", "", "", "", "E", "s", "", "", "", "", "", "", ""});
  ScreenRun run = run_screen(term, state, sight_reduction_screen);
  ASSERT_FALSE(run.returned);
  EXPECT_TRUE(rows_equal({"",
                          "ENTER DR LATITUDE (DEG)  [ 15 ] ?",
                          "ENTER DR LATITUDE (MIN)  [ 0 ] ?",
                          "ENTER DR LATITUDE SIGN (N/S)  [ S ] ? north",
                          "",
                          "Redo from start",
                          "? x",
                          "",
                          "Redo from start",
                          "?",
                          "",
                          "ENTER DECLINATION (DEG)  [ 38 ] ?",
                          "ENTER DECLINATION (MIN)  [ 47 ] ?",
                          "ENTER DECLINATION SIGN (N/S)  [ N ] ? E",
                          "",
                          "Redo from start",
                          "? s",
                          "",
                          "ENTER Ho (DEG)  [ 17 ] ?",
                          "ENTER Ho (MIN)  [ 0 ] ?",
                          "ENTER Ho SIGN (+/-)  [ + ] ?",
                          "",
                          " (IF DR LONGITUDE IS 0, THEN LHA CAN BE ENTERED)",
                          "ENTER GHA (DEG)  [ 99 ] ?",
                          "ENTER GHA (MIN)  [ 54 ] ?",
                          "",
                          "ENTER DR LONGITUDE (DEG)  [ 152 ] ?",
                          "ENTER DR LONGITUDE (MIN)  [ 0 ] ?",
                          "ENTER DR LONGITUDE SIGN (W/E)  [ W ] ?",
                          ""},
                         run.rows));
  EXPECT_EQ(state.sight.dr_lat_name, LatitudeName::south);
  EXPECT_EQ(state.sight.dec_name, LatitudeName::south);
}

// A longitude name keeps its rule, which every rule of the printout reads alike: it is
// kept as typed, and any name but W is east.
TEST(SightEntry, LongitudeNameIsTakenAsTyped) {
  ScriptedTerminal term;
  ProgramState state;
  press_enter(term, 13);
  term.type("EAST\r");
  run_screen(term, state, sight_reduction_screen);
  EXPECT_EQ(state.sight.dr_lon_name.text, "EAST");
}

TEST(SightEntry, HoSignIsNotMapped) {
  ScriptedTerminal term;
  ProgramState state;
  press_enter(term, 8);
  term.type("p\r");
  press_enter(term, 5);
  run_screen(term, state, sight_reduction_screen);
  EXPECT_EQ(state.sight.ho_sign.text, "p");
}

struct NameCase {
  std::string typed;
  std::string letters;
  std::string stored;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << '"' << c.typed << '"';
}

class SingleLetterName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SingleLetterName, OnlyOneLowerCaseLetterOfItsKindChanges) {
  std::string name = GetParam().typed;
  upper_case_single_letter(name, GetParam().letters);
  EXPECT_EQ(name, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Names, SingleLetterName,
                         ::testing::Values(NameCase{"n", "ns", "N"}, NameCase{"s", "ns", "S"},
                                           NameCase{"w", "we", "W"}, NameCase{"e", "we", "E"},
                                           NameCase{"N", "ns", "N"},
                                           NameCase{"north", "ns", "north"},
                                           NameCase{"w", "ns", "w"},  // not a latitude name
                                           NameCase{"n", "we", "n"},  // not a longitude name
                                           NameCase{"x", "ns", "x"}, NameCase{"", "ns", ""}));

}  // namespace
