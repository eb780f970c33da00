// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of each step of the worked form, worded for the sight at hand: how the step's
// size is found (which table with which arguments, which rounding, which sum) and the
// rules that give its sign, each stating the sight's case and then the rule that follows
// ("LHA 140° is between 90° and 270°, so B is (-)"). The practice checker gives the ones a
// wrong answer missed; the answer key prints them all. Pure.
#pragma once

#include <string>
#include <vector>

#include "practice/worked_form.h"
#include "reduction/sign_rules.h"

struct StepRules {
  std::vector<std::string> size;  // how the value is found; never empty
  std::vector<std::string> sign;  // the rules that sign it; empty where none does
};

StepRules step_rules(const SightKey& key, Step step);

// One sign rule's hint with the figures of the sight.
std::string sight_hint(const SightKey& key, SignRule rule);

// The right value of the step as the printout shows it ("49°34'", "-11'",
// "27°42'  (+) sign of F", "33 NM Away, Ho<Hc"), but for an intercept of 0 NM, which has
// no direction ("0 NM, Ho = Hc"), and Zn, whose rule takes the AP's LHA.
std::string step_value_text(const SightKey& key, Step step);

// Z1 or Z2 (step) as added for Z, with its sign ("-54.3°", "+101.6°"): the right value
// shown for an answer typed as that value.
std::string value_for_z_text(const SightKey& key, Step step);
