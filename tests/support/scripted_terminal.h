// SPDX-License-Identifier: GPL-3.0-or-later
// A terminal for tests: scripted keys, a fake clock that advances when slept on (and the
// clock of the day with it), and a copy of the model as last presented.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "console/screen.h"
#include "console/terminal.h"

class ScriptedTerminal : public Terminal {
 public:
  using Nanos = std::chrono::nanoseconds;

  // Keys that become waiting when the program next blocks for a key (a navigator typing
  // at a prompt). Each call is one burst; the next burst waits for the next block.
  void type(std::string keys);
  // Keys that become waiting once the fake clock reaches `at` (typed during a pause).
  void type_at(Nanos at, std::string keys);
  // Ctrl+C at the next block for a key (or at the fake time `at`, during a sleep).
  void break_at_next_block();
  void break_at(Nanos at);

  void present(Screen& screen) override;
  std::string wait_key() override;
  std::string poll_key() override;
  // A key typed by then (a timed one whose time comes within the timeout, the clock moved
  // to it), or "" with the clock moved on by the timeout; the keys of the next block are
  // not typed yet.
  std::string wait_key_for(Nanos timeout) override;
  void bell() override { ++bells; }
  bool shows_unicode() const override { return unicode; }
  Nanos now() override { return clock; }
  std::chrono::system_clock::time_point clock_of_day() override {
    return day_clock_at_zero +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(clock);
  }
  void sleep_for(Nanos duration) override;

  // A terminal in a UTF-8 locale; false: one that shows ASCII and the two glyphs only.
  bool unicode = true;

  // What the test reads back.
  Screen shown;  // the model as last presented
  int presents = 0;
  int bells = 0;
  int key_waits = 0;          // blocking waits for a key
  std::vector<Nanos> sleeps;  // every sleep asked for, in order
  Nanos clock{0};
  // The clock of the day when the fake clock reads 0.
  std::chrono::system_clock::time_point day_clock_at_zero{};

 private:
  struct Burst {
    bool timed = false;
    Nanos at{0};
    bool is_break = false;
    std::string keys;
  };
  void release_due();
  std::deque<Burst> bursts_;  // at the next block, in order
  std::deque<Burst> timed_;   // at a fake time, in order of time
  std::deque<std::string> waiting_;
  bool break_pending_ = false;
};
