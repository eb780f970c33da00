// SPDX-License-Identifier: GPL-3.0-or-later
// The practice screen as the student sees it, through the scripted terminal: the choice
// of sight, a session all right, slips marked with the rules of what was wrong, the
// marking that follows the student's own figures, the summary of every wrong step, Esc
// (at the first choice, halfway, with an answer half typed), "?" and back at every prompt,
// the region that keeps the sight in view, the printout on Y and what comes after it, and
// the exit statuses.
#include "practice/practice_screen.h"

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "practice/fix_exercise.h"
#include "practice/practice_pages.h"
#include "practice/step_rules.h"
#include "support/answer_key.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"

namespace {

constexpr int SIGHT_ENTRIES = 14;

// The right answers to the start-up example, from its printout (sight-example.txt).
const std::vector<std::string> EXAMPLE_ANSWERS = {
    "49 34", "50", "34",   "71.7", "+66 29", "-38 47", "27 42", "28",    "42",
    "17 34", "37", "67.8", "-11",  "10",     "17 33",  "33 A",  "139.5", "40.5"};

struct PracticeRun {
  int status = -1;
  std::vector<std::string> rows;  // as last shown
  Screen shown;
};

// Each line its own burst, ended with Enter; "\x1b" alone is sent as the key.
void type_lines(ScriptedTerminal& term, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) term.type(line == "\x1b" ? line : line + "\r");
}

// The student's own sight chosen, Enter at its fourteen entries: the start-up example.
void choose_example(ScriptedTerminal& term) {
  term.type("2\r");
  for (int i = 0; i < SIGHT_ENTRIES; ++i) term.type("\r");
}

PracticeRun run(ScriptedTerminal& term, std::optional<std::uint64_t> seed = 1) {
  Console console = open_console(term);
  PracticeRun r;
  r.status = run_practice(console, PracticeOptions{seed});
  r.shown = term.shown;
  r.rows = screen_rows(term.shown);
  return r;
}

std::string row(const PracticeRun& r, int n) {
  return r.rows[static_cast<std::size_t>(n - 1)];
}

// The rows a run leaves from row `first` on, up to the last row.
std::vector<std::string> rows_from(const PracticeRun& r, int first) {
  return {r.rows.begin() + (first - 1), r.rows.end()};
}

TEST(PracticeScreen, FirstScreenNamesTheSeedAndOffersTheThreeSights) {
  ScriptedTerminal term;
  PracticeRun r = run(term);
  EXPECT_EQ(r.status, 1);  // the script ends at the choice
  EXPECT_TRUE(rows_equal(fixture_rows("practice-choice.txt"), r.rows));
}

TEST(PracticeScreen, TheGeneratedSightHeadsThePractice) {
  ScriptedTerminal term;
  term.type("\r");  // choice 1, the default
  PracticeRun r = run(term);
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-1.txt"), r.rows));
  EXPECT_EQ(r.shown.row, 7);
  EXPECT_EQ(r.shown.col, 34);  // after "? "
  EXPECT_EQ(r.shown.top, 7);   // the steps scroll under the fixed rows
  EXPECT_EQ(r.shown.bottom, 30);
}

// The worked session of the manual: the seed-1 sight (worked by hand: B -24°43' for LHA
// 140) with B typed without its sign, and every later step worked from that B: F =
// +24°43' + 51°49' = 76°32' (F° 77, F' 32); with A° 19 and F° 77, H 67°07', P° 33, Z2
// 35.3; corr1 = sin 33° x 28' = 15.2, -15 (F' > 29); corr2 = cos 35° x 20' = 16.4, -16
// (A' < 30); Hc 66°36', 2465 NM away from Ho 25°31'; Z = -54.3 + 35.3 = -19.0, and in south
// latitude with the LHA below 180, Zn = 180 + Z = 161.0. The first step has scrolled away.
const std::vector<std::string> MANUAL_SESSION = {
    "",     "19 20", "19",   "20",  "54.3", "24 43", "51 49",  "76 32", "77", "32",
    "67 7", "33",    "35.3", "-15", "-16",  "66 36", "2465 A", "-19",   "161"};

TEST(PracticeScreen, TheManualsSessionOnSeedOne) {
  ScriptedTerminal term;
  type_lines(term, MANUAL_SESSION);
  PracticeRun r = run(term, 1);
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-1-session.txt"), r.rows));
}

TEST(PracticeScreen, AChoiceOtherThanOneTwoOrThreeIsAskedAgain) {
  ScriptedTerminal term;
  type_lines(term, {"4", "0"});
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 7), "ENTER CHOICE  [ 1 ] ? 4");
  EXPECT_EQ(row(r, 8), "ENTER CHOICE  [ 1 ] ? 0");
  EXPECT_EQ(row(r, 9), "ENTER CHOICE  [ 1 ] ?");
}

// Esc at once, after a digit, or at the choice asked again: the end, with status 0.
TEST(PracticeScreen, EscAtTheFirstChoiceEndsWithStatusZero) {
  for (std::vector<std::string> bursts :
       {std::vector<std::string>{"\x1b"}, std::vector<std::string>{"2\x1b"},
        std::vector<std::string>{"4\r", "\x1b"}}) {
    ScriptedTerminal term;
    for (const std::string& keys : bursts) term.type(keys);
    PracticeRun r = run(term);
    EXPECT_EQ(r.status, 0) << bursts.front();
    EXPECT_EQ(row(r, 1), "PRACTICE SIGHT    SEED 1    (AGAIN: quillor --practice --seed 1)");
  }
}

