// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log screen as the navigator sees it, through the scripted terminal on a log in
// memory: the log's rows, a new sight from its prompts to its working and its line in the
// file, the refusals at the prompts, an edit, a delete with its question, X, W, the fix and
// the plotting sheet, a log that cannot be written, S FILE, the commands not understood,
// the scrolling and the ways out. The figures of the whole-screen fixtures are checked
// against an independent ephemeris by screens_against_pyephem.py.
#include "sightlog/sight_log_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/sight_log.h"
#include "navigation/sight_work.h"
#include "records/program_state.h"
#include "sight/sight_reduction_screen.h"
#include "sight_log_run.h"
#include "support/case_text.h"
#include "support/screen_text.h"
#include "support/temporary_folder.h"
#include "support/thousand_sights.h"

namespace {

// The fourth star of the evening, made backwards at the ship like the other three
// (tests/e2e/fix_logs_from_pyephem.py): REGULUS at 19:37:40, Hs 31°54.4'. The other values
// are the HAMAL sight's, taken with Enter.
const std::vector<std::string> REGULUS_ANSWERS = {
    "",        "",   "",     "",          // YEAR, MONTH, DAY, UT HOURS
    "37",      "40",                      // UT MINUTES, UT SECONDS
    "regulus", "31", "54.4",              // BODY, HS DEGREES, HS MINUTES
    "",        "",   "",     "",          // IC, HEIGHT OF EYE, TEMPERATURE, PRESSURE
    "",        "",   "",     "", "", "",  // the DR, as choice 3 asks for it
    "",        ""};                       // COURSE, SPEED
// The line the sight makes in the log, in the forms of the log's format.
const std::string REGULUS_LINE =
    "2026-03-15T19:37:40Z\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";

// The cells first..first + count - 1 of a row (code points, as the screen counts them).
std::string cells(const std::string& row, int first, int count) {
  std::string text;
  int cell = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if ((row[i] & 0xC0) != 0x80) ++cell;
    if (cell >= first && cell < first + count) text += row[i];
  }
  return text;
}

MemoryDisk disk_with(const std::string& text) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = text;
  return disk;
}

TEST(SightLogScreen, TheEveningRowByRow) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  LogRun run = run_log(term, disk);
  EXPECT_EQ(run.status, 1);  // the script ends at the prompt
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-evening.txt"), run.rows));
  EXPECT_EQ(run.screen.row, 30);
  EXPECT_EQ(run.screen.col, 11);  // after "COMMAND ? "
}

TEST(SightLogScreen, ANewSightFromItsPromptsToItsLine) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, REGULUS_ANSWERS);
  LogRun working = run_log(term, disk);
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-new-sight.txt"), working.rows));
  // Kept before the screen says so.
  EXPECT_EQ(disk.saves, 1);
  EXPECT_EQ(disk.files[LOG_FILE], evening_log() + REGULUS_LINE);

  MemoryDisk again = disk_with(evening_log());
  ScriptedTerminal back;
  back.type("N\r");
  type_lines(back, REGULUS_ANSWERS);
  back.type("\r");  // PRESS ENTER TO CONTINUE
  LogRun log = run_log(back, again);
  EXPECT_EQ(row(log, 6),
            "      4 2026-03-15 19:37:40 REGULUS         31°54.4' 31°49.4'   4.4 T  99.8°");
  EXPECT_EQ(row(log, 27), "SIGHT 4 KEPT");
}

// A star typed as people write it is kept by the almanac's name.
TEST(SightLogScreen, ABodyTypedByAnotherSpellingIsKeptByItsName) {
  std::vector<std::string> answers = REGULUS_ANSWERS;
  answers[6] = "Rigil Kent.";
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, answers);
  run_log(term, disk);
  std::string line = REGULUS_LINE;
  line.replace(line.find("REGULUS"), 7, "RIGIL KENTAURUS");
  EXPECT_EQ(disk.files[LOG_FILE], evening_log() + line);
}

// The Moon's lower limb that morning from the same ship, made backwards from PyEphem's
// topocentric Moon (tests/navigation/observed_altitudes_against_pyephem.py checks the page):
// it bears 183 degrees, where the Earth's figure takes 0.16' off a spherical Earth's
// parallax. The other values are the HAMAL sight's, taken with Enter.
const std::vector<std::string> MOON_ANSWERS = {
    "",     "",   "",                   // YEAR, MONTH, DAY
    "10",   "30", "0",                  // UT HOURS, MINUTES, SECONDS
    "moon", "",   "32", "3.7",          // BODY, LIMB (L), HS DEGREES, HS MINUTES
    "",     "",   "",   "",             // IC, HEIGHT OF EYE, TEMPERATURE, PRESSURE
    "",     "",   "",   "",    "", "",  // the DR, as choice 3 asks for it
    "",     ""};                        // COURSE, SPEED

TEST(SightLogScreen, AMoonSightsWorkingTakesTheParallaxOnTheEarthsFigure) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, MOON_ANSWERS);
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-moon-sight.txt"), run_log(term, disk).rows));
}

TEST(SightLogScreen, TheFirstSightOfALogOffersFixedValues) {
  MemoryDisk disk;  // no file yet: a new log
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, {"", "", "", "", "", "", ""});  // Enter up to BODY, which has none
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 1), "NEW SIGHT 1   sights.tsv");
  EXPECT_EQ(row(run, 3), "YEAR  [ 2026 ] ?");
  EXPECT_EQ(row(run, 4), "MONTH  [ 1 ] ?");
  EXPECT_EQ(row(run, 5), "DAY  [ 1 ] ?");
  EXPECT_EQ(row(run, 6), "UT HOURS  [ 0 ] ?");
  EXPECT_EQ(row(run, 9), "BODY  [  ] ?");
  EXPECT_EQ(row(run, 10), "BODY '' IS NOT IN THE ALMANAC");
  EXPECT_EQ(row(run, 11), "BODY  [  ] ?");
  EXPECT_EQ(disk.saves, 0);
}

