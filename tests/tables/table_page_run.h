// SPDX-License-Identifier: GPL-3.0-or-later
// Running a table page in the tests: the screen on a console over a scripted terminal
// whose fake clock also checks that the model is on the terminal when each pause starts.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "records/program_state.h"
#include "support/scripted_terminal.h"

// The shortest row pause: the single-precision 0.2 s.
inline constexpr double ROW_PAUSE_S = 0.20000000298023224;

// A key typed during the pause after the row printed (index)-th, counted from 0: rows
// follow every 0.2 s (and a few nanoseconds) from time 0, so 0.1 s into that pause.
inline std::chrono::nanoseconds during_pause_after(int index) {
  return std::chrono::milliseconds(200 * index + 100);
}

// A scripted terminal that notes, at every sleep, whether the model it last showed is the
// console's model as it stands, where the shown cursor stood (row, column), and the row
// above it: the table row just printed, also once it has scrolled away.
class PacingTerminal : public ScriptedTerminal {
 public:
  const Screen* model = nullptr;
  int sleeps_with_model_unshown = 0;
  std::vector<std::pair<int, int>> cursor_at_sleep;
  std::vector<std::string> row_at_sleep;

  void sleep_for(Nanos duration) override {
    if (model != nullptr &&
        (model->cells != shown.cells || model->row != shown.row || model->col != shown.col)) {
      ++sleeps_with_model_unshown;
    }
    cursor_at_sleep.emplace_back(shown.row, shown.col);
    row_at_sleep.push_back(row_text(shown, shown.row - 1));
    ScriptedTerminal::sleep_for(duration);
  }
};

// One run of a screen until the script of keys is used up or the screen returns.
struct PageRun {
  PacingTerminal term;
  Console console = open_console(term);
  ProgramState state;
  bool input_ended = false;

  PageRun() { term.model = &console.screen; }
  PageRun(const PageRun&) = delete;
  PageRun& operator=(const PageRun&) = delete;

  void run(void (*screen)(Console&, ProgramState&)) {
    try {
      screen(console, state);
    } catch (const EndOfInput&) {
      input_ended = true;
    }
  }
  std::vector<std::string> rows() const { return screen_rows(console.screen); }
  std::string row(int n) const { return row_text(console.screen, n); }
};

// The rows of a screen that is blank but for the given rows (row number, text).
inline std::vector<std::string> screen_with(const std::vector<std::pair<int, std::string>>& texts) {
  std::vector<std::string> rows(SCREEN_ROWS);
  for (const auto& [row, text] : texts) rows[static_cast<std::size_t>(row - 1)] = text;
  return rows;
}
