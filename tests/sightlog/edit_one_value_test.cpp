// SPDX-License-Identifier: GPL-3.0-or-later
// E n, one value at a time, through the scripted terminal on a log in memory: the sight's
// values as a numbered list, the one chosen asked alone offering its value, and in the file
// only its column changed, every other column of a line written by hand left as it was;
// Enter for every prompt, a number that is not a value, and Esc.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sight_log_run.h"
#include "support/screen_text.h"

namespace {

const std::string HAMAL_LINE =
    "2026-03-15T19:35:10Z\tHAMAL\t-\t36 50.9\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t000\t"
    "0.0\tyes";
// The same sight as a navigator might write it by hand: blanks, fewer figures, lower case.
const std::vector<std::string> HAND_COLUMNS = {"2026-03-15T19:35:10Z",
                                               " hamal ",
                                               " - ",
                                               "36  50.90",
                                               "-.4",
                                               "3",
                                               "10",
                                               "1010",
                                               "36 52 n",
                                               "14 28 w",
                                               "0",
                                               "0",
                                               "YES"};

std::string joined(const std::vector<std::string>& columns) {
  std::string line;
  for (const std::string& column : columns) line += (line.empty() ? "" : "\t") + column;
  return line;
}

// The evening with HAMAL's line written by hand.
std::string evening_by_hand(const std::vector<std::string>& columns = HAND_COLUMNS) {
  std::string text = evening_log();
  text.replace(text.find(HAMAL_LINE), HAMAL_LINE.size(), joined(columns));
  return text;
}

MemoryDisk disk_with(const std::string& text) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = text;
  return disk;
}

TEST(EditOneValue, ListsTheSightsValues) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {"E 3"});
  LogRun run = run_log(term, disk);
  const std::vector<std::string> expected = {
      "EDIT SIGHT 3   sights.tsv",
      "",
      " 1  DATE                     2026-03-15",
      " 2  UT                       19:35:10",
      " 3  BODY                     HAMAL",
      " 4  HS                       36°50.9'",
      " 5  INDEX CORRECTION (MIN)   -.4",
      " 6  HEIGHT OF EYE (M)        3",
      " 7  TEMPERATURE (C)          10",
      " 8  PRESSURE (HPA)           1010",
      " 9  DR LATITUDE              36°52.0' N",
      "10  DR LONGITUDE             14°28.0' W",
      "11  COURSE (DEG)             0",
      "12  SPEED (KN)               0",
      "",
      "CHANGE WHICH (1-12, ENTER: ALL) ?",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(run.rows[i], expected[i]) << i + 1;
  EXPECT_EQ(row(run, 17), "");
  EXPECT_EQ(run.screen.row, 16);
  EXPECT_EQ(run.screen.col, 35);
}

// The Sun and the Moon show their limb beside the body.
TEST(EditOneValue, ListsTheLimbBesideTheSunOrTheMoon) {
  const std::string text =
      evening_log() +
      "2026-03-15T10:30:00Z\tMOON\tU\t32 03.7\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t"
      "014 28.0 W\t000\t0.0\tyes\n";
  MemoryDisk disk = disk_with(text);
  ScriptedTerminal term;
  type_lines(term, {"E 4"});
  EXPECT_EQ(row(run_log(term, disk), 5), " 3  BODY                     MOON, UPPER LIMB");
}

struct OneValueCase {
  const char* what;
  const char* number;
  std::vector<std::string> answers;  // at the value's prompts
  const char* first_prompt;          // the first of them, offering the value
  std::vector<std::pair<std::size_t, std::string>> columns;  // those changed, as written
};

void PrintTo(const OneValueCase& c, std::ostream* os) {
  *os << c.what;
}

class EditOneValue : public testing::TestWithParam<OneValueCase> {};

