// SPDX-License-Identifier: GPL-3.0-or-later
// The real terminal: the 80 x 30 model mirrored onto the user's terminal through
// ncursesw, its keys read and decoded, and waits that sleep in the kernel until a key,
// a signal or the time.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "console/screen.h"
#include "console/terminal.h"
#include "program/terminal_signals.h"

struct screen;  // ncurses' SCREEN

// One per run, as its TerminalSignals are (a second is refused with std::logic_error).
// The constructor takes over the terminal (alternate screen, cbreak, no echo, colours,
// signal handlers); the destructor gives it back exactly as it found it. Throws
// std::runtime_error when the terminal type cannot be used, std::system_error when the
// signal handlers cannot be installed.
class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(Screen& screen) override;
  std::string wait_key() override;
  std::string poll_key() override;
  std::string wait_key_for(std::chrono::nanoseconds timeout) override;
  void bell() override;
  bool shows_unicode() const override { return utf8_; }
  std::chrono::nanoseconds now() override;
  std::chrono::system_clock::time_point clock_of_day() override;
  void sleep_for(std::chrono::nanoseconds duration) override;
  bool interrupt_pending() override;

 private:
  using Cells = std::array<std::array<char32_t, SCREEN_COLS>, SCREEN_ROWS>;

  // Acts on what the signal handlers noted: suspend, resize, continue.
  void service_events();
  // Then the signals that end a wait: SIGTERM/SIGHUP/SIGQUIT, then Ctrl+C.
  void throw_if_ending();
  void suspend();
  // Repaints the whole model (or the too-small message) from nothing.
  void redraw_all();
  void draw_cell(int row, int col, char32_t ch);
  void place_cursor();
  void replay_scrolls(const Screen& screen);
  // Moves every key that can be read now into the queue; throws when the input has
  // ended (a hang-up as SIGHUP, anything else as EndOfInput).
  void read_input();
  // Blocks in the kernel until a signal wakes it, the input hangs up or (with
  // watch_input) a key can be read, or the timeout (none: no limit) runs out.
  void wait_ready(bool watch_input, std::optional<std::chrono::nanoseconds> timeout);
  std::string take_key();
  // The modes, the normal screen and the cursor as they were found.
  void give_back_screen();

  TerminalSignals signals_;  // first in, last out: installed before ncurses starts
  struct screen* curses_ = nullptr;
  bool utf8_ = false;
  bool too_small_ = false;
  // The model as last presented, and whether the terminal shows it cell for cell (not
  // while it is too small, nor before the first drawing): then it is also the record of
  // what is on the terminal, which present() changes cell by cell.
  Cells model_ = Screen::blank_cells();
  bool model_shown_ = false;
  int model_row_ = 1;
  int model_col_ = 1;
  std::deque<std::string> keys_;
};
