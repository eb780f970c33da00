// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the practice's work form, one row a step: its name, the unit and the form
// of its answer, its place on the form, how an answer is taken, the steps it is worked
// from, and how its right figure is found, how it is worked from the figures of its
// inputs, its rules and hints, and its value as the key shows it. Every list of steps and
// every question about a step is answered from this table. Pure.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "practice/answer_form.h"
#include "practice/step_rules.h"
#include "practice/worked_form.h"

// What a step's figure counts, in the units the answer is typed in.
enum class StepUnit {
  minutes,           // whole minutes of arc (A, B, Dec, F, H, Hc, A', F', corr1, corr2)
  degrees,           // whole degrees (A°, F°, P°, LHA, AP Lat)
  tenths_of_degree,  // Z1, Z2, Z, Zn
  nautical_miles,    // the intercept
  // A whole sight's almanac and altitude figures, right within 0.1', the last figure the
  // printed almanac gives.
  tenths_of_minute,
};

// How an answer is taken, beyond the form it is typed in.
enum class StepReading {
  plain,     // the value, signed where the step has a sign
  z1_for_z,  // the size the table gives, signed for Z as B; or, signed, the value for Z
  // The same for Z2, signed for Z by the Z2 rule; a size over 90° for a negative F can
  // only be the value for Z.
  z2_for_z,
  intercept,  // whole miles and a direction, which 0 NM has not
  circle,     // an angle of the circle: 0 and 360° are one (Zn, the LHA, the GHA, SHA)
};

// The parts of the form, in their order on it; a concise sight's form is the last alone.
enum class FormPart {
  almanac,   // a whole sight's GHA and declination from the extract
  position,  // its assumed position and LHA
  altitude,  // Hs to Ho
  concise,   // the reduction by the concise tables, from the AP to Zn
};

struct StepRow {
  Step step;
  std::string_view name;  // as the printout writes it ("A", "A°", ... "corr1", "Zn")
  StepUnit unit;
  AnswerForm form;
  FormPart part;
  StepReading reading;
  // The steps whose figures it is worked from, in the order of the form; none for a step
  // taken from the sight itself.
  std::span<const Step> inputs;
  // For a whole sight's own step: whether the sight's body has it (nullptr: every body).
  bool (*on_form)(const WholeSight& sight) = nullptr;
  // Its right figure: a concise step's from the key's reduction; a whole sight's own
  // step's worked from the right figures before it (for a concise sight, the record's
  // figure the concise steps are worked from, or none).
  StepFigure (*right)(const SightKey& key);
  // Its figure worked from the figures of its inputs by the rules of the tables.
  StepFigure (*work)(const Figures& figures, const SightKey& key);
  // How its size is found and the rules that sign it, worded for the sight.
  StepRules (*rules)(const SightKey& key);
  // Its right value as the printout shows it.
  std::string (*value)(const SightKey& key);
  // For a step worked from signed terms: the sign rule a wrong answer left out, when the
  // answer shows which one; nullptr where the rules of a wrong answer are its sign and size.
  std::optional<SignRule> (*missed_rule)(double answer, const SightKey& key) = nullptr;
};

// Every step, in the order of the form (the order of the enumerators).
std::span<const StepRow> step_table();

const StepRow& step_row(Step step);
