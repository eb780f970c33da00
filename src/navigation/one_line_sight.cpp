// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line form word by word: the date and the time, then the body's words up to the
// limb or the first word of Hs, then Hs; each read by the log's reader of that field.
#include "navigation/one_line_sight.h"

#include <cstddef>
#include <span>
#include <vector>

#include "almanac/bodies.h"
#include "almanac/echoed_text.h"
#include "sight_line_reading.h"

namespace {

// A word as a refusal quotes it: short, so that the answer keeps to its row.
constexpr std::size_t QUOTED_CHARS = 24;

constexpr std::string_view NO_SIGHT_YET =
    "the log has no sight yet: N enters the first, with its date and DR";
constexpr std::string_view NO_BODY = "a body and Hs follow the time, as 19:47:30 CAPELLA 38 10.0";

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && is_blank(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !is_blank(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

std::string joined(std::span<const std::string_view> words) {
  std::string text;
  for (std::string_view word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// What a word or words failed by: "'3810.0' is not an angle".
OneLineSight refused(std::string_view text, const std::string& why) {
  return {std::nullopt, false, "'" + echoed_text(text, QUOTED_CHARS) + "' " + why};
}

OneLineSight missing(std::string why) {
  return {std::nullopt, false, std::move(why)};
}

// Hs begins with a figure; nothing else in the line does.
bool begins_a_number(std::string_view word) {
  return is_digit(word.front()) || word.front() == '+' || word.front() == '-' ||
         word.front() == '.';
}

bool is_limb_word(std::string_view word) {
  return word == "L" || word == "l" || word == "U" || word == "u";
}

// BODY [L|U] DD MM.M, the instant already read into sight.utc.
OneLineSight read_body_and_hs(std::span<const std::string_view> words, LoggedSight sight) {
  std::size_t at = 0;
  while (at < words.size() && !begins_a_number(words[at]) && !is_limb_word(words[at])) ++at;
  if (at == 0) return missing(std::string(NO_BODY));
  const std::string name = joined(words.first(at));
  if (std::string why = read_body(name, sight.body); !why.empty()) return refused(name, why);
  const bool limbs = find_body(sight.body)->limbs;

  OneLineSight read;
  if (at < words.size() && is_limb_word(words[at])) {
    if (!limbs) {
      return refused(words[at], "is a limb, and " + sight.body + " has none: leave it out");
    }
    read_limb(words[at], sight.body, sight.limb);  // L or U, either case
    ++at;
  } else if (limbs) {
    read.limb_missing = true;
    if (sight.limb == Limb::centre) sight.limb = Limb::lower;  // what the entry offers
  } else {
    sight.limb = Limb::centre;
  }

  if (at == words.size()) {
    return missing("Hs follows " + sight.body + ", in degrees and minutes, as 38 10.0");
  }
  const std::string hs = joined(words.subspan(at));
  if (std::string why = read_hs(hs, sight.hs); !why.empty()) return refused(hs, why);
  read.sight = sight;
  return read;
}

}  // namespace

bool is_one_line_sight(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && is_digit(line[first]);
}

OneLineSight read_one_line_sight(std::string_view line, const std::optional<LoggedSight>& offered) {
  if (!offered) return missing(std::string(NO_SIGHT_YET));
  const std::vector<std::string_view> words = words_of(line);
  if (words.empty()) return missing(std::string(NO_BODY));
  LoggedSight sight = *offered;
  std::size_t at = 0;
  // A date is the word with a hyphen: the time has colons.
  if (words[0].find('-') != std::string_view::npos) {
    if (std::string why = read_date(words[0], sight.utc); !why.empty()) {
      return refused(words[0], why);
    }
    ++at;
    if (at == words.size()) return missing("the time follows the date, as 19:47:30");
  }
  if (std::string why = read_time(words[at], sight.utc); !why.empty()) {
    return refused(words[at], why);
  }
  ++at;
  return read_body_and_hs(std::span(words).subspan(at), sight);
}

OneLineSight read_marked_sight(std::string_view rest, const CivilInstant& marked,
                               const std::optional<LoggedSight>& offered) {
  if (!offered) return missing(std::string(NO_SIGHT_YET));
  LoggedSight sight = *offered;
  sight.utc = marked;
  return read_body_and_hs(words_of(rest), sight);
}
