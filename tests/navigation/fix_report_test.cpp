// SPDX-License-Identifier: GPL-3.0-or-later
// What `quillor --fix` prints: the whole text for an evening of three stars (its figures
// checked against the known answer and the direct formulas), the marks of sights left
// out, too old or unworkable, the text and status without a fix, and the figures' forms.
#include "navigation/fix_report.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "made_sights.h"
#include "navigation/fix_rows.h"
#include "navigation/sight_figures.h"
#include "support/made_log.h"

namespace {

// The first evening round (ALTAIR, ELTANIN, MARKAB from 41°20.0'N 70°05.0'W), logged with
// the DR 10' due north of the ship, and an unreadable line among them.
std::vector<LoggedSight> evening_sights() {
  const StarRound round = star_rounds().front();
  const Position dr{round.at.lat_deg + 10.0 / 60, round.at.lon_deg};
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : round.sights) sights.push_back(made_sight(made, dr));
  return sights;
}

// ALTAIR's line with an Hs that is no angle.
std::string unreadable_line() {
  std::string line = sight_line(evening_sights().front());
  const std::size_t hs = line.find("\t-\t") + 3;
  return line.replace(hs, line.find('\t', hs) - hs, "31 7x.4");
}

// The comment, the sights, and the unreadable line as the file's sixth line.
SightLog evening_log_with(const std::vector<LoggedSight>& sights,
                          const std::vector<LoggedSight>& more = {}) {
  std::vector<MadeLine> lines = {std::string("# evening round"), sights[0], sights[1],
                                 unreadable_line()};
  lines.insert(lines.end(), sights.begin() + 2, sights.end());
  lines.insert(lines.end(), more.begin(), more.end());
  return made_log(lines);
}

SightLog evening_log() {
  return evening_log_with(evening_sights());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FixReport, AnEveningOfThreeStars) {
  const FixReport report = fix_report(evening_log(), "sights.tsv");
  // The figures, checked:
  // - HO is each star's true altitude (made sights: 33°25.24', 35°32.92', 63°36.80') to the
  //   0.1' that rounding Hs allows;
  // - the intercepts and ZN are choice 3's, from the APs 42°N 69°55.0'W, 70°08.0'W and
  //   70°25.0'W (the DR's 41°30' rounds up), checked below against the direct formulas at
  //   each AP;
  // - FIX is the ship's position, 10 NM due south of the DR (41°30.0'N 70°05.0'W);
  // - PLOTTED FIX 0.9' south and 0.2' west of it, 0.9 + 0.2 cos 41° east-west: 0.91 NM
  //   between the fixes, 10.9 NM from the DR on 180 + atan(0.15 / 10.9) = 181;
  // - the residuals are the 0.1' of Hs's rounding at most;
  // - the fix is for the newest sight's UT;
  // - the ellipse is the three azimuths' (checked in FixReport.TheEllipseIsTheLopsCovariance):
  //   three LOPs some 60 degrees apart give nearly a circle of 2.45 / sqrt(1.5) = 2.0 NM;
  // - MARKAB is 21.3 minutes past its meridian passage at the DR's 70 05.0 W, so it gives
  //   the latitude too: the ship's own 41 20.0 N, as the DR's longitude is the ship's.
  EXPECT_EQ(report.out,
            "QUILLOR FIX  sights.tsv\n"
            " 1  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3\n"
            " 2  2026-12-24 21:52:00  ELTANIN          HO  35 33.0  28.0 NM A  ZN 309.8\n"
            "    line 6: hs '31 7x.4' is not an angle (left out)\n"
            " 3  2026-12-24 21:54:00  MARKAB           HO  63 36.8  36.8 NM T  ZN 191.2\n"
            "FIX          41 20.0 N   70 05.0 W  10.0 NM 180 FROM DR\n"
            "TIME         2026-12-24 21:54:00 UT\n"
            "PLOTTED FIX  41 19.1 N   70 05.2 W  10.9 NM 181 FROM DR\n"
            "BETWEEN THE FIXES  0.9 NM\n"
            "RESIDUALS  1 0.0 NM  2 0.0 NM  3 0.0 NM\n"
            "LARGEST RESIDUAL  1 0.0 NM\n"
            "ELLIPSE 95%  2.01 BY 1.99 NM, MAJOR AXIS 143, SIGMA 1.0'\n"
            "LATITUDE BY MERIDIAN ALTITUDE  3  41 20.0 N  AT  70 05.0 W (THE DR'S)\n"
            "  EX-MERIDIAN, SOLVED EXACTLY; 1' OF LONGITUDE MOVES IT 0.16'\n"
            "  MERIDIAN PASSAGE AT THE DR 2026-12-24 21:32:45 UT, 21.3 MIN BEFORE THE SIGHT\n");
  EXPECT_EQ(report.err, "");
  EXPECT_EQ(report.status, 0);

  // Each sight's intercept and Zn against the direct formulas at its AP: the table
  // method's Hc is within a minute or so of the exact one, its Zn within a degree.
  const FixResult fix = compute_fix(evening_log());
  const StarRound round = star_rounds().front();
  const double ap_lon_min[] = {-(69 * 60 + 55), -(70 * 60 + 8), -(70 * 60 + 25)};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fix.sights[i].ap.lat_deg, 42);
    EXPECT_NEAR(fix.sights[i].ap.lon_deg * 60, ap_lon_min[i], 1e-9);
    MadeSight at_ap = round.sights[i];
    at_ap.at = fix.sights[i].ap;
    const double exact_nm = (true_altitude_deg(round.sights[i]) - true_altitude_deg(at_ap)) * 60;
    const double toward_nm = -fix.sights[i].worked->reduction.worked.intercept_minutes;
    EXPECT_NEAR(toward_nm, exact_nm, 1.2) << round.sights[i].body;
    EXPECT_NEAR(fix.sights[i].zn_deg, true_azimuth_deg(at_ap), 1.0) << round.sights[i].body;
  }
}

