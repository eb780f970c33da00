// SPDX-License-Identifier: GPL-3.0-or-later
// Practice mode on the real program: `quillor --practice --seed 1` opens on the seed's
// sight, a whole session is marked step by step, the next sight or the same one follows
// the printout, "?" shows the help page and comes back, and every way to the end leaves
// the terminal as it was found. The teacher's pages, with no terminal: the worksheet and
// the answer key of a seed as whole texts, a range of seeds, the refusals; and the key's
// answers typed into the practice are all right.
#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/support/piped_program.h"
#include "e2e/support/pty_program.h"
#include "e2e/support/termios_equal.h"
#include "support/answer_key.h"
#include "support/screen_text.h"
#include "support/temporary_folder.h"

namespace {

// The right answers to the seed-1 sight (DR 59°03' S, 69°14' E; Dec 51°49' S; GHA 70°31';
// Ho +25°31'), worked by hand with the concise tables: A 19°20' (A° 19, A' 20), Z1 54.3;
// B -24°43' (LHA 140); Dec +51°49' (same name); F 27°06'; H 25°25', P° 69, Z2 80.6;
// corr1 +6 (sin 69° x 6'), corr2 -3 (cos 81° x 20', A' < 30'); Hc 25°28', 3 NM toward;
// Z = -54.3 + 80.6 = 26.3, Zn = 180 + Z (S. Lat, LHA < 180) = 206.3.
const std::vector<std::string> SEED_ONE_ANSWERS = {
    "19 20", "19", "20",   "54.3", "-24 43", "51 49", "27 6", "27",   "6",
    "25 25", "69", "80.6", "6",    "-3",     "25 28", "3 T",  "26.3", "206.3"};

PtyOptions practice_options() {
  return PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--practice", "--seed", "1"}};
}

// True once the row holds a step's entry waiting after its "? " (the first choice's prompt
// stands on row 7 too).
bool waits_on_row(const PtyProgram& program, int row) {
  std::string text = program.row(row);
  CursorPosition cursor = program.screen().cursor();
  return !text.empty() && text.back() == '?' && cursor.row == row &&
         !text.starts_with("ENTER CHOICE");
}

// The generated sight chosen and every step answered right, each once its prompt waits.
void work_seed_one(PtyProgram& program) {
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  program.send("\r");
  for (std::size_t i = 0; i < SEED_ONE_ANSWERS.size(); ++i) {
    int row = 7 + static_cast<int>(i);
    ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, row); }))
        << "row " << row << "\n"
        << program.screen_text();
    program.send(SEED_ONE_ANSWERS[i] + "\r");
  }
  // The closing prompt comes last, once the keys typed ahead have been dropped.
  ASSERT_TRUE(program.wait_for_text("PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END", 29))
      << program.screen_text();
  EXPECT_EQ(program.row(26), "RESULT: 18 OF 18 STEPS RIGHT");
  EXPECT_EQ(program.row(27), "METHOD: 18 OF 18 STEPS RIGHT FROM YOUR OWN FIGURES");
}

void expect_terminal_given_back(PtyProgram& program, int status) {
  std::optional<ExitStatus> exit = program.wait_exit();
  ASSERT_TRUE(exit.has_value()) << program.screen_text();
  EXPECT_TRUE(exit->exited) << *exit;
  EXPECT_EQ(exit->shell_status(), status);
  EXPECT_TRUE(termios_equal(program.termios_at_start(), program.termios_now()));
  EXPECT_FALSE(program.screen().alternate_screen());
}

TEST(Practice, OpensOnTheSeedsSightAndItsFirstPrompt) {
  PtyProgram program(practice_options());
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows("practice-choice.txt"), program.rows()));
  program.send("\r");
  ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, 7); }))
      << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-1.txt"), program.rows()));
  EXPECT_EQ(program.screen().cursor().col, 34);
}

TEST(Practice, AWholeSessionEndsWithStatusZero) {
  PtyProgram program(practice_options());
  work_seed_one(program);
  EXPECT_EQ(program.row(7), " 1  A         (DEG MIN)        ? 19 20         OK");
  EXPECT_EQ(program.row(24), "18  Zn        (DEG.TENTHS)     ? 206.3         OK");
  EXPECT_EQ(program.row(28), "NO STEP WRONG");
  program.send("n");
  expect_terminal_given_back(program, 0);
}

const char* const OFFER = "N = NEW SIGHT, R = THE SAME SIGHT AGAIN, Q = END";

