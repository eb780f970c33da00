// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from a file or the command line that the program echoes on a script's terminal:
// --fix with a shared log whose lines hold terminal escapes and a 10 MB column, and the
// refusals of an argument of 100 kB or with a newline in it. Each comes out as short lines
// without a control character, so a log cannot forge the report nor drive the terminal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/support/piped_program.h"
#include "support/temporary_folder.h"

namespace {

constexpr std::size_t LONGEST_LINE = 200;

// No control character but the newline, and no line longer than LONGEST_LINE.
void expect_plain_lines(const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_LE(line.size(), LONGEST_LINE) << line.substr(0, 100);
    for (char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << "a control byte " << int(byte) << " in " << line;
    }
  }
}

std::string sight(const std::string& body) {
  return "2026-03-15T19:30:00Z\t" + body +
         "\t-\t35 45.0\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t000\t0.0\tyes\n";
}

TEST(EchoedText, FixWritesAHostileLogsLinesVisiblyAndShort) {
  TemporaryFolder tmp;
  const std::string path = tmp / "shared.tsv";
  std::string log =
      read_file(std::string(QUILLOR_FIXTURE_DIR) + "/sight-logs/evening-three-stars.tsv").value();
  log += sight("\x1b]0;PWNED\a\x1b[2J\x1b[HFIX 00 00.0 N");
  log += sight(std::string(10'000'000, 'Z'));
  write_file(path, log);
  const PipedRun run = run_piped({"--fix", path});
  EXPECT_EQ(run.status, 0) << run.err;
  expect_plain_lines(run.out);
  expect_plain_lines(run.err);
  EXPECT_NE(run.out.find("body '\\x1B]0;PWNED\\x07\\x1B[2J\\x1B[HFIX 00 00.0 N'"),
            std::string::npos)
      << run.out.substr(0, 2000);
  EXPECT_NE(run.out.find("body '" + std::string(60, 'Z') + "...'"), std::string::npos);
}

// A heading whose column names hold terminal escapes, or run to 10 MB: --fix refuses the
// log on one short line that shows the escapes.
TEST(EchoedText, FixRefusesAHostileHeadingOnOneShortLine) {
  TemporaryFolder tmp;
  const std::string log =
      read_file(std::string(QUILLOR_FIXTURE_DIR) + "/sight-logs/evening-three-stars.tsv").value();
  const std::size_t columns_end = log.find('\n', log.find('\n') + 1);
  for (const std::string& more :
       {std::string("\tnote\x1b]0;PWNED\a\x1b[2J"), "\t" + std::string(10'000'000, 'n')}) {
    const std::string path = tmp / "hostile.tsv";
    write_file(path, log.substr(0, columns_end) + more + log.substr(columns_end));
    const PipedRun run = run_piped({"--fix", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err.substr(0, 300);
    expect_plain_lines(run.err);
  }
}

TEST(EchoedText, ARefusalEchoesAnArgumentOnOneShortLine) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{std::string(100'000, 'x')},
        std::vector<std::string>{"--almanac", "2011-01-13\n\x1b[2J"},
        std::vector<std::string>{"--almanac", "2011-01-13T12:00", "SIRIUS\nFAKE LINE"},
        std::vector<std::string>{"--fix", "/no/such\x1b[2J/log.tsv"}}) {
    const PipedRun run = run_piped(args);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    expect_plain_lines(run.err);
  }
}

}  // namespace
