// SPDX-License-Identifier: GPL-3.0-or-later
// Running the sight log screen in the tests: a scripted terminal, an in-memory disk with
// the log's file on it, and the screen as it stood when the run ended (at the routine's
// return, or where the script ran out at a wait for a key).
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "sightlog/sight_log_screen.h"
#include "support/memory_log_store.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"

inline constexpr const char* LOG_FILE = "sights.tsv";

// A log of the fixtures in tests/fixtures/sight-logs, as its text.
inline std::string fixture_log(const std::string& name) {
  return fixture_text("sight-logs/" + name);
}

// The evening of the fixtures: SIRIUS, DUBHE and HAMAL at 36°45.0' N, 14°20.0' W.
inline std::string evening_log() {
  return fixture_log("evening-three-stars.tsv");
}

struct LogRun {
  int status = -1;
  std::vector<std::string> rows;  // the 30 rows of the model at the end
  Screen screen;
};

// Each line its own burst, ended with Enter (the entry routines drop keys typed ahead).
inline void type_lines(ScriptedTerminal& term, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) term.type(line + "\r");
}

inline LogRun run_log(ScriptedTerminal& term, MemoryDisk& disk, const std::string& file = LOG_FILE,
                      const SightLogOptions& options = {}) {
  MemoryLogStore store(disk, file);
  Console console = open_console(term);
  LogRun run;
  run.status = run_sight_log(console, store, nullptr, options);
  run.rows = screen_rows(console.screen);
  run.screen = console.screen;
  return run;
}

inline std::string row(const LogRun& run, int n) {
  return run.rows[static_cast<std::size_t>(n - 1)];
}
