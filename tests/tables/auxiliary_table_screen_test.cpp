// SPDX-License-Identifier: GPL-3.0-or-later
// The auxiliary-table page as the navigator sees it: the minutes entry, the header of
// multipliers, the rows at their scroll positions, Esc during the pauses and the pacing.
#include "tables/auxiliary_table_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "support/case_text.h"
#include "support/exact_auxiliary_table.h"
#include "support/screen_text.h"
#include "tables/table_page_run.h"

namespace {

// A page for the typed minutes line; esc_after is the P whose pause takes an Esc (none
// when 0). The run ends at the wait for Enter.
void run_page(PageRun& run, const std::string& line, int esc_after) {
  run.term.type(line + "\r");
  if (esc_after > 0) run.term.type_at(during_pause_after(esc_after - 1), "\x1b");
  run.run(auxiliary_table_screen);
}

TEST(AuxiliaryTableScreen, AsksForTheMinutes) {
  PageRun run;
  run.run(auxiliary_table_screen);
  ASSERT_TRUE(run.input_ended);
  auto expected = screen_with({{2, "ENTER F'/A' (MIN) ?"}});
  EXPECT_TRUE(rows_equal(expected, run.rows()));
  EXPECT_TRUE(rows_equal(expected, screen_rows(run.term.shown)));
}

TEST(AuxiliaryTableScreen, RefusedMinutesAreAskedForAgain) {
  PageRun run;
  run.term.type("20,5\r");
  run.run(auxiliary_table_screen);
  EXPECT_TRUE(rows_equal(
      screen_with(
          {{2, "ENTER F'/A' (MIN) ? 20,5"}, {4, "Redo from start"}, {5, "ENTER F'/A' (MIN) ?"}}),
      run.rows()));

  PageRun again;
  again.term.type("x\r");
  run_page(again, "20", -1);
  EXPECT_TRUE(rows_equal(fixture_rows("auxiliary-table-20.txt"), again.rows()));
}

TEST(AuxiliaryTableScreen, FullPageEndsWithP61To80) {
  PageRun run;
  run_page(run, "20", 0);
  ASSERT_TRUE(run.input_ended);
  EXPECT_TRUE(rows_equal(fixture_rows("auxiliary-table-20.txt"), run.rows()));
}

struct RowCase {
  const char* minutes;
  int esc_after;  // the P whose pause takes an Esc; 0: the page runs to the end
  int row;
  const char* text;
};

void PrintTo(const RowCase& c, std::ostream* os) {
  *os << "minutes " << case_text(c.minutes);
  if (c.esc_after > 0) *os << ", Esc after P " << c.esc_after;
  *os << ", row " << c.row;
}

class AuxiliaryTableRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(AuxiliaryTableRows, ShowsTheRowAsPrinted) {
  const RowCase& c = GetParam();
  PageRun run;
  run_page(run, c.minutes, c.esc_after);
  EXPECT_EQ(run.row(c.row), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedPage20, AuxiliaryTableRows,
    ::testing::Values(RowCase{"20", 1, 1, " F'/A' =  20'   21'"},
                      RowCase{"20", 1, 2, "          40'   39'"},
                      RowCase{"20", 1, 3, "    P  |            |  Z2"},
                      RowCase{"20", 1, 4, "    \u00B0  |   '     '  |   \u00B0"},
                      RowCase{"20", 1, 5, "    1  |   0     0  |  89"},
                      RowCase{"20", 1, 6, "PRESS ENTER TO CONTINUE ?"},
                      RowCase{"20", 10, 14, "   10  |   3     4  |  80"},
                      // From P 21 on the rows scroll: the last row printed is on row 24.
                      RowCase{"20", 30, 24, "   30  |  10    11  |  60"},
                      RowCase{"20", 45, 24, "   45  |  14    15  |  45"},
                      RowCase{"20", 0, 24, "   80  |  20    21  |  10"}));

// sin 30 times 21 is 10.5 or a hair below it, shown 11 by its 16-digit form; times 20, 10
// (entry 20 above). Entry 21 has 21 and 22; entry 39 has 21 and 20, the other way round.
// Times 11 the double is 5.499999999999999, below the half even in 16 digits: the true
// half shows 6 all the same, and times 1, 1.
INSTANTIATE_TEST_SUITE_P(HalfAtP30, AuxiliaryTableRows,
                         ::testing::Values(RowCase{"21", 30, 24, "   30  |  11    11  |  60"},
                                           RowCase{"39", 30, 24, "   30  |  11    10  |  60"},
                                           RowCase{"10", 30, 24, "   30  |   5     6  |  60"},
                                           RowCase{"49", 30, 24, "   30  |   6     5  |  60"},
                                           RowCase{"0", 30, 24, "   30  |   0     1  |  60"}));

// The pages of 1 and 11 with Esc after P 30: P 11 to 30 on the screen, the last row the
// true halves of sin 30 (0.5 and 5.5), shown 1 and 6.
class AuxiliaryTableHalves : public ::testing::TestWithParam<const char*> {};

TEST_P(AuxiliaryTableHalves, WholeScreenAtP30) {
  PageRun run;
  run_page(run, GetParam(), 30);
  EXPECT_TRUE(rows_equal(fixture_rows("auxiliary-table-" + std::string(GetParam()) + "-esc-30.txt"),
                         run.rows()));
}

INSTANTIATE_TEST_SUITE_P(OddMinutes, AuxiliaryTableHalves, ::testing::Values("1", "11"));

// Every row of every page, as printed, against the table worked exactly: read by P on the
// left the cells are corr1, read by Z2 on the right they are corr2 (cos Z2 = sin P).
TEST(AuxiliaryTableScreen, EveryPageAgreesWithTheExactTable) {
  const ExactAuxiliaryTable exact = exact_auxiliary_table();
  ASSERT_TRUE(exact.complete);
  for (int entry = 0; entry <= 59; ++entry) {
    PageRun run;
    run_page(run, std::to_string(entry), 0);
    ASSERT_EQ(run.term.row_at_sleep.size(), 80u) << "entry " << entry;
    const auto k1 = static_cast<std::size_t>(entry > 30 ? 60 - entry : entry);
    const auto k2 = static_cast<std::size_t>(entry + 1 > 30 ? 59 - entry : entry + 1);
    for (std::size_t p = 1; p <= 80; ++p) {
      const std::string& row = run.term.row_at_sleep[p - 1];
      for (const auto& [column, k] : {std::pair{10U, k1}, std::pair{16U, k2}}) {
        const int cell = std::stoi(row.substr(column, 2));
        EXPECT_EQ(cell, exact.corr1[p][k]) << "entry " << entry << ": " << row;
        EXPECT_EQ(cell, exact.corr2[90 - p][k]) << "entry " << entry << ": " << row;
      }
    }
  }
}

struct HeaderCase {
  const char* minutes;
  const char* line1;
  const char* line2;
  const char* row_p80;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
  *os << "minutes " << case_text(c.minutes);
}

class AuxiliaryTableHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(AuxiliaryTableHeader, LabelsThePageOfTheMinutes) {
  const HeaderCase& c = GetParam();
  PageRun run;
  run_page(run, c.minutes, 0);
  EXPECT_EQ(run.row(1), c.line1);
  EXPECT_EQ(run.row(2), c.line2);
  EXPECT_EQ(run.row(24), c.row_p80);
  EXPECT_EQ(run.row(25), "PRESS ENTER TO CONTINUE ?");
}

// The entered minute is on line 1 up to 30 and on line 2 beyond.
INSTANTIATE_TEST_SUITE_P(
    Entries, AuxiliaryTableHeader,
    ::testing::Values(
        HeaderCase{"30", " F'/A' =  30'   29'", "          30'   31'", "   80  |  30    29  |  10"},
        HeaderCase{"0", " F'/A' =   0'    1'", "          60'   59'", "   80  |   0     1  |  10"},
        HeaderCase{"59", " F'/A' =   1'    0'", "          59'   60'", "   80  |   1     0  |  10"},
        // Whole minutes toward zero, the magnitude, 60 or more held at 59.
        HeaderCase{"60", " F'/A' =   1'    0'", "          59'   60'", "   80  |   1     0  |  10"},
        HeaderCase{"75", " F'/A' =   1'    0'", "          59'   60'", "   80  |   1     0  |  10"},
        HeaderCase{"1000", " F'/A' =   1'    0'", "          59'   60'",
                   "   80  |   1     0  |  10"},
        HeaderCase{"-75", " F'/A' =   1'    0'", "          59'   60'",
                   "   80  |   1     0  |  10"},
        HeaderCase{"59.9", " F'/A' =   1'    0'", "          59'   60'",
                   "   80  |   1     0  |  10"},
        HeaderCase{"", " F'/A' =   0'    1'", "          60'   59'", "   80  |   0     1  |  10"}));

// Entries that prepare to 20 give the very page of 20.
class AuxiliaryTableSamePage : public ::testing::TestWithParam<const char*> {};

TEST_P(AuxiliaryTableSamePage, IsThePageFor20) {
  PageRun run;
  run_page(run, GetParam(), 0);
  EXPECT_TRUE(rows_equal(fixture_rows("auxiliary-table-20.txt"), run.rows()));
}

INSTANTIATE_TEST_SUITE_P(Preparation, AuxiliaryTableSamePage,
                         ::testing::Values("-20", "20.9", "-20.7"));

// With a multiplier of 0 a column is 0 in every row.
TEST(AuxiliaryTableScreen, ZeroMultiplierColumnIsZeroInEveryRow) {
  for (const char* entry : {"0", "59"}) {
    SCOPED_TRACE(entry);
    PageRun run;
    run_page(run, entry, 0);
    int column = entry[0] == '0' ? 11 : 17;
    for (int row = 5; row <= 24; ++row) {
      EXPECT_EQ(run.row(row).substr(static_cast<std::size_t>(column - 1), 2), " 0") << row;
    }
  }
}

TEST(AuxiliaryTableScreen, EscAfterRow12LeavesThePromptOnRow17) {
  PageRun run;
  run_page(run, "20", 12);
  EXPECT_EQ(run.row(5), "    1  |   0     0  |  89");
  EXPECT_EQ(run.row(16), "   12  |   4     4  |  78");
  EXPECT_EQ(run.row(17), "PRESS ENTER TO CONTINUE ?");
  EXPECT_EQ(run.row(18), "");
  EXPECT_EQ(run.term.sleeps.size(), 12u);
}

TEST(AuxiliaryTableScreen, KeysBeforeEscDelayTheStop) {
  PageRun run;
  run.term.type("20\r");
  run.term.type_at(during_pause_after(11), std::string("k\0M\x1b", 4));
  run.run(auxiliary_table_screen);
  EXPECT_EQ(run.row(18), "   14  |   5     5  |  76");
  EXPECT_EQ(run.row(19), "PRESS ENTER TO CONTINUE ?");
}

TEST(AuxiliaryTableScreen, EveryRowIsShownAndPausedFor) {
  PageRun run;
  run_page(run, "20", 0);
  ASSERT_EQ(run.term.sleeps.size(), 80u);
  for (auto pause : run.term.sleeps) {
    EXPECT_GE(std::chrono::duration<double>(pause).count(), ROW_PAUSE_S);
  }
  EXPECT_EQ(run.term.sleeps_with_model_unshown, 0);
  // Each pause starts with the row's line ended: P n on row 4 + n, then (from P 21 on)
  // scrolled up to row 24, the cursor under it.
  ASSERT_EQ(run.term.cursor_at_sleep.size(), 80u);
  for (int p = 1; p <= 80; ++p) {
    EXPECT_EQ(run.term.cursor_at_sleep[static_cast<std::size_t>(p - 1)],
              std::make_pair(std::min(5 + p, 25), 1))
        << "P " << p;
  }
}

TEST(AuxiliaryTableScreen, EnterReturnsABlankWholeScreen) {
  PageRun run;
  run.term.type("20\r");
  run.term.type("\r");
  run.run(auxiliary_table_screen);
  ASSERT_FALSE(run.input_ended);
  EXPECT_TRUE(rows_equal(std::vector<std::string>(SCREEN_ROWS), run.rows()));
  EXPECT_EQ(run.console.screen.top, 1);
  EXPECT_EQ(run.console.screen.bottom, SCREEN_ROWS);
  EXPECT_EQ(run.console.screen.row, 1);
  EXPECT_EQ(run.console.screen.col, 1);
}

}  // namespace