// A sight whose apparent altitude comes out below -1 degree (Hs 0 with 60' of index error
// off and 1000 m of height of eye) cannot be worked: Enter offers every value again as
// typed, Esc leaves the log as it was.
TEST(SightLogScreen, ASightThatCannotBeWorkedIsOfferedAgain) {
  const std::vector<std::string> answers = {"", "", "", "", "", "", "", "0", "0", "-60", "1000",
                                            "", "", "", "", "", "", "", "",  "",  ""};
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, answers);
  LogRun asked = run_log(term, disk);
  EXPECT_EQ(row(asked, 24),
            "THE SIGHT CANNOT BE WORKED: the apparent altitude must be from -1 to 90 degrees");
  EXPECT_EQ(row(asked, 25), "ENTER: CORRECT IT   ESC: DROP IT ?");

  ScriptedTerminal again;
  again.type("N\r");
  type_lines(again, answers);
  type_lines(again, {"", "", "", "", "", "", "", "", "", ""});  // Enter: correct it; then 9 values
  LogRun offered = run_log(again, disk);
  EXPECT_EQ(row(offered, 1), "NEW SIGHT 4   sights.tsv");
  EXPECT_EQ(row(offered, 10), "HS DEGREES  [ 0 ] ?");
  EXPECT_EQ(row(offered, 12), "INDEX CORRECTION (MIN)  [-60 ] ?");

  ScriptedTerminal drop;
  drop.type("N\r");
  type_lines(drop, answers);
  drop.type("\x1b");
  LogRun dropped = run_log(drop, disk);
  EXPECT_EQ(row(dropped, 27), "THE NEW SIGHT DROPPED; THE LOG IS AS IT WAS");
  EXPECT_EQ(disk.saves, 0);
}

struct RefusalCase {
  const char* what;
  std::vector<std::string> lines;  // typed after N
  int row;                         // where the answer stands
  const char* answer;
  const char* again;  // the prompt on the row below it, asked again
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.what;
}

class SightEntryRefusal : public testing::TestWithParam<RefusalCase> {};

// A value out of range gets its answer on the row below, and the prompt comes again, offering
// the value it offered before: never the value refused (the DR's three entries of an angle
// all again, each offering the angle last accepted).
TEST_P(SightEntryRefusal, AnswersAndAsksAgain) {
  const RefusalCase& c = GetParam();
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, c.lines);
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, c.row), c.answer);
  EXPECT_EQ(row(run, c.row + 1), c.again);
  EXPECT_EQ(disk.saves, 0);
}

// Enter at each prompt before the one refused.
std::vector<std::string> after_enters(int enters, std::vector<std::string> typed) {
  typed.insert(typed.begin(), static_cast<std::size_t>(enters), "");
  return typed;
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, SightEntryRefusal,
    testing::Values(
        RefusalCase{"a year the almanac has not",
                    {"2101"},
                    4,
                    "THE YEAR IS A WHOLE NUMBER FROM 1900 TO 2100",
                    "YEAR  [ 2026 ] ?"},
        RefusalCase{"month 13",
                    {"", "13"},
                    5,
                    "THE MONTH IS A WHOLE NUMBER FROM 1 TO 12",
                    "MONTH  [ 3 ] ?"},
        RefusalCase{"a day the month has not",
                    {"", "2", "29"},
                    6,
                    "MONTH 2 OF 2026 HAS NO DAY 29",
                    "DAY  [ 15 ] ?"},
        RefusalCase{"a fraction of a second", after_enters(5, {"30.5"}), 9,
                    "THE UT SECOND IS A WHOLE NUMBER FROM 0 TO 59", "UT SECONDS  [ 10 ] ?"},
        RefusalCase{"a body the almanac has not", after_enters(6, {"sirious"}), 10,
                    "BODY 'SIRIOUS' IS NOT IN THE ALMANAC: DID YOU MEAN SIRIUS?",
                    "BODY  [ HAMAL ] ?"},
        RefusalCase{"Aries", after_enters(6, {"aries"}), 10,
                    "BODY 'ARIES' IS A POINT OF THE SKY, NOT A BODY TO OBSERVE",
                    "BODY  [ HAMAL ] ?"},
        RefusalCase{"a limb that is neither", after_enters(6, {"Sun", "C"}), 11,
                    "THE LIMB IS L (LOWER) OR U (UPPER)", "LIMB (L/U)  [ L ] ?"},
        RefusalCase{"Hs minutes of 60", after_enters(8, {"60"}), 12,
                    "HS MINUTES ARE FROM 0 TO UNDER 60", "HS MINUTES  [ 50.9 ] ?"},
        RefusalCase{"Hs above 90 degrees", after_enters(7, {"90", "0.1"}), 12,
                    "HS IS AT MOST 90 DEGREES", "HS MINUTES  [ 50.9 ] ?"},
        // 90 degrees and 1e-300 minutes add up to 90 in doubles: the reader refuses it, so
        // the entry does too.
        RefusalCase{"Hs of 90 degrees and a trace", after_enters(7, {"90", "1e-300"}), 12,
                    "HS IS AT MOST 90 DEGREES", "HS MINUTES  [ 50.9 ] ?"},
        RefusalCase{"an index correction beyond a degree", after_enters(9, {"-61"}), 13,
                    "THE INDEX CORRECTION IS FROM -60 TO 60 MINUTES, + ADDED TO HS",
                    "INDEX CORRECTION (MIN)  [-.4 ] ?"},
        RefusalCase{"a negative height of eye", after_enters(10, {"-1"}), 14,
                    "THE HEIGHT OF EYE IS FROM 0 TO 1000 M", "HEIGHT OF EYE (M)  [ 3 ] ?"},
        RefusalCase{"a DR latitude of 91", after_enters(13, {"91", "", ""}), 19,
                    "THE DR LATITUDE IS 0 TO 90 WHOLE DEGREES AND 0 TO UNDER 60 MINUTES, N OR S",
                    "ENTER DR LATITUDE (DEG)  [ 36 ] ?"},
        RefusalCase{"a DR longitude of 2752", after_enters(16, {"2752", "", ""}), 22,
                    "THE DR LONGITUDE IS 0 TO 180 WHOLE DEGREES AND 0 TO UNDER 60 MINUTES, W OR E",
                    "ENTER DR LONGITUDE (DEG)  [ 14 ] ?"},
        RefusalCase{"a DR latitude of 90 and a trace", after_enters(13, {"90", "1e-300", ""}), 19,
                    "THE DR LATITUDE IS 0 TO 90 WHOLE DEGREES AND 0 TO UNDER 60 MINUTES, N OR S",
                    "ENTER DR LATITUDE (DEG)  [ 36 ] ?"},
        RefusalCase{"a DR longitude of 180 and a trace", after_enters(16, {"180", "1e-300", ""}),
                    22,
                    "THE DR LONGITUDE IS 0 TO 180 WHOLE DEGREES AND 0 TO UNDER 60 MINUTES, W OR E",
                    "ENTER DR LONGITUDE (DEG)  [ 14 ] ?"},
        RefusalCase{"a DR longitude named N", after_enters(18, {"N"}), 22,
                    "THE DR LONGITUDE IS 0 TO 180 WHOLE DEGREES AND 0 TO UNDER 60 MINUTES, W OR E",
                    "ENTER DR LONGITUDE (DEG)  [ 14 ] ?"},
        RefusalCase{"a speed beyond 100 knots", after_enters(20, {"101"}), 24,
                    "THE SPEED IS FROM 0 TO 100 KNOTS", "SPEED (KN)  [ 0 ] ?"}));