TEST(FixReport, MarksTheSightsLeftOutTooOldOrUnworkable) {
  std::vector<LoggedSight> sights = evening_sights();
  sights[0].in_fix = false;
  sights[1].hs = {90, 0};
  sights[1].ic_min = 5;
  sights[1].height_m = 0;
  LoggedSight old = sights[2];
  old.utc.day = 23;
  const SightLog log = evening_log_with(sights, {old});
  const FixReport report = fix_report(log, "sights.tsv");
  const std::vector<std::string> lines = lines_of(report.out);
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines[1],
            " 1  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3  LEFT OUT");
  EXPECT_EQ(lines[2],
            " 2  2026-12-24 21:52:00  ELTANIN          the apparent altitude must be from -1 to "
            "90 degrees (left out)");
  // The sight a day before is no part of the fix: counted, not listed, nor worked; with
  // all, listed and marked.
  EXPECT_EQ(lines[5], "    1 OLDER SIGHT NOT LISTED");
  const std::vector<std::string> all =
      lines_of(fix_report(log, "sights.tsv", {.fix = {}, .at = {}, .all = true}).out);
  ASSERT_EQ(all.size(), 6U);
  EXPECT_EQ(all[5].substr(0, 25), " 4  2026-12-23 21:54:00  ");
  EXPECT_EQ(all[5].substr(all[5].size() - 9), "  TOO OLD");
  // One sight left: no fix.
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.err, TOO_FEW_SIGHTS);
}

TEST(FixReport, WithoutAFixPrintsTheSightsAndGivesTheReason) {
  const Position ship{degrees_of(41, 20.0), degrees_of(-70, 5.0)};
  std::vector<LoggedSight> sights;
  for (int minute : {45, 54}) {
    sights.push_back(made_sight({"MARKAB", {2026, 12, 24, 21, minute, 0}, ship}, ship));
  }
  const SightLog log = made_log(sights);
  const FixReport report = fix_report(log, "/tmp/parallel.tsv");
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.err, "LOPS TOO NEARLY PARALLEL FOR A FIX");
  const std::vector<std::string> lines = lines_of(report.out);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "QUILLOR FIX  /tmp/parallel.tsv");
  EXPECT_EQ(lines[1].substr(0, 4), " 1  ");
  EXPECT_EQ(lines[2].substr(0, 4), " 2  ");

  const FixReport empty = fix_report(SightLog{}, "sights.tsv");
  EXPECT_EQ(empty.out, "QUILLOR FIX  sights.tsv\n");
  EXPECT_EQ(empty.err, "FEWER THAN TWO USABLE SIGHTS FOR A FIX");
  EXPECT_EQ(empty.status, 1);
}