// Y, the printout, its Y: the offer of what comes next.
void work_to_the_offer(PtyProgram& program) {
  work_seed_one(program);
  program.send("Y");
  ASSERT_TRUE(program.wait_for_text("PRESS 'Y' TO CONTINUE", 30)) << program.screen_text();
  EXPECT_EQ(program.row(26), "Zn =  206.3\u00B0  \u2190S Lat, LHA < 180, Zn = 180 + Z");
  program.send("y");
  ASSERT_TRUE(program.wait_for_text(OFFER, 3)) << program.screen_text();
}

TEST(Practice, AfterThePrintoutQEnds) {
  PtyProgram program(practice_options());
  work_to_the_offer(program);
  program.send("q");
  expect_terminal_given_back(program, 0);
}

TEST(Practice, AfterThePrintoutNTakesTheNextSeed) {
  PtyProgram program(practice_options());
  work_to_the_offer(program);
  program.send("n");
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  EXPECT_EQ(program.row(1), "PRACTICE SIGHT    SEED 2    (AGAIN: quillor --practice --seed 2)");
  program.send("\x1b");  // Esc at the first choice ends the practice
  expect_terminal_given_back(program, 0);
}

TEST(Practice, AfterThePrintoutRGivesTheSameSightAgain) {
  PtyProgram program(practice_options());
  work_to_the_offer(program);
  program.send("r");
  ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, 7); }))
      << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows("practice-seed-1.txt"), program.rows()));
  program.send("\x1b");
  ASSERT_TRUE(program.wait_for_text("PRACTICE ENDED AT STEP 1 A", 9)) << program.screen_text();
  program.send("x");
  expect_terminal_given_back(program, 0);
}

TEST(Practice, EscAtTheFirstChoiceEndsWithStatusZero) {
  PtyProgram program(practice_options());
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  program.send("\x1b");
  expect_terminal_given_back(program, 0);
}

// "?" at a step: the help page; its Enter brings back the screen as it was.
TEST(Practice, QuestionMarkShowsTheHelpPageAndComesBack) {
  PtyProgram program(practice_options());
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  program.send("\r");
  ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, 7); }))
      << program.screen_text();
  const std::vector<std::string> at_prompt = program.rows();
  program.send("?\r");
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?", 27)) << program.screen_text();
  EXPECT_TRUE(rows_equal(fixture_rows("help.txt"), program.rows()));
  program.send("\r");
  ASSERT_TRUE(program.wait_until([&] { return program.rows() == at_prompt; }))
      << program.screen_text();
  EXPECT_EQ(program.screen().cursor().col, 34);
  program.send("19 20\r");
  ASSERT_TRUE(program.wait_for_text(" 1  A         (DEG MIN)        ? 19 20         OK", 7))
      << program.screen_text();
}

TEST(Practice, EscEndsEarlyAndCtrlCBreaks) {
  PtyProgram program(practice_options());
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  program.send("\r");
  ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, 7); }))
      << program.screen_text();
  program.send("19 21\r");
  ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, 9); }))
      << program.screen_text();
  program.send("1\x1b");  // half an answer, taken back by Esc
  ASSERT_TRUE(program.wait_for_text("PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END", 16))
      << program.screen_text();
  EXPECT_EQ(program.row(7), " 1  A         (DEG MIN)        ? 19 21         WRONG: 19\u00B020'");
  EXPECT_EQ(program.row(9), " 2  A\u00B0        (DEG)            ?");
  EXPECT_EQ(program.row(11), "PRACTICE ENDED AT STEP 2 A\u00B0");
  EXPECT_EQ(program.row(12), "RESULT: 0 OF 1 STEPS RIGHT");
  EXPECT_EQ(program.row(14), "WRONG STEPS: 1 A");
  program.send("\x03");
  expect_terminal_given_back(program, 130);
  EXPECT_EQ(program.row(1), "*Break*");
}

// The pages need no terminal: standard input from /dev/null, the output a pipe.
TEST(PracticePages, TheWorksheetAndTheAnswerKeyOfASeed) {
  for (const char* kind : {"sheet", "answers"}) {
    const PipedRun run = run_piped({"--practice", "--seed", "73", std::string("--") + kind});
    EXPECT_EQ(run.status, 0) << kind;
    EXPECT_EQ(run.err, "") << kind;
    EXPECT_EQ(run.out, fixture_text(std::string("practice-") + kind + "-73.txt")) << kind;
  }
}

TEST(PracticePages, ARangeOfThreeSeeds) {
  const PipedRun run = run_piped({"--practice", "--answers", "--seed=72-74"});
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> pages;
  std::istringstream in(run.out);
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  ASSERT_EQ(pages.size(), 3u) << run.out;
  EXPECT_TRUE(pages[0].starts_with("PRACTICE SIGHT    SEED 72    (AGAIN:")) << pages[0];
  EXPECT_EQ(pages[1], fixture_text("practice-answers-73.txt"));
  EXPECT_TRUE(pages[2].starts_with("PRACTICE SIGHT    SEED 74    (AGAIN:")) << pages[2];
  EXPECT_TRUE(run.out.ends_with("\n"));
}

