// SPDX-License-Identifier: GPL-3.0-or-later
// The log's columns found by the names of its heading: the table's columns in any order, a
// column this program does not know kept word for word through every change and rewrite,
// a log without a required column refused with the reason, and hostile headings refused
// with a short echo that shows their control characters.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/log_changes.h"
#include "navigation/sight_log.h"
#include "support/case_text.h"
#include "support/tab_fields.h"

namespace {

// An evening of three stars in the columns of a new log, one line each, without newlines.
const std::vector<std::string> EVENING = {
    "2026-03-15T19:30:00Z\tSIRIUS\t-\t35 45.0\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 "
    "W\t000\t0.0\tyes",
    "2026-03-15T19:32:30Z\tDUBHE\t-\t39 09.8\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 "
    "W\t000\t0.0\tyes",
    "2026-03-15T19:35:10Z\tHAMAL\t-\t36 50.9\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 "
    "W\t000\t0.0\tyes",
};

std::vector<std::string> new_log_names() {
  return new_log_columns().names;
}

// A line of the new log's columns in another order: order[i] is the column put i-th.
std::string in_order(const std::string& line, const std::vector<std::size_t>& order) {
  const std::vector<std::string> fields = tab_fields(line);
  std::vector<std::string> moved;
  for (std::size_t i : order) moved.push_back(fields.at(i));
  return tab_joined(moved);
}

// A whole log: the version line, the column line, then the lines.
std::string log_text(const std::string& columns, const std::vector<std::string>& lines) {
  std::string text = std::string(LOG_FIRST_LINE) + "\n" + columns + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> evening_in_order(const std::vector<std::size_t>& order) {
  std::vector<std::string> lines;
  for (const std::string& line : EVENING) lines.push_back(in_order(line, order));
  return lines;
}

LoggedSight sight_of(const LogReading& reading, std::size_t number) {
  return reading.log.sight(reading.log.line_of(number));
}

LogChange toggled(const LogReading& reading, std::size_t number) {
  LogChange change;
  change.kind = LogChangeKind::replace;
  change.line_index = reading.log.line_of(number);
  change.was = sight_of(reading, number);
  change.sight = change.was;
  change.sight.in_fix = !change.sight.in_fix;
  return change;
}

class AnyOrderOfColumns : public ::testing::TestWithParam<std::vector<std::size_t>> {};

// The sights are those of the log in the new log's order; a rewrite leaves the text as it
// was, and a changed sight is written in the log's own order. The limb is read against the
// body wherever the two stand.
TEST_P(AnyOrderOfColumns, ReadsTheSameSightsAndWritesInTheLogsOrder) {
  const std::vector<std::size_t>& order = GetParam();
  const std::string columns = in_order(tab_joined(new_log_names()), order);
  const std::string text = log_text(columns, evening_in_order(order));
  LogReading reading = read_sight_log(text);
  ASSERT_FALSE(reading.refusal) << *reading.refusal;
  ASSERT_EQ(reading.log.sight_count(), EVENING.size());
  for (std::size_t n = 1; n <= EVENING.size(); ++n) {
    EXPECT_EQ(sight_line(sight_of(reading, n)), EVENING[n - 1]);
  }
  EXPECT_EQ(write_sight_log(reading.log), text);

  apply_log_change(reading.log, toggled(reading, 2));
  std::vector<std::string> expected = evening_in_order(order);
  expected[1] = in_order(EVENING[1].substr(0, EVENING[1].rfind('\t')) + "\tno", order);
  EXPECT_EQ(write_sight_log(reading.log), log_text(columns, expected));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, AnyOrderOfColumns,
    ::testing::Values(std::vector<std::size_t>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                      std::vector<std::size_t>{2, 0, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                      std::vector<std::size_t>{9, 8, 12, 0, 1, 2, 3, 4, 5, 6, 7, 10, 11}));

TEST(LogColumns, AMoonLineWithItsLimbBeforeItsBodyIsRead) {
  const std::vector<std::size_t> order = {2, 0, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::vector<std::string> fields = tab_fields(EVENING[0]);
  fields[1] = "MOON";
  const std::string line = tab_joined(fields);
  const LogReading moon_without_limb = read_sight_log(
      log_text(in_order(tab_joined(new_log_names()), order), {in_order(line, order)}));
  ASSERT_EQ(moon_without_limb.log.line_count(), 1U);
  EXPECT_EQ(moon_without_limb.log.reason(0), "limb '-' must be L or U for the MOON");
}

// Two columns a later program might write, "gps_fix" among the table's and "note" at the
// end; their texts have blanks and letters outside ASCII, which are kept as they are.
const std::string GPS_FIX_TEXT = " 36 52.1 N  014 28.3 W ";
const std::string NOTE_TEXT = "haze to the north, \xC3\xA9toile faint";

std::string with_unknown_columns(const std::string& line, const std::string& gps,
                                 const std::string& note) {
  std::vector<std::string> fields = tab_fields(line);
  fields.insert(fields.begin() + 3, gps);
  fields.push_back(note);
  return tab_joined(fields);
}

std::string unknown_columns_heading() {
  return with_unknown_columns(tab_joined(new_log_names()), "gps_fix", "note");
}

std::string unknown_columns_log() {
  std::vector<std::string> lines = {"# round of 15 March"};
  for (const std::string& line : EVENING) {
    lines.push_back(with_unknown_columns(line, GPS_FIX_TEXT, NOTE_TEXT));
  }
  return log_text(unknown_columns_heading(), lines);
}

TEST(LogColumns, AColumnNotKnownIsKeptWordForWordThroughEveryChange) {
  LogReading reading = read_sight_log(unknown_columns_log());
  ASSERT_FALSE(reading.refusal) << *reading.refusal;
  ASSERT_EQ(reading.log.sight_count(), 3U);
  EXPECT_EQ(sight_line(sight_of(reading, 3)), EVENING[2]);
  EXPECT_EQ(write_sight_log(reading.log), unknown_columns_log());

  // HAMAL's Hs corrected, DUBHE left out of the fix, SIRIUS deleted, a new sight added.
  LogChange edit;
  edit.kind = LogChangeKind::replace;
  edit.line_index = reading.log.line_of(3);
  edit.was = sight_of(reading, 3);
  edit.sight = edit.was;
  edit.sight.hs.minutes = 51.0;
  apply_log_change(reading.log, edit);
  apply_log_change(reading.log, toggled(reading, 2));
  LogChange removal;
  removal.kind = LogChangeKind::remove;
  removal.line_index = reading.log.line_of(1);
  removal.was = sight_of(reading, 1);
  apply_log_change(reading.log, removal);
  LogChange added;
  added.sight = edit.sight;
  added.sight.utc.minute = 40;
  apply_log_change(reading.log, added);

  std::string hamal = EVENING[2];
  hamal.replace(hamal.find("36 50.9"), 7, "36 51.0");
  std::string dubhe = EVENING[1];
  dubhe.replace(dubhe.rfind("yes"), 3, "no");
  std::string new_sight = hamal;
  new_sight.replace(new_sight.find("19:35"), 5, "19:40");
  const std::string rewritten =
      log_text(unknown_columns_heading(),
               {"# round of 15 March", with_unknown_columns(dubhe, GPS_FIX_TEXT, NOTE_TEXT),
                with_unknown_columns(hamal, GPS_FIX_TEXT, NOTE_TEXT),
                with_unknown_columns(new_sight, "", "")});
  EXPECT_EQ(write_sight_log(reading.log), rewritten);
  // Read again and rewritten, it is the same text.
  EXPECT_EQ(write_sight_log(read_sight_log(rewritten).log), rewritten);
}

// The changes not saved go to the recovery file in the new log's columns; applied to the
// log at the next open, an edit takes the columns not known from the line it replaces.
TEST(LogColumns, AColumnNotKnownSurvivesTheRecoveryFile) {
  const LogReading reading = read_sight_log(unknown_columns_log());
  const std::vector<LogChange> changes = {toggled(reading, 1)};
  const std::vector<LogChange> recovered = read_recovery(recovery_text(changes, "sights.tsv"));
  ASSERT_EQ(recovered.size(), 1U);
  LogReading reopened = read_sight_log(unknown_columns_log());
  apply_log_change(reopened.log, recovered[0]);
  std::string sirius = EVENING[0];
  sirius.replace(sirius.rfind("yes"), 3, "no");
  const std::string written = write_sight_log(reopened.log);
  EXPECT_NE(written.find(with_unknown_columns(sirius, GPS_FIX_TEXT, NOTE_TEXT) + "\n"),
            std::string::npos)
      << written;
}

TEST(LogColumns, ALineCountsTheLogsColumnsKnownOrNot) {
  const LogReading reading = read_sight_log(log_text(unknown_columns_heading(), {EVENING[0]}));
  ASSERT_EQ(reading.log.line_count(), 1U);
  EXPECT_EQ(reading.log.reason(0), "13 columns, not 15");
}

class ARequiredColumn : public ::testing::TestWithParam<std::size_t> {};

// Every column of the table is one a sight cannot do without: a log whose heading lacks
// one is refused with its name, and no line of it is read.
TEST_P(ARequiredColumn, MissingFromTheHeadingRefusesTheLog) {
  std::vector<std::string> names = new_log_names();
  const std::string missing = names.at(GetParam());
  names.erase(names.begin() + static_cast<std::ptrdiff_t>(GetParam()));
  std::vector<std::string> fields = tab_fields(EVENING[0]);
  fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(GetParam()));
  const std::string text = log_text(tab_joined(names), {tab_joined(fields)});
  const LogReading reading = read_sight_log(text);
  ASSERT_TRUE(reading.refusal);
  EXPECT_EQ(*reading.refusal, "the heading has no column " + missing);
  EXPECT_EQ(log_heading_refusal(text), reading.refusal);
  EXPECT_EQ(reading.log.line_count(), 0U);
}

INSTANTIATE_TEST_SUITE_P(EachColumn, ARequiredColumn, ::testing::Range<std::size_t>(0, 13));

struct HostileCase {
  std::string name;
  std::string columns;  // the heading's second line
  std::string reason;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.name;
}

std::string names_and(const std::string& more) {
  return tab_joined(new_log_names()) + more;
}

class AHostileHeading : public ::testing::TestWithParam<HostileCase> {};

// Refused with a reason of one short line, its control characters written visibly.
TEST_P(AHostileHeading, IsRefusedWithAShortVisibleEcho) {
  const std::string text =
      std::string(LOG_FIRST_LINE) + "\n" + GetParam().columns + "\n" + EVENING[0] + "\n";
  const std::optional<std::string> refusal = log_heading_refusal(text);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, GetParam().reason);
  EXPECT_LE(refusal->size(), 160U);
  EXPECT_TRUE(std::none_of(refusal->begin(), refusal->end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  })) << case_text(*refusal);
  EXPECT_EQ(read_sight_log(text).refusal, refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, AHostileHeading,
    ::testing::Values(
        HostileCase{"terminal_escapes", names_and("\tnote\x1b]0;PWNED\a\x1b[2J"),
                    "the column name 'note\\x1B]0;PWNED\\x07\\x1B[2J' is not letters, digits "
                    "and _"},
        HostileCase{
            "ten_megabytes", names_and("\t" + std::string(10'000'000, 'z')),
            "the heading's column names are over 2112 characters: 'utc\\x09body\\x09"
            "limb\\x09hs\\x09ic\\x09height_m\\x09temp_c\\x09pressure_hpa\\x09dr_lat\\x09dr_l...'"},
        HostileCase{"a_long_name", names_and("\t" + std::string(33, 'g')),
                    "the column name '" + std::string(33, 'g') + "' is over 32 characters"},
        HostileCase{"too_many_columns",
                    [] {
                      std::string more;
                      for (int i = 0; i < 52; ++i) more += "\tc" + std::to_string(i);
                      return names_and(more);
                    }(),
                    "the heading has over 64 columns"},
        HostileCase{"a_column_twice", names_and("\ths"), "the column hs is in the heading twice"},
        HostileCase{"a_name_left_empty", "utc\t\t" + tab_joined(new_log_names()).substr(4),
                    "the heading has a column without a name"},
        HostileCase{"a_letter_outside_ascii", names_and("\th\xC3\xB6he"),
                    "the column name 'h\xC3\xB6he' is not letters, digits and _"}),
    [](const auto& c) { return c.param.name; });

// Sixty-four columns, all of them known or not, are a log.
TEST(LogColumns, SixtyFourColumnsAreALog) {
  std::string more;
  for (int i = 0; i < 51; ++i) more += "\tc" + std::to_string(i);
  EXPECT_EQ(log_heading_refusal(std::string(LOG_FIRST_LINE) + "\n" + names_and(more) + "\n"),
            std::nullopt);
}

}  // namespace
