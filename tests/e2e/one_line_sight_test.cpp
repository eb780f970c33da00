// SPDX-License-Identifier: GPL-3.0-or-later
// A round of stars typed in one line each on the real program, against the same round
// typed through N: the two logs byte for byte the same, and both the round made backwards
// at the ship by PyEphem (fix_logs_from_pyephem.py's evening-round.tsv). The keys of each
// sight are counted both ways, from the command prompt to the log again.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/support/pty_program.h"
#include "e2e/support/sight_log_entry.h"
#include "support/screen_text.h"
#include "support/temporary_folder.h"

namespace {

std::string sight_log_fixture(const std::string& name) {
  return read_file(std::string(QUILLOR_FIXTURE_DIR) + "/sight-logs/" + name).value();
}

// The round after SIRIUS: each star's time, name and Hs as the navigator calls them out.
struct RoundStar {
  const char* minutes;
  const char* seconds;
  const char* body;
  const char* hs_degrees;
  const char* hs_minutes;
};

const RoundStar ROUND[] = {
    {"32", "30", "dubhe", "39", "09.8"},
    {"35", "10", "hamal", "36", "50.9"},
    {"37", "40", "regulus", "31", "54.4"},
    {"40", "20", "procyon", "53", "05.0"},
};

// The program on the log, and the keys typed into it.
struct TypedRound {
  TemporaryFolder folder;
  std::string path = folder / "sights.tsv";
  std::vector<std::size_t> keys;  // per sight
};

// A line typed at its prompt, its keys counted (Enter is one).
void type_counted(PtyProgram& program, std::string_view prompt, std::string_view line,
                  std::size_t& keys) {
  answer(program, prompt, line);
  keys += line.size() + 1;
}

// The working page shown, then Enter back to the log.
void leave_working(PtyProgram& program, int number, std::size_t& keys) {
  ASSERT_TRUE(program.wait_for_text("PRESS ENTER TO CONTINUE ?")) << program.screen_text();
  ASSERT_TRUE(program.wait_for_text("KEPT AS SIGHT " + std::to_string(number)))
      << program.screen_text();
  program.send("\r");
  ++keys;
}

void type_round(TypedRound& round, bool one_line) {
  write_file(round.path, sight_log_fixture("one-star.tsv"), 0600);
  PtyProgram program(PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--sights", round.path}});
  int number = 2;
  for (const RoundStar& star : ROUND) {
    std::size_t keys = 0;
    if (one_line) {
      type_counted(program, "COMMAND",
                   "19:" + std::string(star.minutes) + ":" + star.seconds + " " + star.body + " " +
                       star.hs_degrees + " " + star.hs_minutes,
                   keys);
    } else {
      type_counted(program, "COMMAND", "N", keys);
      for (const char* prompt : {"YEAR", "MONTH", "DAY", "UT HOURS"}) {
        type_counted(program, prompt, "", keys);
      }
      type_counted(program, "UT MINUTES", star.minutes, keys);
      type_counted(program, "UT SECONDS", star.seconds, keys);
      type_counted(program, "BODY", star.body, keys);
      type_counted(program, "HS DEGREES", star.hs_degrees, keys);
      type_counted(program, "HS MINUTES", star.hs_minutes, keys);
      // IC, height of eye, temperature, pressure, the DR's six entries, course and speed:
      // each as the sight before.
      for (std::size_t i = 9; i < std::size(REGULUS_ANSWERS); ++i) {
        type_counted(program, REGULUS_ANSWERS[i].prompt, "", keys);
      }
    }
    leave_working(program, number++, keys);
    round.keys.push_back(keys);
  }
  answer(program, "COMMAND", "Q");
  ASSERT_TRUE(program.wait_exit().has_value()) << program.screen_text();
}

TEST(OneLineSights, ARoundOfFourStarsIsTheLogThatNMakes) {
  TypedRound one_line;
  type_round(one_line, true);
  TypedRound through_n;
  type_round(through_n, false);

  const std::optional<std::string> typed = read_file(one_line.path);
  ASSERT_TRUE(typed.has_value());
  EXPECT_EQ(*typed, read_file(through_n.path));
  EXPECT_EQ(*typed, sight_log_fixture("evening-round.tsv"));

  ASSERT_EQ(one_line.keys.size(), std::size(ROUND));
  ASSERT_EQ(through_n.keys.size(), std::size(ROUND));
  for (std::size_t i = 0; i < std::size(ROUND); ++i) {
    const std::string star = ROUND[i].body;
    RecordProperty("keys_one_line_" + star, static_cast<int>(one_line.keys[i]));
    RecordProperty("keys_through_n_" + star, static_cast<int>(through_n.keys[i]));
    std::cout << star << ": " << one_line.keys[i] << " keys in one line, " << through_n.keys[i]
              << " through N\n";
    EXPECT_LT(one_line.keys[i], through_n.keys[i]) << star;
  }
}

}  // namespace