TEST(PracticePages, WithoutASeedAFreshOneInTheHeading) {
  const PipedRun run = run_piped({"--practice", "--sheet"});
  EXPECT_EQ(run.status, 0);
  std::regex heading(
      "PRACTICE SIGHT    SEED ([1-9][0-9]{0,4})    \\(AGAIN: quillor --practice --seed \\1\\)\n"
      "[\\s\\S]*");
  EXPECT_TRUE(std::regex_match(run.out, heading)) << run.out;
}

struct PagesRefusal {
  std::vector<std::string> args;
  std::string line;
};

void PrintTo(const PagesRefusal& c, std::ostream* os) {
  for (const std::string& arg : c.args) *os << arg << ' ';
}

class PracticePagesRefused : public ::testing::TestWithParam<PagesRefusal> {};

TEST_P(PracticePagesRefused, OneLineOnStandardErrorAndStatus2) {
  const PipedRun run = run_piped(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, PracticePagesRefused,
    ::testing::Values(
        PagesRefusal{{"--practice", "--sheet", "--answers"},
                     "quillor: --sheet and --answers are not given together (try quillor --help)"},
        PagesRefusal{{"--practice", "--seed", "1-30"},
                     "quillor: a range of seeds (--seed 1-30) goes with --sheet or --answers "
                     "(try quillor --help)"},
        PagesRefusal{{"--practice", "--seed", "30-1", "--sheet"},
                     "quillor: --seed 30-1 runs from high to low; give the low seed first "
                     "(try quillor --help)"},
        PagesRefusal{{"--practice", "--seed", "1-1001", "--answers"},
                     "quillor: --seed 1-1001 is more than 1000 seeds (try quillor --help)"},
        PagesRefusal{{"--practice", "--seed", "5", "--seed", "6", "--sheet"},
                     "quillor: --seed is given twice (try quillor --help)"},
        PagesRefusal{{"--sheet", "--seed", "5"},
                     "quillor: --sheet goes with --practice (try quillor --help)"},
        PagesRefusal{{"--practice", "--whole", "--body", "pluto", "--sheet"},
                     "quillor: --body takes sun, moon, planet, star or the name of a body of "
                     "the almanac (not ARIES) (try quillor --help)"},
        PagesRefusal{{"--practice", "--whole", "--body", "aries"},
                     "quillor: --body takes sun, moon, planet, star or the name of a body of "
                     "the almanac (not ARIES) (try quillor --help)"},
        PagesRefusal{{"--practice", "--whole", "--body=sun\t"},
                     "quillor: --body takes sun, moon, planet, star or the name of a body of "
                     "the almanac (not ARIES) (try quillor --help)"},
        PagesRefusal{{"--practice", "--body", "moon", "--answers"},
                     "quillor: --body goes with --whole (try quillor --help)"},
        PagesRefusal{{"--practice", "--fix-exercise", "--whole", "--sheet"},
                     "quillor: --fix-exercise is a practice of its own, without --whole or "
                     "--case (try quillor --help)"},
        PagesRefusal{{"--practice", "--brief", "--sheet"},
                     "quillor: --brief goes with --answers (try quillor --help)"},
        PagesRefusal{{"--practice", "--case", "contrary,same", "--answers"},
                     "quillor: --case contrary,same: no sight has both same and contrary "
                     "(try quillor --help)"},
        PagesRefusal{{"--practice", "--case", "zn-360-minus-z,south"},
                     "quillor: --case zn-360-minus-z,south: no sight has both zn-360-minus-z "
                     "and south (try quillor --help)"},
        PagesRefusal{{"--practice", "--case", "f-over-ninety", "--sheet"},
                     "quillor: --case takes a list of cases apart by commas, as --help lists "
                     "them (try quillor --help)"},
        PagesRefusal{{"--practice", "--student", "Ann\tLee"},
                     "quillor: --student takes a name of 1 to 40 characters, with no tab or "
                     "control character (try quillor --help)"},
        PagesRefusal{{"--practice", "--student=\x1b[31mAnn"},
                     "quillor: --student takes a name of 1 to 40 characters, with no tab or "
                     "control character (try quillor --help)"},
        PagesRefusal{{"--practice", "--results-file", "r.tsv"},
                     "quillor: --results-file goes with --student (try quillor --help)"},
        PagesRefusal{{"--practice", "--student", "Ann", "--answers"},
                     "quillor: --student goes with the practice on the terminal, not with "
                     "--sheet or --answers (try quillor --help)"},
        PagesRefusal{{"--practice", "--case=north,\x1b[2J", "--sheet"},
                     "quillor: --case takes a list of cases apart by commas, as --help lists "
                     "them (try quillor --help)"}));

TEST(PracticePages, TheCompactKeyOfAClass) {
  const PipedRun run =
      run_piped({"--practice", "--whole", "--answers", "--brief", "--seed", "1-30"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 31);
  EXPECT_EQ(run.out.find('\f'), std::string::npos);
  EXPECT_NE(run.out.find("\n    10 200°16.4'  12°20.0' N  54°07.2'  +53°57'       10 T   23.5°\n"),
            std::string::npos)
      << run.out;
}

// A fix exercise's key, as the real program prints it.
TEST(PracticePages, TheKeyOfAFixExercise) {
  const PipedRun run = run_piped({"--practice", "--fix-exercise", "--seed", "3", "--answers"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, fixture_text("practice-fix-answers-3.txt"));
}

// A whole sight's key, as the real program prints it: the same on every machine.
TEST(PracticePages, TheKeyOfAWholeSight) {
  const PipedRun run = run_piped({"--practice", "--whole", "--seed", "10", "--answers"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, fixture_text("practice-whole-answers-10.txt"));
  const PipedRun vega =
      run_piped({"--practice", "--whole", "--body", "Vega", "--seed", "3", "--sheet"});
  EXPECT_EQ(vega.status, 0);
  // The reminder with its --body does not fit the row, and is left out.
  EXPECT_TRUE(vega.out.starts_with("PRACTICE SIGHT    SEED 3\nUT ")) << vega.out;
  EXPECT_NE(vega.out.find("   VEGA   Hs "), std::string::npos) << vega.out;
}

// The answer key printed for seed 4242, typed into the practice of the same seed: every
// step right.
TEST(PracticePages, TheKeysAnswersAreThePracticeScreensOwn) {
  const PipedRun key = run_piped({"--practice", "--seed", "4242", "--answers"});
  ASSERT_EQ(key.status, 0);
  const std::vector<std::string> answers = key_answers(key.out);
  ASSERT_EQ(answers.size(), 18u) << key.out;

  PtyProgram program(PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--practice", "--seed", "4242"}});
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  program.send("\r");
  for (std::size_t i = 0; i < answers.size(); ++i) {
    int row = 7 + static_cast<int>(i);
    ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, row); }))
        << "row " << row << "\n"
        << program.screen_text();
    program.send(answers[i] + "\r");
  }
  ASSERT_TRUE(program.wait_for_text("RESULT: 18 OF 18 STEPS RIGHT", 26)) << program.screen_text();
  program.send("n");
  expect_terminal_given_back(program, 0);
}

// A student's practice kept in the class results file, and the teacher's summary of it.
TEST(PracticeResults, AStudentsPracticeIsKeptAndSummed) {
  TemporaryFolder tmp;
  const std::string file = tmp / "class.tsv";
  const PipedRun key = run_piped({"--practice", "--seed", "4242", "--answers"});
  std::vector<std::string> answers = key_answers(key.out);
  ASSERT_EQ(answers.size(), 18u);
  // B, +60 01 on the key, typed with the wrong sign.
  ASSERT_EQ(answers[4], "+60 01");
  answers[4] = "-60 01";
  PtyProgram program(PtyOptions{
      .env = {"ESCDELAY=25"},
      .args = {"--practice", "--seed", "4242", "--student", "Ann Lee", "--results-file", file}});
  ASSERT_TRUE(program.wait_for_text("ENTER CHOICE  [ 1 ] ?", 7)) << program.screen_text();
  program.send("\r");
  ASSERT_TRUE(program.wait_until([&] { return waits_on_row(program, 7); }))
      << program.screen_text();
  std::string typed;  // typed ahead: each line waits for its prompt
  for (const std::string& answer : answers) typed += answer + "\r";
  program.send(typed);
  ASSERT_TRUE(program.wait_for_text("PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END"))
      << program.screen_text();
  EXPECT_NE(program.screen_text().find("RESULTS KEPT"), std::string::npos) << program.screen_text();
  program.send("n");
  expect_terminal_given_back(program, 0);

  const PipedRun summary = run_piped({"--results", file});
  EXPECT_EQ(summary.status, 0) << summary.err;
  EXPECT_NE(summary.out.find("\nAnn Lee                         1      94%      94%\n"),
            std::string::npos)
      << summary.out;
  EXPECT_NE(summary.out.find("\nB                  1       1   SIGN\n"), std::string::npos)
      << summary.out;
  const PipedRun missing = run_piped({"--results", tmp / "none.tsv"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err,
            "quillor: cannot read " + tmp / "none.tsv" + ": No such file or directory\n");
}

}  // namespace