// A DR longitude refused as a whole (2752 degrees, with new minutes and name): its three
// prompts offer the longitude last accepted, HAMAL's, and Enter through them keeps it.
TEST(SightLogScreen, ARefusedDrAngleOffersTheLastAcceptedOne) {
  const std::vector<std::string> refused_then_enter =
      after_enters(16, {"2752", "30", "E", "", "", ""});
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, refused_then_enter);
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 19), "ENTER DR LONGITUDE (DEG)  [ 14 ] ? 2752");
  EXPECT_EQ(row(run, 23), "ENTER DR LONGITUDE (DEG)  [ 14 ] ?");
  EXPECT_EQ(row(run, 24), "ENTER DR LONGITUDE (MIN)  [ 28 ] ?");
  EXPECT_EQ(row(run, 25), "ENTER DR LONGITUDE SIGN (W/E)  [ W ] ?");
  EXPECT_EQ(row(run, 26), "COURSE (DEG)  [ 0 ] ?");

  ScriptedTerminal kept;
  kept.type("N\r");
  type_lines(kept, refused_then_enter);
  type_lines(kept, {"", ""});  // COURSE, SPEED
  run_log(kept, disk);
  // The new sight is HAMAL's line again: nothing typed at the refused longitude stayed.
  const std::string log = evening_log();
  EXPECT_EQ(disk.files[LOG_FILE], log + log.substr(log.rfind("2026-03-15T19:35:10Z")));
}

// The evening with each line changed by `from` -> `to` (the first place it stands).
std::string evening_with(const std::vector<std::pair<std::string, std::string>>& changes) {
  std::string text = evening_log();
  for (const auto& [from, to] : changes) text.replace(text.find(from), from.size(), to);
  return text;
}

const std::string SIRIUS_LINE =
    "2026-03-15T19:30:00Z\tSIRIUS\t-\t35 45.0\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";
const std::string DUBHE_LINE =
    "2026-03-15T19:32:30Z\tDUBHE\t-\t39 09.8\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";
const std::string BAD_LINE =
    "2026-03-15T19:31:00Z\tVEGA\t-\t31 7x.4\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";

// The evening with a line that cannot be read after SIRIUS: file line 5.
std::string evening_with_bad_line() {
  return evening_with({{DUBHE_LINE, BAD_LINE + DUBHE_LINE}});
}

// The DR's latitude name is checked with its angle, in the log's own words, and not
// refused at its prompt as choice 3 refuses it.
INSTANTIATE_TEST_SUITE_P(
    DrNames, SightEntryRefusal,
    testing::Values(RefusalCase{
        "a DR latitude named E", after_enters(15, {"E"}), 19,
        "THE DR LATITUDE IS 0 TO 90 WHOLE DEGREES AND 0 TO UNDER 60 MINUTES, N OR S",
        "ENTER DR LATITUDE (DEG)  [ 36 ] ?"}));

TEST(SightLogScreen, ALineThatCannotBeReadIsNamedWithoutANumber) {
  MemoryDisk disk = disk_with(evening_with_bad_line());
  ScriptedTerminal term;
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 3),
            "      1 2026-03-15 19:30:00 SIRIUS          35°45.0' 35°40.2'  14.2 T 168.1°");
  EXPECT_EQ(row(run, 4), "    line 5: hs '31 7x.4' is not an angle");
  EXPECT_EQ(row(run, 5),
            "      2 2026-03-15 19:32:30 DUBHE           39°09.8' 39°05.1'  15.9 A  35.9°");
}

// E 3, Enter for every value, offers HAMAL's values; a new Hs is kept, and the line that
// cannot be read stays in the file word for word, as does the comment.
TEST(SightLogScreen, AnEditKeepsTheLineThatCannotBeRead) {
  MemoryDisk disk = disk_with(evening_with_bad_line());
  ScriptedTerminal term;
  term.type("E 3\r");
  type_lines(term, {"", "", "", "", "", "", "", ""});
  LogRun asked = run_log(term, disk);
  EXPECT_EQ(row(asked, 1), "EDIT SIGHT 3   sights.tsv");
  EXPECT_EQ(row(asked, 9), "BODY  [ HAMAL ] ?");
  EXPECT_EQ(row(asked, 10), "HS DEGREES  [ 36 ] ?");

  MemoryDisk edited = disk_with(evening_with_bad_line());
  ScriptedTerminal again;
  again.type("E 3\r");
  type_lines(again, {"", "", "", "", "", "", "", "", "", "51"});
  type_lines(again, std::vector<std::string>(12, ""));
  again.type("\r");
  LogRun log = run_log(again, edited);
  EXPECT_EQ(row(log, 27), "SIGHT 3 KEPT");
  EXPECT_EQ(edited.files[LOG_FILE], evening_with({{DUBHE_LINE, BAD_LINE + DUBHE_LINE},
                                                  {"HAMAL\t-\t36 50.9", "HAMAL\t-\t36 51.0"}}));
}

