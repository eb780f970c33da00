// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --plan` run as a script runs it, with no terminal: the day's plan on standard
// output, equal to its checked text (checked figure by figure against an independent
// ephemeris by tests/planning/plans_against_pyephem.py) whether the DR is written in the
// log's forms or as signed degrees, and every refusal as one line on standard error with
// status 2 and nothing on standard output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/support/piped_program.h"
#include "support/temporary_folder.h"

namespace {

std::string plan_fixture(const std::string& name) {
  return read_file(std::string(QUILLOR_PLAN_FIXTURE_DIR) + "/" + name).value_or("");
}

TEST(PlanCommand, PrintsThePlanForTheLogsFormsAndForSignedDegrees) {
  const std::string expected = plan_fixture("plan-2026-06-21-south-atlantic.txt");
  const PipedRun logs = run_piped(
      {"--plan", "2026-06-21", "24 31.4 S", "027 43.8 W", "--course", "045", "--speed", "12"});
  EXPECT_EQ(logs.status, 0);
  EXPECT_EQ(logs.err, "");
  EXPECT_EQ(logs.out, expected);
  // A west longitude and a south latitude as negative numbers are values, not options.
  const PipedRun signed_degrees =
      run_piped({"--speed=12", "--plan=2026-06-21", "-24.5233333333", "-27.73", "--course", "45"});
  EXPECT_EQ(signed_degrees.status, 0);
  EXPECT_EQ(signed_degrees.out, expected);
}

struct Refusal {
  std::vector<std::string> args;
  std::string line;
};

class PlanCommandRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(PlanCommandRefusal, OneLineOnStandardErrorAndStatus2) {
  const PipedRun run = run_piped(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, PlanCommandRefusal,
    testing::Values(
        Refusal{{"--plan", "2026-02-29", "10", "10"},
                "quillor: no such date: 2026-02-29 (try quillor --help)"},
        Refusal{{"--plan", "2026-06-21", "-90.5", "10"},
                "quillor: LAT takes a latitude up to 90 degrees, as '24 31.4 S' or -24.5233, not "
                "'-90.5' (try quillor --help)"},
        Refusal{{"--plan", "2026-06-21", "10", "-180.5"},
                "quillor: LON takes a longitude up to 180 degrees, as '027 43.8 W' or -27.73, "
                "not '-180.5' (try quillor --help)"},
        Refusal{{"--plan", "2026-06-21", "10", "10", "--course", "90", "--speed", "-3"},
                "quillor: --speed takes knots from 0 to 100, not '-3' (try quillor --help)"},
        Refusal{{"--plan", "2026-06-21", "10", "10", "--course", "361", "--speed", "3"},
                "quillor: --course takes degrees from 0 to 360, not '361' (try quillor --help)"},
        Refusal{{"--plan", "2026-06-21", "10", "10", "--height", "1001"},
                "quillor: --height takes metres from 0 to 1000, not '1001' (try quillor --help)"},
        Refusal{{"--plan", "2026-06-21", "10"},
                "quillor: --plan needs LAT LON (try quillor --help)"},
        Refusal{{"--plan", "2026-06-21", "10", "20", "30"},
                "quillor: --plan takes LAT LON, not also '30' (try quillor --help)"},
        Refusal{{"--plan", "2026-06-21", "10", "20", "--speed", "5"},
                "quillor: --course and --speed are given together (try quillor --help)"},
        Refusal{{"--height", "3"}, "quillor: --height goes with --plan (try quillor --help)"}));

}  // namespace
