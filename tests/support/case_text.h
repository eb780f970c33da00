// SPDX-License-Identifier: GPL-3.0-or-later
// Readable text for the cases of the parameterised tests, so a test listing or a failure
// names a case by its inputs ("fold_to_quadrant(725)") instead of a dump of its bytes.
#pragma once

#include <charconv>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "reduction/angle_names.h"

// The shortest text that reads back as the same double: 29.499999999999996 stays so.
inline std::string case_text(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <std::integral T>
std::string case_text(T value) {
  return std::to_string(value);
}

inline std::string case_text(bool value) {
  return value ? "true" : "false";
}

// A text in double quotes, with control and non-ASCII bytes escaped: "12x\r", "\0H\x1B".
inline std::string case_text(std::string_view text) {
  return ::testing::PrintToString(std::string(text));
}

inline std::string case_text(const char* text) {
  return case_text(std::string_view(text));
}

inline std::string case_text(LatitudeName name) {
  return latitude_name_text(name);
}

template <typename T>
std::string case_text(const std::vector<T>& items) {
  std::string text = "{";
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i == 0 ? "" : ", ") + case_text(items[i]);
  }
  return text + "}";
}

// "function(a, b, c)": a case that is one call of the function under test.
template <typename... Args>
void print_call(std::ostream* os, std::string_view function, const Args&... args) {
  *os << function << '(';
  std::string_view separator;
  ((*os << separator << case_text(args), separator = ", "), ...);
  *os << ')';
}
