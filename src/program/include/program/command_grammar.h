// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar every command-line option follows, read from a table of options: the
// parser that turns arguments into what was asked (or into the one-line refusal), and the
// usage line and option list of --help, printed from the same rows. The program's own
// table is in command_line.cpp; a new option is a new row, with no new parsing code.
//
// The grammar:
// - an option that takes a value takes it as `--opt value` or `--opt=value` (the next
//   argument is the value whatever it looks like, so `--dut1 -0.3` works);
// - options may come in any order, and a positional argument anywhere among them;
// - an option or a mode given twice is refused; a request (--help, --version) said
//   twice is the same request and is not;
// - at most one mode: two are refused;
// - an option goes with its mode (or one of its modes): given without it, or with another
//   mode, it is refused;
// - a positional argument (one that does not begin with "-", "-" alone, or a signed
//   number such as "-24.5") is taken only where the mode given takes one: none, one at
//   most, any number, two exactly, or exactly the ones its row names;
// - every refusal is one line, "<program>: <what> (try <program> --help)".
//
// Which answer wins, when several apply:
// 1. an argument the grammar refuses, the first one as typed: a misspelt word is
//    reported even beside --help, so that the user learns which one it was;
// 2. then a positional argument the mode does not take, then an option without its mode;
// 3. then a request: the first of the table's rows that was given (--help before
//    --version); it is answered instead of running, so the mode's own check is not made;
// 4. last the mode's own check of its options together ("--sheet and --answers").
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a row of the table is.
enum class OptionRole {
  request,  // answered instead of running the program: --help, --version
  mode,     // what the run does in place of the menu: --practice, ...
  option,   // a setting of one mode: --seed goes with --practice
};

// How many positional arguments a mode takes (the menu, no mode, takes none): named, as
// many as the words of its positional_name ("LAT LON BODY"), each once.
enum class Positionals { none, one_at_most, any_number, two, named };

// Two whole numbers typed as one value, "1-30", in the order typed: whether they must run
// from low to high is the mode's check.
struct WholeRange {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
};

// A value as its row's reader converted it; std::monostate for an option without one.
using OptionValue = std::variant<std::monostate, std::string, std::uint64_t, WholeRange>;

// Converts the text of a value, or gives nullopt when the text is not a value.
using ValueReader = std::optional<OptionValue> (*)(std::string_view text);

// The value an option takes.
struct ValueRule {
  std::string_view name;   // its name in the usage and the help: "N"
  std::string_view takes;  // the refusal's words for a good one: "a whole number from 0 to 9"
  ValueReader read = nullptr;
};

struct ParsedArguments;

// A mode's check of its options together: the refusal's words ("--sheet and --answers
// are not given together"), or an empty text when the arguments stand.
using ModeCheck = std::string (*)(const ParsedArguments& parsed);

// One row of the table: an option, a mode or a request.
struct OptionRow {
  std::string_view name{};   // "--seed"
  std::string_view alias{};  // another spelling, "-h", or empty
  OptionRole role = OptionRole::option;
  // For an option: the name of its mode's row, or of each of its modes' rows separated by
  // blanks ("--almanac --fix").
  std::string_view mode{};
  std::optional<ValueRule> value{};             // none: it takes no value
  Positionals positionals = Positionals::none;  // for a mode
  std::string_view positional_name{};           // for a mode that takes them: "FILE"
  ModeCheck check = nullptr;                    // for a mode, when its options have rules
  std::string_view help{};  // its text in --help, one line per '\n', each within 64 columns
};

// A program's command line: its name (which begins every refusal) and its table, in
// the order --help lists it (each option after its mode).
struct CommandGrammar {
  std::string_view program;
  std::span<const OptionRow> rows;
};

// An option, mode or request as given.
struct GivenOption {
  const OptionRow* row = nullptr;
  OptionValue value;  // converted by the row's reader
};

// What the arguments ask for.
struct ParsedArguments {
  // The one line for standard error, without its newline; empty when the arguments stand.
  std::string refusal;
  std::string_view request;        // the request to answer, empty for none
  std::string_view mode;           // the mode given, empty for none: the menu
  std::vector<GivenOption> given;  // everything given, in the order typed
  std::vector<std::string> positionals;
  std::span<const OptionRow> rows;  // the table they were read with
};

// A refusal as the grammar words every one: "<program>: <what> (try <program> --help)".
// For a mode that finds a fault in its arguments only once it reads them.
std::string refusal_line(const CommandGrammar& grammar, std::string_view what);

// Reads the arguments after the program name.
ParsedArguments parse_arguments(const CommandGrammar& grammar,
                                std::span<const std::string_view> args);

// The option called name (by its name, not an alias) if it was given, else nullptr.
// A name the table does not hold is a slip in the program, not in the user's arguments:
// it throws std::invalid_argument.
const GivenOption* given_option(const ParsedArguments& parsed, std::string_view name);

inline bool is_given(const ParsedArguments& parsed, std::string_view name) {
  return given_option(parsed, name) != nullptr;
}

// The value of the option called name, nullopt when it was not given. T is the type its
// row's reader gives (std::bad_variant_access otherwise).
template <class T>
std::optional<T> option_value(const ParsedArguments& parsed, std::string_view name) {
  const GivenOption* given = given_option(parsed, name);
  if (given == nullptr) return std::nullopt;
  return std::get<T>(given->value);
}

// The usage, "Usage: quillor [--help | --version | --practice [--seed N]]\n", each line
// within 79 columns: a longer one goes on under its bracket, broken before a "|".
std::string usage_text(const CommandGrammar& grammar);

// The option list of --help, a row's text beginning at column 16 ("  --seed N     with
// ..."): a name too long for its column stands on a line of its own above its text.
std::string options_text(const CommandGrammar& grammar);

// What is wrong with a table, one line per fault, none for a sound one: names that do
// not begin with "--" or that repeat, an option without its mode's row, a value without
// its words or reader, rules on a row they do not apply to, lines of --help wider than
// 79 columns, no --help for the refusals to point to.
std::vector<std::string> grammar_faults(const CommandGrammar& grammar);
