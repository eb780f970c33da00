// SPDX-License-Identifier: GPL-3.0-or-later
// Practice mode: the student works a sight step by step and QUILLOR marks every step.
#pragma once

#include <cstdint>
#include <optional>

#include "console/console.h"
#include "practice/drawn_sight.h"
#include "practice/practice_results.h"

struct PracticeOptions {
  std::optional<std::uint64_t> seed;  // none: a fresh seed, shown on the screen
  SightChoice choice{};               // a whole sight (offered first), its bodies, its cases
  // With a store, each practice that ends is kept in it for the student.
  std::string student{};
  ResultsStore* results = nullptr;
};

// The whole practice on an opened console, from the choice of sight to the summary and,
// on Y, the worked printout. Returns the exit status: 0 at the end, 130 after Ctrl+C
// ("*Break*" shown at the cursor), 1 when the keyboard input ended.
int run_practice(Console& console, const PracticeOptions& options);
