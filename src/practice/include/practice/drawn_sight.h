// SPDX-License-Identifier: GPL-3.0-or-later
// The sight a practice draws for a seed, as its options choose it: the concise sight of
// the seed, or a whole sight from the sextant of the bodies chosen; and the options that
// bring the same sight back, for the headings.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "practice/sight_cases.h"
#include "practice/whole_sight_generator.h"
#include "practice/worked_form.h"

struct SightChoice {
  bool fix_exercise = false;  // a fix exercise of whole sights (practice/fix_exercise.h)
  bool whole = false;         // a whole sight from the sextant
  BodyChoice body{};          // its bodies
  CaseSet cases = 0;          // the cases the sight must have (--case)
};

// The most draws tried for a seed's sight with cases; past them the cases are taken as
// ones no sight has.
inline constexpr int MOST_DRAWS = 100000;
inline constexpr int MOST_WHOLE_DRAWS = 5000;

// The sight of the seed. With cases, the seed numbers the sights that have them: the
// seed and the cases start a sequence of sights of their own, and the first with every
// case is the seed's. Throws NoSightWithCases when none is found within the draws.
SightKey drawn_sight(std::uint64_t seed, const SightChoice& choice);

struct NoSightWithCases : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The options of the choice as typed on the command line, each after a blank: "",
// " --whole", " --whole --body moon", " --whole --body 'rigil kentaurus'",
// " --case f-over-90,contrary".
std::string choice_arguments(const SightChoice& choice);
