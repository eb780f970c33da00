// SPDX-License-Identifier: GPL-3.0-or-later
// The plain number: its grammar checked by hand, then the value: a short decimal (at most
// 15 digits) as its digits divided by a power of ten, both exact in a double, so that the
// one rounding of the division gives the nearest double, as std::from_chars in fixed form
// gives it for every other text. A log of a million lines reads eleven numbers a line.
#include "almanac/plain_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

// Every digit string of this length or less is below 2^53, and so exact in a double.
constexpr int MOST_EXACT_DIGITS = 15;
// The powers of ten that are exact in a double: 10^0 to 10^22.
constexpr std::array<double, 23> EXACT_POWERS_OF_TEN = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

namespace {

bool is_digit(char c) {
  return static_cast<unsigned char>(c - '0') <= 9;
}

// A decimal of more than 15 digits, its sign taken off: the digits after the leading zeros
// counted, and read by std::from_chars unless they are few enough after all.
std::optional<double> long_decimal(std::string_view text) {
  bool point = false;
  std::uint64_t digits = 0;
  int significant = 0;  // digits after the leading zeros
  int decimals = 0;
  for (char c : text) {
    if (c == '.') {
      point = true;
      continue;
    }
    if (significant > 0 || c != '0') ++significant;
    if (significant <= MOST_EXACT_DIGITS)
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (point) ++decimals;
  }
  if (significant <= MOST_EXACT_DIGITS && decimals < static_cast<int>(EXACT_POWERS_OF_TEN.size())) {
    return static_cast<double>(digits) / EXACT_POWERS_OF_TEN[static_cast<std::size_t>(decimals)];
  }
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
  if (ec != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> read_plain_number(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The digits before the point, then those after it: any other character, a second point
  // among them, is not a plain number.
  const char* at = text.data();
  const char* const end = at + text.size();
  std::uint64_t digits = 0;  // exact while there are 15 or fewer
  while (at != end && is_digit(*at)) digits = digits * 10 + static_cast<std::uint64_t>(*at++ - '0');
  const auto whole_digits = static_cast<int>(at - text.data());
  int decimals = 0;
  if (at != end && *at == '.') {
    const char* const first = ++at;
    while (at != end && is_digit(*at))
      digits = digits * 10 + static_cast<std::uint64_t>(*at++ - '0');
    decimals = static_cast<int>(at - first);
  }
  if (at != end || whole_digits + decimals == 0) return std::nullopt;
  std::optional<double> value;
  if (whole_digits + decimals <= MOST_EXACT_DIGITS) {
    value = static_cast<double>(digits) / EXACT_POWERS_OF_TEN[static_cast<std::size_t>(decimals)];
  } else {
    value = long_decimal(text);
    if (!value) return std::nullopt;
  }
  // Adding 0 turns -0 into +0, so a "-0" never writes back as a negative zero.
  return (negative ? -*value : *value) + 0.0;
}
