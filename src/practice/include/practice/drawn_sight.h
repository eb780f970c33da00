// SPDX-License-Identifier: GPL-3.0-or-later
// The sight a practice draws for a seed, as its options choose it: the concise sight of
// the seed, or a whole sight from the sextant of the bodies chosen; and the options that
// bring the same sight back, for the headings.
#pragma once

#include <cstdint>
#include <string>

#include "practice/whole_sight_generator.h"
#include "practice/worked_form.h"

struct SightChoice {
  bool whole = false;  // a whole sight from the sextant
  BodyChoice body{};   // its bodies
};

SightKey drawn_sight(std::uint64_t seed, const SightChoice& choice);

// The options of the choice as typed on the command line, each after a blank: "",
// " --whole", " --whole --body moon", " --whole --body 'RIGIL KENTAURUS'".
std::string choice_arguments(const SightChoice& choice);
