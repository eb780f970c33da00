// SPDX-License-Identifier: GPL-3.0-or-later
// What the console needs from the outside world: show the model, take keys, ring the
// bell, a monotonic clock with a sleep, and the computer's clock of the day. CursesTerminal is the
// real one, ScriptedTerminal (tests) the scripted one.
#pragma once

#include <chrono>
#include <string>

struct Screen;

// Ctrl+C (the PC's Ctrl+Break): thrown out of any wait or sleep; run_program catches it.
struct BreakRequested {};
// The keyboard is gone (no more keys will ever come): thrown out of a key wait or poll.
struct EndOfInput {};
// SIGTERM, SIGHUP (also the terminal hanging up) or SIGQUIT arrived: thrown out of any
// wait or sleep; main restores the terminal and ends by the same signal.
struct SignalRequested {
  int signal;
};

// Keys are texts: one character for a key that produces one, or two characters, '\0' and
// the PC scan code, for a key that does not; console/key_names.h names them all.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the model now. Replays screen.scrolls first, then clears them.
  virtual void present(Screen& screen) = 0;
  // Blocks until a key is waiting and takes it. Throws BreakRequested or EndOfInput.
  virtual std::string wait_key() = 0;
  // Takes the oldest waiting key, or returns "" at once. Throws BreakRequested.
  virtual std::string poll_key() = 0;
  // Takes the oldest waiting key, or waits (in the kernel) up to `timeout` for one, then
  // returns "". Throws BreakRequested. Where a terminal cannot wait, it polls.
  virtual std::string wait_key_for(std::chrono::nanoseconds /*timeout*/) { return poll_key(); }
  virtual void bell() = 0;
  // True when the terminal shows any character of Unicode (its locale is UTF-8), so that a
  // screen may draw with braille dots; otherwise it shows ASCII and the two glyphs of
  // glyphs.h, which it maps to its own line-drawing set.
  virtual bool shows_unicode() const = 0;
  // Monotonic time, never set back (not the clock of the day).
  virtual std::chrono::nanoseconds now() = 0;
  // The computer's clock of the day, UTC, as whoever set it set it: it may be wrong, and it
  // may be set back. What the stopwatch mark of the sight log reads without a GPS.
  virtual std::chrono::system_clock::time_point clock_of_day() = 0;
  // Sleeps (never spins) for at least the duration. Throws BreakRequested.
  virtual void sleep_for(std::chrono::nanoseconds duration) = 0;
  // True when Ctrl+C or an ending signal has come and waits for the next wait, which
  // throws it: a long piece of work that asks this between its steps gives up at once.
  // Never blocks, takes nothing.
  virtual bool interrupt_pending() { return false; }
};
