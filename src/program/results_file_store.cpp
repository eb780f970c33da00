// SPDX-License-Identifier: GPL-3.0-or-later
// The file store of the practice's results: the clock's time and the line-file module.
#include "program/results_file_store.h"

#include <ctime>

#include "logfile/line_file.h"

namespace {

// "2026-12-22T10:15:07Z".
std::string utc_now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

std::optional<std::string> FileResultsStore::keep(const PracticeAttempt& attempt) {
  const LineFileKind kind{results_heading(), is_results_text, NOT_A_RESULTS_FILE};
  return add_line_to_file(path_, kind, results_line(attempt, utc_now()));
}
