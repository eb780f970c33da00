// SPDX-License-Identifier: GPL-3.0-or-later
// The class results: an attempt's line, the names a student may have, and the teacher's
// summary of a file (written by hand here, with a hostile line or two): the students'
// means, each step's slips, the sights most often got wrong, and nothing of the file
// echoed but printable characters within their room.
#include "practice/practice_results.h"

#include <gtest/gtest.h>

namespace {

TEST(PracticeResults, AnAttemptIsOneLineOfTabbedFields) {
  const PracticeAttempt attempt{.student = "Ann Lee",
                                .seed = 73,
                                .mode = "sight",
                                .options = " --case f-over-90",
                                .steps = {{"A", "27 37", StepMark::right},
                                          {"B", "12 12", StepMark::wrong_sign},
                                          {"F", "41 59", StepMark::from_own}},
                                .result = 1,
                                .method = 2};
  EXPECT_EQ(results_line(attempt, "2026-12-22T10:15:07Z"),
            "2026-12-22T10:15:07Z\tAnn Lee\t73\tsight\t--case f-over-90\t"
            "A=27 37=ok;B=12 12=sign;F=41 59=own\t1\t2\t3\n");
  PracticeAttempt own = attempt;
  own.seed = std::nullopt;
  own.mode = "own";
  own.options = "";
  own.steps = {};
  own.result = 0;
  own.method = 0;
  EXPECT_EQ(results_line(own, "T"), "T\tAnn Lee\t-\town\t\t\t0\t0\t0\n");
}

TEST(PracticeResults, AStudentsNameHasNoTabNorControlCharacter) {
  EXPECT_TRUE(is_student_name("Ann Lee"));
  EXPECT_TRUE(is_student_name("Ólafur Þór"));
  EXPECT_TRUE(is_student_name(std::string(40, 'x')));
  for (const std::string& refused :
       {std::string(""), std::string("Ann\tLee"), std::string("A\nB"), std::string("\x1b[2J"),
        std::string(41, 'x'), std::string("A\x7f")}) {
    EXPECT_FALSE(is_student_name(refused)) << refused;
  }
}

TEST(PracticeResults, AResultsFileBeginsWithItsHeading) {
  EXPECT_TRUE(is_results_text(""));
  EXPECT_TRUE(is_results_text(std::string(results_heading())));
  EXPECT_FALSE(is_results_text("# QUILLOR sight log 1\n"));
  EXPECT_FALSE(is_results_text("hello\n"));
}

// Ann: 2 of 3 right (67%), 3 of 3 in method (100%), then 4 of 4; Bob: 0 of 2, 1 of 2.
// B is wrong three times, twice in its sign and once in both; GHA once in its size. Seed 73
// is got wrong twice of three, seed 10's whole sight once.
const std::string FILE_TEXT =
    std::string(results_heading()) +
    "2026-12-22T10:00:00Z\tAnn\t73\tsight\t\tA=27 37=ok;B=12 12=sign;F=41 59=own\t2\t3\t3\n"
    "2026-12-22T10:10:00Z\tAnn\t73\tsight\t\tA=27 37=ok;B=-12 12=ok;F=17 35=ok;Dec=+29 47=ok"
    "\t4\t4\t4\n"
    "2026-12-22T10:20:00Z\tBob\t73\tsight\t\tA=27 37=own;B=12 13=both\t0\t1\t2\n"
    "2026-12-22T10:30:00Z\tBob\t10\twhole\t--whole\tGHA=201 16.4=size;B=12 13=sign\t0\t0\t2\n"
    "2026-12-22T10:40:00Z\t\x1b[2JEve\x07\t-\town\t\t\t0\t0\t0\n"
    "not a line of results\n"
    "2026-12-22T10:50:00Z\tMallory\t5\tsight\t\tA=1 1=maybe\t0\t0\t1\n";

TEST(PracticeResults, TheTeachersSummary) {
  EXPECT_EQ(results_summary(FILE_TEXT, "results.tsv"),
            "QUILLOR PRACTICE RESULTS  results.tsv  4 PRACTICES\n"
            "\n"
            "STUDENT                 PRACTICES   RESULT   METHOD\n"
            "Ann                             2      83%     100%\n"
            "Bob                             2       0%      25%\n"
            "\n"
            "STEP        ANSWERED   WRONG   WRONG MOST IN\n"
            "GHA                1       1   SIZE\n"
            "A                  3       0   -\n"
            "B                  4       3   SIGN\n"
            "Dec                1       0   -\n"
            "F                  2       0   -\n"
            "\n"
            "SIGHTS MOST OFTEN GOT WRONG                 PRACTICES  GOT WRONG  WRONG STEPS\n"
            "SEED 73                                             3          2            2\n"
            "SEED 10 --whole                                     1          1            2\n"
            "\n"
            "3 LINES OF THE FILE COULD NOT BE READ\n");
}

// A long name is cut to its room with "...", a character never cut in two; the summary
// echoes no control character of the file.
TEST(PracticeResults, TheSummaryEchoesOnlyPrintableCharactersInTheirRoom) {
  const std::string text = std::string(results_heading()) + "T\t" + std::string(30, 'x') +
                           "é\t1\tsight\t\tA=1 1=ok\t1\t1\t1\n" +
                           "T\tAnn\x1b]0;pwned\x07\t1\tsight\t\tA=1 1=ok\t1\t1\t1\n";
  const std::string summary = results_summary(text, "r\x1b.tsv");
  EXPECT_NE(summary.find("\n" + std::string(20, 'x') + "...  "), std::string::npos) << summary;
  EXPECT_NE(summary.find("\nAnn?]0;pwned?  "), std::string::npos) << summary;
  EXPECT_NE(summary.find("RESULTS  r?.tsv  2 PRACTICES"), std::string::npos) << summary;
  for (char ch : summary) EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20);
}

}  // namespace
