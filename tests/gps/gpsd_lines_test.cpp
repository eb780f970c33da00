// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd's stream cut into lines: lines split anywhere between reads, CR-LF and LF, a line
// longer than gpsd's limit dropped whole (at the limit and one byte past it), and the
// lines that waited in the socket thrown away while a line begun is kept.
#include "gps/gpsd_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gps/gpsd_reports.h"

namespace {

using Lines = std::vector<std::string>;

TEST(GpsdLines, JoinsALineSplitAnywhereAndCutsCrLf) {
  const std::string stream = "{\"class\":\"VERSION\"}\r\n{\"class\":\"TPV\",\"mode\":1}\r\nplain\n";
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    GpsdLines lines;
    Lines got = lines.take(std::string_view(stream).substr(0, cut));
    const Lines rest = lines.take(std::string_view(stream).substr(cut));
    got.insert(got.end(), rest.begin(), rest.end());
    EXPECT_EQ(got, (Lines{"{\"class\":\"VERSION\"}", "{\"class\":\"TPV\",\"mode\":1}", "plain"}))
        << "cut at " << cut;
  }
}

TEST(GpsdLines, KeepsALineNotYetEnded) {
  GpsdLines lines;
  EXPECT_EQ(lines.take("{\"class\":"), Lines{});
  EXPECT_EQ(lines.take("\"TPV\"}"), Lines{});
  EXPECT_EQ(lines.take("\r\n"), Lines{"{\"class\":\"TPV\"}"});
}

// gpsd's limit counts the CR-LF: a line of the limit whole is read, one byte more is not,
// and the line after it is read again.
TEST(GpsdLines, DropsALineLongerThanGpsdsLimitWholeAndReadsTheNext) {
  const std::string at_limit(GPSD_REPORT_MAX_BYTES - 2, 'a');
  const std::string past_limit(GPSD_REPORT_MAX_BYTES - 1, 'b');
  GpsdLines lines;
  EXPECT_EQ(lines.take(at_limit + "\r\n" + past_limit + "\r\nnext\r\n"), (Lines{at_limit, "next"}));
}

TEST(GpsdLines, HoldsNoMoreThanTheLimitOfALineThatNeverEnds) {
  GpsdLines lines;
  const std::string megabyte(1 << 20, 'x');
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lines.take(megabyte), Lines{});
  EXPECT_EQ(lines.take("still\nnext\n"), Lines{"next"});
}

TEST(GpsdLines, SkipsTheLinesThatWaitedAndKeepsTheOneBegun) {
  GpsdLines lines;
  lines.take("{\"class\":\"TPV\",\"mo");  // begun before: its end waited too
  lines.skip("de\":3}\r\n{\"class\":\"TPV\",\"mode\":3}\r\n{\"class\":\"PO");
  EXPECT_EQ(lines.take("LL\"}\r\n"), Lines{"{\"class\":\"POLL\"}"});
}

TEST(GpsdLines, ForgetsALineBegunOnANewConnection) {
  GpsdLines lines;
  lines.take("{\"class\":\"TPV\",\"mode\":3,");
  lines.clear();
  EXPECT_EQ(lines.take("{\"class\":\"VERSION\"}\r\n"), Lines{"{\"class\":\"VERSION\"}"});
}

}  // namespace
