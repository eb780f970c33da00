// SPDX-License-Identifier: GPL-3.0-or-later
// The watch error's comment line: written, read back, and found in a log.
#include "navigation/watch_error_note.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Turns a watch error in seconds into a log comment and back, and searches a log for the last such
// comment. The writer and the reader share PREFIX and UNIT, so changing either leaves comments
// already in logs unreadable. Text and comparison both round to whole milliseconds first, so two
// errors compare equal exactly when they print alike.
constexpr std::string_view PREFIX = "# watch error ";
constexpr std::string_view UNIT = " s";
constexpr std::string_view AFTER = ", added to the computer's clock by M for the sights below";
// A comment's number beyond this is no watch error (and would not fit the milliseconds).
constexpr double MAX_READ_S = 1e9;

long long milliseconds_of(double seconds) {
  return std::llround(seconds * 1000);
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string watch_error_text(double watch_error_s) {
  const long long ms = milliseconds_of(watch_error_s);
  const long long magnitude = std::llabs(ms);
  // Adding 1000 keeps the leading zeros: 50 ms gives "1050", then "050", which the loop trims to
  // "05". One digit stays, so 2 s prints as "+2.0".
  std::string decimals = std::to_string(1000 + magnitude % 1000).substr(1);  // "250"
  while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
  // The sign comes from ms because the whole seconds of -0.25 are 0 and would lose it.
  return (ms < 0 ? "-" : "+") + std::to_string(magnitude / 1000) + "." + decimals;
}

std::string watch_error_comment(double watch_error_s) {
  return std::string(PREFIX) + watch_error_text(watch_error_s) + std::string(UNIT) +
         std::string(AFTER);
}

std::optional<double> read_watch_error_comment(std::string_view line) {
  if (!line.starts_with(PREFIX)) return std::nullopt;
  line.remove_prefix(PREFIX.size());
  std::size_t end = 0;
  if (end < line.size() && (line[end] == '+' || line[end] == '-')) ++end;
  const std::size_t digits = end;
  while (end < line.size() && is_digit(line[end])) ++end;
  if (end == digits) return std::nullopt;
  if (end < line.size() && line[end] == '.') {
    const std::size_t point = ++end;
    while (end < line.size() && is_digit(line[end])) ++end;
    if (end == point) return std::nullopt;
  }
  // The text after the unit is not compared, so a comment with other words there still reads.
  if (!line.substr(end).starts_with(UNIT)) return std::nullopt;
  // from_chars takes a minus, not a plus.
  const std::size_t first = line.front() == '+' ? 1 : 0;
  double seconds = 0;
  const auto [stop, ec] = std::from_chars(line.data() + first, line.data() + end, seconds);
  if (ec != std::errc{} || stop != line.data() + end || !(std::fabs(seconds) <= MAX_READ_S)) {
    return std::nullopt;
  }
  return seconds;
}

std::optional<double> noted_watch_error(const SightLog& log) {
  // Runs backwards so that the latest readable comment wins. Testing before the decrement makes an
  // empty log skip the loop.
  for (std::size_t index = log.line_count(); index-- > 0;) {
    if (log.line(index).kind != LogLineKind::comment) continue;
    if (std::optional<double> seconds = read_watch_error_comment(log.text(index))) return seconds;
  }
  return std::nullopt;
}

bool same_watch_error(double a_s, double b_s) {
  return milliseconds_of(a_s) == milliseconds_of(b_s);
}
