// SPDX-License-Identifier: GPL-3.0-or-later
// The watch error's comment in the sight log: its figure to the millisecond, read back as
// written and as a hand may write it, nothing else taken for it, the log's last one found;
// and the comment above an added sight kept through the recovery file.
#include "navigation/watch_error_note.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/log_changes.h"
#include "navigation/sight_log.h"

namespace {

// The text is the figure alone, sign included; the test adds the words around it.
struct TextCase {
  double seconds;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.seconds << " s";
}

class AWatchErrorComment : public ::testing::TestWithParam<TextCase> {};

TEST_P(AWatchErrorComment, ShowsItsSecondsAndReadsBack) {
  const std::string comment = watch_error_comment(GetParam().seconds);
  EXPECT_EQ(watch_error_text(GetParam().seconds), GetParam().text);
  EXPECT_EQ(comment, std::string("# watch error ") + GetParam().text +
                         " s, added to the computer's clock by M for the sights below");
  const std::optional<double> read = read_watch_error_comment(comment);
  ASSERT_TRUE(read);
  // Plain equality would fail where the text has rounded the figure: -0.0004 is written as +0.0,
  // so what is read back differs from what went in by 0.0004 s.
  EXPECT_TRUE(same_watch_error(*read, GetParam().seconds));
}

// The sign is always written, at least one decimal stays (3 gives +3.0) and further ones appear
// only when needed (0.25 gives +0.25). A negative figure that rounds to zero takes the plus sign,
// not "-0.0".
INSTANTIATE_TEST_SUITE_P(Seconds, AWatchErrorComment,
                         ::testing::Values(TextCase{3, "+3.0"}, TextCase{-2.5, "-2.5"},
                                           TextCase{0.25, "+0.25"}, TextCase{0, "+0.0"},
                                           TextCase{-0.0004, "+0.0"}, TextCase{0.001, "+0.001"},
                                           TextCase{-3600, "-3600.0"},
                                           TextCase{12.345, "+12.345"}));

// An empty optional marks a line that must not be taken for a watch error.
struct LineCase {
  const char* line;
  std::optional<double> seconds;
};

// The quotes keep the empty line visible in a failure message.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class ALogComment : public ::testing::TestWithParam<LineCase> {};

TEST_P(ALogComment, IsAWatchErrorOrNot) {
  EXPECT_EQ(read_watch_error_comment(GetParam().line), GetParam().seconds);
}

// The sign may be left out, and a carriage return or a comma and more words may follow the "s".
// Refused are a missing or unspaced unit, a point without digits on both sides, an exponent, a
// figure far too large and any change to the opening words.
INSTANTIATE_TEST_SUITE_P(
    Lines, ALogComment,
    ::testing::Values(
        LineCase{"# watch error 3 s", 3.0},
        LineCase{"# watch error -2.5 s, from the chronometer", -2.5},
        LineCase{"# watch error +0.125 s\r", 0.125}, LineCase{"# watch error 3", std::nullopt},
        LineCase{"# watch error 3s", std::nullopt}, LineCase{"# watch error + s", std::nullopt},
        LineCase{"# watch error 3. s", std::nullopt}, LineCase{"# watch error .5 s", std::nullopt},
        LineCase{"# watch error 1e3 s", std::nullopt},
        LineCase{"# watch error nan s", std::nullopt},
        LineCase{"# watch error 99999999999 s", std::nullopt},
        LineCase{"#watch error 3 s", std::nullopt}, LineCase{"# the watch error 3 s", std::nullopt},
        LineCase{"", std::nullopt}));

const std::string HEADING = log_heading();
// The line must stand exactly as the log writes it, tabs and final newline included, because a
// test below compares the whole written log with it.
const std::string SIRIUS =
    "2026-03-15T19:30:00Z\tSIRIUS\t-\t35 45.0\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";

TEST(TheNotedWatchError, IsTheLogsLastComment) {
  const SightLog none = read_sight_log(HEADING + "# a comment\n" + SIRIUS).log;
  EXPECT_EQ(noted_watch_error(none), std::nullopt);
  // The later -1.5 replaces the 3, and neither the sight nor the ordinary comment after it hides
  // it.
  const SightLog two = read_sight_log(HEADING + watch_error_comment(3) + "\n" + SIRIUS +
                                      "# watch error -1.5 s\n" + SIRIUS + "# a comment\n")
                           .log;
  EXPECT_EQ(noted_watch_error(two), -1.5);
}

TEST(AnAddedSightsComment, IsPutAboveItAndKeptThroughTheRecoveryFile) {
  LogChange change;
  change.kind = LogChangeKind::add;
  change.sight = read_sight_log(HEADING + SIRIUS).log.sight(0);
  change.comment_above = watch_error_comment(-2.5);
  LogChange plain = change;
  plain.comment_above.clear();
  const std::vector<LogChange> changes = {change, plain};

  SightLog log = read_sight_log(HEADING).log;
  for (const LogChange& c : changes) apply_log_change(log, c);
  // Both adds carry the same sight and both are kept, in order; the empty comment puts no line
  // between them.
  EXPECT_EQ(write_sight_log(log), HEADING + watch_error_comment(-2.5) + "\n" + SIRIUS + SIRIUS);

  const std::vector<LogChange> read = read_recovery(recovery_text(changes, "sights.tsv"));
  // Stops the test here on a wrong count, before the elements are indexed.
  ASSERT_EQ(read.size(), 2U);
  EXPECT_EQ(read[0].comment_above, change.comment_above);
  EXPECT_EQ(read[1].comment_above, "");
  EXPECT_EQ(sight_line(read[0].sight), sight_line(change.sight));
}

}  // namespace
