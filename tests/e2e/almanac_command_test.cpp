// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --almanac` run as a script runs it, with no terminal: the page of an instant and
// the day's page on standard output, each equal to its checked text (the expected pages
// are checked figure by figure against an independent ephemeris by
// tests/almanac/fixtures_against_pyephem.py), and a refusal as one line on standard error
// with status 2 and nothing on standard output.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/support/piped_program.h"
#include "support/temporary_folder.h"

namespace {

std::string almanac_fixture(const std::string& name) {
  return read_file(std::string(QUILLOR_ALMANAC_FIXTURE_DIR) + "/" + name).value_or("");
}

TEST(AlmanacCommand, AnInstantPrintsEveryBody) {
  const PipedRun run = run_piped({"--almanac", "2011-01-13T12:00:00"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, almanac_fixture("almanac-2011-01-13T12-00-00.txt"));
}

TEST(AlmanacCommand, ADatePrintsTheWholeDailyPage) {
  const PipedRun run = run_piped({"--almanac=2011-01-13"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, almanac_fixture("almanac-daily-page-2011-01-13.txt"));
}

TEST(AlmanacCommand, APageOfTheSunAndTheMoonOnly) {
  const PipedRun run = run_piped({"--page", "sun-moon", "--almanac=2011-01-13"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, almanac_fixture("almanac-day-2011-01-13.txt"));
}

TEST(AlmanacCommand, NamedBodiesInTheOrderGiven) {
  const PipedRun run = run_piped({"--almanac", "2011-01-13T12:00Z", "sirius", "Rigil Kentaurus"});
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 4u) << run.out;
  EXPECT_EQ(rows[2], "SIRIUS          191 12.3    S 16 44.0    258 34.9");
  EXPECT_EQ(rows[3].rfind("RIGIL KENTAURUS ", 0), 0u) << rows[3];
}

struct Refusal {
  std::vector<std::string> args;
  std::string line;
};

class AlmanacCommandRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(AlmanacCommandRefusal, OneLineOnStandardErrorAndStatus2) {
  const PipedRun run = run_piped(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, AlmanacCommandRefusal,
    testing::Values(
        Refusal{{"--almanac", "2026-02-30"},
                "quillor: no such date: 2026-02-30 (try quillor --help)"},
        Refusal{{"--almanac", "2026-03-01T12:00:60"},
                "quillor: no such time: 12:00:60; seconds run from 00 to 59 (try quillor --help)"},
        Refusal{{"--almanac", "yesterday"},
                "quillor: not an instant: 'yesterday'; write 2011-01-13T12:00:00 or a date, "
                "2011-01-13 (try quillor --help)"},
        Refusal{{"--almanac", "2011-01-13T12:00", "PLUTO"},
                "quillor: body 'PLUTO' is not in the almanac (try quillor --help)"},
        Refusal{{"--almanac", "2011-01-13T12:00", "alnaiir"},
                "quillor: body 'alnaiir' is not in the almanac: did you mean AL NA'IR or "
                "ALTAIR? "
                "(try quillor --help)"},
        Refusal{{"--almanac", "1960-01-01T00:00", "--dut1", "0.2"},
                "quillor: --dut1 applies from 1972 on: before 1972 the time is taken as UT1 (try "
                "quillor --help)"},
        Refusal{{"--dut1", "0.2"}, "quillor: --dut1 goes with --almanac (try quillor --help)"},
        Refusal{{"--almanac", "2011-01-13", "--page", "stars"},
                "quillor: --page takes sun-moon, not 'stars' (try quillor --help)"},
        Refusal{{"--almanac", "2011-01-13T12:00", "--page", "sun-moon"},
                "quillor: --page is a part of the daily page: give a date alone (try quillor "
                "--help)"},
        Refusal{{"--page", "sun-moon"}, "quillor: --page goes with --almanac (try quillor --help)"},
        Refusal{{"--almanac"},
                "quillor: --almanac takes an instant, 2011-01-13T12:00:00, or a date, 2011-01-13 "
                "(try quillor --help)"},
        Refusal{{"--almanac", "2011-01-13", "--practice"},
                "quillor: --almanac and --practice are two modes; give one (try quillor --help)"}));

}  // namespace
