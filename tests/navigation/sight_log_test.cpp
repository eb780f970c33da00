// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's text: the forms the writer writes (the log's table), every field back
// from a write and a read, the number forms the reader takes, the reasons of lines it
// cannot read, and lines kept in their places and word for word through a rewrite.
#include "navigation/sight_log.h"

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_text.h"

namespace {

const std::string HEADING = log_heading();
// The column line of a new log, without its newline.
const std::string COLUMNS =
    HEADING.substr(LOG_FIRST_LINE.size() + 1, HEADING.size() - LOG_FIRST_LINE.size() - 2);

// The forms of the log's table, one column each.
const std::string SIRIUS_LINE =
    "2026-12-24T06:12:30Z\tSIRIUS\t-\t31 07.4\t+1.5\t2.0\t10.0\t1010.0\t41 19.6 N\t070 06.1 "
    "W\t090\t6.0\tyes";

LoggedSight sirius() {
  LoggedSight s;
  s.utc = {2026, 12, 24, 6, 12, 30};
  s.body = "SIRIUS";
  s.limb = Limb::centre;
  s.hs = {31, 7.4};
  s.ic_min = 1.5;
  s.height_m = 2;
  s.temp_c = 10;
  s.pressure_hpa = 1010;
  s.dr_lat = {{41, 19.6}, LatitudeName::north};
  s.dr_lon = {{70, 6.1}, {"W"}};
  s.course_deg = 90;
  s.speed_kn = 6;
  s.in_fix = true;
  return s;
}

void expect_same_sight(const LoggedSight& a, const LoggedSight& b) {
  EXPECT_EQ(a.utc.year, b.utc.year);
  EXPECT_EQ(a.utc.month, b.utc.month);
  EXPECT_EQ(a.utc.day, b.utc.day);
  EXPECT_EQ(a.utc.hour, b.utc.hour);
  EXPECT_EQ(a.utc.minute, b.utc.minute);
  EXPECT_EQ(a.utc.second, b.utc.second);
  EXPECT_EQ(a.body, b.body);
  EXPECT_EQ(a.limb, b.limb);
  EXPECT_EQ(a.hs.degrees, b.hs.degrees);
  EXPECT_EQ(a.hs.minutes, b.hs.minutes);
  EXPECT_EQ(a.ic_min, b.ic_min);
  EXPECT_EQ(a.height_m, b.height_m);
  EXPECT_EQ(a.temp_c, b.temp_c);
  EXPECT_EQ(a.pressure_hpa, b.pressure_hpa);
  EXPECT_EQ(a.dr_lat.degrees, b.dr_lat.degrees);
  EXPECT_EQ(a.dr_lat.minutes, b.dr_lat.minutes);
  EXPECT_EQ(a.dr_lat.name, b.dr_lat.name);
  EXPECT_EQ(a.dr_lon.degrees, b.dr_lon.degrees);
  EXPECT_EQ(a.dr_lon.minutes, b.dr_lon.minutes);
  EXPECT_EQ(a.dr_lon.name.text, b.dr_lon.name.text);
  EXPECT_EQ(a.course_deg, b.course_deg);
  EXPECT_EQ(a.speed_kn, b.speed_kn);
  EXPECT_EQ(a.in_fix, b.in_fix);
}

// A line of a log as the log gives it: its kind and text, and its sight or its reason.
struct ReadLine {
  LogLineKind kind = LogLineKind::comment;
  std::string text;
  LoggedSight sight;
  std::string reason;
};

ReadLine line_at(const SightLog& log, std::size_t index) {
  ReadLine line{log.line(index).kind, std::string(log.text(index)), {}, {}};
  if (line.kind == LogLineKind::sight) line.sight = log.sight(index);
  if (line.kind == LogLineKind::unreadable) line.reason = log.reason(index);
  return line;
}

// The one line of a log made of the heading and `line`.
ReadLine only_line(const std::string& line) {
  const LogReading reading = read_sight_log(HEADING + line + "\n");
  EXPECT_FALSE(reading.refusal);
  EXPECT_EQ(reading.log.line_count(), 1U);
  return reading.log.line_count() == 0 ? ReadLine{} : line_at(reading.log, 0);
}

// The lines of the log's sights, in order.
std::vector<std::size_t> sight_lines(const SightLog& log) {
  std::vector<std::size_t> lines;
  for (std::size_t n = 1; n <= log.sight_count(); ++n) lines.push_back(log.line_of(n));
  return lines;
}

// SIRIUS_LINE with some columns (0-based) replaced.
std::string with_columns(const std::vector<std::pair<std::size_t, std::string>>& changes) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = SIRIUS_LINE.find('\t', start);
    columns.push_back(SIRIUS_LINE.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (const auto& [column, text] : changes) columns.at(column) = text;
  std::string line = columns[0];
  for (std::size_t i = 1; i < columns.size(); ++i) line += "\t" + columns[i];
  return line;
}

std::string with_column(std::size_t column, const std::string& text) {
  return with_columns({{column, text}});
}

TEST(SightLine, WritesTheFormsOfTheLogsTable) {
  EXPECT_EQ(sight_line(sirius()), SIRIUS_LINE);
  SightLog log;
  log.add_sight(sirius());
  EXPECT_EQ(write_sight_log(log), HEADING + SIRIUS_LINE + "\n");
}

TEST(SightLine, PadsDegreesAndWritesEveryDecimalTyped) {
  LoggedSight s = sirius();
  s.utc = {2027, 1, 2, 3, 4, 5};
  s.body = "Sun";
  s.limb = Limb::lower;
  s.hs = {5, 0.25};
  s.ic_min = -0.3;
  s.height_m = 12.75;
  s.temp_c = -5;
  s.pressure_hpa = 1013.25;
  s.dr_lat = {{0, 0}, LatitudeName::south};
  s.dr_lon = {{5, 59.95}, {"E"}};
  s.course_deg = 7.5;
  s.speed_kn = 0;
  s.in_fix = false;
  EXPECT_EQ(sight_line(s),
            "2027-01-02T03:04:05Z\tSUN\tL\t05 00.25\t-0.3\t12.75\t-5.0\t1013.25\t00 00.0 S\t005 "
            "59.95 E\t007.5\t0.0\tno");
}

TEST(SightLine, AZeroIndexCorrectionIsPlus) {
  LoggedSight s = sirius();
  s.ic_min = -0.0;
  EXPECT_EQ(with_column(4, "+0.0"), sight_line(s));
}

struct RoundTripCase {
  std::string name;
  LoggedSight sight;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << c.name;
}

class EveryFieldSurvives : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(EveryFieldSurvives, AWriteAndARead) {
  const LoggedSight& sight = GetParam().sight;
  const LogReading reading = read_sight_log(HEADING + sight_line(sight) + "\n");
  ASSERT_FALSE(reading.refusal);
  ASSERT_EQ(reading.log.line_count(), 1U);
  ASSERT_EQ(line_at(reading.log, 0).kind, LogLineKind::sight) << line_at(reading.log, 0).reason;
  expect_same_sight(line_at(reading.log, 0).sight, sight);
}

RoundTripCase changed(std::string name, void (*change)(LoggedSight&)) {
  LoggedSight s = sirius();
  change(s);
  return {std::move(name), s};
}

INSTANTIATE_TEST_SUITE_P(Sights, EveryFieldSurvives,
                         ::testing::Values(changed("as_logged", [](LoggedSight&) {}),
                                           changed("moon_upper_limb_south_east",
                                                   [](LoggedSight& s) {
                                                     s.body = "MOON";
                                                     s.limb = Limb::upper;
                                                     s.dr_lat.name = LatitudeName::south;
                                                     s.dr_lon.name = {"E"};
                                                   }),
                                           changed("sun_lower_limb_left_out",
                                                   [](LoggedSight& s) {
                                                     s.body = "SUN";
                                                     s.limb = Limb::lower;
                                                     s.in_fix = false;
                                                   }),
                                           changed("thirds_and_tenths_that_are_not_exact",
                                                   [](LoggedSight& s) {
                                                     s.hs.minutes = 20.0 / 3;
                                                     s.ic_min = 0.1 + 0.2;
                                                     s.height_m = 1.0 / 3;
                                                     s.dr_lat.minutes = 59.99999999999999;
                                                     s.dr_lon.minutes = 1e-7;
                                                     s.speed_kn = 5.55;
                                                   }),
                                           changed("the_edges_of_the_ranges",
                                                   [](LoggedSight& s) {
                                                     s.utc = {1900, 1, 1, 0, 0, 0};
                                                     s.hs = {90, 0};
                                                     s.ic_min = -60;
                                                     s.height_m = 1000;
                                                     s.temp_c = -80;
                                                     s.pressure_hpa = 500;
                                                     s.dr_lat = {{90, 0}, LatitudeName::north};
                                                     s.dr_lon = {{180, 0}, {"W"}};
                                                     s.course_deg = 360;
                                                     s.speed_kn = 100;
                                                   }),
                                           changed("the_other_edges",
                                                   [](LoggedSight& s) {
                                                     s.utc = {2100, 12, 31, 23, 59, 59};
                                                     s.hs = {0, 0};
                                                     s.ic_min = 60;
                                                     s.height_m = 0;
                                                     s.temp_c = 60;
                                                     s.pressure_hpa = 1100;
                                                     s.dr_lat = {{0, 59.9}, LatitudeName::north};
                                                     s.dr_lon = {{0, 0}, {"W"}};
                                                     s.course_deg = 0;
                                                     s.speed_kn = 0;
                                                   }),
                                           changed("a_name_with_an_apostrophe",
                                                   [](LoggedSight& s) { s.body = "AL NA'IR"; })),
                         [](const auto& c) { return c.param.name; });

struct FormCase {
  std::size_t column;
  std::string text;
  double value;  // the field's value as read
};

void PrintTo(const FormCase& c, std::ostream* os) {
  *os << "column " << c.column << " " << case_text(c.text);
}

double field(const LoggedSight& s, std::size_t column) {
  switch (column) {
    case 3:
      return s.hs.degrees * 100 + s.hs.minutes;
    case 4:
      return s.ic_min;
    case 5:
      return s.height_m;
    case 6:
      return s.temp_c;
    case 7:
      return s.pressure_hpa;
    case 8:
      return s.dr_lat.degrees * 100 + s.dr_lat.minutes;
    case 9:
      return s.dr_lon.degrees * 100 + s.dr_lon.minutes;
    case 10:
      return s.course_deg;
    case 11:
      return s.speed_kn;
    default:
      return 0;
  }
}

class TheReaderTakes : public ::testing::TestWithParam<FormCase> {};

TEST_P(TheReaderTakes, AnyNumberForm) {
  const ReadLine line = only_line(with_column(GetParam().column, GetParam().text));
  ASSERT_EQ(line.kind, LogLineKind::sight) << line.reason;
  EXPECT_EQ(field(line.sight, GetParam().column), GetParam().value);
}

// Angles are shown as degrees x 100 + minutes: 31 07.4 is 3107.4.
INSTANTIATE_TEST_SUITE_P(
    Forms, TheReaderTakes,
    ::testing::Values(FormCase{3, "31 7.4", 3107.4}, FormCase{3, "031 07.40", 3107.4},
                      FormCase{3, "+31 +7.4", 3107.4}, FormCase{3, "31   7", 3107},
                      FormCase{3, " 31 .4 ", 3100.4}, FormCase{3, "31. 7.", 3107},
                      FormCase{3, "-0 7.4", 7.4}, FormCase{4, "1.5", 1.5}, FormCase{4, "-.3", -0.3},
                      FormCase{4, "-0", 0}, FormCase{5, "02", 2}, FormCase{6, "+10", 10},
                      FormCase{7, "1010.00", 1010}, FormCase{8, "41 19.6 n", 4119.6},
                      FormCase{9, "70 6.1 w", 7006.1}, FormCase{10, "90", 90},
                      FormCase{10, "090.0", 90}, FormCase{11, "6", 6}));

TEST(SightLine, TakesNamesInEitherCaseAndWholeSecondsWithAPoint) {
  const ReadLine line = only_line(
      "2026-12-24t06:12:30.0z\tsun\tu\t31 07.4\t+1.5\t2.0\t10.0\t1010.0\t41 19.6 "
      "s\t070 06.1 e\t090\t6.0\tNO");
  ASSERT_EQ(line.kind, LogLineKind::sight) << line.reason;
  EXPECT_EQ(line.sight.utc.second, 30);
  EXPECT_EQ(line.sight.body, "SUN");
  EXPECT_EQ(line.sight.limb, Limb::upper);
  EXPECT_EQ(line.sight.dr_lat.name, LatitudeName::south);
  EXPECT_EQ(line.sight.dr_lon.name.text, "E");
  EXPECT_FALSE(line.sight.in_fix);
}

// A star written as people write it is read, and kept, by the almanac's name.
TEST(SightLine, TakesAStarByItsOtherSpellings) {
  const std::pair<const char*, const char*> cases[] = {{"alnair", "AL NA'IR"},
                                                       {"Rigil Kent.", "RIGIL KENTAURUS"},
                                                       {"KAUS AUST", "KAUS AUSTRALIS"},
                                                       {"zuben'ubi", "ZUBENELGENUBI"}};
  for (const auto& [spelling, name] : cases) {
    const ReadLine line = only_line(with_column(1, spelling));
    ASSERT_EQ(line.kind, LogLineKind::sight) << spelling << ": " << line.reason;
    EXPECT_EQ(sight_line(line.sight), with_column(1, name));
  }
}

struct ReasonCase {
  std::string line;
  std::string reason;
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
  *os << case_text(c.line);
}

class AnUnreadableLine : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(AnUnreadableLine, IsKeptWithItsReason) {
  const ReadLine line = only_line(GetParam().line);
  EXPECT_EQ(line.kind, LogLineKind::unreadable);
  EXPECT_EQ(line.text, GetParam().line);
  EXPECT_EQ(line.reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, AnUnreadableLine,
    ::testing::Values(
        ReasonCase{"sirius", "1 column, not 13"},
        ReasonCase{SIRIUS_LINE.substr(0, SIRIUS_LINE.rfind('\t')), "12 columns, not 13"},
        ReasonCase{SIRIUS_LINE + "\t", "14 columns, not 13"},
        ReasonCase{with_column(0, "2026-13-01T00:00:00Z"),
                   "utc '2026-13-01T00:00:00Z' is not a date"},
        ReasonCase{with_column(0, "2026-02-29T00:00:00Z"),
                   "utc '2026-02-29T00:00:00Z' is not a date"},
        ReasonCase{with_column(0, "2026-12-24 06:12:30"),
                   "utc '2026-12-24 06:12:30' is not a date"},
        ReasonCase{with_column(0, "2026-12-24T06:12Z"), "utc '2026-12-24T06:12Z' is not a date"},
        ReasonCase{with_column(0, "2026-12-24T24:00:00Z"),
                   "utc '2026-12-24T24:00:00Z' is not a time of day"},
        ReasonCase{with_column(0, "2026-12-24T06:12:60Z"),
                   "utc '2026-12-24T06:12:60Z' is not a time of day"},
        ReasonCase{with_column(0, "2026-12-24T06:12:30.5Z"),
                   "utc '2026-12-24T06:12:30.5Z' has a fraction of a second; seconds are whole"},
        ReasonCase{with_column(0, "2101-01-01T00:00:00Z"),
                   "utc '2101-01-01T00:00:00Z' is outside the almanac's years 1900 to 2100"},
        ReasonCase{with_column(1, "PLUTO"), "body 'PLUTO' is not in the almanac"},
        ReasonCase{with_column(1, "RIGIL"),
                   "body 'RIGIL' is not in the almanac: did you mean RIGIL KENT or "
                   "RIGEL?"},
        ReasonCase{with_column(1, "ARIES"),
                   "body 'ARIES' is a point of the sky, not a body to observe"},
        ReasonCase{with_column(2, "L"), "limb 'L' must be - for SIRIUS"},
        ReasonCase{with_column(2, "X"), "limb 'X' is not L, U or -"},
        ReasonCase{with_column(1, "MOON"), "limb '-' must be L or U for the MOON"},
        ReasonCase{with_column(3, "31 7x.4"), "hs '31 7x.4' is not an angle"},
        ReasonCase{with_column(3, "31.5 00.0"), "hs '31.5 00.0' is not an angle"},
        ReasonCase{with_column(3, "31"), "hs '31' is not an angle"},
        ReasonCase{with_column(3, "-1 07.4"), "hs '-1 07.4' is not an angle"},
        ReasonCase{with_column(3, "31 1e1"), "hs '31 1e1' is not an angle"},
        ReasonCase{with_column(3, "31 60.0"), "hs '31 60.0' has minutes of 60 or more"},
        ReasonCase{with_column(3, "90 00.1"), "hs '90 00.1' is over 90 degrees"},
        ReasonCase{with_column(4, "1,5"), "ic '1,5' is not a number"},
        ReasonCase{with_column(4, "inf"), "ic 'inf' is not a number"},
        ReasonCase{with_column(4, "+60.1"), "ic '+60.1' is not from -60 to 60 minutes"},
        ReasonCase{with_column(5, "1000.1"), "height_m '1000.1' is not from 0 to 1000 m"},
        ReasonCase{with_column(5, "-0.5"), "height_m '-0.5' is not from 0 to 1000 m"},
        ReasonCase{with_column(6, "61"), "temp_c '61' is not from -80 to 60 C"},
        ReasonCase{with_column(7, "1e3"), "pressure_hpa '1e3' is not a number"},
        ReasonCase{with_column(7, "499.9"), "pressure_hpa '499.9' is not from 500 to 1100 hPa"},
        ReasonCase{with_column(8, "41 19.6"), "dr_lat '41 19.6' is not a latitude"},
        ReasonCase{with_column(8, "41 19.6 E"), "dr_lat '41 19.6 E' is not a latitude"},
        ReasonCase{with_column(8, "90 00.5 N"), "dr_lat '90 00.5 N' is over 90 degrees"},
        ReasonCase{with_column(8, "41 61.0 N"), "dr_lat '41 61.0 N' has minutes of 60 or more"},
        ReasonCase{with_column(9, "181 00.0 W"), "dr_lon '181 00.0 W' is over 180 degrees"},
        ReasonCase{with_column(9, "070 06.1 N"), "dr_lon '070 06.1 N' is not a longitude"},
        ReasonCase{with_column(10, "360.5"), "course '360.5' is not from 000 to 360"},
        ReasonCase{with_column(10, "east"), "course 'east' is not a number"},
        ReasonCase{with_column(11, "100.5"), "speed_kn '100.5' is not from 0 to 100 kn"},
        ReasonCase{with_column(12, "y"), "in_fix 'y' is not yes or no"},
        ReasonCase{with_column(12, ""), "in_fix '' is not yes or no"}));

TEST(SightLine, TheFirstColumnThatFailsGivesTheReason) {
  const ReadLine line = only_line(with_columns({{0, "2026-13-01T00:00:00Z"}, {3, "31 7x.4"}}));
  EXPECT_EQ(line.reason, "utc '2026-13-01T00:00:00Z' is not a date");
}

// The instant as the log writes it is read at once; the same instant with its seconds as
// "SS.0" is read field by field. Both must give the same instant, or the same fault, over
// instants valid and not (month 13, hour 24, year 2101) and with one character changed.
TEST(SightLine, TheWrittenInstantReadsAsItsFieldsDo) {
  std::mt19937 random(20270101);
  const std::string characters = "0123456789-:TtZz x";
  const auto refusal_of = [](const ReadLine& line) {
    const std::size_t quote = line.reason.rfind('\'');
    return quote == std::string::npos ? line.reason : line.reason.substr(quote);
  };
  const auto pick = [&random](unsigned count) { return static_cast<unsigned>(random() % count); };
  for (int n = 0; n < 3000; ++n) {
    std::array<char, 32> written{};
    std::snprintf(written.data(), written.size(), "%04u-%02u-%02uT%02u:%02u:%02uZ",
                  1895 + pick(210), pick(14), pick(33), pick(26), pick(61), pick(62));
    std::string utc = written.data();
    if (n % 3 == 0) utc[pick(20)] = characters[pick(static_cast<unsigned>(characters.size()))];
    std::string by_fields = utc;
    if (by_fields.size() == 20 && by_fields[19] == 'Z') by_fields.insert(19, ".0");
    const ReadLine at_once = only_line(with_column(0, utc));
    const ReadLine field_by_field = only_line(with_column(0, by_fields));
    ASSERT_EQ(at_once.kind, field_by_field.kind) << utc << " " << at_once.reason;
    EXPECT_EQ(refusal_of(at_once), refusal_of(field_by_field)) << utc;
    EXPECT_EQ(sight_line(at_once.sight), sight_line(field_by_field.sight)) << utc;
  }
}

// The columns are found eight bytes at a time: a tab at every place of a word, next to
// bytes of the high half, is counted.
TEST(SightLine, EveryTabIsAColumnWhereverItStands) {
  for (std::size_t length = 2; length <= 24; ++length) {
    for (std::size_t tab = 0; tab < length; ++tab) {
      std::string line(length, '\x89');
      line[tab] = '\t';
      EXPECT_EQ(only_line(line).reason, "2 columns, not 13") << length << " " << tab;
    }
  }
  std::string every(19, '\t');
  EXPECT_EQ(only_line("x" + every).reason, "20 columns, not 13");
}

// The opening reads a column's text once while it repeats from line to line: each line of a
// log, in any order, reads as it does alone, a refused text repeated refused again, a text
// taken before a line refused at another column taken again.
TEST(SightLog, EveryLineReadsAsItDoesAlone) {
  const std::vector<std::string> lines = {SIRIUS_LINE,
                                          with_column(5, "1000.1"),
                                          with_column(5, ""),
                                          with_column(5, "3.0"),
                                          with_columns({{0, "2026-13-01T00:00:00Z"}, {5, "3.0"}}),
                                          with_columns({{3, "31 60.0"}, {5, "3.0"}}),
                                          with_column(3, "31 60.0"),
                                          with_columns({{8, "41 19.6 E"}, {12, "no"}}),
                                          with_column(12, "no"),
                                          with_columns({{1, "MOON"}, {2, "L"}}),
                                          with_column(1, "MOON")};
  std::mt19937 random(17);
  std::string text = HEADING;
  std::vector<std::size_t> order = {2};  // first, an empty column no line has taken yet
  text += lines[2] + "\n";
  for (int n = 0; n < 400; ++n) {
    order.push_back(random() % lines.size());
    text += lines[order.back()] + "\n";
  }
  const LogReading reading = read_sight_log(text);
  ASSERT_EQ(reading.log.line_count(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const ReadLine alone = only_line(lines[order[i]]);
    const ReadLine in_log = line_at(reading.log, i);
    ASSERT_EQ(in_log.kind, alone.kind) << i << ": " << lines[order[i]];
    EXPECT_EQ(in_log.reason, alone.reason) << i;
  }
}

TEST(SightLog, NumbersSightsAndCountsFileLines) {
  const std::string text = HEADING + "# evening stars\n" + SIRIUS_LINE + "\n\nbad line\n" +
                           with_column(1, "VEGA") + "\n";
  const LogReading reading = read_sight_log(text);
  ASSERT_FALSE(reading.refusal);
  ASSERT_EQ(reading.log.line_count(), 5U);
  EXPECT_EQ(line_at(reading.log, 0).kind, LogLineKind::comment);
  EXPECT_EQ(line_at(reading.log, 2).kind, LogLineKind::comment);  // the blank line
  EXPECT_EQ(line_at(reading.log, 2).text, "");
  EXPECT_EQ(line_at(reading.log, 3).kind, LogLineKind::unreadable);
  EXPECT_EQ(sight_lines(reading.log), (std::vector<std::size_t>{1, 4}));
  // "bad line" is the sixth line of the file.
  EXPECT_EQ(reading.log.file_line_number(3), 6);
  EXPECT_EQ(reading.log.file_line_number(0), 3);
  EXPECT_EQ(write_sight_log(reading.log), text);
}

TEST(SightLog, ABadLineIsKeptWordForWordThroughAnEdit) {
  const std::string bad = "2026-12-24T06:20:00Z\tALTAIR\t-\t31 7x.4\t+1.5\t2\t10\t1010";
  const std::string text =
      HEADING + SIRIUS_LINE + "\n" + bad + "\n" + with_column(1, "VEGA") + "\n";
  LogReading reading = read_sight_log(text);
  ASSERT_EQ(reading.log.line_count(), 3U);
  EXPECT_EQ(line_at(reading.log, 1).reason, "8 columns, not 13");

  // The navigator corrects the first sight's Hs and marks the last out of the fix.
  LoggedSight first = reading.log.sight(0);
  first.hs.minutes = 7.5;
  reading.log.replace_sight(0, first);
  LoggedSight last = reading.log.sight(2);
  last.in_fix = false;
  reading.log.replace_sight(2, last);
  EXPECT_EQ(write_sight_log(reading.log), HEADING + with_column(3, "31 07.5") + "\n" + bad + "\n" +
                                              with_columns({{1, "VEGA"}, {12, "no"}}) + "\n");
}

TEST(SightLog, ACommentStaysAboveItsSightThroughAnEditAndADeletion) {
  const std::string vega = with_column(1, "VEGA");
  const std::string altair = with_column(1, "ALTAIR");
  LogReading reading = read_sight_log(HEADING + "# round of 24 December\n" + SIRIUS_LINE +
                                      "\n# vega low, haze\n" + vega + "\n" + altair + "\n");
  ASSERT_EQ(reading.log.line_count(), 5U);
  LoggedSight altair_sight = reading.log.sight(4);
  altair_sight.hs.degrees = 27;
  reading.log.replace_sight(4, altair_sight);
  EXPECT_EQ(write_sight_log(reading.log), HEADING + "# round of 24 December\n" + SIRIUS_LINE +
                                              "\n# vega low, haze\n" + vega + "\n" +
                                              with_columns({{1, "ALTAIR"}, {3, "27 07.4"}}) + "\n");
  // Deleting VEGA leaves its comment above the next sight.
  reading.log.remove_sight(3);
  const std::string written = write_sight_log(reading.log);
  EXPECT_NE(written.find("# vega low, haze\n2026-12-24T06:12:30Z\tALTAIR"), std::string::npos)
      << written;
}

TEST(SightLog, AFileWrittenWithCarriageReturnsIsRead) {
  const std::string text =
      std::string(LOG_FIRST_LINE) + "\r\n" + COLUMNS + "\r\n# note\r\n" + SIRIUS_LINE + "\r\n";
  const LogReading reading = read_sight_log(text);
  ASSERT_FALSE(reading.refusal);
  ASSERT_EQ(reading.log.line_count(), 2U);
  EXPECT_EQ(reading.log.line_ends(), LineEnds::crlf);
  EXPECT_EQ(line_at(reading.log, 0).text, "# note");  // the carriage return is the line's end
  ASSERT_EQ(line_at(reading.log, 1).kind, LogLineKind::sight) << line_at(reading.log, 1).reason;
  expect_same_sight(line_at(reading.log, 1).sight, sirius());
  EXPECT_EQ(write_sight_log(reading.log), text);
}

// A sight written by hand in other forms than the log's.
const std::string SIRIUS_BY_HAND =
    "2026-12-24T06:12:30Z\t sirius \t-\t31 7.40\t1.5\t2\t10\t1010\t41 19.6 n\t70 6.1 W\t90\t6\tYes";

// Lines the program did not change come back byte for byte: comments, blank lines, a line
// that cannot be read, and sights in the navigator's own forms; a sight replaced keeps the
// text of the columns it did not change.
TEST(SightLog, LinesNotChangedAreWrittenBackByteForByte) {
  const std::string bad = "2026-12-24T06:20:00Z\tALTAIR\t-\t31 7x.4";
  const std::string vega = with_column(1, "VEGA");
  const std::string text = HEADING + "# by hand  \t\n" + SIRIUS_BY_HAND + "\n \t \n" + bad + "\n" +
                           vega + "\n" + SIRIUS_BY_HAND;  // the last without its end
  LogReading reading = read_sight_log(text);
  ASSERT_EQ(reading.log.line_count(), 6U);
  ASSERT_EQ(reading.log.line(1).kind, LogLineKind::sight) << reading.log.reason(1);
  EXPECT_EQ(write_sight_log(reading.log), text + "\n");

  LoggedSight vega_out = reading.log.sight(4);
  vega_out.in_fix = false;
  reading.log.replace_sight(4, vega_out);
  LoggedSight sirius_later = reading.log.sight(5);
  sirius_later.hs.minutes = 8.4;
  reading.log.replace_sight(5, sirius_later);
  std::string changed = SIRIUS_BY_HAND;
  changed.replace(changed.find("31 7.40"), 7, "31 08.4");
  EXPECT_EQ(write_sight_log(reading.log),
            HEADING + "# by hand  \t\n" + SIRIUS_BY_HAND + "\n \t \n" + bad + "\n" +
                with_columns({{1, "VEGA"}, {12, "no"}}) + "\n" + changed + "\n");
}

struct LineEndCase {
  std::string name;
  std::string text;     // read
  std::string written;  // written back as read
  std::string changed;  // written back with its sight changed and a sight added at the end
};

void PrintTo(const LineEndCase& c, std::ostream* os) {
  *os << c.name;
}

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

// The byte-order mark and the line ends are kept: a sight added or changed is written with
// the ends the file has, and a log that mixes them is written all in the ends of its first
// line.
TEST_P(LineEnds, AreKeptThroughASave) {
  const LineEndCase& c = GetParam();
  LogReading reading = read_sight_log(c.text);
  ASSERT_FALSE(reading.refusal);
  ASSERT_EQ(reading.log.line_count(), 2U);
  ASSERT_EQ(reading.log.line(1).kind, LogLineKind::sight) << reading.log.reason(1);
  EXPECT_EQ(write_sight_log(reading.log), c.written);
  LoggedSight later = reading.log.sight(1);
  later.hs.minutes = 8.4;
  reading.log.replace_sight(1, later);
  reading.log.add_sight(sirius());
  EXPECT_EQ(write_sight_log(reading.log), c.changed);
}

std::string log_text(std::string_view mark, std::string_view end, std::string_view last_end,
                     std::string_view sight = SIRIUS_BY_HAND) {
  const std::string e(end);
  return std::string(mark) + std::string(LOG_FIRST_LINE) + e + COLUMNS + e + "# round" + e +
         std::string(sight) + std::string(last_end);
}

// The log of log_text with its sight's Hs changed and SIRIUS_LINE added, ends as given.
std::string changed_text(std::string_view mark, std::string_view end, std::string_view sight_end) {
  std::string changed = SIRIUS_BY_HAND;
  changed.replace(changed.find("31 7.40"), 7, "31 08.4");
  return log_text(mark, end, sight_end, changed) + SIRIUS_LINE + std::string(end);
}

const std::string BOM = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Files, LineEnds,
    ::testing::Values(LineEndCase{"lf", log_text("", "\n", "\n"), log_text("", "\n", "\n"),
                                  changed_text("", "\n", "\n")},
                      LineEndCase{"crlf", log_text("", "\r\n", "\r\n"),
                                  log_text("", "\r\n", "\r\n"), changed_text("", "\r\n", "\r\n")},
                      LineEndCase{"bom_lf", log_text(BOM, "\n", "\n"), log_text(BOM, "\n", "\n"),
                                  changed_text(BOM, "\n", "\n")},
                      LineEndCase{"bom_crlf", log_text(BOM, "\r\n", "\r\n"),
                                  log_text(BOM, "\r\n", "\r\n"), changed_text(BOM, "\r\n", "\r\n")},
                      LineEndCase{"crlf_then_lf", log_text("", "\r\n", "\n"),
                                  log_text("", "\r\n", "\r\n"), changed_text("", "\r\n", "\r\n")},
                      LineEndCase{"crlf_without_the_last_end", log_text("", "\r\n", ""),
                                  log_text("", "\r\n", "\r\n"), changed_text("", "\r\n", "\r\n")},
                      LineEndCase{"crlf_ending_in_a_return", log_text("", "\r\n", "\r"),
                                  log_text("", "\r\n", "\r\n"), changed_text("", "\r\n", "\r\n")},
                      // A carriage return inside a log of LF ends is part of its line, kept while
                      // the line is not changed; a line changed is written without it.
                      LineEndCase{"lf_with_a_return", log_text("", "\n", "\r\n"),
                                  log_text("", "\n", "\r\n"), changed_text("", "\n", "\n")}),
    [](const auto& c) { return c.param.name; });

// In a CRLF log, lines that end in a bare LF between others are written in CRLF, whether
// they changed or not, and the runs around them as they were.
TEST(SightLog, ACrlfLogWithBareLineFeedsIsWrittenAllInCrlf) {
  const std::string text = std::string(LOG_FIRST_LINE) + "\r\n" + COLUMNS + "\r\n# a\n" +
                           SIRIUS_LINE + "\n# b\r\n" + SIRIUS_BY_HAND + "\n# c\r\n";
  LogReading reading = read_sight_log(text);
  ASSERT_EQ(reading.log.line_count(), 5U);
  const std::string all_crlf = std::string(LOG_FIRST_LINE) + "\r\n" + COLUMNS + "\r\n# a\r\n" +
                               SIRIUS_LINE + "\r\n# b\r\n" + SIRIUS_BY_HAND + "\r\n# c\r\n";
  EXPECT_EQ(write_sight_log(reading.log), all_crlf);
  reading.log.remove_sight(1);
  LoggedSight later = reading.log.sight(3);
  later.in_fix = false;
  reading.log.replace_sight(3, later);
  std::string changed = SIRIUS_BY_HAND;
  changed.replace(changed.find("Yes"), 3, "no");
  EXPECT_EQ(write_sight_log(reading.log), std::string(LOG_FIRST_LINE) + "\r\n" + COLUMNS +
                                              "\r\n# a\r\n# b\r\n" + changed + "\r\n# c\r\n");
}

TEST(SightLog, ANewLogIsWrittenInLfWithoutAMark) {
  SightLog log = read_sight_log("").log;
  log.add_sight(sirius());
  EXPECT_EQ(write_sight_log(log), HEADING + SIRIUS_LINE + "\n");
  // A file of the byte-order mark alone is a new log that keeps it.
  SightLog marked = read_sight_log("\xEF\xBB\xBF").log;
  EXPECT_TRUE(marked.byte_order_mark());
  EXPECT_EQ(write_sight_log(marked), "\xEF\xBB\xBF" + HEADING);
}

struct NotALogCase {
  std::string name;
  std::string text;
  bool is_log;
};

void PrintTo(const NotALogCase& c, std::ostream* os) {
  *os << c.name;
}

class TheFirstLines : public ::testing::TestWithParam<NotALogCase> {};

TEST_P(TheFirstLines, DecideWhetherItIsALog) {
  const LogReading reading = read_sight_log(GetParam().text);
  EXPECT_EQ(!reading.refusal, GetParam().is_log);
  EXPECT_EQ(reading.log.line_count(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TheFirstLines,
    ::testing::Values(
        NotALogCase{"empty", "", true}, NotALogCase{"the_heading_alone", HEADING, true},
        NotALogCase{"the_first_line_alone", std::string(LOG_FIRST_LINE), true},
        NotALogCase{"a_blank_line", "\n", false},
        NotALogCase{"a_byte_order_mark_first", "\xEF\xBB\xBF" + HEADING, true},
        NotALogCase{"a_byte_order_mark_twice", "\xEF\xBB\xBF\xEF\xBB\xBF" + HEADING, false},
        NotALogCase{"crlf", std::string(LOG_FIRST_LINE) + "\r\n" + COLUMNS + "\r\n", true},
        NotALogCase{"another_version", "# QUILLOR sight log 2\n" + COLUMNS, false},
        NotALogCase{"a_table", "utc\tbody\n2026-12-24T06:12:30Z\tSIRIUS\n", false},
        NotALogCase{"other_columns",
                    std::string(LOG_FIRST_LINE) + "\nutc\tbody\tlimb\ths\n" + SIRIUS_LINE, false}),
    [](const auto& c) { return c.param.name; });

}  // namespace
