// SPDX-License-Identifier: GPL-3.0-or-later
// Matching a typed name against the table's names and spellings, and the nearest names to
// one that matches none: prefixes and words first, then the optimal string alignment
// distance (Levenshtein's edits and the swap of two neighbouring letters).
#include "almanac/body_names.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t MOST_SUGGESTIONS = 3;
constexpr std::string_view TYPOGRAPHIC_APOSTROPHE = "\xE2\x80\x99";  // U+2019

char capital(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool is_letter_or_digit(char c) {
  const char up = capital(c);
  return (up >= 'A' && up <= 'Z') || (c >= '0' && c <= '9');
}

// The length of the character at text[i] that a name does not count (blank, apostrophe,
// full stop), or 0.
std::size_t not_counted(std::string_view text, std::size_t i) {
  if (text[i] == ' ' || text[i] == '\'' || text[i] == '.') return 1;
  if (text.substr(i).starts_with(TYPOGRAPHIC_APOSTROPHE)) return TYPOGRAPHIC_APOSTROPHE.size();
  return 0;
}

// The letters and digits of a text, in capitals: what the nearest names are measured on.
std::string key_of(std::string_view text) {
  std::string key;
  for (char c : text) {
    if (is_letter_or_digit(c)) key += capital(c);
  }
  return key;
}

std::vector<std::string> word_keys(std::string_view text) {
  std::vector<std::string> keys;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t blank = std::min(text.find(' ', start), text.size());
    std::string key = key_of(text.substr(start, blank - start));
    if (!key.empty()) keys.push_back(std::move(key));
    start = blank + 1;
  }
  return keys;
}

// One name or spelling of a body, with its keys.
struct NameEntry {
  std::size_t body = 0;  // its place in the table
  std::string_view text;
  std::string key;
  std::vector<std::string> words;
};

const std::vector<NameEntry>& name_entries() {
  static const std::vector<NameEntry> entries = [] {
    std::vector<NameEntry> made;
    const std::span<const Body> bodies = almanac_bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      made.push_back({i, bodies[i].name, key_of(bodies[i].name), word_keys(bodies[i].name)});
      for (std::string_view spelling : bodies[i].spellings) {
        if (!spelling.empty()) made.push_back({i, spelling, key_of(spelling), word_keys(spelling)});
      }
    }
    return made;
  }();
  return entries;
}

// Whether each typed word begins a word of the name.
bool words_begin(const std::vector<std::string>& typed, const std::vector<std::string>& words) {
  if (typed.empty()) return false;
  return std::all_of(typed.begin(), typed.end(), [&](const std::string& t) {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return w.starts_with(t); });
  });
}

// The optimal string alignment distance of a and b, or limit + 1 when it is more than limit.
std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t longer = std::max(a.size(), b.size());
  if (longer - std::min(a.size(), b.size()) > limit) return limit + 1;
  std::vector<std::size_t> before(b.size() + 1);
  std::vector<std::size_t> last(b.size() + 1);
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return std::min(last[b.size()], limit + 1);
}

// How far a name may be from the text and still be offered: a slip in about three letters.
std::size_t distance_limit(const std::string& key) {
  return std::max<std::size_t>(1, key.size() / 3);
}

struct Candidate {
  std::size_t body = 0;
  std::string_view text;
  std::size_t rank = 0;  // the length of the name begun (first kind), or the distance
};

void keep_better(std::vector<Candidate>& found, const NameEntry& entry, std::size_t rank) {
  if (found.empty() || found.back().body != entry.body) {
    found.push_back({entry.body, entry.text, rank});
  } else if (rank < found.back().rank) {
    found.back() = {entry.body, entry.text, rank};
  }
}

std::string suggestion_text(const std::vector<std::string_view>& names) {
  std::string text = "did you mean ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text + "?";
}

}  // namespace

bool names_match(std::string_view typed, std::string_view name) {
  if (typed.empty() || typed.front() == ' ' || typed.back() == ' ') return false;
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    while (i < typed.size() && not_counted(typed, i) > 0) i += not_counted(typed, i);
    while (j < name.size() && not_counted(name, j) > 0) j += not_counted(name, j);
    if (i == typed.size() || j == name.size()) return i == typed.size() && j == name.size();
    if (!is_letter_or_digit(typed[i]) || capital(typed[i]) != capital(name[j])) return false;
    ++i;
    ++j;
  }
}

std::vector<std::string_view> nearest_body_names(std::string_view typed, NamedBodies among) {
  const std::string key = key_of(typed);
  if (key.empty()) return {};
  const std::vector<std::string> typed_words = word_keys(typed);
  const std::span<const Body> bodies = almanac_bodies();
  std::vector<Candidate> begun;
  std::vector<Candidate> near;
  for (const NameEntry& entry : name_entries()) {
    if (among == NamedBodies::observable && !can_be_observed(bodies[entry.body])) continue;
    if (entry.key.starts_with(key) || words_begin(typed_words, entry.words)) {
      keep_better(begun, entry, entry.key.size());
      continue;
    }
    const std::size_t limit = distance_limit(entry.key);
    const std::size_t distance = edit_distance(key, entry.key, limit);
    if (distance <= limit) keep_better(near, entry, distance);
  }
  // A body begun is offered as begun, not again as near.
  std::erase_if(near, [&](const Candidate& n) {
    return std::any_of(begun.begin(), begun.end(),
                       [&](const Candidate& b) { return b.body == n.body; });
  });
  std::stable_sort(near.begin(), near.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
  std::vector<std::string_view> names;
  for (const std::vector<Candidate>* list : {&begun, &near}) {
    for (const Candidate& c : *list) {
      if (names.size() < MOST_SUGGESTIONS) names.push_back(c.text);
    }
  }
  return names;
}

std::string unknown_body_reason(std::string_view typed, NamedBodies among) {
  std::string reason = "is not in the almanac";
  const std::vector<std::string_view> names = nearest_body_names(typed, among);
  if (!names.empty()) reason += ": " + suggestion_text(names);
  return reason;
}

SightBody find_sight_body(std::string_view typed) {
  const std::optional<Body> body = find_body(typed);
  if (!body) return {std::nullopt, unknown_body_reason(typed, NamedBodies::observable)};
  if (!can_be_observed(*body)) return {std::nullopt, std::string(NOT_OBSERVABLE_REASON)};
  return {body, ""};
}

std::string in_capitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals) c = capital(c);
  return capitals;
}
