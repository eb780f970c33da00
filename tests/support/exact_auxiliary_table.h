// SPDX-License-Identifier: GPL-3.0-or-later
// The auxiliary table worked exactly, outside the code under test: the fixture that
// tests/reduction/auxiliary_corrections_exact.py writes and checks.
#pragma once

#include <array>

// k = 0..30, the auxiliary multiplier in whole minutes.
inline constexpr int AUX_MULTIPLIERS = 31;
// 0..90 whole degrees.
inline constexpr int AUX_DEGREES = 91;

using AuxiliaryColumns = std::array<std::array<int, AUX_MULTIPLIERS>, AUX_DEGREES>;

struct ExactAuxiliaryTable {
  AuxiliaryColumns corr1{};  // [P][k]: sin P x k to the whole minute, a true half up
  AuxiliaryColumns corr2{};  // [Z2][k]: cos Z2 x k, the same
  bool complete = false;     // every line of both tables was read
};

// Reads tests/fixtures/auxiliary-corrections.txt.
ExactAuxiliaryTable exact_auxiliary_table();
