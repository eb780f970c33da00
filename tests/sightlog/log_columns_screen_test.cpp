// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log screen on logs whose heading is not a new log's: the evening in another
// order of columns shows the same screen; a column this program does not know stays in
// the file byte for byte through an edit, X, a new sight and each save; a log without a
// column the table requires is shown read-only with the reason.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sight_log_run.h"
#include "support/screen_text.h"
#include "support/tab_fields.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string text_of(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Every line with tabs (the column line and the sights) passed through `change`; the
// version line and the comments as they are.
template <typename Change>
std::string each_tabbed_line(const std::string& text, Change change) {
  std::vector<std::string> lines = lines_of(text);
  for (std::string& line : lines) {
    if (line.find('\t') != std::string::npos) line = tab_joined(change(tab_fields(line)));
  }
  return text_of(lines);
}

std::string reversed_columns(const std::string& text) {
  return each_tabbed_line(text, [](std::vector<std::string> fields) {
    std::reverse(fields.begin(), fields.end());
    return fields;
  });
}

// A column "gps_fix" after hs, with these texts: the column line's name, then one text a
// sight, in order.
std::string with_gps_fix(const std::string& text, const std::vector<std::string>& texts) {
  std::size_t next = 0;
  return each_tabbed_line(text, [&](std::vector<std::string> fields) {
    fields.insert(fields.begin() + 4, next == 0 ? std::string("gps_fix") : texts.at(next - 1));
    ++next;
    return fields;
  });
}

const std::vector<std::string> GPS_TEXTS = {" 36 52.1 N 014 28.3 W", "36 52.2 N  014 28.2 W ",
                                            "\xE2\x80\x94 no fix \xE2\x80\x94"};

LogRun run_script(MemoryDisk& disk, const std::vector<std::string>& lines) {
  ScriptedTerminal term;
  type_lines(term, lines);
  return run_log(term, disk);
}

TEST(LogColumnsScreen, TheEveningInAnotherOrderShowsTheSameScreenAndStaysInIt) {
  MemoryDisk usual;
  usual.files[LOG_FILE] = evening_log();
  MemoryDisk reversed;
  reversed.files[LOG_FILE] = reversed_columns(evening_log());
  EXPECT_TRUE(rows_equal(run_script(usual, {"F"}).rows, run_script(reversed, {"F"}).rows));

  const LogRun left_out = run_script(reversed, {"X 2"});
  EXPECT_EQ(row(left_out, 27), "SIGHT 2 LEFT OUT OF THE FIX");
  run_script(usual, {"X 2"});
  EXPECT_EQ(reversed.files[LOG_FILE], reversed_columns(usual.files[LOG_FILE]));
}

// E 3 with a new Hs, X 1, then a new sight: each save writes the column it does not know
// as it was, and the new sight with it empty.
TEST(LogColumnsScreen, AColumnNotKnownStaysByteForByteThroughEachChange) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = with_gps_fix(evening_log(), GPS_TEXTS);

  ScriptedTerminal edit;
  edit.type("E 3\r\r");  // Enter: every value asked
  type_lines(edit, {"", "", "", "", "", "", "", "", "51"});
  type_lines(edit, std::vector<std::string>(12, ""));
  edit.type("\r");
  EXPECT_EQ(row(run_log(edit, disk), 27), "SIGHT 3 KEPT");
  std::string expected = evening_log();
  expected.replace(expected.find("HAMAL\t-\t36 50.9"), 15, "HAMAL\t-\t36 51.0");
  EXPECT_EQ(disk.files[LOG_FILE], with_gps_fix(expected, GPS_TEXTS));

  EXPECT_EQ(row(run_script(disk, {"X 1"}), 27), "SIGHT 1 LEFT OUT OF THE FIX");
  expected.replace(expected.find("0.0\tyes\n2026-03-15T19:32:30Z"), 8, "0.0\tno\n");
  EXPECT_EQ(disk.files[LOG_FILE], with_gps_fix(expected, GPS_TEXTS));

  ScriptedTerminal added;
  added.type("N\r");
  type_lines(added, {"", "", "", "", "40"});
  type_lines(added, std::vector<std::string>(16, ""));
  added.type("\r");
  EXPECT_EQ(row(run_log(added, disk), 27), "SIGHT 4 KEPT");
  std::string hamal = lines_of(expected).back();
  hamal.replace(hamal.find("19:35:10"), 8, "19:40:10");
  std::vector<std::string> texts = GPS_TEXTS;
  texts.emplace_back("");
  EXPECT_EQ(disk.files[LOG_FILE], with_gps_fix(expected + hamal + "\n", texts));
}

TEST(LogColumnsScreen, ALogWithoutARequiredColumnIsReadOnlyWithTheReason) {
  MemoryDisk disk;
  disk.files[LOG_FILE] = each_tabbed_line(evening_log(), [](std::vector<std::string> fields) {
    fields.pop_back();  // in_fix
    return fields;
  });
  const std::string text = disk.files[LOG_FILE];
  const LogRun run = run_script(disk, {"N"});
  EXPECT_EQ(row(run, 26), "READ-ONLY: the heading has no column in_fix");
  EXPECT_EQ(row(run, 27), "THE LOG IS READ-ONLY: S FILE SAVES THE SIGHTS ELSEWHERE");
  EXPECT_EQ(disk.files[LOG_FILE], text);
  EXPECT_EQ(disk.saves, 0);
}

}  // namespace