// A report of a thousand sights: the evening round as sights 1, 2 and 1000, and between them
// ALTAIR again and again, left out. Every row's number is right-aligned in the four places
// that 1000 needs, so that the columns stand one under the other; the fix is the evening's.
TEST(FixReport, TheNumbersTakeThePlacesTheLargestNeeds) {
  std::vector<LoggedSight> sights = evening_sights();
  LoggedSight left_out = sights[0];
  left_out.in_fix = false;
  sights.insert(sights.begin() + 2, 997, left_out);
  const SightLog log = evening_log_with(sights);
  const std::vector<std::string> lines = lines_of(fix_report(log, "sights.tsv").out);
  // The heading, the sights and the unreadable line, then the evening's ten rows of the fix
  // (TIME, the ellipse and MARKAB's latitude among them).
  ASSERT_EQ(lines.size(), 1 + 1001 + 10U);
  EXPECT_EQ(lines[1],
            "   1  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3");
  EXPECT_EQ(lines[2],
            "   2  2026-12-24 21:52:00  ELTANIN          HO  35 33.0  28.0 NM A  ZN 309.8");
  EXPECT_EQ(lines[3], "    line 6: hs '31 7x.4' is not an angle (left out)");
  EXPECT_EQ(lines[4],
            "   3  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3  "
            "LEFT OUT");
  EXPECT_EQ(lines[1000],
            " 999  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3  "
            "LEFT OUT");
  EXPECT_EQ(lines[1001],
            "1000  2026-12-24 21:54:00  MARKAB           HO  63 36.8  36.8 NM T  ZN 191.2");
  EXPECT_EQ(lines[1002], "FIX          41 20.0 N   70 05.0 W  10.0 NM 180 FROM DR");
  EXPECT_EQ(lines[1003], "TIME         2026-12-24 21:54:00 UT");
  EXPECT_EQ(lines[1006], "RESIDUALS  1 0.0 NM  2 0.0 NM  1000 0.0 NM");
}

struct NumberedRow {
  int number;
  const char* row;
};

class NumberedFixRows : public ::testing::TestWithParam<NumberedRow> {};

// In a report of 9 999 999 sights the numbers take seven places, from the first sight on.
TEST_P(NumberedFixRows, InTheWidestReport) {
  FixSight altair = compute_fix(evening_log()).sights[0];
  altair.number = GetParam().number;
  EXPECT_EQ(fix_sight_row(altair, evening_sights()[0], sight_number_width(9999999)),
            GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberedFixRows,
    ::testing::Values(
        NumberedRow{
            1, "      1  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3"},
        NumberedRow{
            999, "    999  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3"},
        NumberedRow{
            1000,
            "   1000  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3"},
        NumberedRow{
            9999999,
            "9999999  2026-12-24 21:50:00  ALTAIR           HO  33 25.2  21.2 NM T  ZN 250.3"}));

TEST(FixReport, TheNumbersTakeTwoPlacesAtLeast) {
  EXPECT_EQ(sight_number_width(0), 2U);
  EXPECT_EQ(sight_number_width(99), 2U);
  EXPECT_EQ(sight_number_width(100), 3U);
  EXPECT_EQ(sight_number_width(9999999), 7U);
}

struct FigureCase {
  std::string text;
  std::string expected;
};

void PrintTo(const FigureCase& c, std::ostream* os) {
  *os << c.expected;
}

class Figures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figures, RoundToTheTenthWithTheCarry) {
  EXPECT_EQ(GetParam().text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Figures,
    ::testing::Values(FigureCase{latitude_text(41 + 59.96 / 60), "42 00.0 N"},
                      FigureCase{latitude_text(41 + 59.94 / 60), "41 59.9 N"},
                      FigureCase{latitude_text(-(5 + 0.04 / 60)), " 5 00.0 S"},
                      FigureCase{longitude_text(-(70 + 6.1 / 60)), " 70 06.1 W"},
                      FigureCase{longitude_text(151.2), "151 12.0 E"},
                      FigureCase{longitude_text(-(179 + 59.99 / 60)), "180 00.0 W"},
                      FigureCase{ho_text(31 + 2.1 / 60), " 31 02.1"},
                      FigureCase{ho_text(5 + 59.95 / 60), "  6 00.0"},
                      FigureCase{ho_text(-41.3 / 60), " -0 41.3"},
                      FigureCase{zn_text(94.6), " 94.6"}, FigureCase{zn_text(212.4), "212.4"},
                      FigureCase{utc_text({2026, 1, 2, 3, 4, 5}), "2026-01-02 03:04:05"},
                      FigureCase{fix_position_row("FIX", {41.5, -70}, {41.5, -70}),
                                 "FIX          41 30.0 N   70 00.0 W   0.0 NM 000 FROM DR"},
                      FigureCase{
                          fix_position_row("PLOTTED FIX", {41 + 29.0 / 60, -70}, {41.5, -70}),
                          "PLOTTED FIX  41 29.0 N   70 00.0 W   1.0 NM 180 FROM DR"},
                      FigureCase{unreadable_row(12, "12 columns, not 13"),
                                 "    line 12: 12 columns, not 13 (left out)"}));

TEST(Figures, TheInterceptIsChoice3sWithTowardOrAway) {
  SightReduction toward;
  toward.worked.intercept_minutes = -3.24;
  toward.notes.toward = true;
  EXPECT_EQ(intercept_text(toward), "  3.2 NM T");
  EXPECT_EQ(intercept_column_text(toward), "  3.2 T");
  SightReduction away;
  away.worked.intercept_minutes = 112.05;
  EXPECT_EQ(intercept_text(away), "112.1 NM A");
  EXPECT_EQ(intercept_column_text(away), "112.1 A");
}

}  // namespace

