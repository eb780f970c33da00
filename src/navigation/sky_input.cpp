// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a place, an angle and a body from the command line. An angle is split into its
// numbers and its name at blanks, a degree sign and a minute mark; the numbers are plain
// (almanac/plain_number.h): degrees and minutes both from 0, minutes under 60, or one
// number of decimal degrees, which may carry a sign in place of the name.
#include "navigation/sky_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "almanac/body_names.h"
#include "almanac/echoed_text.h"
#include "almanac/plain_number.h"

namespace {

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The words of an angle: its numbers and a name letter, blanks, "°" and "'" between them,
// and a name letter that ends the last number split off it ("31.4S").
std::vector<std::string> angle_words(std::string_view text) {
  std::string spaced;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "\u00b0") {
      spaced += ' ';
      ++i;
      continue;
    }
    const char c = text[i];
    if (c == '\'' || c == ' ' || c == '\t') {
      spaced += ' ';
    } else if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
      spaced += ' ';
      spaced += upper(c);
      spaced += ' ';
    } else {
      spaced += c;
    }
  }
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < spaced.size()) {
    const std::size_t first = spaced.find_first_not_of(' ', start);
    if (first == std::string::npos) break;
    const std::size_t end = std::min(spaced.find(' ', first), spaced.size());
    words.push_back(spaced.substr(first, end - first));
    start = end;
  }
  return words;
}

// The text as a refusal quotes it, as every refusal echoes what was typed.
std::string shown(std::string_view text) {
  return "'" + echoed_text(text) + "'";
}

AngleReading refusal(std::string error) {
  return {std::nullopt, std::move(error)};
}

AngleReading read_named(std::string_view text, std::string_view what, double max_deg, char positive,
                        char negative, std::string_view example) {
  const std::string quoted = std::string(what) + " " + shown(text);
  const std::string refused = quoted + " is not a " + std::string(what) + ": give it as " +
                              std::string(example) + " or in signed degrees";
  std::vector<std::string> words = angle_words(text);
  std::optional<char> name;
  if (!words.empty() && words.back().size() == 1 &&
      std::isalpha(static_cast<unsigned char>(words.back()[0])) != 0) {
    const char letter = words.back()[0];
    if (letter != positive && letter != negative) return refusal(refused);
    name = letter;
    words.pop_back();
  }
  if (words.empty() || words.size() > 2) return refusal(refused);
  std::vector<double> numbers;
  for (const std::string& word : words) {
    const std::optional<double> number = read_plain_number(word);
    if (!number) return refusal(refused);
    numbers.push_back(*number);
  }
  const bool signed_text = words.front().front() == '-' || words.front().front() == '+';
  double magnitude = 0;
  if (numbers.size() == 2) {
    // Degrees and minutes: whole degrees, minutes under 60, no sign but the name's.
    if (signed_text || numbers[0] < 0 || std::floor(numbers[0]) != numbers[0] || numbers[1] < 0 ||
        words[1].front() == '-' || words[1].front() == '+') {
      return refusal(refused);
    }
    if (numbers[1] >= 60) return refusal(quoted + " has minutes of 60 or more");
    magnitude = numbers[0] + numbers[1] / 60;
  } else {
    if (signed_text && name) return refusal(quoted + " has both a sign and a name: give one");
    magnitude = std::abs(numbers[0]);
  }
  if (magnitude > max_deg) {
    return refusal(quoted + " is over " + std::to_string(static_cast<int>(max_deg)) + " degrees");
  }
  const bool minus = name ? *name == negative : numbers[0] < 0;
  return {minus ? -magnitude : magnitude, ""};
}

}  // namespace

AngleReading read_latitude(std::string_view text) {
  return read_named(text, "latitude", 90, 'N', 'S', "\"24 31.4 S\"");
}

AngleReading read_longitude(std::string_view text) {
  return read_named(text, "longitude", 180, 'E', 'W', "\"070 05.0 W\"");
}

AngleReading read_east_west(std::string_view text, std::string_view what) {
  return read_named(text, what, 180, 'E', 'W', "\"5.2 W\"");
}

AngleReading read_degrees(std::string_view text, std::string_view what, double low, double high) {
  const std::optional<double> number = read_plain_number(text);
  const std::string quoted = std::string(what) + " " + shown(text);
  if (!number) return refusal(quoted + " is not a number of degrees");
  if (!(*number >= low && *number <= high)) {
    return refusal(quoted + " is not from " + std::to_string(static_cast<int>(low)) + " to " +
                   std::to_string(static_cast<int>(high)) + " degrees");
  }
  return {*number, ""};
}

BodyReading read_body(std::string_view text) {
  SightBody found = find_sight_body(text);
  if (found.body) return {found.body, ""};
  return {std::nullopt, "body " + shown(text) + " " + found.reason};
}