TEST(SightLogScreen, DeleteAsksFirstAndTheCommentStays) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.type("D 1\r");
  LogRun asked = run_log(term, disk);
  EXPECT_EQ(row(asked, 30), "DELETE SIGHT 1, SIRIUS AT 2026-03-15 19:30:00 (Y/N) ?");

  ScriptedTerminal no;
  type_lines(no, {"D 1", "n"});
  LogRun kept = run_log(no, disk);
  EXPECT_EQ(row(kept, 27), "SIGHT 1 NOT DELETED");
  EXPECT_EQ(disk.saves, 0);

  ScriptedTerminal yes;
  type_lines(yes, {"D 1", "Y"});
  LogRun deleted = run_log(yes, disk);
  EXPECT_EQ(row(deleted, 27), "SIGHT 1 DELETED");
  EXPECT_EQ(row(deleted, 3),
            "      1 2026-03-15 19:32:30 DUBHE           39°09.8' 39°05.1'  15.9 A  35.9°");
  // The comment that stood above SIRIUS now stands above DUBHE.
  EXPECT_EQ(disk.files[LOG_FILE], evening_with({{SIRIUS_LINE, ""}}));
}

// A save that takes longer than 0.3 s (here four pieces of 200 ms on the fake clock) says
// how far it has come on row 27, under the rows it leaves as they are; then the answer.
TEST(SightLogScreen, ALongSaveShowsHowFarItHasCome) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  std::vector<std::string> notes;
  disk.pieces_a_save = 4;
  disk.after_piece = [&] {
    notes.push_back(row_text(term.shown, 27));
    term.clock += std::chrono::milliseconds(200);
  };
  type_lines(term, {"X 2"});
  const LogRun run = run_log(term, disk);
  EXPECT_EQ(notes,
            (std::vector<std::string>{"", "", "SAVING THE LOG: 25 %", "SAVING THE LOG: 50 %"}));
  EXPECT_EQ(row(run, 4),
            "      2 2026-03-15 19:32:30 DUBHE           39°09.8' 39°05.1'  15.9 A  35.9° OUT");
  EXPECT_EQ(row(run, 27), "SIGHT 2 LEFT OUT OF THE FIX");
  EXPECT_EQ(disk.saves, 1);
}

TEST(SightLogScreen, XLeavesASightOutOfTheFixAndPutsItBack) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {"x 2"});
  LogRun out = run_log(term, disk);
  EXPECT_EQ(row(out, 4),
            "      2 2026-03-15 19:32:30 DUBHE           39°09.8' 39°05.1'  15.9 A  35.9° OUT");
  EXPECT_EQ(row(out, 27), "SIGHT 2 LEFT OUT OF THE FIX");
  EXPECT_EQ(disk.files[LOG_FILE], evening_with({{"0.0\tyes\n2026-03-15T19:35:10Z",
                                                 "0.0\tno\n"
                                                 "2026-03-15T19:35:10Z"}}));
  ScriptedTerminal back;
  type_lines(back, {"X 2"});
  LogRun in = run_log(back, disk);
  EXPECT_EQ(row(in, 27), "SIGHT 2 BACK IN THE FIX");
  EXPECT_EQ(disk.files[LOG_FILE], evening_log());
}

// W shows the printout of choice 3 for the sight, by choice 3's own code: the same rows as
// choice 3 gives when its fourteen entries are the sight's DR, GHA, Dec and Ho.
TEST(SightLogScreen, WShowsChoiceThreesPrintoutOfTheSight) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {"W 3"});
  LogRun printout = run_log(term, disk);

  const LogReading reading = read_sight_log(evening_log());
  ProgramState state;
  state.sight = work_logged_sight(reading.log.sight(reading.log.line_of(3))).worked->record;
  ScriptedTerminal choice_3;
  for (int i = 0; i < 14; ++i) choice_3.type("\r");
  Console console = open_console(choice_3);
  EXPECT_THROW(sight_reduction_screen(console, state), EndOfInput);  // waiting for Y
  EXPECT_TRUE(rows_equal(screen_rows(console.screen), printout.rows));
  EXPECT_EQ(row(printout, 4), "AP LHA       =   61°00.0' W       Ho           =   36°46.1'");

  ScriptedTerminal back;
  type_lines(back, {"W 3"});
  back.type("y");
  EXPECT_EQ(row(run_log(back, disk), 1), "SIGHT LOG  sights.tsv");
}

TEST(SightLogScreen, TheFixOfTheEvening) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {"F"});
  LogRun fix = run_log(term, disk);
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-evening-fix.txt"), fix.rows));
  ScriptedTerminal back;
  type_lines(back, {"F", ""});
  EXPECT_EQ(row(run_log(back, disk), 1), "SIGHT LOG  sights.tsv");
}

// Under way at 6 knots on 090: SIRIUS is run up 5 min 10 s to HAMAL, 0.52 NM, and DUBHE
// 2 min 40 s, 0.27 NM, both on 090; HAMAL's own run is none.
TEST(SightLogScreen, TheFixShowsEachSightsRunToTheLast) {
  MemoryDisk disk = disk_with(
      evening_with({{"000\t0.0\tyes\n2026-03-15T19:32", "090\t6.0\tyes\n2026-03-15T19:32"},
                    {"000\t0.0\tyes\n2026-03-15T19:35", "090\t6.0\tyes\n2026-03-15T19:35"},
                    {"000\t0.0\tyes\n", "090\t6.0\tyes\n"}}));
  ScriptedTerminal term;
  type_lines(term, {"F"});
  LogRun fix = run_log(term, disk);
  EXPECT_EQ(cells(row(fix, 4), 60, 13), "  0.5 NM 090°");
  EXPECT_EQ(cells(row(fix, 5), 60, 13), "  0.3 NM 090°");
  EXPECT_EQ(cells(row(fix, 6), 60, 13), "             ");
}

struct SheetCase {
  const char* what;
  bool unicode;  // the terminal's locale is UTF-8
  const char* fixture;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.what;
}

