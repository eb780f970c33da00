// SPDX-License-Identifier: GPL-3.0-or-later
// The forms a printing mode writes its report in (--format): the text people read, JSON
// and TSV for other programs, and GPX for a chart plotter (--fix only). The names as the
// command line takes them, one home for them.
#pragma once

#include <optional>
#include <string_view>

enum class OutputFormat { text, json, tsv, gpx };

// "text", "json", "tsv", "gpx".
std::string_view output_format_name(OutputFormat format);

// The format of that name, exactly as output_format_name spells it.
std::optional<OutputFormat> output_format_named(std::string_view name);
