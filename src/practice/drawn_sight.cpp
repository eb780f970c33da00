// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the seed's sight by the options.
#include "practice/drawn_sight.h"

#include <cctype>

#include "practice/sight_generator.h"

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

std::string body_argument(const BodyChoice& body) {
  switch (body.group) {
    case BodyGroup::sun:
      return "sun";
    case BodyGroup::moon:
      return "moon";
    case BodyGroup::planet:
      return "planet";
    case BodyGroup::star:
      return "star";
    case BodyGroup::one: {
      const std::string name = lower(body.body->name);
      // A name with a blank or a quote goes in quotes the shell keeps whole.
      if (name.find_first_of(" '") == std::string::npos) return name;
      return name.find('\'') == std::string::npos ? "'" + name + "'" : "\"" + name + "\"";
    }
    case BodyGroup::any:
      break;
  }
  return "";
}

}  // namespace

SightKey drawn_sight(std::uint64_t seed, const SightChoice& choice) {
  if (choice.whole) return sight_key(generate_whole_sight(seed, choice.body));
  return sight_key(generate_sight(seed));
}

std::string choice_arguments(const SightChoice& choice) {
  if (!choice.whole) return "";
  std::string text = " --whole";
  if (choice.body.group != BodyGroup::any) text += " --body " + body_argument(choice.body);
  return text;
}
