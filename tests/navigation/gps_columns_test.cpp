// SPDX-License-Identifier: GPL-3.0-or-later
// The GPS's position of a sight in the log's two optional columns, gps_lat and gps_lon: read
// by name wherever they stand, empty for no position, a bad value refused as any column's;
// a log without them read and written back byte for byte, given them (every line before an
// empty field in each) only by the first sight that has a position, and a log that has them
// keeping them; the recovery file keeping a sight's position.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/log_changes.h"
#include "navigation/sight_log.h"

namespace {

const std::string FIRST = std::string(LOG_FIRST_LINE) + "\n";
const std::string COLUMNS =
    "utc\tbody\tlimb\ths\tic\theight_m\ttemp_c\tpressure_hpa\tdr_lat\tdr_lon\tcourse\tspeed_kn\t"
    "in_fix";
const std::string SIRIUS =
    "2026-03-15T19:30:00Z\tSIRIUS\t-\t35 45.0\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 "
    "W\t000\t0.0\tyes";
const std::string DUBHE =
    "2026-03-15T19:32:30Z\tDUBHE\t-\t39 09.8\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 "
    "W\t000\t0.0\tyes";
const std::string HAMAL =
    "2026-03-15T19:35:10Z\tHAMAL\t-\t36 50.9\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 "
    "W\t000\t0.0\tyes";
const std::string GPS_LAT = "36 44.6536 N";
const std::string GPS_LON = "014 20.2496 W";

LoggedSight sight_of(const SightLog& log, std::size_t number) {
  return log.sight(log.line_of(number));
}

// REGULUS, with the GPS's position 0.4 NM on 210 from 36 45.0 N 14 20.0 W.
LoggedSight regulus(bool with_gps = true) {
  LoggedSight s = sight_of(read_sight_log(FIRST + COLUMNS + "\n" + HAMAL + "\n").log, 1);
  s.body = "REGULUS";
  s.utc.minute = 37;
  s.utc.second = 40;
  s.hs = {31, 54.4};
  if (with_gps) set_gps_position(s, {36 + 44.6536 / 60, -(14 + 20.2496 / 60)});
  return s;
}
const std::string REGULUS =
    "2026-03-15T19:37:40Z\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 "
    "W\t000\t0.0\tyes";

struct OrderCase {
  const char* name;
  std::string columns;  // the heading
  std::string line;     // HAMAL with its GPS position in those columns
};

class GpsColumnsInAnyOrder : public ::testing::TestWithParam<OrderCase> {};

// Read by their names, the position is the same wherever they stand; written back as read;
// a sight changed (X) keeps them in their places.
TEST_P(GpsColumnsInAnyOrder, AreReadByName) {
  const OrderCase& c = GetParam();
  const std::string text = FIRST + c.columns + "\n" + c.line + "\n";
  LogReading reading = read_sight_log(text);
  ASSERT_FALSE(reading.refusal) << *reading.refusal;
  ASSERT_EQ(reading.log.sight_count(), 1U) << reading.log.reason(0);
  const std::optional<Position> gps = gps_position(sight_of(reading.log, 1));
  ASSERT_TRUE(gps);
  EXPECT_NEAR(gps->lat_deg, 36 + 44.6536 / 60, 1e-12);
  EXPECT_NEAR(gps->lon_deg, -(14 + 20.2496 / 60), 1e-12);
  EXPECT_EQ(write_sight_log(reading.log), text);

  LoggedSight left_out = sight_of(reading.log, 1);
  left_out.in_fix = false;
  reading.log.replace_sight(reading.log.line_of(1), left_out);
  std::string expected = c.line;
  expected.replace(expected.find("yes"), 3, "no");
  EXPECT_EQ(write_sight_log(reading.log), FIRST + c.columns + "\n" + expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, GpsColumnsInAnyOrder,
    ::testing::Values(
        OrderCase{"at_the_end", COLUMNS + "\tgps_lat\tgps_lon",
                  HAMAL + "\t" + GPS_LAT + "\t" + GPS_LON},
        OrderCase{"longitude_first_at_the_start", "gps_lon\tgps_lat\t" + COLUMNS,
                  GPS_LON + "\t" + GPS_LAT + "\t" + HAMAL},
        // Among the others, with a column this program does not know, in a hand's forms
        // (blanks about it, fewer decimals, a small letter).
        OrderCase{"among_the_others",
                  "utc\tgps_lat\tbody\tlimb\ths\tic\theight_m\ttemp_c\tpressure_hpa\tnote\tdr_lat\t"
                  "dr_lon\tcourse\tgps_lon\tspeed_kn\tin_fix",
                  "2026-03-15T19:35:10Z\t 36 44.6536 n \tHAMAL\t-\t36 50.9\t-0.4\t3.0\t10.0\t1010."
                  "0\thaze\t36 52.0 N\t014 28.0 W\t000\t14 20.2496 w\t0.0\tyes"}),
    [](const auto& c) { return std::string(c.param.name); });

struct ValueCase {
  const char* name;
  std::string lat;
  std::string lon;
  std::string reason;  // empty: read, with no position when both are empty
};

class GpsValues : public ::testing::TestWithParam<ValueCase> {};

// Empty is no position; a value is read as the DR's, and a bad one makes the line one that
// cannot be read, its reason naming the column and its text (bounded, controls visible).
TEST_P(GpsValues, AreReadAsTheDrsOrRefused) {
  const ValueCase& c = GetParam();
  const LogReading reading = read_sight_log(FIRST + COLUMNS + "\tgps_lat\tgps_lon\n" + HAMAL +
                                            "\t" + c.lat + "\t" + c.lon + "\n");
  ASSERT_EQ(reading.log.line_count(), 1U);
  if (c.reason.empty()) {
    ASSERT_EQ(reading.log.line(0).kind, LogLineKind::sight) << reading.log.reason(0);
    EXPECT_FALSE(gps_position(reading.log.sight(0)));
  } else {
    EXPECT_EQ(reading.log.line(0).kind, LogLineKind::unreadable);
    EXPECT_EQ(reading.log.reason(0), c.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, GpsValues,
    ::testing::Values(ValueCase{"both_empty", "", "", ""}, ValueCase{"both_blank", "  ", " ", ""},
                      ValueCase{"latitude_over_90", "91 00.0000 N", GPS_LON,
                                "gps_lat '91 00.0000 N' is over 90 degrees"},
                      ValueCase{"minutes_of_60", "36 60.0000 N", GPS_LON,
                                "gps_lat '36 60.0000 N' has minutes of 60 or more"},
                      ValueCase{"signed_decimal_degrees", "-36.7442", GPS_LON,
                                "gps_lat '-36.7442' is not a latitude"},
                      ValueCase{"longitude_over_180", GPS_LAT, "180 00.0001 W",
                                "gps_lon '180 00.0001 W' is over 180 degrees"},
                      ValueCase{"longitude_named_north", GPS_LAT, "014 20.2496 N",
                                "gps_lon '014 20.2496 N' is not a longitude"},
                      ValueCase{"latitude_without_longitude", GPS_LAT, "",
                                "gps_lon '' is empty beside a gps_lat"},
                      ValueCase{"longitude_without_latitude", "", GPS_LON,
                                "gps_lon '014 20.2496 W' has no gps_lat beside it"},
                      ValueCase{"a_control_character", "36 44\x1B[2J N", GPS_LON,
                                "gps_lat '36 44\\x1B[2J N' is not a latitude"}),
    [](const auto& c) { return std::string(c.param.name); });

// The two go together: a heading with one of them is refused, as one without a required
// column is.
TEST(GpsColumns, AHeadingWithOneOfThemAloneIsRefused) {
  EXPECT_EQ(log_heading_refusal(FIRST + COLUMNS + "\tgps_lat\n"),
            "the heading has gps_lat without gps_lon");
  EXPECT_EQ(log_heading_refusal(FIRST + "gps_lon\t" + COLUMNS + "\n"),
            "the heading has gps_lon without gps_lat");
}

// A log without them, as a program without a GPS writes it, is written back byte for byte,
// and stays without them through sights added and changed without a GPS position.
TEST(GpsColumns, ALogWithoutThemStaysWithoutThemUntilASightHasAPosition) {
  const std::string text = FIRST + COLUMNS + "\n# evening\n" + SIRIUS + "\n" + DUBHE + "\n";
  LogReading reading = read_sight_log(text);
  ASSERT_FALSE(reading.refusal);
  EXPECT_EQ(write_sight_log(reading.log), text);
  EXPECT_FALSE(gps_position(sight_of(reading.log, 1)));

  LoggedSight left_out = sight_of(reading.log, 2);
  left_out.in_fix = false;
  reading.log.replace_sight(reading.log.line_of(2), left_out);
  reading.log.add_sight(regulus(false));
  std::string dubhe = DUBHE;
  dubhe.replace(dubhe.rfind("yes"), 3, "no");
  EXPECT_EQ(write_sight_log(reading.log),
            FIRST + COLUMNS + "\n# evening\n" + SIRIUS + "\n" + dubhe + "\n" + REGULUS + "\n");

  // The first sight with a position gives the log the columns.
  reading.log.add_sight(regulus());
  const std::string widened = FIRST + COLUMNS + "\tgps_lat\tgps_lon\n# evening\n" + SIRIUS +
                              "\t\t\n" + dubhe + "\t\t\n" + REGULUS + "\t\t\n" + REGULUS + "\t" +
                              GPS_LAT + "\t" + GPS_LON + "\n";
  EXPECT_EQ(write_sight_log(reading.log), widened);
  // Read again, the sights are the same and only the last has a position.
  const LogReading again = read_sight_log(widened);
  ASSERT_EQ(again.log.sight_count(), 4U);
  for (std::size_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(sight_line(sight_of(again.log, n)), sight_line(sight_of(reading.log, n)));
    EXPECT_EQ(gps_position(sight_of(again.log, n)).has_value(), n == 4);
  }
}

struct WideningCase {
  const char* name;
  std::string before;  // the log's lines after its heading, each with its line end
  std::string after;   // the same once a sight with a position is added
  bool crlf = false;   // the log's line ends, as its first line's
};

class ALogGivenTheColumns : public ::testing::TestWithParam<WideningCase> {};

// Each line of the heading's columns gains its two empty fields at the end of its text (a
// sight, or a line that cannot be read but has thirteen columns, so that it stays one value
// a column when it is mended); comments, blank lines and lines of other counts are as they
// were, and the line ends the file's.
TEST_P(ALogGivenTheColumns, WidensItsLinesOfTheHeadingsColumns) {
  const WideningCase& c = GetParam();
  const std::string end = c.crlf ? "\r\n" : "\n";
  LogReading reading =
      read_sight_log(FIRST.substr(0, FIRST.size() - 1) + end + COLUMNS + end + c.before);
  ASSERT_FALSE(reading.refusal);
  reading.log.add_sight(regulus());
  EXPECT_EQ(write_sight_log(reading.log), FIRST.substr(0, FIRST.size() - 1) + end + COLUMNS +
                                              "\tgps_lat\tgps_lon" + end + c.after + REGULUS +
                                              "\t" + GPS_LAT + "\t" + GPS_LON + end);
}

std::string with_hs(std::string line, const std::string& hs) {
  return line.replace(line.find("39 09.8"), 7, hs);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ALogGivenTheColumns,
    ::testing::Values(
        WideningCase{"comments_blanks_and_lines_that_cannot_be_read",
                     "# evening\n\n" + SIRIUS + "\n" + with_hs(DUBHE, "39 7x.8") + "\n" +
                         "a line of one column\n" + HAMAL + "\tone column too many\n",
                     "# evening\n\n" + SIRIUS + "\t\t\n" + with_hs(DUBHE, "39 7x.8") + "\t\t\n" +
                         "a line of one column\n" + HAMAL + "\tone column too many\n"},
        WideningCase{"crlf", "# evening\r\n" + SIRIUS + "\r\n" + DUBHE + "\r\n",
                     "# evening\r\n" + SIRIUS + "\t\t\r\n" + DUBHE + "\t\t\r\n", true},
        // In an LF log a carriage return at a line's end is its own: the fields go before it.
        WideningCase{"lf_with_a_stray_return", SIRIUS + "\r\n" + DUBHE + "\n",
                     SIRIUS + "\t\t\r\n" + DUBHE + "\t\t\n"},
        WideningCase{"the_last_line_without_its_end", SIRIUS + "\n" + DUBHE,
                     SIRIUS + "\t\t\n" + DUBHE + "\t\t\n"}),
    [](const auto& c) { return std::string(c.param.name); });

// Lines changed and deleted before the columns come keep their changes.
TEST(GpsColumns, ChangesMadeBeforeTheColumnsCameAreKept) {
  LogReading reading =
      read_sight_log(FIRST + COLUMNS + "\n" + SIRIUS + "\n" + DUBHE + "\n" + HAMAL + "\n");
  LoggedSight dubhe = sight_of(reading.log, 2);
  dubhe.hs.minutes = 10.0;
  reading.log.replace_sight(reading.log.line_of(2), dubhe);
  reading.log.remove_sight(reading.log.line_of(1));
  reading.log.add_sight(regulus(false));
  reading.log.add_comment("# the GPS on");
  reading.log.add_sight(regulus());
  EXPECT_EQ(write_sight_log(reading.log), FIRST + COLUMNS + "\tgps_lat\tgps_lon\n" +
                                              with_hs(DUBHE, "39 10.0") + "\t\t\n" + HAMAL +
                                              "\t\t\n" + REGULUS + "\t\t\n# the GPS on\n" +
                                              REGULUS + "\t" + GPS_LAT + "\t" + GPS_LON + "\n");
}

// A line written with the GPS's two values in a log without their columns cannot be read;
// once the log has them it is the sight it says, at once as at the next reading.
TEST(GpsColumns, ALineThatHadTheColumnsAlreadyIsReadOnceTheLogHasThem) {
  const std::string hamal = HAMAL + "\t" + GPS_LAT + "\t" + GPS_LON;
  LogReading reading = read_sight_log(FIRST + COLUMNS + "\n" + SIRIUS + "\n" + hamal + "\n");
  ASSERT_EQ(reading.log.sight_count(), 1U);
  EXPECT_EQ(reading.log.reason(1), "15 columns, not 13");
  reading.log.add_sight(regulus());
  ASSERT_EQ(reading.log.sight_count(), 3U);
  EXPECT_TRUE(reading.log.unreadable_lines().empty());
  EXPECT_EQ(sight_of(reading.log, 2).body, "HAMAL");
  EXPECT_TRUE(gps_position(sight_of(reading.log, 2)));
  ASSERT_TRUE(reading.log.newest_sight());
  EXPECT_EQ(*reading.log.newest_sight(), reading.log.line_of(3));
  const std::string written = write_sight_log(reading.log);
  EXPECT_EQ(written, FIRST + COLUMNS + "\tgps_lat\tgps_lon\n" + SIRIUS + "\t\t\n" + hamal + "\n" +
                         REGULUS + "\t" + GPS_LAT + "\t" + GPS_LON + "\n");
  EXPECT_EQ(read_sight_log(written).log.sight_count(), 3U);
}

// A log that has the columns keeps them: a sight without a position leaves them empty.
TEST(GpsColumns, ALogThatHasThemKeepsThem) {
  const std::string text =
      FIRST + COLUMNS + "\tgps_lat\tgps_lon\n" + SIRIUS + "\t" + GPS_LAT + "\t" + GPS_LON + "\n";
  LogReading reading = read_sight_log(text);
  reading.log.add_sight(regulus(false));
  EXPECT_EQ(write_sight_log(reading.log), text + REGULUS + "\t\t\n");
}

// A new log is given them by its first sight when it has a position, and not otherwise.
TEST(GpsColumns, ANewLogHasThemOnlyWithAPosition) {
  SightLog without;
  without.add_sight(regulus(false));
  EXPECT_EQ(write_sight_log(without), FIRST + COLUMNS + "\n" + REGULUS + "\n");
  SightLog with;
  with.add_sight(regulus());
  EXPECT_EQ(write_sight_log(with), FIRST + COLUMNS + "\tgps_lat\tgps_lon\n" + REGULUS + "\t" +
                                       GPS_LAT + "\t" + GPS_LON + "\n");
}

// The recovery file keeps an added sight's position, and it comes back to the log; without
// a position the file has the columns of a new log, as before.
TEST(GpsColumns, TheRecoveryFileKeepsThePosition) {
  LogChange added;
  added.sight = regulus();
  const std::string recovery = recovery_text(std::vector<LogChange>{added}, "sights.tsv");
  EXPECT_NE(recovery.find(COLUMNS + "\tgps_lat\tgps_lon\n"), std::string::npos) << recovery;
  const std::vector<LogChange> read = read_recovery(recovery);
  ASSERT_EQ(read.size(), 1U);
  LogReading reading = read_sight_log(FIRST + COLUMNS + "\n" + SIRIUS + "\n");
  apply_log_change(reading.log, read[0]);
  EXPECT_EQ(write_sight_log(reading.log), FIRST + COLUMNS + "\tgps_lat\tgps_lon\n" + SIRIUS +
                                              "\t\t\n" + REGULUS + "\t" + GPS_LAT + "\t" + GPS_LON +
                                              "\n");

  added.sight = regulus(false);
  EXPECT_EQ(recovery_text(std::vector<LogChange>{added}, "sights.tsv").find("gps_lat"),
            std::string::npos);
}

}  // namespace