class PlottingSheetScreen : public testing::TestWithParam<SheetCase> {};

// P draws the evening in the glyphs the terminal shows; + and - zoom the sheet by halves and
// doubles of the scale; Esc and Enter go back to the log.
TEST_P(PlottingSheetScreen, ShowsTheEveningInTheTerminalsGlyphs) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  term.unicode = GetParam().unicode;
  type_lines(term, {"P"});
  LogRun sheet = run_log(term, disk);
  EXPECT_TRUE(rows_equal(fixture_rows(GetParam().fixture), sheet.rows));

  ScriptedTerminal zoom;
  zoom.unicode = GetParam().unicode;
  type_lines(zoom, {"P"});
  zoom.type("+");
  LogRun in = run_log(zoom, disk);
  EXPECT_EQ(row(in, 29), "SCALE  1 COLUMN = 0.5 NM");
  EXPECT_NE(in.rows[10], sheet.rows[10]);
  ScriptedTerminal out;
  out.unicode = GetParam().unicode;
  type_lines(out, {"P"});
  out.type("+");
  out.type("-");
  out.type("-");
  EXPECT_EQ(row(run_log(out, disk), 29), "SCALE  1 COLUMN = 2 NM");

  for (const char* back : {"\x1b", "\r"}) {
    ScriptedTerminal leave;
    leave.unicode = GetParam().unicode;
    type_lines(leave, {"P"});
    leave.type("+");
    leave.type(back);
    LogRun log = run_log(leave, disk);
    EXPECT_EQ(row(log, 1), "SIGHT LOG  sights.tsv");
    EXPECT_EQ(log.status, 1);  // at the prompt again
  }
}

INSTANTIATE_TEST_SUITE_P(
    GlyphSets, PlottingSheetScreen,
    testing::Values(SheetCase{"braille in UTF-8", true, "sightlog-evening-sheet-braille.txt"},
                    SheetCase{"plain elsewhere", false, "sightlog-evening-sheet-plain.txt"}));

// MARS and MARKAB, whose names begin alike, each with a label of its own on the sheet: a
// morning at the evening's ship, each Hs made backwards from PyEphem's altitude at the ship
// as tests/e2e/fix_logs_from_pyephem.py makes the evening's (Mars to the east, Markab near
// the meridian).
TEST(SightLogScreen, ThePlottingSheetLabelsBodiesWhoseNamesBeginAlikeApart) {
  const std::string log = evening_log();
  MemoryDisk disk = disk_with(
      log.substr(0, log.find(SIRIUS_LINE)) +
      "2026-07-10T05:00:00Z\tMARS\t-\t22 26.0\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
      "000\t0.0\tyes\n"
      "2026-07-10T05:02:00Z\tMARKAB\t-\t68 31.2\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
      "000\t0.0\tyes\n");
  ScriptedTerminal term;
  type_lines(term, {"P"});
  LogRun sheet = run_log(term, disk);
  std::string drawing;
  for (int n = 3; n <= 25; ++n) drawing += row(sheet, n) + "\n";
  for (const char* label : {"MARS1", "MARK2"}) {
    const std::size_t at = drawing.find(label);
    ASSERT_NE(at, std::string::npos) << label << " is not on the sheet:\n" << drawing;
    EXPECT_EQ(drawing.find(label, at + 1), std::string::npos) << label;
  }
}

// T shows the plan of the newest sight's day, at its DR, course and speed and for its height
// of eye: the printout of --plan for HAMAL's (tests/planning/fixtures, checked against an
// independent ephemeris), a page of 28 rows at a time, even when the newest sight is not
// the last line of the file. PgDn and End page on; Enter goes back to the log.
TEST(SightLogScreen, TShowsThePlanOfTheNewestSightsDay) {
  const std::string text =
      read_file(std::string(QUILLOR_PLAN_FIXTURE_DIR) + "/plan-2026-03-15-evening-log.txt")
          .value_or("");
  std::vector<std::string> plan;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    plan.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_EQ(plan.size(), 86u);
  // HAMAL, the newest, moved to the top of the file.
  std::string log = evening_log();
  const std::size_t hamal = log.find("2026-03-15T19:35:10Z");
  const std::string hamal_line = log.substr(hamal);
  log.erase(hamal);
  log.insert(log.find("2026-03-15T19:30:00Z"), hamal_line);
  MemoryDisk disk = disk_with(log);

  using namespace std::string_literals;
  const auto page = [&](const std::string& keys, std::size_t first) {
    ScriptedTerminal term;
    type_lines(term, {"T"});
    term.type(keys);
    const LogRun run = run_log(term, disk);
    for (std::size_t i = 0; i < 28; ++i) {
      EXPECT_EQ(row(run, static_cast<int>(i) + 1), first + i < plan.size() ? plan[first + i] : "")
          << "row " << i + 1 << " of the page from line " << first + 1;
    }
    EXPECT_EQ(row(run, 30), "ESC OR ENTER: BACK TO THE LOG");
    return row(run, 29);
  };
  EXPECT_EQ(page("", 0), "ROWS 1-28 OF 86   PGUP PGDN UP DOWN HOME END SCROLL");
  EXPECT_EQ(page("\0Q"s, 28), "ROWS 29-56 OF 86   PGUP PGDN UP DOWN HOME END SCROLL");
  EXPECT_EQ(page("\0O\0H"s, 57), "ROWS 58-85 OF 86   PGUP PGDN UP DOWN HOME END SCROLL");
  ScriptedTerminal back;
  type_lines(back, {"T", ""});
  EXPECT_EQ(row(run_log(back, disk), 1), "SIGHT LOG  sights.tsv");
  // A log without sights has no plan.
  MemoryDisk empty;
  ScriptedTerminal none;
  type_lines(none, {"t"});
  EXPECT_EQ(row(run_log(none, empty), 27), "NO PLAN: THE LOG HAS NO SIGHTS YET");
}

