// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the steps are worked with: figures in the units the student types them
// (signed whole minutes, signed tenths), Z2 as added for Z, the intercept against the
// sight's Ho and Zn by the rule of the AP's LHA. Shared by the step table and the reading
// of an answer.
#pragma once

#include "practice/worked_form.h"
#include "reduction/true_azimuth.h"

inline constexpr double MINUTES_PER_DEGREE = 60;
inline constexpr double TENTHS_PER_DEGREE = 10;
inline constexpr double HALF_CIRCLE_TENTHS = 1800;

// An angle in signed whole minutes, split as the printout's angle displays split it.
double minutes_of(double angle);
// A value in signed tenths, as "###.#" shows it.
double tenths_of(double value);

inline StepFigure figure(double value) {
  return StepFigure{.value = value};
}

inline const StepFigure& figure_of(const Figures& figures, Step step) {
  return figures[step_index(step)];
}

// Z2 as added for Z, in tenths, from the size the table gives (tenths): the rule of the
// sight's own F.
double z2_for_z(double z2_tenths, const SightKey& key);

// The intercept of an Hc in signed whole minutes against the sight's Ho.
StepFigure intercept_figure(double hc_minutes, const SightRecord& sight);

// Zn from Z by the rule the AP's LHA gives.
TrueAzimuth azimuth_at_ap(double z, const SightKey& key);
