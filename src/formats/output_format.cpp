// SPDX-License-Identifier: GPL-3.0-or-later
// The formats' names.
#include "formats/output_format.h"

#include <array>
#include <utility>

namespace {

// Pairs the formats with their spellings in one table that is searched both ways, so an entry
// added here serves the lookup by value and the lookup by name.
constexpr std::array<std::pair<OutputFormat, std::string_view>, 4> NAMES = {{
    {OutputFormat::text, "text"},
    {OutputFormat::json, "json"},
    {OutputFormat::tsv, "tsv"},
    {OutputFormat::gpx, "gpx"},
}};

}  // namespace

std::string_view output_format_name(OutputFormat format) {
  for (const auto& [each, name] : NAMES) {
    if (each == format) return name;
  }
  return {};
}

// The match is exact, case included: "JSON" gives nullopt.
std::optional<OutputFormat> output_format_named(std::string_view name) {
  for (const auto& [each, spelt] : NAMES) {
    if (spelt == name) return each;
  }
  return std::nullopt;
}