namespace {

std::vector<std::string> rows_beginning(const std::string& text, const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& line : lines_of(text)) {
    if (line.rfind(start, 0) == 0) found.push_back(line);
  }
  return found;
}

SightLog log_of(const std::vector<LoggedSight>& sights) {
  SightLog log;
  for (const LoggedSight& s : sights) log.add_sight(s);
  return log;
}

TEST(FixReport, SaysWhatTheChecksFound) {
  // Six stars, HAMAL logged as VEGA: its check, the bodies that fit, the fix without it.
  const StarRound six = check_rounds().front();
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : six.sights) sights.push_back(made_sight(made, six.at));
  sights[1].body = "VEGA";
  FixReport report = fix_report(log_of(sights), "six.tsv");
  EXPECT_EQ(report.status, 0);
  const std::vector<std::string> check = rows_beginning(report.out, "CHECK ");
  ASSERT_EQ(check.size(), 1U) << report.out;
  EXPECT_EQ(check[0].rfind("CHECK 2  RESIDUAL ", 0), 0U) << check[0];
  EXPECT_NE(check[0].find("  FITS HAMAL"), std::string::npos) << check[0];
  EXPECT_EQ(rows_beginning(report.out, "WITHOUT 2    41 20.0 N   70 05.0 W   0.0 NM ").size(), 1U)
      << report.out;
  // With its DR's latitude S for N instead: its plotted LOP, and the name that mends it.
  sights[1].body = "HAMAL";
  sights[1].dr_lat.name = LatitudeName::south;
  report = fix_report(log_of(sights), "six.tsv");
  const std::vector<std::string> named = rows_beginning(report.out, "CHECK 2  ITS PLOTTED LOP ");
  ASSERT_EQ(named.size(), 1U) << report.out;
  EXPECT_NE(named[0].find(" NM OFF  DR LATITUDE N FOR S GIVES "), std::string::npos) << named[0];

  // A round of three with a degree's slip in Hs: the round is flagged.
  const StarRound three = star_rounds().front();
  std::vector<LoggedSight> round;
  for (const MadeSight& made : three.sights) round.push_back(made_sight(made, three.at));
  round[2].hs.degrees += 1;
  report = fix_report(log_of(round), "three.tsv");
  EXPECT_EQ(rows_beginning(report.out, "ONE OF SIGHTS ").size(), 1U) << report.out;
  EXPECT_EQ(rows_beginning(report.out, "ONE OF SIGHTS ")[0],
            "ONE OF SIGHTS 1-3 IS WRONG: RESIDUALS OVER 3 NM; A FOURTH SIGHT WOULD TELL WHICH");
  EXPECT_EQ(report.status, 0);
}

TEST(FixReport, ARunningFixShowsEachLegsRunAndAnEpWhenAsked) {
  const Position end = sun_run_end();
  std::vector<LoggedSight> sights;
  for (const MadeSight& made : sun_run(end)) sights.push_back(made_sight(made, made.at, 90, 6));
  FixReportOptions options;
  options.at = CivilInstant{2026, 6, 10, 19, 40, 0};  // an hour after the last sight
  const FixReport report = fix_report(log_of(sights), "sun.tsv", options);
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(rows_beginning(report.out, "RUNNING FIX  ").size(), 1U) << report.out;
  EXPECT_EQ(rows_beginning(report.out, "TIME         2026-06-10 18:40:00 UT").size(), 1U);
  // 6 and 3 hours at 6 knots on 090.
  EXPECT_EQ(rows_beginning(report.out, "RUN  1 36.0 NM 090  2 18.0 NM 090  3 0.0 NM 000").size(),
            1U)
      << report.out;
  // The EP an hour on: 6 NM east of the fix, 6 / cos 35 10.0 = 7.34' of longitude; the fix
  // is the Sun run's end, 35 10.0 N 40 00.0 W, to the tenth.
  const std::vector<std::string> ep = rows_beginning(report.out, "EP ");
  ASSERT_EQ(ep.size(), 1U) << report.out;
  EXPECT_EQ(ep[0], "EP 2026-06-10 19:40:00  35 10.0 N   39 52.7 W  BY 090 AT 6.0 KN");
}

}  // namespace