TEST(PracticeScreen, WithoutASeedAFreshOneIsShown) {
  ScriptedTerminal term;
  PracticeRun r = run(term, std::nullopt);
  std::regex header(
      R"(PRACTICE SIGHT    SEED ([1-9][0-9]{0,4})    \(AGAIN: quillor --practice --seed \1\))");
  EXPECT_TRUE(std::regex_match(row(r, 1), header)) << row(r, 1);
}

TEST(PracticeScreen, ALongSeedLeavesOutTheReminder) {
  ScriptedTerminal term;
  PracticeRun r = run(term, 18446744073709551615ULL);
  EXPECT_EQ(row(r, 1), "PRACTICE SIGHT    SEED 18446744073709551615");
}

TEST(PracticeScreen, OwnSightIsTypedWithTheEntriesOfChoiceThree) {
  ScriptedTerminal term;
  term.type("2\r");
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 1), "PRACTICE SIGHT    YOUR OWN SIGHT");
  EXPECT_EQ(row(r, 2), "");
  EXPECT_EQ(row(r, 3), "ENTER DR LATITUDE (DEG)  [ 15 ] ?");
}

// The own sight's names as at choice 3: a latitude or declination name other than N or S
// is refused as a bad line is and asked again, with the same default.
TEST(PracticeScreen, OwnSightRefusesANameOfNeitherHemisphere) {
  ScriptedTerminal term;
  type_lines(term, {"2", "", "", "X", "", "", "", "W"});
  PracticeRun r = run(term);
  EXPECT_TRUE(rows_equal({"PRACTICE SIGHT    YOUR OWN SIGHT",
                          "",
                          "ENTER DR LATITUDE (DEG)  [ 15 ] ?",
                          "ENTER DR LATITUDE (MIN)  [ 0 ] ?",
                          "ENTER DR LATITUDE SIGN (N/S)  [ S ] ? X",
                          "",
                          "Redo from start",
                          "?",
                          "",
                          "ENTER DECLINATION (DEG)  [ 38 ] ?",
                          "ENTER DECLINATION (MIN)  [ 47 ] ?",
                          "ENTER DECLINATION SIGN (N/S)  [ N ] ? W",
                          "",
                          "Redo from start",
                          "?",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          ""},
                         r.rows));
}

// A longitude name is taken as typed (any but W is east); one of nine letters moves the
// right half of its row down.
TEST(PracticeScreen, ALongNameMovesTheStepsBelowTheTallerBlock) {
  ScriptedTerminal term;
  term.type("2\r");
  for (int i = 0; i < SIGHT_ENTRIES - 1; ++i) term.type("\r");
  term.type("EASTWARDS\r");
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 4), "AP LONGITUDE =  152°06.0' EASTWARDS");
  EXPECT_EQ(row(r, 5), "                                  DR LONGITUDE =  152°00.0' EASTWARDS");
  EXPECT_EQ(row(r, 6), "AP LHA       =  252°00.0' W       Ho           =   17°00.0'");
  EXPECT_EQ(row(r, 7),
            "WORK EACH STEP IN THE ORDER OF THE PRINTOUT; ? SHOWS THE HELP PAGE, ESC ENDS.");
  EXPECT_EQ(row(r, 8), " 1  A         (DEG MIN)        ?");
  EXPECT_EQ(r.shown.top, 8);
}

TEST(PracticeScreen, AllRightThenTheWorkedPrintoutOnY) {
  ScriptedTerminal term;
  choose_example(term);
  type_lines(term, EXAMPLE_ANSWERS);
  PracticeRun before = run(term);
  EXPECT_EQ(before.status, 1);  // waiting at the last prompt when the script ran out
  EXPECT_TRUE(rows_equal(fixture_rows("practice-example.txt"), before.rows));
  EXPECT_EQ(before.shown.row, 29);
  EXPECT_EQ(before.shown.col, 58);

  ScriptedTerminal again;
  choose_example(again);
  type_lines(again, EXAMPLE_ANSWERS);
  again.type("y");
  PracticeRun printout = run(again);
  EXPECT_TRUE(rows_equal(fixture_rows("sight-example.txt"), printout.rows));
}

TEST(PracticeScreen, AnyOtherKeyEndsAfterTheSummary) {
  for (std::string key :
       {std::string("n"), std::string("\r"), std::string("\x1b"), std::string("\0;", 2)}) {
    ScriptedTerminal term;
    choose_example(term);
    type_lines(term, EXAMPLE_ANSWERS);
    term.type(key);
    PracticeRun r = run(term);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(row(r, 28), "NO STEP WRONG");  // the summary stays as the run leaves it
  }
}

// The seed-1 sight worked right, from the choice to the summary.
const std::vector<std::string> SEED_ONE_RIGHT = {
    "",      "19 20", "19",   "20", "54.3", "-24 43", "51 49", "27 6", "27",   "6",
    "25 25", "69",    "80.6", "6",  "-3",   "25 28",  "3 T",   "26.3", "206.3"};

// Z1 typed with the wrong sign, +54.3 where B (-) makes it -54.3: the mark and the summary
// give the right value signed, as it was typed.
TEST(PracticeScreen, ASignedZ1IsShownItsSignedValue) {
  std::vector<std::string> answers = SEED_ONE_RIGHT;
  answers[4] = "+54.3";
  ScriptedTerminal term;
  type_lines(term, answers);
  PracticeRun r = run(term, 1);
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-1-z1-sign.txt"), r.rows));
}

