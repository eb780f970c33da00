// SPDX-License-Identifier: GPL-3.0-or-later
// The counts that number a log's lines, against counting by hand: after a build, lines
// appended and lines counted or no longer counted in a random order, every prefix and every
// n-th counted line is the one a plain count gives.
#include "navigation/line_counts.h"

#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

void expect_as_counted(const LineCounts& counts, const std::vector<std::uint8_t>& counted) {
  std::size_t total = 0;
  for (std::size_t line = 0; line <= counted.size(); ++line) {
    ASSERT_EQ(counts.before(line), total) << "before line " << line;
    if (line == counted.size()) break;
    if (counted[line] != 0) {
      ASSERT_EQ(counts.nth(total), line) << "counted line " << total;
      ++total;
    }
  }
  EXPECT_EQ(counts.total(), total);
}

TEST(LineCounts, AgreeWithACountByHandThroughEveryChange) {
  std::mt19937 random(20261224);
  for (const std::size_t start : {0U, 1U, 2U, 7U, 64U, 100U}) {
    std::vector<std::uint8_t> counted(start);
    for (std::uint8_t& c : counted) c = random() % 3 == 0 ? 0 : 1;
    LineCounts counts;
    counts.assign(counted);
    expect_as_counted(counts, counted);
    for (int step = 0; step < 300; ++step) {
      if (counted.empty() || random() % 3 == 0) {
        const bool one = random() % 2 == 0;
        counts.push_back(one);
        counted.push_back(one ? 1 : 0);
      } else {
        const std::size_t line = random() % counted.size();
        counts.change(line, counted[line] != 0 ? -1 : 1);
        counted[line] = counted[line] != 0 ? 0 : 1;
      }
      expect_as_counted(counts, counted);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(LineCounts, AnEmptyCountCountsNothing) {
  LineCounts counts;
  EXPECT_EQ(counts.total(), 0U);
  EXPECT_EQ(counts.before(0), 0U);
  counts.push_back(false);
  counts.push_back(true);
  EXPECT_EQ(counts.nth(0), 1U);
  EXPECT_EQ(counts.before(2), 1U);
}

}  // namespace
