// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's results store on the real file: each attempt's line, stamped with the
// time (UTC) at which it is kept, added to the class results file under its lock.
#pragma once

#include <optional>
#include <string>

#include "practice/practice_results.h"

class FileResultsStore final : public ResultsStore {
 public:
  explicit FileResultsStore(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> keep(const PracticeAttempt& attempt) override;

 private:
  std::string path_;
};

// The results file's kind, for adding to it and for reading it.
inline constexpr std::string_view NOT_A_RESULTS_FILE = "not a QUILLOR results file";
