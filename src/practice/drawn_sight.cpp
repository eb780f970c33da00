// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the seed's sight by the options.
#include "practice/drawn_sight.h"

#include <cctype>

#include "practice/sight_generator.h"
#include "seeded_draws.h"

namespace {

// Keeps the sequence of the sights with cases apart from the seeds' own.
constexpr std::uint64_t CASES_STREAM = 0xD6E8FEB86659FD93ULL;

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
      // The group `one` needs its body pointer set, as it is followed here without a test.
      std::string name = lower(body.body->name);
      // A name with a blank or a quote goes in quotes the shell keeps whole.
      if (name.find_first_of(" '") == std::string::npos) return name;
      // A single-quoted shell word cannot contain an apostrophe, so a name with one goes in double
      // quotes.
      return name.find('\'') == std::string::npos ? "'" + name + "'" : "\"" + name + "\"";
    }
    case BodyGroup::any:
      break;
  }
  return "";
}

}  // namespace

// With no cases asked for, the seed draws the sight directly. Otherwise it starts a sequence of
// numbers, each tried as a seed until a sight has the cases. The cases are mixed into the start,
// so the same seed follows another sequence for other cases.
SightKey drawn_sight(std::uint64_t seed, const SightChoice& choice) {
  auto draw = [&choice](std::uint64_t number) {
    if (choice.whole) return sight_key(generate_whole_sight(number, choice.body));
    return sight_key(generate_sight(number));
  };
  if (choice.cases == 0) return draw(seed);
  Splitmix64 numbers{seed ^ (std::uint64_t{choice.cases} * CASES_STREAM)};
  const int most = choice.whole ? MOST_WHOLE_DRAWS : MOST_DRAWS;
  for (int i = 0; i < most; ++i) {
    SightKey key = draw(next_random(numbers));
    if (has_cases(key, choice.cases)) return key;
  }
  // The draws are limited so that a rare or impossible combination ends in an error and not an
  // endless loop.
  throw NoSightWithCases("no sight with --case " + cases_text(choice.cases) + " in " +
                         std::to_string(most) + " draws");
}

std::string choice_arguments(const SightChoice& choice) {
  std::string text;
  // A fix exercise is named alone, whatever else is set in the choice.
  if (choice.fix_exercise) return " --fix-exercise";
  if (choice.whole) text += " --whole";
  // The body counts only for whole sights, as in drawn_sight, so it is left out without --whole.
  if (choice.whole && choice.body.group != BodyGroup::any) {
    text += " --body " + body_argument(choice.body);
  }
  if (choice.cases != 0) text += " --case " + cases_text(choice.cases);
  return text;
}