// Minutes of 60 or more at a MIN step are not marked: the form is named and the step asked
// again, as at DEG MIN.
TEST(PracticeScreen, SixtyMinutesAtAMinuteStepIsAskedAgain) {
  std::vector<std::string> answers(SEED_ONE_RIGHT.begin(), SEED_ONE_RIGHT.begin() + 15);
  answers.insert(answers.begin() + 3, "60");   // A'
  answers.insert(answers.begin() + 15, "60");  // corr2
  ScriptedTerminal term;
  type_lines(term, answers);
  PracticeRun r = run(term, 1);
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-1-minutes.txt"), r.rows));
}

// Seed 9: AP 19° S, LHA 293, Dec 41°52' S, Ho 29°30', which is Hc (sin Hc = sin 19° sin
// 41°52' + cos 19° cos 41°52' cos 67° = 0.4924). A wrong intercept is given "0 NM, Ho =
// Hc", with no direction, on its row and in the summary.
TEST(PracticeScreen, AnInterceptOfZeroHasNoDirection) {
  const std::vector<std::string> answers = {
      "",     "60 30", "61",  "30", "52.5", "+48 37", "+41 52", "90 29", "90",   "29",
      "29 0", "0",     "0.0", "0",  "30",   "29 30",  "1 A",    "52.5",  "127.5"};
  ScriptedTerminal term;
  type_lines(term, answers);
  PracticeRun r = run(term, 9);
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-9-intercept.txt"), r.rows));
}

// Seed 17112's body is on the meridian below the pole (AP LHA 180, Z 0.0): its key gives Zn
// 360.0 (practice-answers-17112.txt), and 0 is the same bearing.
TEST(PracticeScreen, OnTheMeridianZnZeroIsThreeSixty) {
  std::vector<std::string> answers = key_answers(fixture_text("practice-answers-17112.txt"));
  ASSERT_EQ(answers.size(), 18u);
  EXPECT_EQ(answers.back(), "360.0");
  answers.back() = "0";
  ScriptedTerminal term;
  term.type("\r");
  type_lines(term, answers);
  PracticeRun r = run(term, 17112);
  EXPECT_EQ(row(r, 24), "18  Zn        (DEG.TENTHS)     ? 0             OK");
  EXPECT_EQ(row(r, 26), "RESULT: 18 OF 18 STEPS RIGHT");
  EXPECT_EQ(row(r, 28), "NO STEP WRONG");
}

// Seed 581 worked right (P° 30 and F' 11: corr1 = sin 30 x 11 = 5.5, a true half, -6'
// for F above 90 with F' below 30; Hc = 66°48' - 6' - 11' = 66°31', 1 NM away from Ho
// 66°30'), every step marked right.
TEST(PracticeScreen, TheTrueHalfOfSin30IsMarkedRight) {
  ScriptedTerminal term;
  type_lines(term, {"", "20 13", "20", "13", "73.3", "49 0", "53 11", "102 11", "102", "11",
                    "66 48", "30", "31.9", "-6", "-11", "66 31", "1 A", "41.4", "41.4"});
  PracticeRun r = run(term, 581);
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-581.txt"), r.rows));
}

// Y for the printout, Y to leave it: the next sight, the same one again, or the end.
void work_to_the_offer(ScriptedTerminal& term) {
  type_lines(term, SEED_ONE_RIGHT);
  term.type("Y");
  term.type("y");
}

TEST(PracticeScreen, AfterThePrintoutTheNextSightTheSameOneOrTheEnd) {
  ScriptedTerminal waiting;
  work_to_the_offer(waiting);
  PracticeRun offer = run(waiting, 1);
  EXPECT_EQ(offer.status, 1);
  EXPECT_TRUE(rows_equal({"PRACTICE SIGHT    SEED 1    (AGAIN: quillor --practice --seed 1)", "",
                          "N = NEW SIGHT, R = THE SAME SIGHT AGAIN, Q = END"},
                         {offer.rows.begin(), offer.rows.begin() + 3}));
  EXPECT_EQ(row(offer, 4), "");
  EXPECT_EQ(offer.shown.row, 3);
  EXPECT_EQ(offer.shown.col, 50);

  // N: the first screen of the next seed, its heading naming it.
  ScriptedTerminal next;
  work_to_the_offer(next);
  next.type("x");  // not an answer here: nothing happens
  next.type("n");
  PracticeRun n = run(next, 1);
  EXPECT_EQ(row(n, 1), "PRACTICE SIGHT    SEED 2    (AGAIN: quillor --practice --seed 2)");
  EXPECT_EQ(row(n, 7), "ENTER CHOICE  [ 1 ] ?");

  // R: the same sight again, on a fresh form.
  ScriptedTerminal same;
  work_to_the_offer(same);
  same.type("R");
  PracticeRun r = run(same, 1);
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-1.txt"), r.rows));
  // ... worked again to its own summary.
  ScriptedTerminal twice;
  work_to_the_offer(twice);
  twice.type("r");
  type_lines(twice, {SEED_ONE_RIGHT.begin() + 1, SEED_ONE_RIGHT.end()});
  PracticeRun t = run(twice, 1);
  EXPECT_EQ(row(t, 26), "RESULT: 18 OF 18 STEPS RIGHT");

  // Q and Esc end with status 0.
  for (std::string key : {std::string("q"), std::string("Q"), std::string("\x1b")}) {
    ScriptedTerminal end;
    work_to_the_offer(end);
    end.type(key);
    EXPECT_EQ(run(end, 1).status, 0) << key;
  }
}

