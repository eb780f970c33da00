// SPDX-License-Identifier: GPL-3.0-or-later
// The two machine-readable forms of a report, read back by a real JSON parser and by
// splitting the TSV's lines: every kind of value, a report of one section and of several,
// texts that would break a line or a parser, and doubles that must read back exactly.
#include "formats/machine_report.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;  // keeps the keys in the order read

std::vector<std::vector<std::string>> tsv_rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
      const std::size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

// A third of a degree and a figure near the largest double: neither reads back as itself
// when written with fewer digits than needed.
constexpr double THIRD = 1.0 / 3.0;
constexpr double LARGE = 1.7976931348623157e308;
// The largest seed, beyond a signed 64-bit count.
constexpr std::uint64_t LARGEST_SEED = 18446744073709551615ULL;

MachineReport two_sections() {
  MachineReport report;
  report.values = {{"utc", iso_utc({2026, 3, 5, 7, 8, 9})},
                   {"delta_t_s", 69.2},
                   {"dut1_s", std::monostate{}},
                   {"predicted", true}};
  report.sections.push_back({"bodies",
                             {"body", "gha_deg", "count", "seed"},
                             {{std::string("SUN"), THIRD, std::int64_t{-3}, LARGEST_SEED}}});
  report.sections.push_back({"positions",
                             {"name", "gha_deg", "lat_deg"},
                             {{std::string("FIX"), std::monostate{}, LARGE},
                              {std::string("DR"), -0.5, std::monostate{}}}});
  return report;
}

TEST(ReportJson, OneObjectTheValuesThenAnArrayPerSection) {
  const std::string text = report_json(two_sections());
  ASSERT_EQ(text.back(), '\n');
  const Json json = Json::parse(text);
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json["utc"], "2026-03-05T07:08:09Z");
  EXPECT_EQ(json["delta_t_s"].get<double>(), 69.2);
  EXPECT_TRUE(json["dut1_s"].is_null());
  EXPECT_EQ(json["predicted"], true);
  ASSERT_EQ(json["bodies"].size(), 1u);
  EXPECT_EQ(json["bodies"][0]["body"], "SUN");
  EXPECT_EQ(json["bodies"][0]["gha_deg"].get<double>(), THIRD);
  EXPECT_EQ(json["bodies"][0]["count"].get<std::int64_t>(), -3);
  EXPECT_EQ(json["bodies"][0]["seed"].get<std::uint64_t>(), LARGEST_SEED);
  ASSERT_EQ(json["positions"].size(), 2u);
  EXPECT_TRUE(json["positions"][0]["gha_deg"].is_null());
  EXPECT_EQ(json["positions"][0]["lat_deg"].get<double>(), LARGE);
  EXPECT_EQ(json["positions"][1]["gha_deg"].get<double>(), -0.5);
  // The keys in the order they were given, as a reader of the text sees them.
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"utc", "delta_t_s", "dut1_s", "predicted", "bodies",
                                            "positions"}));
}

TEST(ReportJson, AnEmptySectionIsAnEmptyArray) {
  MachineReport report;
  report.sections.push_back({"unreadable", {"line", "reason"}, {}});
  EXPECT_EQ(Json::parse(report_json(report)), Json::parse(R"({"unreadable": []})"));
}

// A text from a file may hold anything: the JSON still parses, and gives it back, its
// control characters escaped and its bytes that are not UTF-8 replaced.
TEST(ReportJson, ControlCharactersAndBrokenUtf8StillParse) {
  MachineReport report;
  report.values = {{"file", std::string("a\"b\\c\n\x1b[2J\t\xff.tsv")}};
  const std::string text = report_json(report);
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
  EXPECT_EQ(Json::parse(text)["file"], "a\"b\\c\n\x1b[2J\t\xEF\xBF\xBD.tsv");
}

TEST(ReportJson, NotANumberIsNull) {
  MachineReport report;
  report.values = {{"x", std::numeric_limits<double>::quiet_NaN()}};
  EXPECT_TRUE(Json::parse(report_json(report))["x"].is_null());
}

// One section: its columns alone. Several: a section column, then each section's columns
// in the order they first come, a cell of another section's column empty.
TEST(ReportTsv, ASectionColumnOnlyForSeveralSections) {
  MachineReport one;
  one.sections.push_back({"bodies", {"body", "gha_deg"}, {{std::string("SUN"), THIRD}}});
  EXPECT_EQ(tsv_rows(report_tsv(one)), (std::vector<std::vector<std::string>>{
                                           {"body", "gha_deg"}, {"SUN", "0.3333333333333333"}}));
  const auto rows = tsv_rows(report_tsv(two_sections()));
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                      {"section", "body", "gha_deg", "count", "seed", "name", "lat_deg"},
                      {"bodies", "SUN", "0.3333333333333333", "-3", "18446744073709551615", "", ""},
                      {"positions", "", "", "", "", "FIX", "1.7976931348623157e+308"},
                      {"positions", "", "-0.5", "", "", "DR", ""}}));
  EXPECT_EQ(std::stod(rows[1][2]), THIRD);
  EXPECT_EQ(std::stod(rows[2][6]), LARGE);
}

// A report of single values alone is one row of them.
TEST(ReportTsv, SingleValuesAloneAreOneRow) {
  MachineReport report;
  report.values = {{"body", std::string("SUN")}, {"zn_deg", 90.5}, {"amplitude_deg", {}}};
  EXPECT_EQ(report_tsv(report), "body\tzn_deg\tamplitude_deg\nSUN\t90.5\t\n");
}

// A cell stays one cell of one line whatever its text.
TEST(ReportTsv, TextsThatWouldBreakALineAreEscaped) {
  MachineReport report;
  report.sections.push_back({"unreadable",
                             {"line", "reason"},
                             {{std::int64_t{7}, std::string("a\tb\nc\rd\\e\x1b\x7f")}}});
  report.sections.push_back({"positions", {"predicted"}, {{false}}});
  EXPECT_EQ(report_tsv(report),
            "section\tline\treason\tpredicted\n"
            "unreadable\t7\ta\\tb\\nc\\rd\\\\e\\x1B\\x7F\t\n"
            "positions\t\t\tfalse\n");
}

TEST(IsoTimes, ZeroPaddedWithZ) {
  EXPECT_EQ(iso_utc({1972, 1, 1, 0, 0, 0}), "1972-01-01T00:00:00Z");
  EXPECT_EQ(iso_date({2011, 1, 13, 12, 0, 0}), "2011-01-13");
}

}  // namespace
