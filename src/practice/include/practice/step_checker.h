// SPDX-License-Identifier: GPL-3.0-or-later
// The marking of a student's answer to one step of the worked form, the way a teacher
// marks with error carried forward: against the right value, the program's own reduction
// of the sight (the very computation of the printout), and, for a step whose inputs were
// slips, against what the student's own figures give by the right rule. Pure: a function
// of the sight's key, the step, the typed line and the figures answered before it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice/answer_form.h"
#include "practice/worked_form.h"

enum class Mark {
  right,           // the right value
  right_from_own,  // wrong only by earlier slips: right from the student's own figures
  wrong,
  unreadable,  // not in the step's form: neither right nor wrong
};

struct Verdict {
  Mark mark = Mark::unreadable;
  // The right value as the printout shows it ("49°34'", "-11'", "33 NM Away, Ho<Hc"); for
  // a Z1 or Z2 typed as the value for Z, that value with its sign ("-54.3°").
  std::string expected;
  // For a wrong answer: the rules of what was wrong, worded for the sight: the sign rule
  // for a wrong sign, the reading rule for a wrong size, both when both are wrong.
  std::vector<std::string> rules;
  // For right_from_own: the inputs that were slips and whose own figures it follows, in
  // the order of the form.
  std::vector<Step> own_inputs;
  // What the answer stands for, for the steps worked from it.
  StepFigure figure;
  // For a wrong answer: whether its sign, its size, or both were wrong.
  bool wrong_sign = false;
  bool wrong_size = false;
};

// Marks the line typed for step. own holds the figures of the steps before it as the
// student answered them (a step answered right holds the right figure). The answer is
// right when it equals the printout's value at the precision the printout shows. A sign
// typed must be the right one; an unsigned Z1 or Z2 is the size the table reads, any other
// unsigned value is "+". A line not in the step's form is unreadable.
Verdict check_step(const SightKey& key, Step step, std::string_view line, const Figures& own);

// The same with no earlier slip: every earlier step taken as right.
Verdict check_step(const SightKey& key, Step step, std::string_view line);