TEST(SightLogScreen, NoFixFromFewerThanTwoSightsNorFromParallelLops) {
  // SIRIUS and DUBHE left out: HAMAL alone is in the fix, the others follow it.
  MemoryDisk few =
      disk_with(evening_with({{"0.0\tyes\n2026-03-15T19:32", "0.0\tno\n2026-03-15T19:32"},
                              {"0.0\tyes\n2026-03-15T19:35", "0.0\tno\n2026-03-15T19:35"}}));
  ScriptedTerminal term;
  type_lines(term, {"F"});
  LogRun fix = run_log(term, few);
  EXPECT_EQ(row(fix, 4),
            "      3 2026-03-15 19:35:10 HAMAL            12.1 T 273.2°");  // no residual
  EXPECT_EQ(row(fix, 5), "      1 2026-03-15 19:30:00 SIRIUS          LEFT OUT OF THE FIX");
  EXPECT_EQ(row(fix, 6), "      2 2026-03-15 19:32:30 DUBHE           LEFT OUT OF THE FIX");
  EXPECT_EQ(row(fix, 8), "DR             36°52.0' N    14°28.0' W");
  EXPECT_EQ(row(fix, 9), "FEWER THAN TWO USABLE SIGHTS FOR A FIX");
  // The sheet is then centred on the DR, and says why there is no fix under it.
  ScriptedTerminal plot;
  type_lines(plot, {"P"});
  EXPECT_EQ(row(run_log(plot, few), 28),
            "DR 36°52.0' N    14°28.0' W   FEWER THAN TWO USABLE SIGHTS FOR A FIX");

  // SIRIUS again five minutes later: its azimuth has moved by about a degree.
  MemoryDisk parallel =
      disk_with(evening_with({{DUBHE_LINE, ""}, {"HAMAL\t-\t36 50.9", "SIRIUS\t-\t35 40.0"}}));
  ScriptedTerminal again;
  type_lines(again, {"F"});
  LogRun parallel_fix = run_log(again, parallel);
  EXPECT_EQ(row(parallel_fix, 5), "      2 2026-03-15 19:35:10 SIRIUS            1.2 T 169.5°");
  EXPECT_EQ(row(parallel_fix, 8), "LOPS TOO NEARLY PARALLEL FOR A FIX");
}

// A sight 13 hours before the newest keeps its mark but is too old for the fix; a sight that
// cannot be worked (an apparent altitude below -1 degree: Hs 0 with 60' of index error off
// and 1000 m of height of eye) says so, and W gives the reason.
TEST(SightLogScreen, MarksTheSightsTooOldAndThoseThatCannotBeWorked) {
  MemoryDisk disk =
      disk_with(evening_log() +
                "2026-03-15T06:30:00Z\tSIRIUS\t-\t00 00.0\t-60.0\t1000.0\t10.0\t1010.0\t36 52.0 N\t"
                "014 28.0 W\t000\t0.0\tno\n"
                "2026-03-15T06:30:00Z\tHAMAL\t-\t36 50.9\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t"
                "014 28.0 W\t000\t0.0\tyes\n");
  ScriptedTerminal term;
  type_lines(term, {"W 4"});
  LogRun log = run_log(term, disk);
  EXPECT_EQ(row(log, 6),
            "      4 2026-03-15 06:30:00 SIRIUS           0°00.0' CANNOT BE WORKED: W 4");
  EXPECT_EQ(row(log, 27),
            "SIGHT 4 CANNOT BE WORKED: the apparent altitude must be from -1 to 90 degrees");
  EXPECT_EQ(cells(row(log, 7), 1, 34), "      5 2026-03-15 06:30:00 HAMAL ");
  EXPECT_EQ(cells(row(log, 7), 78, 3), "OLD");

  ScriptedTerminal fix;
  type_lines(fix, {"F"});
  LogRun screen = run_log(fix, disk);
  // The fix lists the sights of its window; the two 13 hours before are counted.
  EXPECT_EQ(row(screen, 7), "    2 OLDER SIGHTS NOT LISTED");
}

constexpr const char* REFUSED_AS_READ_ONLY =
    "THE LOG IS READ-ONLY: S FILE SAVES THE SIGHTS ELSEWHERE";

class ReadOnlyLog : public testing::TestWithParam<const char*> {};

// Each command that would change the log says so before anything is typed; the file stays.
TEST_P(ReadOnlyLog, RefusesTheChangeAndPointsToSaveAs) {
  MemoryDisk disk = disk_with(evening_log());
  disk.read_only[LOG_FILE] = "the file is read-only";
  ScriptedTerminal term;
  type_lines(term, {GetParam()});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 1), "SIGHT LOG  sights.tsv");
  EXPECT_EQ(row(run, 26), "READ-ONLY: the file is read-only");
  EXPECT_EQ(row(run, 27), REFUSED_AS_READ_ONLY);
  EXPECT_EQ(row(run, 30), "COMMAND ?");
  EXPECT_EQ(disk.files[LOG_FILE], evening_log());
  EXPECT_EQ(disk.saves, 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, ReadOnlyLog, testing::Values("N", "E 1", "D 2", "X 3"));

TEST(SightLogScreen, AReadOnlyLogIsStillReadWorkedAndFixed) {
  MemoryDisk disk = disk_with(evening_log());
  disk.read_only[LOG_FILE] = "the file is read-only";
  ScriptedTerminal term;
  type_lines(term, {"F"});
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-evening-fix.txt"), run_log(term, disk).rows));
  ScriptedTerminal worked;
  type_lines(worked, {"W 1"});
  EXPECT_EQ(row(run_log(worked, disk), 30), "PRESS 'Y' TO CONTINUE");
}

// A file whose first line is not the log's is shown as no log, and never written.
TEST(SightLogScreen, AFileThatIsNotALogIsReadOnly) {
  MemoryDisk disk = disk_with("shopping list\n");
  ScriptedTerminal term;
  type_lines(term, {"N"});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 3), "    NO SIGHTS YET: N ENTERS THE FIRST");
  EXPECT_EQ(row(run, 26), "READ-ONLY: not a QUILLOR sight log");
  EXPECT_EQ(row(run, 27), REFUSED_AS_READ_ONLY);
  EXPECT_EQ(disk.files[LOG_FILE], "shopping list\n");
}

