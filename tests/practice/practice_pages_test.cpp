// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet and the answer key: one seed's pages as whole texts (the key's figures are
// checked by answer_key_by_hand.py, the concise method worked anew), a range of seeds as
// pages apart by form feeds, every page within a printer's 80 columns and 66 lines, and the
// key's answers, typed as a student types them, accepted by the practice screen.
#include "practice/practice_pages.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "practice/practice_rows.h"
#include "practice/practice_screen.h"
#include "practice/sight_generator.h"
#include "practice/step_checker.h"
#include "support/answer_key.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Seed 73's intercept is 0 NM, Ho = Hc, with no direction.
TEST(PracticePages, TheSheetAndTheKeyOfSeed73) {
  EXPECT_EQ(practice_page(73, PracticePage::sheet), fixture_text("practice-sheet-73.txt"));
  EXPECT_EQ(practice_page(73, PracticePage::answers), fixture_text("practice-answers-73.txt"));
}

// A body on the meridian below the pole (AP LHA 180, the DR's 180°15'): the Zn rule of the
// LHA the page shows, Zn = 360° - Z = 360.0°.
TEST(PracticePages, TheKeyOfABodyOnTheMeridian) {
  EXPECT_EQ(practice_page(17112, PracticePage::answers),
            fixture_text("practice-answers-17112.txt"));
}

// P° 30 and F' 11: corr1 is the true half 5.5, gone up to -6'.
TEST(PracticePages, TheKeyOfSeed581TakesTheTrueHalfOfSin30Up) {
  EXPECT_EQ(practice_page(581, PracticePage::answers), fixture_text("practice-answers-581.txt"));
}

TEST(PracticePages, ARangeIsAPageForEachSeedApartByFormFeeds) {
  const std::string pages = practice_pages(72, 74, PracticePage::answers);
  std::vector<std::string> each;
  std::istringstream in(pages);
  for (std::string page; std::getline(in, page, '\f');) each.push_back(page);
  ASSERT_EQ(each.size(), 3u);
  EXPECT_EQ(lines_of(each[0]).front(),
            "PRACTICE SIGHT    SEED 72    (AGAIN: quillor --practice --seed 72)");
  EXPECT_EQ(each[1], fixture_text("practice-answers-73.txt"));
  EXPECT_EQ(lines_of(each[2]).front(),
            "PRACTICE SIGHT    SEED 74    (AGAIN: quillor --practice --seed 74)");
  EXPECT_EQ(pages.back(), '\n');  // no form feed after the last

  // The last seed there is ends the range.
  const std::string last =
      practice_pages(18446744073709551614ULL, 18446744073709551615ULL, PracticePage::sheet);
  EXPECT_EQ(std::count(last.begin(), last.end(), '\f'), 1);
  EXPECT_EQ(lines_of(last).back(), "18  Zn        (DEG.TENTHS)     ______________________________");
}

// Plain UTF-8 text for a printer: printable characters only, at most 80 of them a line,
// a page within 66 lines.
TEST(PracticePages, EveryPageFitsAPrintedPage) {
  for (PracticePage kind : {PracticePage::sheet, PracticePage::answers}) {
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
      const std::vector<std::string> lines = lines_of(practice_page(seed, kind));
      ASSERT_LE(lines.size(), 66u) << seed;
      for (const std::string& line : lines) {
        ASSERT_LE(text_columns(line), 80) << seed << ": " << line;
        for (char ch : line) ASSERT_TRUE(static_cast<unsigned char>(ch) >= 32) << seed << line;
      }
    }
  }
}

// A whole sight's pages: the Moon's key (its figures checked by whole_key_by_hand.py) and a
// star's worksheet, the same on every machine; every whole page within a printed page.
TEST(PracticePages, TheKeyAndTheSheetOfWholeSights) {
  const SightChoice whole{.whole = true, .body = {}};
  EXPECT_EQ(practice_page(10, PracticePage::answers, whole),
            fixture_text("practice-whole-answers-10.txt"));
  EXPECT_EQ(practice_page(1, PracticePage::sheet, whole),
            fixture_text("practice-whole-sheet-1.txt"));
}

