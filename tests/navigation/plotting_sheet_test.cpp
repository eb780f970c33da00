// SPDX-License-Identifier: GPL-3.0-or-later
// The plotting sheet as text rows: a small fixed case worked out cell by cell in both
// glyph sets, and the full sheet of an evening's fix (its size, its centre, its marks and
// labels, its zoom).
#include "navigation/plotting_sheet.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/bodies.h"
#include "made_sights.h"
#include "support/made_log.h"

namespace {

// A sight in the fix with only what the sheet reads: the body, the AP, the feet and Zn.
FixSight sheet_sight(int number, const char* body, Position ap, Position foot, double zn_deg) {
  FixSight s;
  s.number = number;
  s.use = SightUse::in_fix;
  s.worked = WorkedSight{};
  s.worked->almanac.body = *find_body(body);
  s.ap = ap;
  s.intercept_foot = foot;
  s.advanced_foot = foot;
  s.zn_deg = zn_deg;
  return s;
}

// Positions in NM from 0°N 0°E, where a minute of either is a mile (to 5e-7: points are
// kept off the edges of the dots, where so little would tip them over).
Position nm(double north, double east) {
  return {north / 60, east / 60};
}

// The fixed case, on the equator: the computed fix at 0°N 0°E; two LOPs at right angles
// crossing 1.25 NM north and 2.25 NM east of it, clear of every mark (VEGA, Zn 000, its
// foot 10 NM east of the fix on the LOP and its AP 6 NM south of the foot; DENEB, Zn 090,
// its foot 3.75 NM north of the fix on the LOP and its AP 8 NM west of the foot); the
// plotted fix 1 NM south of the computed one, the DR 2 NM north and 3 NM west.
FixResult crossing_at_right_angles(const char* first = "VEGA", const char* second = "DENEB") {
  FixResult fix;
  fix.outcome = FixOutcome::fix;
  fix.computed = nm(0, 0);
  fix.plotted = nm(-1, 0);
  fix.dr = nm(2, -3);
  fix.sights = {sheet_sight(1, first, nm(-4.75, 10), nm(1.25, 10), 0),
                sheet_sight(2, second, nm(3.75, -5.75), nm(3.75, 2.25), 90)};
  return fix;
}

// The sheet of 12 rows and 40 columns: a drawing of 33 columns and 9 rows. At zoom 0 the
// farthest point east, VEGA's foot and AP 10 NM out, must lie within 0.85 of the
// half-width of 16.5 s: s >= 10 / (0.85 x 16.5) = 0.71 NM a column, so 1 NM; a row is
// 2 NM. In plain glyphs a cell is a dot; the fix, the centre, is at column 16.5 and row
// 4.5 of the drawing, the cell (16, 4), and a point x NM east and y NM north at column
// 16.5 + x and row 4.5 - y / 2. So VEGA's LOP runs along row 3 (y 1.25: row 3.875),
// DENEB's down column 18 (x 2.25: 18.75), "+" where they cross. The azimuth lines:
// VEGA's up column 26 from its AP in row 6 (6.875) to row 4 (row 3 is its LOP's);
// DENEB's along row 2 (2.625) from its AP in column 10 (10.75) to column 17. The DR is
// the cell (13, 3), the plotted fix (16, 5).
// Ticks: latitude every 10' (at least 3 rows of 2 NM), so only the equator, row 4 of the
// drawing; longitude every 10' (at least 10 columns of 1 NM), at 10'W, 0° and 10'E in
// drawing columns 6, 16 and 26, that is sheet columns 12, 22 and 32, each label centred
// on its tick (0° in columns 21 and 22: the half is taken down). The legend fills the
// bottom border from column 7. Each LOP's label stands a tenth of the way along its line,
// one column to its right: VEGA's at column 3.3, DENEB's at row 0.9. DENEB's label is its
// whole name, which begins DENEBOLA's.
TEST(PlottingSheet, AFixedCaseInPlainGlyphs) {
  const PlottingSheet sheet =
      draw_plotting_sheet(crossing_at_right_angles(), 0, SheetGlyphs::plain, 12, 40);
  EXPECT_EQ(sheet.scale_nm_per_col, 1);
  const std::vector<std::string> expected = {
      "           10'       0°        10'      ", "     +------+---------+---------+------+",
      "     |                  |DENEB2        |", "     |                  |              |",
      "     |          o.......|              |", "     |----VEG1-----D----+--------------|",
      "   0°+                F |       .      +", "     |                P |       .      |",
      "     |                  |       o      |", "     |                  |              |",
      "     |                  |              |", "     +- F FIX  P PLOTTED  D DR  o AP --+",
  };
  EXPECT_EQ(sheet.rows, expected);
}

// The same lines for MARS and MARKAB, whose names begin alike: each label its own, in the
// same places.
TEST(PlottingSheet, MarsAndMarkabAreLabelledApart) {
  const PlottingSheet sheet = draw_plotting_sheet(crossing_at_right_angles("MARS", "MARKAB"), 0,
                                                  SheetGlyphs::plain, 12, 40);
  const std::vector<std::string> expected = {
      "           10'       0°        10'      ", "     +------+---------+---------+------+",
      "     |                  |MARK2         |", "     |                  |              |",
      "     |          o.......|              |", "     |----MARS1----D----+--------------|",
      "   0°+                F |       .      +", "     |                P |       .      |",
      "     |                  |       o      |", "     |                  |              |",
      "     |                  |              |", "     +- F FIX  P PLOTTED  D DR  o AP --+",
  };
  EXPECT_EQ(sheet.rows, expected);
}

// The same in braille: a dot is half a mile each way, the drawing 66 x 36 dots, its
// centre the dot (33, 18) and a point x NM east and y NM north at dot column 33 + 2x and
// dot row 18 - 2y. VEGA's LOP lights dot row 15, the fourth of cell row 3: dots 7 and 8
// of every cell, U+28C0. DENEB's lights dot column 37, the right one of cell column 18:
// dots 4 5 6 8, U+28B8. Where they cross the cell holds both: U+28F8. VEGA's azimuth line
// lights every other dot of dot column 53 (the right one of column 26) from its AP in dot
// row 27 to its foot in 15: rows 23 and 21 in cell row 5, 19 and 17 in row 4, dots 8
// and 5, U+2890 (row 6 is under the AP's mark, row 3 has its dot already). DENEB's every other dot
// of dot row 10 (the third of cell row 2) from its AP in dot column 21 to 37: the right dot of
// columns 11 to 17, dot 6, U+2820.
TEST(PlottingSheet, TheFixedCaseInBraille) {
  const PlottingSheet sheet =
      draw_plotting_sheet(crossing_at_right_angles(), 0, SheetGlyphs::braille, 12, 40);
  EXPECT_EQ(sheet.scale_nm_per_col, 1);
  const std::vector<std::string> expected = {
      "           10'       0°        10'      ", "     +------+---------+---------+------+",
      "     |                  ⢸DENEB2        |", "     |                  ⢸              |",
      "     |          o⠠⠠⠠⠠⠠⠠⠠⢸              |", "     |⣀⣀⣀⣀VEG1⣀⣀⣀⣀⣀D⣀⣀⣀⣀⣸⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀|",
      "   0°+                F ⢸       ⢐      +", "     |                P ⢸       ⢐      |",
      "     |                  ⢸       o      |", "     |                  ⢸              |",
      "     |                  ⢸              |", "     +- F FIX  P PLOTTED  D DR  o AP --+",
  };
  EXPECT_EQ(sheet.rows, expected);
}

SightLog log_of(const std::vector<LoggedSight>& sights) {
  return made_log(sights);
}

// The cells of a row (code points).
std::u32string cells_of(const std::string& row) {
  std::u32string cells;
  for (std::size_t i = 0; i < row.size();) {
    const auto lead = static_cast<unsigned char>(row[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(row[i + k]) & 0x3F);
    }
    cells += c;
    i += length;
  }
  return cells;
}

// How often the text stands in the drawing's rows (the frame's rows and the legend left
// out).
std::size_t count_of(const std::vector<std::string>& rows, const std::string& text) {
  std::size_t count = 0;
  for (std::size_t r = 2; r + 1 < rows.size(); ++r) {
    const std::string& row = rows[r];
    for (std::size_t at = row.find(text); at != std::string::npos; at = row.find(text, at + 1)) {
      ++count;
    }
  }
  return count;
}

class TheFullSheet : public ::testing::TestWithParam<SheetGlyphs> {};

// The screen's sheet: 26 rows of 80 columns for the evening round of three stars, the DR
// 8' north and 11' west of the ship.
TEST_P(TheFullSheet, ShowsEverythingAtZoomZeroAndHalvesItsMilesAtEachStepIn) {
  const StarRound round = star_rounds().front();
  const Position dr{round.at.lat_deg + 8.0 / 60, round.at.lon_deg - 11.0 / 60};
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : round.sights) sights.push_back(made_sight(made, dr));
  const FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);

  const PlottingSheet sheet = draw_plotting_sheet(fix, 0, GetParam(), 26, 80);
  ASSERT_EQ(sheet.rows.size(), 26U);
  for (const std::string& row : sheet.rows) EXPECT_EQ(cells_of(row).size(), 80U) << row;
  // The drawing is 73 x 23 cells; the computed fix at its centre, the cell (36, 11), is
  // the sheet's (42, 13).
  EXPECT_EQ(cells_of(sheet.rows[13])[42], U'F');
  // Every AP, the DR and every LOP's label are on it.
  EXPECT_EQ(count_of(sheet.rows, "o"), 3U);
  EXPECT_EQ(count_of(sheet.rows, "D"), 1U);
  for (const char* label : {"ALT1", "ELT2", "MARK3"}) EXPECT_EQ(count_of(sheet.rows, label), 1U);
  EXPECT_NE(sheet.rows[25].find(" F FIX  P PLOTTED  D DR  o AP "), std::string::npos);
  // The scale is 1, 2 or 5 times a power of ten miles a column.
  const double mantissa =
      sheet.scale_nm_per_col / std::pow(10.0, std::floor(std::log10(sheet.scale_nm_per_col)));
  EXPECT_TRUE(mantissa == 1 || mantissa == 2 || mantissa == 5) << sheet.scale_nm_per_col;

  EXPECT_EQ(draw_plotting_sheet(fix, 1, GetParam(), 26, 80).scale_nm_per_col,
            sheet.scale_nm_per_col / 2);
  EXPECT_EQ(draw_plotting_sheet(fix, -1, GetParam(), 26, 80).scale_nm_per_col,
            sheet.scale_nm_per_col * 2);
  // The plotted fix, 0.7 NM from the computed one, shares its cell at 2 NM a column, and
  // the computed fix is drawn over it; two steps in, it has a cell of its own.
  EXPECT_EQ(sheet.scale_nm_per_col, 2);
  EXPECT_EQ(count_of(sheet.rows, "P"), 0U);
  const PlottingSheet closer = draw_plotting_sheet(fix, 2, GetParam(), 26, 80);
  EXPECT_EQ(count_of(closer.rows, "P"), 1U);
  EXPECT_EQ(cells_of(closer.rows[13])[42], U'F');
}