TEST(PracticeScreen, AnOwnSightAgainAndTheNextSeedAfterIt) {
  ScriptedTerminal term;
  choose_example(term);
  type_lines(term, EXAMPLE_ANSWERS);
  term.type("Y");
  term.type("Y");
  term.type("r");
  PracticeRun again = run(term, 41);
  EXPECT_EQ(row(again, 1), "PRACTICE SIGHT    YOUR OWN SIGHT");
  EXPECT_EQ(row(again, 7), " 1  A         (DEG MIN)        ?");

  ScriptedTerminal next;
  choose_example(next);
  type_lines(next, EXAMPLE_ANSWERS);
  next.type("Y");
  next.type("Y");
  next.type("N");
  next.type("2\r");  // one's own again: offered with the sight typed last time
  PracticeRun n = run(next, 41);
  EXPECT_EQ(row(n, 1), "PRACTICE SIGHT    YOUR OWN SIGHT");
  EXPECT_EQ(row(n, 3), "ENTER DR LATITUDE (DEG)  [ 15 ] ?");
}

TEST(PracticeScreen, AWrongCorr1IsMarkedAndTheWorkGoesOnFromTheRightValue) {
  ScriptedTerminal term;
  choose_example(term);
  std::vector<std::string> answers = EXAMPLE_ANSWERS;
  answers[12] = "11";  // corr1 without its sign rule
  type_lines(term, answers);
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 18), "13  corr1     (+/-MIN)         ? 11            WRONG: -11'");
  EXPECT_EQ(row(r, 19), "      F = 27°42' is under 90° and F' = 42' is over 29', so corr1 is (-)");
  // Hc from the right corr1 is right.
  EXPECT_TRUE(rows_equal(
      {"15  Hc        (+/-DEG MIN)     ? 17 33         OK",
       "16  Intercept (NM T/A)         ? 33 A          OK",
       "17  Z         (+/-DEG.TENTHS)  ? 139.5         OK",
       "18  Zn        (DEG.TENTHS)     ? 40.5          OK", "", "RESULT: 17 OF 18 STEPS RIGHT",
       "METHOD: 17 OF 18 STEPS RIGHT FROM YOUR OWN FIGURES", "WRONG STEPS: 13 corr1",
       "13  corr1     TYPED 11                         RIGHT -11'",
       "PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END"},
      rows_from(r, 21)));
}

// The sight of seed 73 (worked by hand: AP Lat 60° N, LHA 112°; A 27°37' (A° 28, A' 37),
// Z1 25.0, B -12°12', Dec +29°47' for the same names) with Dec typed (-), and the rest worked
// on from it: F = -12°12' - 29°47' = -41°59' (F° 42, F' 59); with A° 28 and F° 42, H
// 36°13', P° 54, Z2 67.1; corr1 = sin 54° x 1' = 0.8, -1 (F' > 29); corr2 = cos 67° x 23' =
// 9.0, +9; Hc = -(36°13' - 1' + 9') = -36°21', F being (-); 3113 NM toward Ho 15°32'; Z =
// -25.0 + 67.1 = 42.1, and in north latitude with the DR's LHA 111.8, Zn = 360 - Z = 317.9.
std::vector<std::string> dec_slip_session() {
  return {"",      "27 37", "28",   "37", "25.0", "-12 12", "-29 47", "-41 59", "42",   "59",
          "36 13", "54",    "67.1", "-1", "9",    "-36 21", "3113 T", "42.1",   "317.9"};
}

const std::vector<std::string> DEC_SLIP_STEPS = {
    " 5  B         (+/-DEG MIN)     ? -12 12        OK",
    " 6  Dec       (+/-DEG MIN)     ? -29 47        WRONG: +29°47'",
    "      Lat N, Dec N: same name, so Dec is (+)",
    " 7  F         (+/-DEG MIN)     ? -41 59        OK FROM YOUR Dec",
    " 8  F°        (DEG)            ? 42            OK FROM YOUR F",
    " 9  F'        (MIN)            ? 59            OK FROM YOUR F",
    "10  H         (DEG MIN)        ? 36 13         OK FROM YOUR F°",
    "11  P°        (DEG)            ? 54            OK FROM YOUR F°",
    "12  Z2        (DEG.TENTHS)     ? 67.1          OK FROM YOUR F°",
    "13  corr1     (+/-MIN)         ? -1            OK FROM YOUR F', P°",
    "14  corr2     (+/-MIN)         ? 9             OK FROM YOUR Z2",
    "15  Hc        (+/-DEG MIN)     ? -36 21        OK FROM YOUR F, H, corr1, corr2",
    "16  Intercept (NM T/A)         ? 3113 T        OK FROM YOUR Hc",
    "17  Z         (+/-DEG.TENTHS)  ? 42.1          OK FROM YOUR Z2",
    "18  Zn        (DEG.TENTHS)     ? 317.9         OK FROM YOUR Z",
    "",
    "RESULT: 5 OF 18 STEPS RIGHT",
    "METHOD: 17 OF 18 STEPS RIGHT FROM YOUR OWN FIGURES",
    "WRONG STEPS: 6 Dec",
    " 6  Dec       TYPED -29 47                     RIGHT +29°47'",
    "PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END"};

