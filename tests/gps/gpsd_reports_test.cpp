// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd's lines read into a fix: a session of gpsd itself as it came off the socket, then a
// table of reports gpsd sends or might, and of lines it never would (not JSON, binary,
// hostile, huge), and gpsd's time with its edges.
#include "gps/gpsd_reports.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gps/gpsd_lines.h"

// Failures name a kind, not its bytes.
void PrintTo(GpsdReportKind kind, std::ostream* os) {
  *os << (kind == GpsdReportKind::fix      ? "fix"
          : kind == GpsdReportKind::no_fix ? "no_fix"
                                           : "other");
}

namespace {

using namespace std::chrono;

// One arcminute in degrees, so that positions can be written as the receiver gives them: 51.2' is
// 51.2 / 60 = 0.853333 degrees.
constexpr double ARCMIN_DEG = 1.0 / 60.0;
// About 1.7e-6 degrees. The session's two fixes differ by 0.0020' in latitude and 0.0024' in
// longitude, 20 and 24 times this, so one taken for the other fails the check.
constexpr double TOLERANCE_DEG = 0.0001 * ARCMIN_DEG;  // 0.0001'

// 2026-12-24 17:30:00 UTC, where the fixture's track begins.
const UtcTime TRACK_START = sys_days{year{2026} / December / 24} + hours{17} + minutes{30};

// Reads the whole file into one string. A file that cannot be opened gives an empty string and no
// error, so the caller has to check for that.
std::string fixture(const std::string& name) {
  // Binary mode keeps each CR-LF as it was recorded, on platforms that would otherwise translate
  // it, so the line cutter meets the bytes of the socket.
  std::ifstream in(std::string(QUILLOR_GPS_FIXTURE_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// gpsd 3.22's answer to our request while its receiver acquires and then fixes: the banner,
// the devices, the watch, a poll without a fix, two TPVs without one, then the track's
// first two fixes (33 51.2000 S 018 25.4000 W, and a second later 33 51.1980 S 018 25.3976 W).
TEST(AGpsdSession, GivesNoFixUntilTheReceiverHasOneThenTheTracksPositions) {
  const std::string text = fixture("gpsd-session.txt");
  // Stops on a missing or empty fixture, which would otherwise show up only as a wrong number of
  // reports.
  ASSERT_FALSE(text.empty());
  GpsdLines lines;
  std::vector<GpsdReport> reports;
  // The whole session goes in as one read. A last line without its line feed would stay inside
  // `lines` and be missing from the reports, so the fixture has to end with one.
  for (const std::string& line : lines.take(text)) reports.push_back(read_gpsd_report(line));

  // One kind for each line, in the order of the stream. The two fixes stand at indexes 7 and 8,
  // which the checks below use directly; a line added to the fixture moves them.
  const std::vector<GpsdReportKind> expected = {
      GpsdReportKind::other,  GpsdReportKind::other,  GpsdReportKind::other,
      GpsdReportKind::other,  GpsdReportKind::no_fix, GpsdReportKind::no_fix,
      GpsdReportKind::no_fix, GpsdReportKind::fix,    GpsdReportKind::fix};
  // Has to be an ASSERT: with fewer reports than expected, the loop and the indexes 7 and 8 below
  // would read past the end of the vector.
  ASSERT_EQ(reports.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(reports[i].kind, expected[i]) << "line " << i + 1;
  }
  const GpsFix& first = reports[7].fix;
  EXPECT_EQ(first.utc, TRACK_START);
  // South and west are negative, and the sign covers degrees and minutes together: -(33 + 51.2 /
  // 60) is -33.853333, whereas -33 + 51.2 / 60 would be -32.146667.
  EXPECT_NEAR(first.lat_deg, -(33 + 51.2 * ARCMIN_DEG), TOLERANCE_DEG);
  EXPECT_NEAR(first.lon_deg, -(18 + 25.4 * ARCMIN_DEG), TOLERANCE_DEG);
  EXPECT_EQ(first.mode, GpsFixMode::three_d);
  const GpsFix& second = reports[8].fix;
  EXPECT_EQ(second.utc, TRACK_START + seconds{1});
  EXPECT_NEAR(second.lat_deg, -(33 + 51.198 * ARCMIN_DEG), TOLERANCE_DEG);
  EXPECT_NEAR(second.lon_deg, -(18 + 25.3976 * ARCMIN_DEG), TOLERANCE_DEG);
}

// One row of the table below. The line is a std::string and not a C string because some rows hold
// NUL bytes.
struct ReportCase {
  const char* name;
  std::string line;
  GpsdReportKind kind;
};

// GoogleTest finds this overload through the namespace of ReportCase. Printing the name alone
// keeps binary bytes and lines of 10000 brackets out of the test output.
void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << c.name;
}

class AReportLine : public ::testing::TestWithParam<ReportCase> {};

// Compares the kind alone; the values inside a fix are checked by ATpv and APoll below.
TEST_P(AReportLine, IsReadAsItsKind) {
  EXPECT_EQ(read_gpsd_report(GetParam().line).kind, GetParam().kind);
}

// The rows below are mostly edits of this text, found byte for byte, so a change of spacing,
// digits or key order here has to be followed in their `from` strings.
const std::string GOOD_TPV =
    R"({"class":"TPV","device":"/dev/ttyUSB0","mode":3,"time":"2026-12-24T17:30:05.250Z",)"
    R"("lat":41.326666667,"lon":-70.101666667,"alt":12.0})";

// GOOD_TPV with its text from `from` replaced by `to`.
std::string tpv_with(const std::string& from, const std::string& to) {
  std::string line = GOOD_TPV;
  // Finds the first occurrence only. To remove a member, `from` has to include one of its commas,
  // as in "\"mode\":3,", or the line is refused as bad JSON instead of for the missing member.
  const std::size_t at = line.find(from);
  // At npos, replace would throw too, but without saying which text was not found.
  if (at == std::string::npos) throw std::logic_error("not in the TPV: " + from);
  return line.replace(at, from.size(), to);
}

// The kinds divide so: `no_fix` is a TPV or POLL that parses but has no usable fix, `other` is a
// line that does not parse, is too long or has another class. Rows with a NUL give an explicit
// length, since a C string would end there: "\0,\"alt\"" is 7 bytes. "\xc3\x28" is bad UTF-8
// because 0x28 cannot continue a sequence begun by 0xc3. The padded TPV is still valid JSON, so
// its length alone has it refused. An entry of a POLL needs the class TPV itself, which the SKY
// row lacks.
INSTANTIATE_TEST_SUITE_P(
    Lines, AReportLine,
    ::testing::Values(
        ReportCase{"tpv_3d", GOOD_TPV, GpsdReportKind::fix},
        ReportCase{"tpv_2d", tpv_with("\"mode\":3", "\"mode\":2"), GpsdReportKind::fix},
        ReportCase{"tpv_whole_degrees", tpv_with("41.326666667", "41"), GpsdReportKind::fix},
        ReportCase{"tpv_mode_1", tpv_with("\"mode\":3", "\"mode\":1"), GpsdReportKind::no_fix},
        ReportCase{"tpv_mode_0", R"({"class":"TPV","mode":0})", GpsdReportKind::no_fix},
        ReportCase{"tpv_mode_4", tpv_with("\"mode\":3", "\"mode\":4"), GpsdReportKind::no_fix},
        ReportCase{"tpv_mode_as_text", tpv_with("\"mode\":3", "\"mode\":\"3\""),
                   GpsdReportKind::no_fix},
        ReportCase{"tpv_mode_fractional", tpv_with("\"mode\":3", "\"mode\":3.0"),
                   GpsdReportKind::no_fix},
        ReportCase{"tpv_no_mode", tpv_with("\"mode\":3,", ""), GpsdReportKind::no_fix},
        ReportCase{"tpv_no_time", tpv_with("\"time\":\"2026-12-24T17:30:05.250Z\",", ""),
                   GpsdReportKind::no_fix},
        ReportCase{"tpv_no_lat", tpv_with("\"lat\":41.326666667,", ""), GpsdReportKind::no_fix},
        ReportCase{"tpv_no_lon", tpv_with(",\"lon\":-70.101666667", ""), GpsdReportKind::no_fix},
        ReportCase{"tpv_lat_as_text", tpv_with("41.326666667", "\"41.326666667\""),
                   GpsdReportKind::no_fix},
        ReportCase{"tpv_lat_beyond_the_pole", tpv_with("41.326666667", "90.000001"),
                   GpsdReportKind::no_fix},
        ReportCase{"tpv_lon_beyond_180", tpv_with("-70.101666667", "-180.5"),
                   GpsdReportKind::no_fix},
        ReportCase{"tpv_lat_overflowing_a_double", tpv_with("41.326666667", "1e400"),
                   GpsdReportKind::other},  // refused by the JSON reader itself
        ReportCase{"tpv_time_a_number", tpv_with("\"2026-12-24T17:30:05.250Z\"", "1798133405.25"),
                   GpsdReportKind::no_fix},
        ReportCase{"tpv_time_not_iso", tpv_with("2026-12-24T17:30:05.250Z", "yesterday"),
                   GpsdReportKind::no_fix},
        ReportCase{"tpv_null_lat", tpv_with("41.326666667", "null"), GpsdReportKind::no_fix},
        ReportCase{
            "poll_with_a_fix_after_a_receiver_without",
            R"({"class":"POLL","active":2,"tpv":[{"class":"TPV","mode":1},)" + GOOD_TPV + "]}",
            GpsdReportKind::fix},
        ReportCase{"poll_without_a_fix",
                   R"({"class":"POLL","active":1,"tpv":[{"class":"TPV","mode":1}]})",
                   GpsdReportKind::no_fix},
        ReportCase{"poll_of_no_receiver", R"({"class":"POLL","active":0,"tpv":[],"sky":[]})",
                   GpsdReportKind::no_fix},
        ReportCase{"poll_tpv_not_an_array", R"({"class":"POLL","active":1,"tpv":)" + GOOD_TPV + "}",
                   GpsdReportKind::no_fix},
        ReportCase{
            "poll_of_a_sky_as_tpv",
            R"({"class":"POLL","tpv":[{"class":"SKY","mode":3,"time":"2026-12-24T17:30:05Z","lat":1,"lon":1}]})",
            GpsdReportKind::no_fix},
        ReportCase{"version", R"({"class":"VERSION","release":"3.22","proto_major":3})",
                   GpsdReportKind::other},
        ReportCase{"sky", R"({"class":"SKY","device":"/dev/pts/0","hdop":0.9,"nSat":8})",
                   GpsdReportKind::other},
        ReportCase{"error", R"({"class":"ERROR","message":"Unrecognized request 'POL'"})",
                   GpsdReportKind::other},
        ReportCase{"tpv_class_in_lower_case", tpv_with("\"TPV\"", "\"tpv\""),
                   GpsdReportKind::other},
        ReportCase{"class_not_a_string", R"({"class":7,"mode":3})", GpsdReportKind::other},
        ReportCase{"no_class", R"({"mode":3,"lat":1,"lon":1})", GpsdReportKind::other},
        ReportCase{"an_array", "[" + GOOD_TPV + "]", GpsdReportKind::other},
        ReportCase{"a_number", "3", GpsdReportKind::other},
        ReportCase{"empty", "", GpsdReportKind::other},
        ReportCase{"truncated", GOOD_TPV.substr(0, GOOD_TPV.size() - 1), GpsdReportKind::other},
        ReportCase{"trailing_text", GOOD_TPV + " and more", GpsdReportKind::other},
        ReportCase{"two_objects", GOOD_TPV + GOOD_TPV, GpsdReportKind::other},
        ReportCase{"nmea_sentence",
                   "$GPRMC,173000.00,A,3351.2000,S,01825.4000,W,10.0,45.0,241226,,,A*59",
                   GpsdReportKind::other},
        ReportCase{"binary", std::string("\x00\xff\x1b[2J\x7f{\"class\"", 14),
                   GpsdReportKind::other},
        ReportCase{"nul_inside_the_object", tpv_with(",\"alt\"", std::string("\0,\"alt\"", 7)),
                   GpsdReportKind::other},
        ReportCase{"invalid_utf8_in_a_string", tpv_with("/dev/ttyUSB0", "\xc3\x28"),
                   GpsdReportKind::other},
        ReportCase{"deeply_nested", std::string(5000, '[') + std::string(5000, ']'),
                   GpsdReportKind::other},
        ReportCase{
            "longer_than_gpsd_sends",
            tpv_with("\"alt\":12.0", "\"pad\":\"" + std::string(GPSD_REPORT_MAX_BYTES, 'x') + "\""),
            GpsdReportKind::other}));

TEST(ATpv, GivesItsFixToTheMillisecond) {
  const GpsdReport report = read_gpsd_report(GOOD_TPV);
  ASSERT_EQ(report.kind, GpsdReportKind::fix);
  EXPECT_EQ(report.fix.utc, TRACK_START + seconds{5} + milliseconds{250});
  // Exact equality is meant: the literal and the JSON number have the same digits, and both give
  // the same double when rounded to the nearest.
  EXPECT_EQ(report.fix.lat_deg, 41.326666667);
  EXPECT_EQ(report.fix.lon_deg, -70.101666667);
  EXPECT_EQ(report.fix.mode, GpsFixMode::three_d);
}

TEST(APoll, GivesTheFixOfItsFirstReceiverThatHasOne) {
  // Three receivers: mode 1, then latitude 41.326666667, then -12.5. Taking the last fix would
  // give -12.5, and looking only at the first entry would give none.
  const std::string other_fix = tpv_with("41.326666667", "-12.5");
  const GpsdReport report =
      read_gpsd_report(R"({"class":"POLL","active":3,"tpv":[{"class":"TPV","mode":1},)" + GOOD_TPV +
                       "," + other_fix + "]}");
  ASSERT_EQ(report.kind, GpsdReportKind::fix);
  EXPECT_EQ(report.fix.lat_deg, 41.326666667);
}

// An empty `utc` means that the text has to be refused.
struct TimeCase {
  const char* text;
  std::optional<UtcTime> utc;
};

// The quotes make the empty text and stray spaces visible in a failure.
void PrintTo(const TimeCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class GpsdTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(GpsdTime, IsReadOrRefused) {
  // Two optionals are equal when both are empty or both hold equal values, so one comparison
  // covers the times read and the texts refused.
  EXPECT_EQ(parse_gpsd_time(GetParam().text), GetParam().utc);
}

// Midnight at the start of 29 February in a leap year; the same day in 2026 is refused below.
const UtcTime LEAP_DAY = sys_days{year{2024} / February / 29};

// A fraction counts from the left, so ".5" is 500 ms and not 5, and digits beyond the millisecond
// are dropped: ".123456789" gives 123 ms. Nine digits are read, while ten, or a point with none,
// are refused. The rest of the form is strict: a year of four digits, two for each other field, a
// capital T and Z, and nothing before or after.
INSTANTIATE_TEST_SUITE_P(
    Texts, GpsdTime,
    ::testing::Values(TimeCase{"2026-12-24T17:30:00.000Z", TRACK_START},
                      TimeCase{"2026-12-24T17:30:00Z", TRACK_START},
                      TimeCase{"2026-12-24T17:30:00.5Z", TRACK_START + milliseconds{500}},
                      TimeCase{"2026-12-24T17:30:00.123456789Z", TRACK_START + milliseconds{123}},
                      TimeCase{"2024-02-29T23:59:59.999Z", LEAP_DAY + hours{23} + minutes{59} +
                                                               seconds{59} + milliseconds{999}},
                      TimeCase{"1999-08-21T23:59:47Z", sys_days{year{1999} / August / 21} +
                                                           hours{23} + minutes{59} + seconds{47}},
                      TimeCase{"2026-02-29T12:00:00Z", std::nullopt},  // not a leap year
                      TimeCase{"2026-04-31T12:00:00Z", std::nullopt},
                      TimeCase{"2026-13-01T12:00:00Z", std::nullopt},
                      TimeCase{"2026-00-10T12:00:00Z", std::nullopt},
                      TimeCase{"2026-12-24T24:00:00Z", std::nullopt},
                      TimeCase{"2026-12-24T17:60:00Z", std::nullopt},
                      TimeCase{"2016-12-31T23:59:60Z",
                               std::nullopt},  // a leap second: no value here
                      TimeCase{"2026-12-24T17:30:00", std::nullopt},
                      TimeCase{"2026-12-24T17:30:00+00:00", std::nullopt},
                      TimeCase{"2026-12-24 17:30:00Z", std::nullopt},
                      TimeCase{"2026-12-24t17:30:00z", std::nullopt},
                      TimeCase{"2026-12-24T17:30:00.Z", std::nullopt},
                      TimeCase{"2026-12-24T17:30:00.1234567890Z", std::nullopt},
                      TimeCase{"2026-12-24T17:30:00.12a Z", std::nullopt},
                      TimeCase{"2026-12-24T17:30:00,5Z", std::nullopt},
                      TimeCase{"02026-12-24T17:30:00Z", std::nullopt},
                      TimeCase{"2026-12-24T17:30:0Z", std::nullopt},
                      TimeCase{"+026-12-24T17:30:00Z", std::nullopt},
                      TimeCase{"2026-12-24T17:30:00ZZ", std::nullopt}, TimeCase{"", std::nullopt}));

}  // namespace