// The labels of sights 999, 1000 and 9 999 999 stand whole on the sheet, each once.
TEST_P(TheFullSheet, LabelsTheLinesOfAnyNumberWhole) {
  const StarRound round = star_rounds().front();
  const Position dr{round.at.lat_deg + 8.0 / 60, round.at.lon_deg - 11.0 / 60};
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : round.sights) sights.push_back(made_sight(made, dr));
  FixResult fix = compute_fix(log_of(sights));
  ASSERT_EQ(fix.outcome, FixOutcome::fix);
  fix.sights[0].number = 999;
  fix.sights[1].number = 1000;
  fix.sights[2].number = 9999999;
  const PlottingSheet sheet = draw_plotting_sheet(fix, 0, GetParam(), 26, 80);
  for (const char* label : {"ALT999", "ELT1000", "MARK9999999"}) {
    EXPECT_EQ(count_of(sheet.rows, label), 1U) << label;
  }
}

INSTANTIATE_TEST_SUITE_P(Glyphs, TheFullSheet,
                         ::testing::Values(SheetGlyphs::braille, SheetGlyphs::plain));

TEST(PlottingSheet, WithoutAFixItCentresOnTheDrAndMarksNoFix) {
  FixResult fix = crossing_at_right_angles();
  fix.outcome = FixOutcome::too_nearly_parallel;
  const PlottingSheet sheet = draw_plotting_sheet(fix, 0, SheetGlyphs::plain, 12, 40);
  EXPECT_EQ(count_of(sheet.rows, "F"), 0U);
  EXPECT_EQ(count_of(sheet.rows, "P"), 0U);
  // The DR 2 NM north and 3 NM west of the fixed case's centre is now the centre.
  EXPECT_EQ(cells_of(sheet.rows[6])[22], U'D');
}

TEST(PlottingSheet, ASheetTooSmallToDrawIsBlank) {
  const PlottingSheet sheet =
      draw_plotting_sheet(crossing_at_right_angles(), 0, SheetGlyphs::braille, 3, 6);
  EXPECT_EQ(sheet.rows, std::vector<std::string>(3, "      "));
}

}  // namespace