TEST(PracticeScreen, StepsWorkedFromAnEarlierSlipAreRightInMethod) {
  ScriptedTerminal term;
  type_lines(term, dec_slip_session());
  PracticeRun r = run(term, 73);
  EXPECT_TRUE(rows_equal(DEC_SLIP_STEPS, rows_from(r, 10)));
}

// The same, with H read wrong as well (36°14' for 36°13'): H is wrong on its own, and Hc
// worked from that H, -(36°14' - 1' + 9') = -36°22', is right from the student's figures.
TEST(PracticeScreen, AStepWrongOnItsOwnAfterASlipIsWrong) {
  std::vector<std::string> session = dec_slip_session();
  session[10] = "36 14";
  session[15] = "-36 22";
  session[16] = "3114 T";
  ScriptedTerminal term;
  type_lines(term, session);
  PracticeRun r = run(term, 73);
  EXPECT_EQ(row(r, 14), "10  H         (DEG MIN)        ? 36 14         WRONG: 15°50'");
  EXPECT_EQ(row(r, 15), "      Reduction table, A° 28° and F° 18°: H to the nearest minute");
  EXPECT_EQ(row(r, 16), "11  P°        (DEG)            ? 54            OK FROM YOUR F°");
  EXPECT_EQ(row(r, 19), "14  corr2     (+/-MIN)         ? 9             OK FROM YOUR Z2");
  EXPECT_EQ(row(r, 20),
            "15  Hc        (+/-DEG MIN)     ? -36 22        OK FROM YOUR F, H, corr1, corr2");
  EXPECT_TRUE(rows_equal(
      {"RESULT: 5 OF 18 STEPS RIGHT", "METHOD: 16 OF 18 STEPS RIGHT FROM YOUR OWN FIGURES",
       "WRONG STEPS: 6 Dec, 10 H", " 6  Dec       TYPED -29 47                     RIGHT +29°47'",
       "10  H         TYPED 36 14                      RIGHT 15°50'",
       "PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END"},
      rows_from(r, 25)));
}

// Five slips, each followed by the right value: the summary names them all, with what was
// typed and the right value (from sight-example.txt).
TEST(PracticeScreen, TheSummaryListsEveryWrongStep) {
  ScriptedTerminal term;
  choose_example(term);
  std::vector<std::string> answers = EXAMPLE_ANSWERS;
  answers[1] = "49";      // A° not rounded up for A' 34
  answers[4] = "-66 29";  // B made (-) outside 90..270
  answers[8] = "34";      // A' taken for F'
  answers[12] = "11";     // corr1 without its sign rule
  answers[17] = "139.5";  // Zn taken as Z
  type_lines(term, answers);
  PracticeRun r = run(term);
  EXPECT_TRUE(rows_equal(
      {"RESULT: 13 OF 18 STEPS RIGHT", "METHOD: 13 OF 18 STEPS RIGHT FROM YOUR OWN FIGURES",
       "WRONG STEPS: 2 A°, 5 B, 9 F', 13 corr1, 18 Zn",
       " 2  A°        TYPED 49                         RIGHT 50°",
       " 5  B         TYPED -66 29                     RIGHT +66°29'",
       " 9  F'        TYPED 34                         RIGHT 42'",
       "13  corr1     TYPED 11                         RIGHT -11'",
       "18  Zn        TYPED 139.5                      RIGHT 40.5°",
       "PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END"},
      rows_from(r, 22)));
}

// Nine answers, A' taken as F', then Esc in the middle of the answer to H.
void answer_nine_then_escape(ScriptedTerminal& term) {
  choose_example(term);
  std::vector<std::string> answers(EXAMPLE_ANSWERS.begin(), EXAMPLE_ANSWERS.begin() + 9);
  answers[2] = "42";
  type_lines(term, answers);
  term.type("17 3\x1b");
}

TEST(PracticeScreen, EscHalfwayEndsWithTheSummaryAndTakesBackTheHalfTypedAnswer) {
  ScriptedTerminal term;
  answer_nine_then_escape(term);
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 9), " 3  A'        (MIN)            ? 42            WRONG: 34'");
  EXPECT_EQ(row(r, 10), "      A = 49°34': A' is the whole minutes of A");
  EXPECT_TRUE(
      rows_equal({" 9  F'        (MIN)            ? 42            OK",
                  "10  H         (DEG MIN)        ?", "", "PRACTICE ENDED AT STEP 10 H",
                  "RESULT: 8 OF 9 STEPS RIGHT", "METHOD: 8 OF 9 STEPS RIGHT FROM YOUR OWN FIGURES",
                  "WRONG STEPS: 3 A'", " 3  A'        TYPED 42                         RIGHT 34'",
                  "PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END"},
                 {r.rows.begin() + 15, r.rows.begin() + 24}));
}

TEST(PracticeScreen, AfterEscYStillShowsTheWorkedPrintout) {
  ScriptedTerminal term;
  answer_nine_then_escape(term);
  term.type("Y");
  PracticeRun r = run(term);
  EXPECT_TRUE(rows_equal(fixture_rows("sight-example.txt"), r.rows));
}