// Only that value's prompts, each offering the sight's value; the sight is worked and kept,
// and in the file the sight's line changes in that column alone: the columns written by
// hand keep their text, and every other line is as it was.
TEST_P(EditOneValue, ChangesItsColumnAlone) {
  const OneValueCase& c = GetParam();
  MemoryDisk disk = disk_with(evening_by_hand());
  ScriptedTerminal asked;
  type_lines(asked, {"E 3", c.number});
  LogRun prompt = run_log(asked, disk);
  EXPECT_EQ(row(prompt, 16), "CHANGE WHICH (1-12, ENTER: ALL) ? " + std::string(c.number));
  EXPECT_EQ(row(prompt, 17), c.first_prompt);
  EXPECT_EQ(disk.saves, 0);

  ScriptedTerminal term;
  type_lines(term, {"E 3", c.number});
  type_lines(term, c.answers);
  term.type("\r");  // PRESS ENTER TO CONTINUE
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 27), "SIGHT 3 KEPT");
  EXPECT_EQ(disk.saves, 1);
  std::vector<std::string> columns = HAND_COLUMNS;
  for (const auto& [column, text] : c.columns) columns[column] = text;
  EXPECT_EQ(disk.files[LOG_FILE], evening_by_hand(columns));
}

INSTANTIATE_TEST_SUITE_P(
    Values, EditOneValue,
    testing::Values(
        OneValueCase{
            "the date", "1", {"", "", "16"}, "YEAR  [ 2026 ] ?", {{0, "2026-03-16T19:35:10Z"}}},
        OneValueCase{
            "the UT", "2", {"", "36", ""}, "UT HOURS  [ 19 ] ?", {{0, "2026-03-15T19:36:10Z"}}},
        OneValueCase{"the body", "3", {"aldebaran"}, "BODY  [ HAMAL ] ?", {{1, "ALDEBARAN"}}},
        // The Sun has a limb: the limb column changes with the body.
        OneValueCase{
            "the body, the Sun", "3", {"sun", "u"}, "BODY  [ HAMAL ] ?", {{1, "SUN"}, {2, "U"}}},
        OneValueCase{"Hs", "4", {"", "51"}, "HS DEGREES  [ 36 ] ?", {{3, "36 51.0"}}},
        OneValueCase{"the index correction",
                     "5",
                     {"-0.5"},
                     "INDEX CORRECTION (MIN)  [-.4 ] ?",
                     {{4, "-0.5"}}},
        OneValueCase{"the DR latitude",
                     "9",
                     {"37", "", ""},
                     "ENTER DR LATITUDE (DEG)  [ 36 ] ?",
                     {{8, "37 52.0 N"}}},
        OneValueCase{"the DR longitude",
                     "10",
                     {"", "", "E"},
                     "ENTER DR LONGITUDE (DEG)  [ 14 ] ?",
                     {{9, "014 28.0 E"}}},
        OneValueCase{"the speed", "12", {"6"}, "SPEED (KN)  [ 0 ] ?", {{11, "6.0"}}},
        // The same value typed again changes nothing in the file.
        OneValueCase{
            "the height of eye, as it was", "6", {"3"}, "HEIGHT OF EYE (M)  [ 3 ] ?", {}}));

TEST(EditOneValue, ANumberThatIsNoValueIsAskedAgain) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {"E 3", "13"});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 17), "THE VALUES ARE 1 TO 12; ENTER ASKS THEM ALL");
  EXPECT_EQ(row(run, 18), "CHANGE WHICH (1-12, ENTER: ALL) ?");
  for (const char* typed : {"0", "x", "4 5"}) {
    ScriptedTerminal again;
    type_lines(again, {"E 3", typed});
    EXPECT_EQ(row(run_log(again, disk), 17), "THE VALUES ARE 1 TO 12; ENTER ASKS THEM ALL")
        << typed;
  }
  EXPECT_EQ(disk.saves, 0);
}

// Enter asks every value as before; Esc goes back with the sight as it was.
TEST(EditOneValue, EnterAsksEveryValueAndEscLeavesTheSight) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal all;
  type_lines(all, {"E 3", ""});
  LogRun every = run_log(all, disk);
  EXPECT_EQ(row(every, 1), "EDIT SIGHT 3   sights.tsv");
  EXPECT_EQ(row(every, 3), "YEAR  [ 2026 ] ?");

  ScriptedTerminal esc;
  esc.type("E 3\r");
  esc.type("\x1b");
  LogRun back = run_log(esc, disk);
  EXPECT_EQ(row(back, 1), "SIGHT LOG  sights.tsv");
  EXPECT_EQ(row(back, 27), "SIGHT 3 AS IT WAS");
  EXPECT_EQ(disk.saves, 0);
  EXPECT_EQ(disk.files[LOG_FILE], evening_log());
}

}  // namespace
