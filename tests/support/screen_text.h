// SPDX-License-Identifier: GPL-3.0-or-later
// Screen helpers of the tests: fixtures of whole 80 x 30 screens and a row-by-row
// comparison that shows the rows that differ.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/screen.h"

// The 30 rows of a fixture file in tests/fixtures (two "#" lines, then the rows).
std::vector<std::string> fixture_rows(const std::string& name);
// The same for a fixture that the build makes from tests/fixtures/NAME.in (one that names
// the release, from the project's version and release date).
std::vector<std::string> built_fixture_rows(const std::string& name);

// The whole text of a fixture file in tests/fixtures that a program prints as it is.
std::string fixture_text(const std::string& name);

// Passes when the rows are equal; otherwise lists every row that differs.
::testing::AssertionResult rows_equal(const std::vector<std::string>& expected,
                                      const std::vector<std::string>& actual);