TEST(PracticeScreen, EscAtTheFirstStepGivesAnEmptyResult) {
  ScriptedTerminal term;
  term.type("\r");
  term.type("\x1b");
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 9), "PRACTICE ENDED AT STEP 1 A");
  EXPECT_EQ(row(r, 10), "RESULT: 0 OF 0 STEPS RIGHT");
  EXPECT_EQ(row(r, 11), "METHOD: 0 OF 0 STEPS RIGHT FROM YOUR OWN FIGURES");
  EXPECT_EQ(row(r, 12), "NO STEP WRONG");
}

// "?" at a prompt: the help page of the menu's choice 5, then, after its Enter, the screen
// as it was and the same prompt waiting.
struct HelpCase {
  const char* what;
  std::vector<std::string> before;  // lines up to the prompt
  std::string question;             // "?" as the prompt takes it
};

void PrintTo(const HelpCase& c, std::ostream* os) {
  *os << c.what;
}

class QuestionMark : public ::testing::TestWithParam<HelpCase> {};

TEST_P(QuestionMark, ShowsTheHelpPageAndComesBack) {
  const HelpCase& c = GetParam();
  ScriptedTerminal at_prompt;
  type_lines(at_prompt, c.before);
  PracticeRun prompt = run(at_prompt);

  ScriptedTerminal on_help;
  type_lines(on_help, c.before);
  on_help.type(c.question);
  PracticeRun help = run(on_help);
  EXPECT_TRUE(rows_equal(fixture_rows("help.txt"), help.rows));

  ScriptedTerminal back;
  type_lines(back, c.before);
  back.type(c.question);
  back.type("\r");  // leaves the help page
  PracticeRun after = run(back);
  EXPECT_TRUE(rows_equal(prompt.rows, after.rows));
  EXPECT_EQ(after.shown.row, prompt.shown.row);
  EXPECT_EQ(after.shown.col, prompt.shown.col);
  EXPECT_EQ(after.shown.top, prompt.shown.top);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPrompt, QuestionMark,
    ::testing::Values(HelpCase{"the first choice", {}, "?\r"},
                      HelpCase{"an entry of one's own sight", {"2", "", ""}, "?\r"},
                      HelpCase{"a step", {"", "19 20", "19"}, " ? \r"},
                      HelpCase{"the summary", {SEED_ONE_RIGHT.begin(), SEED_ONE_RIGHT.end()}, "?"},
                      HelpCase{"the offer after the printout",
                               {"",     "19 20", "19",  "20",    "54.3",  "-24 43", "51 49",
                                "27 6", "27",    "6",   "25 25", "69",    "80.6",   "6",
                                "-3",   "25 28", "3 T", "26.3",  "206.3", "Y",      "y"},
                               "?"}));

// Back from the help page, the step's prompt takes its answer as before.
TEST(PracticeScreen, AfterTheHelpPageTheStepIsAnswered) {
  ScriptedTerminal term;
  type_lines(term, {"", "?", "", "19 20"});
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 7), " 1  A         (DEG MIN)        ? 19 20         OK");
  EXPECT_EQ(row(r, 8), " 2  A°        (DEG)            ?");
}

TEST(PracticeScreen, ALineNotInTheFormIsAskedAgainAndNotCounted) {
  ScriptedTerminal term;
  choose_example(term);
  type_lines(term, {"49.34", "", "49 34"});
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 7), " 1  A         (DEG MIN)        ? 49.34         TYPE DEG MIN, AS 12 05");
  EXPECT_EQ(row(r, 8), " 1  A         (DEG MIN)        ?               TYPE DEG MIN, AS 12 05");
  EXPECT_EQ(row(r, 9), " 1  A         (DEG MIN)        ? 49 34         OK");
  EXPECT_EQ(row(r, 10), " 2  A°        (DEG)            ?");
}

TEST(PracticeScreen, ALongAnswerPutsTheVerdictOnTheNextRow) {
  ScriptedTerminal term;
  choose_example(term);
  type_lines(term, {"   49          34"});
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 7), " 1  A         (DEG MIN)        ?    49          34");
  EXPECT_EQ(row(r, 8), "                                               OK");
}

// Every answer "1" (A "1 0" with blanks between, longer than its room in the summary): the
// steps scroll away under the sight, which stays in view, and the summary's list of the
// wrong steps goes on over two rows, each row within the screen. Four steps are right
// from the student's own figures: A° (1 from A 1°00'), F° (1 from F 1°00'), H (1°00' from
// A° 1 and F° 1) and corr1 (sin 37° x 1' = 0.6, +1 from F' 1 and the right P°).
TEST(PracticeScreen, ManySlipsScrollUnderTheSightWhichStaysInView) {
  ScriptedTerminal term;
  choose_example(term);
  std::vector<std::string> wrong(EXAMPLE_ANSWERS.size(), "1");
  wrong[0] = "1" + std::string(30, ' ') + "0";
  wrong[15] = "1 T";  // the intercept's form
  type_lines(term, wrong);
  PracticeRun r = run(term);
  std::vector<std::string> expected = fixture_rows("practice-example.txt");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(row(r, n), expected[static_cast<std::size_t>(n - 1)]);
  EXPECT_TRUE(rows_equal(
      {"RESULT: 0 OF 18 STEPS RIGHT", "METHOD: 4 OF 18 STEPS RIGHT FROM YOUR OWN FIGURES",
       "WRONG STEPS: 1 A, 3 A', 4 Z1, 5 B, 6 Dec, 7 F, 9 F', 11 P°, 12 Z2, 14 corr2,",
       "             15 Hc, 16 Intercept, 17 Z, 18 Zn",
       " 1  A         TYPED 1                      ... RIGHT 49°34'",
       " 3  A'        TYPED 1                          RIGHT 34'",
       " 4  Z1        TYPED 1                          RIGHT 71.7°",
       " 5  B         TYPED 1                          RIGHT +66°29'",
       " 6  Dec       TYPED 1                          RIGHT -38°47'",
       " 7  F         TYPED 1                          RIGHT 27°42'  (+) sign of F",
       " 9  F'        TYPED 1                          RIGHT 42'",
       "11  P°        TYPED 1                          RIGHT 37°",
       "12  Z2        TYPED 1                          RIGHT 67.8°",
       "14  corr2     TYPED 1                          RIGHT 10'",
       "15  Hc        TYPED 1                          RIGHT +17°33'",
       "16  Intercept TYPED 1 T                        RIGHT 33 NM Away, Ho<Hc",
       "17  Z         TYPED 1                          RIGHT 139.5°",
       "18  Zn        TYPED 1                          RIGHT 40.5°",
       "PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END"},
      rows_from(r, 12)));
}

