// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted terminal that checks, at every call the program makes, what must hold
// whatever is typed: the model's cursor and scroll region stay on the screen, the cells
// hold only printable characters and the two glyphs (and braille dots where the terminal shows
// them), the screen is shown before each
// key wait, and the program makes progress: no long run of presents or empty polls
// without a key read or a sleep (a spin), and no long run of sleeps without a key wait
// (a page that never ends). The first breach is recorded and thrown, so the run stops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "support/scripted_terminal.h"

struct InvariantBroken {
  std::string what;
};

class CheckedTerminal : public ScriptedTerminal {
 public:
  // Far above what any screen does (a table page sleeps once per row, 91 times, between
  // two key waits; a screen presents a few times between two sleeps or key reads).
  static constexpr int MAX_SLEEPS_BETWEEN_WAITS = 2000;
  static constexpr int MAX_CALLS_WITHOUT_PROGRESS = 2000;

  void present(Screen& screen) override;
  std::string wait_key() override;
  std::string poll_key() override;
  std::string wait_key_for(Nanos timeout) override;
  void sleep_for(Nanos duration) override;

  // Called with the model at every present, after the checks (for tests that look on).
  std::function<void(const Screen&)> on_present;

  std::string violation;      // the first broken invariant; empty while all hold
  std::size_t keys_read = 0;  // keys the program took, by waiting or polling

 private:
  void fail(const std::string& what);
  void took_key();
  int sleeps_since_wait_ = 0;
  int calls_without_progress_ = 0;
  bool shown_since_key_ = false;
};

// The first breach among the cursor, region and cell invariants of a model, or "". Braille
// dots are printable only on a terminal that shows Unicode.
std::string screen_invariant_breach(const Screen& screen, bool unicode);

struct CheckedRun {
  int status = -1;
  std::string violation;  // empty when every invariant held, through to the end
  std::size_t keys_read = 0;
};

// The whole program (start-up to its end) on a CheckedTerminal fed with the key stream
// (support/key_stream.h); then the checks of its end: the status is 0, 1 or 130, choice
// 6 was the last menu entry for 0, and "*Break*" is on the screen for 130.
CheckedRun run_checked_program(std::span<const std::uint8_t> key_stream,
                               const std::function<void(const Screen&)>& on_present = {});