TEST(PracticePages, EveryWholePageFitsAPrintedPage) {
  const SightChoice whole{.whole = true, .body = {}};
  for (PracticePage kind : {PracticePage::sheet, PracticePage::answers}) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      const std::vector<std::string> lines = lines_of(practice_page(seed, kind, whole));
      ASSERT_LE(lines.size(), 66u) << seed;
      for (const std::string& line : lines) {
        ASSERT_LE(text_columns(line), 80) << seed << ": " << line;
      }
    }
  }
}

// The compact key: Hc, the intercept and Zn of each seed as its full key gives them (seed
// 73's key: Hc +15°32', 0 NM, Zn 303.7°; seed 10's whole key: GHA 200°16.4', Dec 12°20.0'
// N, Ho 54°07.2', Hc +53°57', 10 NM toward, Zn 23.5°).
TEST(BriefKey, IsALineASeedUnderOneHeading) {
  const std::vector<std::string> lines = lines_of(brief_key(72, 74));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "  SEED       Hc  INTERCEPT      Zn");
  EXPECT_EQ(lines[2], "    73  +15°32'          0  303.7°");
  const SightChoice whole{.whole = true, .body = {}};
  const std::vector<std::string> whole_lines = lines_of(brief_key(10, 10, whole));
  ASSERT_EQ(whole_lines.size(), 2u);
  EXPECT_EQ(whole_lines[0], "  SEED       GHA         DEC        Ho       Hc  INTERCEPT      Zn");
  EXPECT_EQ(whole_lines[1], "    10 200°16.4'  12°20.0' N  54°07.2'  +53°57'       10 T   23.5°");
}

// Thirty seeds on one printed page, the widest seeds within 80 columns.
TEST(BriefKey, ThirtySeedsFitAPage) {
  const SightChoice whole{.whole = true, .body = {}};
  for (const std::string& text :
       {brief_key(1, 30, whole), brief_key(1, 30),
        brief_key(18446744073709551586ULL, 18446744073709551615ULL, whole)}) {
    const std::vector<std::string> lines = lines_of(text);
    EXPECT_EQ(lines.size(), 31u);
    EXPECT_EQ(text.find('\f'), std::string::npos);
    for (const std::string& line : lines) EXPECT_LE(text_columns(line), 80) << line;
  }
}

TEST(PracticePages, TheKeysAnswersAreTheCheckersRightOnes) {
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    const SightKey key = sight_key(generate_sight(seed));
    const std::vector<std::string> answers =
        key_answers(practice_page(seed, PracticePage::answers));
    ASSERT_EQ(answers.size(), PRACTICE_STEPS.size()) << seed;
    for (Step step : PRACTICE_STEPS) {
      const std::string& answer = answers[step_index(step)];
      ASSERT_EQ(check_step(key, step, answer).mark, Mark::right)
          << "seed " << seed << " " << step_name(step) << " '" << answer << "'";
    }
  }
}

TEST(PracticePages, TheKeysAnswersTypedOnThePracticeScreenAreAllRight) {
  // 73 and 9 with an intercept of 0 NM; 17112, 138 and 2584 on the meridian.
  for (std::uint64_t seed : {73ULL, 4242ULL, 9ULL, 17112ULL, 138ULL, 2584ULL}) {
    ScriptedTerminal term;
    term.type("\r");  // the generated sight
    for (const std::string& answer : key_answers(practice_page(seed, PracticePage::answers))) {
      term.type(answer + "\r");
    }
    Console console = open_console(term);
    EXPECT_EQ(run_practice(console, PracticeOptions{seed}), 1);  // waiting at the summary
    const std::vector<std::string> rows = screen_rows(term.shown);
    EXPECT_EQ(rows[25], "RESULT: 18 OF 18 STEPS RIGHT") << seed;
    EXPECT_EQ(rows[27], "NO STEP WRONG") << seed;
  }
}

}  // namespace