TEST(PracticeScreen, EscInTheSightEntriesIsIgnored) {
  ScriptedTerminal term;
  term.type("2\r");
  term.type(
      "1\x1b"
      "6\r");  // Esc inside the DR latitude entry changes nothing
  PracticeRun r = run(term);
  EXPECT_EQ(row(r, 3), "ENTER DR LATITUDE (DEG)  [ 15 ] ? 16");
}

TEST(PracticeScreen, BreakShowsBreakAndEndsWith130) {
  ScriptedTerminal term;
  choose_example(term);
  type_lines(term, {"49 34"});
  term.type("5");
  term.break_at_next_block();
  PracticeRun r = run(term);
  EXPECT_EQ(r.status, 130);
  EXPECT_EQ(row(r, 8), " 2  A°        (DEG)            ? 5*Break*");
}

TEST(PracticeScreen, BreakAtTheLastPromptEndsWith130) {
  ScriptedTerminal term;
  choose_example(term);
  type_lines(term, EXAMPLE_ANSWERS);
  term.break_at_next_block();
  PracticeRun r = run(term);
  EXPECT_EQ(r.status, 130);
  EXPECT_EQ(row(r, 29), "PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END *Break*");
}

}  // namespace

namespace {

// Seed 10's whole sight: the Moon's upper limb; its key's answers typed one by one.
std::vector<std::string> seed_ten_whole_answers() {
  const SightChoice whole{.whole = true, .body = {}};
  return key_answers(practice_page(10, PracticePage::answers, whole),
                     form_steps(drawn_sight(10, whole)));
}

TEST(PracticeScreen, AWholeSightShowsItsDataAndExtractAndWorksFromTheSextant) {
  ScriptedTerminal term;
  term.type("3\r");
  PracticeRun r = run(term, 10);
  EXPECT_TRUE(rows_equal(fixture_rows("practice-whole-seed-10.txt"), r.rows));
  EXPECT_EQ(r.shown.top, 8);  // the steps scroll under the sight's six rows and the keys
  EXPECT_EQ(r.shown.row, 8);
  EXPECT_EQ(r.shown.col, 34);
}

TEST(PracticeScreen, AWholeSightWorkedRightScoresEveryStep) {
  ScriptedTerminal term;
  term.type("3\r");
  type_lines(term, seed_ten_whole_answers());
  PracticeRun r = run(term, 10);
  EXPECT_EQ(r.status, 1);  // the script ends at the closing prompt
  EXPECT_EQ(row(r, 27), "RESULT: 35 OF 35 STEPS RIGHT");
  EXPECT_EQ(row(r, 28), "METHOD: 35 OF 35 STEPS RIGHT FROM YOUR OWN FIGURES");
  EXPECT_EQ(row(r, 29), "NO STEP WRONG");
}

// The options offer the whole sight first; a wrong GHA gives its rule and the right value.
TEST(PracticeScreen, WholeOffersChoiceThreeAndMarksAWrongGha) {
  ScriptedTerminal term;
  term.type("\r");
  std::vector<std::string> answers = seed_ten_whole_answers();
  answers.resize(4);
  answers[3] = "200 18.4";
  type_lines(term, answers);
  Console console = open_console(term);
  run_practice(console, PracticeOptions{10, SightChoice{.whole = true, .body = {}}});
  const std::vector<std::string> rows = screen_rows(term.shown);
  EXPECT_EQ(rows[0], "PRACTICE SIGHT    SEED 10    (AGAIN: quillor --practice --whole --seed 10)");
  EXPECT_EQ(rows[10], " 4  GHA       (DEG MIN.T)      ? 200 18.4      WRONG: 200°16.4'");
  EXPECT_EQ(rows[11], "      GHA = GHA hr + Incr + v corr");
  EXPECT_EQ(rows[12], " 5  Dec hr    (DEG MIN.T)      ?");
}

}  // namespace