// The disk refuses the save (as a full one does): the sight stays on its working page and
// then in the log on the screen, the file is as it was, and S FILE saves it elsewhere.
TEST(SightLogScreen, AFailedSaveKeepsTheSightOnTheScreen) {
  MemoryDisk disk = disk_with(evening_log());
  disk.failing[LOG_FILE] = "no space left on device";
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, REGULUS_ANSWERS);
  LogRun working = run_log(term, disk);
  EXPECT_EQ(row(working, 17), "ZN                                   99.8°");
  EXPECT_EQ(row(working, 19), "NOT KEPT IN sights.tsv: no space left on device");
  EXPECT_EQ(row(working, 20),
            "THE SIGHT STAYS IN THE LOG ON THE SCREEN; S FILE SAVES THE SIGHTS ELSEWHERE");
  EXPECT_EQ(row(working, 22), "PRESS ENTER TO CONTINUE ?");
  EXPECT_EQ(disk.files[LOG_FILE], evening_log());
  // The keys ran out there: the sight not saved went to the recovery file.
  EXPECT_EQ(disk.files.erase("sights.tsv.recovery"), 1u);

  ScriptedTerminal on;
  on.type("N\r");
  type_lines(on, REGULUS_ANSWERS);
  type_lines(on, {"", "S /media/card/evening.tsv"});
  LogRun saved = run_log(on, disk);
  EXPECT_EQ(disk.files[LOG_FILE], evening_log());
  EXPECT_EQ(disk.files["/media/card/evening.tsv"], evening_log() + REGULUS_LINE);
  EXPECT_EQ(row(saved, 1), "SIGHT LOG  /media/card/evening.tsv");
  EXPECT_EQ(row(saved, 26), "");
  EXPECT_EQ(row(saved, 27), "SAVED AS /media/card/evening.tsv; THE LOG GOES ON THERE");
}

TEST(SightLogScreen, TheLogOnTheScreenNotOnDiskAsksBeforeLeaving) {
  MemoryDisk disk = disk_with(evening_log());
  disk.failing[LOG_FILE] = "no space left on device";
  ScriptedTerminal term;
  term.type("N\r");
  type_lines(term, REGULUS_ANSWERS);
  type_lines(term, {""});
  LogRun log = run_log(term, disk);
  EXPECT_EQ(row(log, 6),
            "      4 2026-03-15 19:37:40 REGULUS         31°54.4' 31°49.4'   4.4 T  99.8°");
  EXPECT_EQ(row(log, 26), "NOT SAVED: no space left on device");
  EXPECT_EQ(row(log, 27), "SIGHT 4 ON THE SCREEN ONLY: NOT SAVED; S SAVES AGAIN");
  EXPECT_EQ(disk.files.erase("sights.tsv.recovery"), 1u);

  ScriptedTerminal leave;
  leave.type("N\r");
  type_lines(leave, REGULUS_ANSWERS);
  type_lines(leave, {"", "Q", "n"});
  leave.type("\x1b");
  LogRun asked = run_log(leave, disk);
  EXPECT_EQ(asked.status, 1);  // still there after "n", and at the question again after Esc
  EXPECT_EQ(row(asked, 30), "THE LOG ON THE SCREEN IS NOT SAVED: LEAVE ANYWAY (Y/N) ?");
  EXPECT_EQ(disk.files.erase("sights.tsv.recovery"), 1u);

  ScriptedTerminal yes;
  yes.type("N\r");
  type_lines(yes, REGULUS_ANSWERS);
  type_lines(yes, {"", "q", "y"});
  EXPECT_EQ(run_log(yes, disk).status, 0);
}

TEST(SightLogScreen, SaveAsGoesOnInTheOtherFile) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {"S evening.tsv", "X 1"});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 1), "SIGHT LOG  evening.tsv");
  EXPECT_EQ(row(run, 27), "SIGHT 1 LEFT OUT OF THE FIX");
  EXPECT_EQ(disk.files[LOG_FILE], evening_log());
  EXPECT_EQ(disk.files["evening.tsv"],
            evening_with({{"0.0\tyes\n2026-03-15T19:32", "0.0\tno\n2026-03-15T19:32"}}));
}

TEST(SightLogScreen, SaveAsReplacesALogOnlyWhenTold) {
  MemoryDisk disk = disk_with(evening_log());
  const std::string other = evening_with({{SIRIUS_LINE, ""}});
  disk.files["other.tsv"] = other;
  ScriptedTerminal term;
  type_lines(term, {"S other.tsv"});
  LogRun asked = run_log(term, disk);
  EXPECT_EQ(row(asked, 30), "other.tsv HOLDS A LOG OF 2 SIGHTS: REPLACE IT (Y/N) ?");

  ScriptedTerminal no;
  type_lines(no, {"S other.tsv", "N"});
  EXPECT_EQ(row(run_log(no, disk), 27), "NOTHING SAVED IN other.tsv");
  EXPECT_EQ(disk.files["other.tsv"], other);

  ScriptedTerminal yes;
  type_lines(yes, {"S other.tsv", "y"});
  EXPECT_EQ(row(run_log(yes, disk), 1), "SIGHT LOG  other.tsv");
  EXPECT_EQ(disk.files["other.tsv"], evening_log());
}

struct SaveAsRefusal {
  const char* what;
  const char* answer;
};

void PrintTo(const SaveAsRefusal& c, std::ostream* os) {
  *os << c.what;
}

class SaveAsRefused : public testing::TestWithParam<SaveAsRefusal> {};

// The log stays in its own file, and the screen with it.
TEST_P(SaveAsRefused, StaysInTheLog) {
  MemoryDisk disk = disk_with(evening_log());
  disk.unopenable.insert("/nowhere/x.tsv");
  disk.read_only["locked.tsv"] = "the log is locked by another QUILLOR";
  disk.files["notes.txt"] = "not a log\n";
  disk.failing["full.tsv"] = "no space left on device";
  ScriptedTerminal term;
  type_lines(term, {std::string("S ") + GetParam().what});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 1), "SIGHT LOG  sights.tsv");
  EXPECT_EQ(row(run, 27), GetParam().answer);
  EXPECT_EQ(disk.saves, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveAsRefused,
    testing::Values(SaveAsRefusal{"/nowhere/x.tsv", "CANNOT OPEN /nowhere/x.tsv: no such folder"},
                    SaveAsRefusal{
                        "locked.tsv",
                        "CANNOT SAVE IN locked.tsv: the log is locked by another QUILLOR"},
                    SaveAsRefusal{"notes.txt", "CANNOT SAVE IN notes.txt: not a QUILLOR sight log"},
                    SaveAsRefusal{"full.tsv", "NOT SAVED IN full.tsv: no space left on device"}));

