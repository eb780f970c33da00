// SPDX-License-Identifier: GPL-3.0-or-later
// Matching a typed name against the table's names and spellings, and the reasons a name
// is refused as a body.
#include "almanac/body_names.h"

namespace {

char capital(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool names_match(std::string_view typed, std::string_view name) {
  if (typed.size() != name.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (capital(typed[i]) != capital(name[i])) return false;
  }
  return true;
}

std::string unknown_body_reason(std::string_view /*typed*/) {
  return "is not a body the almanac knows";
}

SightBody find_sight_body(std::string_view typed) {
  const std::optional<Body> body = find_body(typed);
  if (!body) return {std::nullopt, unknown_body_reason(typed)};
  if (!can_be_observed(*body)) return {std::nullopt, std::string(NOT_OBSERVABLE_REASON)};
  return {body, ""};
}

std::string in_capitals(std::string_view text) {
  std::string capitals(text);
  for (char& c : capitals) c = capital(c);
  return capitals;
}
