// SPDX-License-Identifier: GPL-3.0-or-later
// M at the sight log's command prompt on the real program, whose clock is the computer's
// and cannot be faked: the UT the line begins with, and the one kept, lie between the
// clock read just before the key and just after the mark is shown, the watch error added.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "e2e/support/pty_program.h"
#include "e2e/support/sight_log_entry.h"
#include "navigation/watch_error_note.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono;

// "2027-01-01T06:14:51Z", the log's form of a UT.
std::optional<sys_seconds> log_utc(const std::string& text) {
  int y = 0;
  unsigned mo = 0;
  unsigned d = 0;
  int h = 0;
  int mi = 0;
  int s = 0;
  if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2dZ", &y, &mo, &d, &h, &mi, &s) != 6) {
    return std::nullopt;
  }
  return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// The log's text form of a UT as the prompt shows it: "2027-01-01 06:14:51".
std::string shown_utc(const std::string& log_form) {
  std::string text = log_form.substr(0, 19);
  text[10] = ' ';
  return text;
}

TEST(TheStopwatchMarkAtThePrompt, KeepsTheMomentOfTheKeyWithTheWatchError) {
  TemporaryFolder folder;
  const std::string path = folder / "sights.tsv";
  const std::string log =
      read_file(std::string(QUILLOR_FIXTURE_DIR) + "/sight-logs/one-star.tsv").value();
  write_file(path, log, 0600);
  // No gpsd at port 1: the mark is the computer's clock's, whatever this machine runs.
  PtyProgram program(
      PtyOptions{.env = {"ESCDELAY=25"},
                 .args = {"--sights", path, "--watch-error", "30", "--gpsd", "127.0.0.1:1"}});
  ASSERT_TRUE(program.wait_until([&] { return waits_at(program, "COMMAND"); }))
      << program.screen_text();

  const system_clock::time_point before = system_clock::now();
  program.send("M");
  ASSERT_TRUE(program.wait_for_text("FROM THE COMPUTER'S CLOCK, WATCH ERROR +30.0 S", 27))
      << program.screen_text();
  const system_clock::time_point after = system_clock::now();
  const std::string prompt = program.row(30);

  program.send("regulus 31 54.4\r");
  ASSERT_TRUE(program.wait_for_text("KEPT AS SIGHT 2")) << program.screen_text();
  answer(program, "PRESS ENTER TO CONTINUE", "");
  answer(program, "COMMAND", "Q");
  ASSERT_TRUE(program.wait_exit().has_value()) << program.screen_text();

  const std::string kept = read_file(path).value();
  ASSERT_TRUE(kept.starts_with(log + watch_error_comment(30) + "\n")) << kept;
  const std::string line = kept.substr(log.size() + watch_error_comment(30).size() + 1);
  const std::optional<sys_seconds> utc = log_utc(line);
  ASSERT_TRUE(utc.has_value()) << line;
  EXPECT_GE(*utc, floor<seconds>(before + 30s)) << line;
  EXPECT_LE(*utc, ceil<seconds>(after + 30s)) << line;
  EXPECT_EQ(prompt, "COMMAND ? " + shown_utc(line));
  EXPECT_NE(line.find("\tREGULUS\t-\t31 54.4\t"), std::string::npos) << line;
}

}  // namespace
