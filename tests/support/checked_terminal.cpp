// SPDX-License-Identifier: GPL-3.0-or-later
// The invariants of a run, checked on every terminal call the program makes.
#include "support/checked_terminal.h"

#include <cmath>
#include <string_view>

#include "console/console.h"
#include "program/menu_program.h"
#include "records/program_state.h"
#include "support/key_stream.h"

namespace {

bool printable(char32_t cell, bool unicode) {
  return (cell >= U' ' && cell <= U'~') || cell == DEGREE_GLYPH || cell == ARROW_GLYPH ||
         (unicode && is_braille_glyph(cell));
}

// The text in the model's cells read row after row, so that a text printed across the
// end of a row (wrapped to the next one) is found too.
bool model_shows(const Screen& screen, std::u32string_view text) {
  std::u32string cells;
  for (const auto& row : screen.cells) cells.append(row.begin(), row.end());
  return cells.find(text) != std::u32string::npos;
}

}  // namespace

std::string screen_invariant_breach(const Screen& screen, bool unicode) {
  if (screen.row < 1 || screen.row > SCREEN_ROWS) {
    return "cursor row " + std::to_string(screen.row) + " off the screen";
  }
  if (screen.col < 1 || screen.col > SCREEN_COLS + 1) {
    return "cursor column " + std::to_string(screen.col) + " off the screen";
  }
  if (screen.top < 1 || screen.top > screen.bottom || screen.bottom > SCREEN_ROWS) {
    return "scroll region " + std::to_string(screen.top) + ".." + std::to_string(screen.bottom);
  }
  for (const RegionScroll& scroll : screen.scrolls) {
    if (scroll.top < 1 || scroll.top > scroll.bottom || scroll.bottom > SCREEN_ROWS) {
      return "a region scroll of rows " + std::to_string(scroll.top) + ".." +
             std::to_string(scroll.bottom);
    }
  }
  for (int row = 0; row < SCREEN_ROWS; ++row) {
    for (int col = 0; col < SCREEN_COLS; ++col) {
      const char32_t cell =
          screen.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (!printable(cell, unicode)) {
        return "cell " + std::to_string(row + 1) + "," + std::to_string(col + 1) +
               " holds character " + std::to_string(static_cast<unsigned long>(cell));
      }
    }
  }
  return "";
}

void CheckedTerminal::fail(const std::string& what) {
  if (violation.empty()) violation = what;
  throw InvariantBroken{what};
}

void CheckedTerminal::took_key() {
  ++keys_read;
  calls_without_progress_ = 0;
  shown_since_key_ = false;
}

void CheckedTerminal::present(Screen& screen) {
  if (++calls_without_progress_ > MAX_CALLS_WITHOUT_PROGRESS) {
    fail("shows the screen again and again without reading a key or sleeping");
  }
  const std::string breach = screen_invariant_breach(screen, shows_unicode());
  if (!breach.empty()) fail(breach);
  ScriptedTerminal::present(screen);
  shown_since_key_ = true;
  if (on_present) on_present(screen);
}

std::string CheckedTerminal::wait_key() {
  if (!shown_since_key_) fail("waits for a key without showing the screen first");
  sleeps_since_wait_ = 0;
  std::string key = ScriptedTerminal::wait_key();
  took_key();
  return key;
}

std::string CheckedTerminal::poll_key() {
  std::string key = ScriptedTerminal::poll_key();
  if (key.empty()) {
    if (++calls_without_progress_ > MAX_CALLS_WITHOUT_PROGRESS) {
      fail("polls for keys again and again without sleeping");
    }
  } else {
    took_key();
  }
  return key;
}

// A wait with a timeout lets time pass, as a sleep does.
std::string CheckedTerminal::wait_key_for(Nanos timeout) {
  if (timeout <= Nanos{0}) fail("a wait of no time (a spin)");
  calls_without_progress_ = 0;
  std::string key = ScriptedTerminal::wait_key_for(timeout);
  if (!key.empty()) took_key();
  return key;
}

void CheckedTerminal::sleep_for(Nanos duration) {
  if (duration <= Nanos{0}) fail("a sleep of no time (a spin)");
  if (++sleeps_since_wait_ > MAX_SLEEPS_BETWEEN_WAITS) {
    fail("sleeps on and on without ever waiting for a key");
  }
  calls_without_progress_ = 0;
  ScriptedTerminal::sleep_for(duration);
}

CheckedRun run_checked_program(std::span<const std::uint8_t> key_stream,
                               const std::function<void(const Screen&)>& on_present) {
  CheckedTerminal terminal;
  terminal.on_present = on_present;
  script_key_stream(terminal, key_stream);
  Console console = open_console(terminal);
  ProgramState state;
  CheckedRun run;
  try {
    run.status = run_program(console, state);
  } catch (const InvariantBroken&) {
    // recorded in terminal.violation
  }
  run.violation = terminal.violation;
  run.keys_read = terminal.keys_read;
  if (!run.violation.empty()) return run;
  const std::string breach = screen_invariant_breach(console.screen, terminal.shows_unicode());
  if (!breach.empty()) {
    run.violation = "at the end: " + breach;
  } else if (run.status != 0 && run.status != 1 && run.status != 130) {
    run.violation = "exit status " + std::to_string(run.status);
  } else if (run.status == 0 && std::nearbyint(state.menu_choice) != 6) {
    run.violation = "ended with 0 although the last choice was not 6";
  } else if (run.status == 130 && !model_shows(console.screen, U"*Break*")) {
    run.violation = "ended by Ctrl+C without \"*Break*\" on the screen";
  }
  return run;
}