namespace {

// The results in memory, as the file keeps them; a reason given makes every keep fail.
struct MemoryResults final : ResultsStore {
  std::vector<PracticeAttempt> kept;
  std::optional<std::string> failure;
  std::optional<std::string> keep(const PracticeAttempt& attempt) override {
    if (failure) return failure;
    kept.push_back(attempt);
    return std::nullopt;
  }
};

// The manual's session on seed 1 (B typed without its sign), kept for a student.
TEST(PracticeScreen, APracticeThatEndsIsKeptForTheStudent) {
  ScriptedTerminal term;
  type_lines(term, MANUAL_SESSION);
  MemoryResults results;
  Console console = open_console(term);
  run_practice(console,
               PracticeOptions{.seed = 1, .choice = {}, .student = "Ann", .results = &results});
  ASSERT_EQ(results.kept.size(), 1u);
  const PracticeAttempt& attempt = results.kept[0];
  EXPECT_EQ(attempt.student, "Ann");
  EXPECT_EQ(attempt.seed, 1u);
  EXPECT_EQ(attempt.mode, "sight");
  EXPECT_EQ(attempt.options, "");
  EXPECT_EQ(attempt.result, 5);
  EXPECT_EQ(attempt.method, 17);
  ASSERT_EQ(attempt.steps.size(), 18u);
  EXPECT_EQ(attempt.steps[4].name, "B");
  EXPECT_EQ(attempt.steps[4].typed, "24 43");
  EXPECT_EQ(attempt.steps[4].mark, StepMark::wrong_sign);
  EXPECT_EQ(attempt.steps[5].mark, StepMark::right);
  EXPECT_EQ(attempt.steps[6].mark, StepMark::from_own);
  const std::vector<std::string> rows = screen_rows(term.shown);
  EXPECT_EQ(rows[28], "RESULTS KEPT");
}

TEST(PracticeScreen, ResultsThatCannotBeKeptSaySo) {
  ScriptedTerminal term;
  term.type("\r");
  term.type("\x1b");  // ended at the first step: nothing answered, nothing kept
  MemoryResults results;
  results.failure = "the file is read-only";
  Console console = open_console(term);
  run_practice(console,
               PracticeOptions{.seed = 1, .choice = {}, .student = "Ann", .results = &results});
  EXPECT_TRUE(results.kept.empty());

  ScriptedTerminal again;
  type_lines(again, {"", "19 20", "\x1b"});
  Console other = open_console(again);
  run_practice(other,
               PracticeOptions{.seed = 1, .choice = {}, .student = "Ann", .results = &results});
  const std::vector<std::string> rows = screen_rows(again.shown);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "RESULTS NOT KEPT: the file is read-only"),
            rows.end());
}

}  // namespace

namespace {

// "2°37.6' N" typed as "2 37.6 N".
std::string typed_position(std::string value) {
  const std::size_t deg = value.find("\u00B0");
  value = value.substr(0, deg) + " " + value.substr(deg + 2);
  value.erase(value.find('\''), 1);
  return value;
}

// Seed 3's running fix of two Sun sights worked right: each sight's form, then the fix.
TEST(PracticeScreen, AFixExerciseWorkedRightThenThePlottingSheet) {
  const FixKey key = fix_key(generate_fix_exercise(3));
  ScriptedTerminal term;
  for (const SightKey& sight : key.keys) {
    for (Step step : form_steps(sight))
      term.type(typed_answer(step_value_text(sight, step)) + "\r");
  }
  term.type(typed_position(fix_value_text(key.plot.plotted, FixStep::lat)) + "\r");
  term.type(typed_position(fix_value_text(key.plot.plotted, FixStep::lon)) + "\r");
  Console console = open_console(term);
  PracticeOptions options{.seed = 3, .choice = {}, .student = "", .results = nullptr};
  options.choice.fix_exercise = true;
  EXPECT_EQ(run_practice(console, options), 1);  // waiting after the summary
  const std::vector<std::string> rows = screen_rows(term.shown);
  EXPECT_EQ(rows[0],
            "PRACTICE SIGHT    SEED 3    (AGAIN: quillor --practice --fix-exercise --seed 3)");
  EXPECT_EQ(rows[1], "THE FIX BY THE LOPS OF THE 2 SIGHTS, TO WITHIN 0.5 NM");
  EXPECT_NE(std::find(rows.begin(), rows.end(), "RESULT: 68 OF 68 STEPS RIGHT"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "NO STEP WRONG"), rows.end());
  EXPECT_EQ(rows[3], "    Fix Lat   (DEG MIN.T N/S)  ? 2 37.6 N      OK");
  EXPECT_EQ(rows[4], "    Fix Lon   (DEG MIN.T E/W)  ? 48 47.1 W     OK");
  EXPECT_EQ(rows[9], "PRESS 'Y' FOR THE PLOTTING SHEET, ANY OTHER KEY TO END");

  ScriptedTerminal sheet;
  for (const SightKey& sight : key.keys) {
    for (Step step : form_steps(sight))
      sheet.type(typed_answer(step_value_text(sight, step)) + "\r");
  }
  sheet.type(typed_position(fix_value_text(key.plot.plotted, FixStep::lat)) + "\r");
  sheet.type(typed_position(fix_value_text(key.plot.plotted, FixStep::lon)) + "\r");
  sheet.type("y");
  Console with_sheet = open_console(sheet);
  EXPECT_EQ(run_practice(with_sheet, options), 1);  // waiting on the sheet
  const std::vector<std::string> drawn = screen_rows(sheet.shown);
  EXPECT_EQ(drawn[28], "THE PROGRAM'S PLOTTING SHEET; PRESS ANY KEY TO END");
  EXPECT_NE(drawn[1].find("+---"), std::string::npos) << drawn[1];
}

}  // namespace