struct AnswerCase {
  const char* line;
  const char* answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  print_call(os, "command", c.line);
}

class CommandAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(CommandAnswer, IsOneLine) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal term;
  type_lines(term, {GetParam().line});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 27), GetParam().answer);
  EXPECT_EQ(row(run, 30), "COMMAND ?");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandAnswer,
    testing::Values(
        AnswerCase{"E 9", "THERE IS NO SIGHT 9: THE SIGHTS ARE 1 TO 3"},
        AnswerCase{"W 4", "THERE IS NO SIGHT 4: THE SIGHTS ARE 1 TO 3"},
        AnswerCase{"D", "D NEEDS A SIGHT NUMBER, AS D 3"},
        AnswerCase{"hello",
                   "NOT A COMMAND: 'hello'; TYPE N, E n, D n, X n, W n, F, P, T, C, S FILE OR Q"},
        AnswerCase{"", ""}));

TEST(SightLogScreen, AnEmptyLogHasNoSightToNumber) {
  MemoryDisk disk;
  ScriptedTerminal term;
  type_lines(term, {"X 1"});
  LogRun run = run_log(term, disk);
  EXPECT_EQ(row(run, 3), "    NO SIGHTS YET: N ENTERS THE FIRST");
  EXPECT_EQ(row(run, 27), "THERE IS NO SIGHT 1: THE LOG HAS NO SIGHTS YET");
  ScriptedTerminal plot;
  type_lines(plot, {"P"});
  EXPECT_EQ(row(run_log(plot, disk), 27), "NO PLOTTING SHEET: THE LOG HAS NO SIGHTS YET");
}

// Thirty sights: the newest 22 in view, the page and cursor keys move them (also in the
// middle of a command, which goes on where it was).
TEST(SightLogScreen, TheRowsScrollWhenTheyDoNotFit) {
  std::string text = evening_log().substr(0, evening_log().find(SIRIUS_LINE));
  for (int n = 0; n < 30; ++n) {
    std::string line = SIRIUS_LINE;
    line.replace(line.find("19:30:00"), 8, "19:" + std::to_string(10 + n) + ":00");
    text += line;
  }
  MemoryDisk disk = disk_with(text);
  const auto first_number = [](const LogRun& run) { return row(run, 3).substr(0, 7); };

  ScriptedTerminal term;
  LogRun newest = run_log(term, disk);
  EXPECT_EQ(first_number(newest), "      9");
  EXPECT_EQ(row(newest, 24).substr(0, 7), "     30");
  EXPECT_EQ(row(newest, 25), "ROWS 9-30 OF 30   PGUP PGDN UP DOWN HOME END SCROLL");

  using namespace std::string_literals;
  ScriptedTerminal keys;
  keys.type("E\0I 1"s);  // PgUp in the middle of "E 1"
  LogRun paged = run_log(keys, disk);
  EXPECT_EQ(first_number(paged), "      1");
  EXPECT_EQ(row(paged, 25), "ROWS 1-22 OF 30   PGUP PGDN UP DOWN HOME END SCROLL");
  EXPECT_EQ(row(paged, 30), "COMMAND ? E 1");
  EXPECT_EQ(paged.screen.col, 14);

  ScriptedTerminal more;
  more.type("\0I\0P\0P\0H"s);  // PgUp, Down, Down, Up
  EXPECT_EQ(first_number(run_log(more, disk)), "      2");
  ScriptedTerminal ends;
  ends.type("\0G\0Q\0Q"s);  // Home, then PgDn past the end
  EXPECT_EQ(first_number(run_log(ends, disk)), "      9");
}

// Sights 1000 and on keep the columns of every field: the log's newest rows, its first, and
// the fix of sights 1, 999 and 1000, which is the evening's.
TEST(SightLogScreen, AThousandSightsKeepTheirColumns) {
  MemoryDisk disk = disk_with(thousand_sights_log());
  ScriptedTerminal term;
  LogRun newest = run_log(term, disk);
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-thousand.txt"), newest.rows));

  using namespace std::string_literals;
  ScriptedTerminal home;
  home.type("\0G"s);
  LogRun first = run_log(home, disk);
  EXPECT_EQ(row(first, 3),
            "      1 2026-03-15 19:30:00 SIRIUS          35°45.0' 35°40.2'  14.2 T 168.1°");
  EXPECT_EQ(row(first, 4),
            "      2 2026-03-15 19:30:00 SIRIUS          35°45.0' 35°40.2'  14.2 T 168.1° OUT");

  ScriptedTerminal fix;
  type_lines(fix, {"F"});
  EXPECT_TRUE(rows_equal(fixture_rows("sightlog-thousand-fix.txt"), run_log(fix, disk).rows));
}

TEST(SightLogScreen, QOrEscLeaveWithStatusZeroAndCtrlCBreaks) {
  MemoryDisk disk = disk_with(evening_log());
  ScriptedTerminal q;
  type_lines(q, {"Q"});
  EXPECT_EQ(run_log(q, disk).status, 0);
  ScriptedTerminal esc;
  esc.type("E 1\x1b");
  EXPECT_EQ(run_log(esc, disk).status, 0);
  ScriptedTerminal ctrl_c;
  ctrl_c.type("N\r");
  ctrl_c.break_at_next_block();
  LogRun broken = run_log(ctrl_c, disk);
  EXPECT_EQ(broken.status, 130);
  EXPECT_EQ(row(broken, 3), "YEAR  [ 2026 ] ? *Break*");
  EXPECT_EQ(disk.saves, 0);
}

}  // namespace
