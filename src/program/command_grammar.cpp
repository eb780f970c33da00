// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line grammar over a table of options: parsing, the refusals' wording, and
// the usage and option list of --help printed from the table.
#include "program/command_grammar.h"

#include "almanac/echoed_text.h"

#include <algorithm>
#include <stdexcept>

#include "almanac/plain_number.h"

namespace {

// The widest line --help prints: one column short of the terminal, so that no terminal
// wraps it early.
constexpr std::size_t MAX_LINE = 79;
// Where a row's text begins in the option list (0-based), and the gap it keeps from the
// name before it.
constexpr std::size_t HELP_COLUMN = 15;
constexpr std::size_t HELP_INDENT = 2;
constexpr std::size_t MIN_GAP = 2;

// An argument as the refusal quotes it: one line, bounded, unable to drive the terminal.
std::string quoted(std::string_view arg) {
  return "'" + echoed_text(arg) + "'";
}

std::string unknown(std::string_view arg) {
  return "unknown argument " + quoted(arg);
}

const OptionRow* row_named(std::span<const OptionRow> rows, std::string_view name) {
  for (const OptionRow& row : rows) {
    if (row.name == name || (!row.alias.empty() && row.alias == name)) return &row;
  }
  return nullptr;
}

// The names of an option's modes: one, or several separated by blanks.
std::vector<std::string_view> modes_of(const OptionRow& row) {
  std::vector<std::string_view> modes;
  std::string_view rest = row.mode;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    if (blank != 0) modes.push_back(rest.substr(0, blank));
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  return modes;
}

bool goes_with(const OptionRow& row, std::string_view mode) {
  const std::vector<std::string_view> modes = modes_of(row);
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// "--almanac", "--almanac or --fix", "--almanac, --plan or --fix".
std::string modes_text(const OptionRow& row) {
  const std::vector<std::string_view> modes = modes_of(row);
  std::string text;
  for (std::size_t i = 0; i < modes.size(); ++i) {
    if (i > 0) text += i + 1 == modes.size() ? " or " : ", ";
    text += modes[i];
  }
  return text;
}

// A word that begins with "-" is an option, unless it is a signed number ("-24.5", "-0.3"):
// that is a value, a latitude or a longitude west.
bool is_option_word(std::string_view arg) {
  return arg.size() > 1 && arg.front() == '-' && !read_plain_number(arg);
}

bool was_given(const std::vector<GivenOption>& given, const OptionRow* row) {
  return std::any_of(given.begin(), given.end(),
                     [row](const GivenOption& g) { return g.row == row; });
}

// The refusal's words for a positional argument the mode does not take, or empty.
std::string positionals_fault(const CommandGrammar& grammar, const ParsedArguments& parsed) {
  const OptionRow* mode = parsed.mode.empty() ? nullptr : row_named(grammar.rows, parsed.mode);
  const Positionals taken = mode == nullptr ? Positionals::none : mode->positionals;
  const std::vector<std::string>& args = parsed.positionals;
  if (taken == Positionals::none && !args.empty()) return unknown(args.front());
  if (taken == Positionals::named) {
    const std::string_view names = mode->positional_name;
    const auto wanted = static_cast<std::size_t>(std::count(names.begin(), names.end(), ' ') + 1);
    if (args.size() != wanted) {
      std::string what(mode->name);
      what += " takes ";
      what += names;
      return what + ", " + std::to_string(wanted) + " arguments, not " +
             std::to_string(args.size());
    }
  }
  if (taken == Positionals::one_at_most && args.size() > 1) {
    std::string what(mode->name);
    what += " takes one ";
    what += mode->positional_name;
    what += " at most, not also ";
    return what + quoted(args[1]);
  }
  if (taken == Positionals::two && args.size() != 2) {
    std::string what(mode->name);
    what += args.size() < 2 ? " needs " : " takes ";
    what += mode->positional_name;
    if (args.size() > 2) what += ", not also " + quoted(args[2]);
    return what;
  }
  return {};
}

// The refusal's words for an option given without its mode, or empty.
std::string mode_fault(const ParsedArguments& parsed) {
  for (const GivenOption& given : parsed.given) {
    const OptionRow& row = *given.row;
    if (row.role == OptionRole::option && !goes_with(row, parsed.mode)) {
      std::string what(row.name);
      what += " goes with ";
      return what + modes_text(row);
    }
  }
  return {};
}

// Reads one option word (args[i], and its value, which may be args[i + 1]): adds it to
// parsed, or gives the refusal's words.
std::string read_option(const CommandGrammar& grammar, std::span<const std::string_view> args,
                        std::size_t& i, ParsedArguments& parsed) {
  const std::string_view arg = args[i];
  std::string_view name = arg;
  std::optional<std::string_view> attached;  // the value after "=", for a long name
  if (arg.starts_with("--")) {
    if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      attached = arg.substr(equals + 1);
    }
  }
  const OptionRow* row = row_named(grammar.rows, name);
  // A value given to an option that takes none makes a word the table does not know.
  if (row == nullptr || (attached && !row->value)) return unknown(arg);
  if (row->role != OptionRole::request && was_given(parsed.given, row)) {
    return std::string(row->name) + " is given twice";
  }
  if (row->role == OptionRole::mode && !parsed.mode.empty()) {
    std::string what(parsed.mode);
    what += " and ";
    what += row->name;
    return what + " are two modes; give one";
  }
  GivenOption given{row, std::monostate{}};
  if (row->value) {
    std::optional<std::string_view> text = attached;
    if (!text && i + 1 < args.size()) text = args[++i];
    std::optional<OptionValue> value;
    if (text) value = row->value->read(*text);
    if (!value) {
      std::string what(row->name);
      what += " takes ";
      return what + std::string(row->value->takes);
    }
    given.value = std::move(*value);
  }
  if (row->role == OptionRole::mode) parsed.mode = row->name;
  parsed.given.push_back(std::move(given));
  return {};
}

ParsedArguments refused(const CommandGrammar& grammar, std::string_view what) {
  ParsedArguments parsed;
  parsed.rows = grammar.rows;
  parsed.refusal = refusal_line(grammar, what);
  return parsed;
}

// The row's name and value as --help and the usage show them: "--seed N".
std::string spelling(const OptionRow& row, bool with_alias) {
  std::string text(row.name);
  if (with_alias && !row.alias.empty()) {
    text += ", ";
    text += row.alias;
  }
  if (row.value) {
    text += ' ';
    text += row.value->name;
  }
  return text;
}

std::string positionals_spelling(const OptionRow& row) {
  switch (row.positionals) {
    case Positionals::none:
      return {};
    case Positionals::one_at_most:
      return " [" + std::string(row.positional_name) + "]";
    case Positionals::any_number:
      return " [" + std::string(row.positional_name) + " ...]";
    case Positionals::two:
    case Positionals::named:
      return " " + std::string(row.positional_name);
  }
  return {};
}

// The usage's alternatives: each request, then each mode with its options, each
// alternative as its parts (the name, then each option in its brackets).
std::vector<std::vector<std::string>> usage_alternatives(const CommandGrammar& grammar) {
  std::vector<std::vector<std::string>> alternatives;
  for (const OptionRow& row : grammar.rows) {
    if (row.role == OptionRole::option) continue;
    std::vector<std::string> parts{spelling(row, false)};
    if (row.role == OptionRole::mode) {
      for (const OptionRow& option : grammar.rows) {
        if (option.role == OptionRole::option && goes_with(option, row.name)) {
          parts.push_back("[" + spelling(option, false) + "]");
        }
      }
      if (std::string positionals = positionals_spelling(row); !positionals.empty()) {
        parts.push_back(positionals.substr(1));
      }
    }
    alternatives.push_back(std::move(parts));
  }
  return alternatives;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// A usage line too long for the terminal, broken before the last of its bracketed options
// that keeps each piece within it, each further piece indented under the alternative's.
std::string within_line(std::string line, const std::string& indent) {
  const std::string more = indent + "    ";
  std::string text;
  while (line.size() > MAX_LINE) {
    std::size_t cut = std::string::npos;
    int depth = 0;
    for (std::size_t i = 0; i <= MAX_LINE && i + 1 < line.size(); ++i) {
      if (line[i] == '[') ++depth;
      if (line[i] == ']') --depth;
      if (line[i] == ' ' && depth == 0 && line[i + 1] == '[' && i > more.size()) cut = i;
    }
    if (cut == std::string::npos) break;
    text += line.substr(0, cut);
    text += '\n';
    line.replace(0, cut + 1, more);
  }
  return text + line;
}

std::string help_label(const OptionRow& row) {
  std::string label = spelling(row, true);
  if (row.role == OptionRole::mode) label += positionals_spelling(row);
  return label;
}

}  // namespace

std::string refusal_line(const CommandGrammar& grammar, std::string_view what) {
  std::string line(grammar.program);
  line += ": ";
  line += what;
  line += " (try ";
  line += grammar.program;
  line += " --help)";
  return line;
}

ParsedArguments parse_arguments(const CommandGrammar& grammar,
                                std::span<const std::string_view> args) {
  ParsedArguments parsed;
  parsed.rows = grammar.rows;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!is_option_word(args[i])) {
      parsed.positionals.emplace_back(args[i]);
      continue;
    }
    if (std::string what = read_option(grammar, args, i, parsed); !what.empty()) {
      return refused(grammar, what);
    }
  }
  if (std::string what = positionals_fault(grammar, parsed); !what.empty()) {
    return refused(grammar, what);
  }
  if (std::string what = mode_fault(parsed); !what.empty()) return refused(grammar, what);
  for (const OptionRow& row : grammar.rows) {
    if (row.role == OptionRole::request && was_given(parsed.given, &row)) {
      parsed.request = row.name;
      return parsed;
    }
  }
  if (!parsed.mode.empty()) {
    const OptionRow* mode = row_named(grammar.rows, parsed.mode);
    if (mode->check != nullptr) {
      if (std::string what = mode->check(parsed); !what.empty()) return refused(grammar, what);
    }
  }
  return parsed;
}

const GivenOption* given_option(const ParsedArguments& parsed, std::string_view name) {
  const auto row = std::find_if(parsed.rows.begin(), parsed.rows.end(),
                                [name](const OptionRow& r) { return r.name == name; });
  if (row == parsed.rows.end()) {
    throw std::invalid_argument("the command line has no option " + std::string(name));
  }
  for (const GivenOption& given : parsed.given) {
    if (given.row == &*row) return &given;
  }
  return nullptr;
}

std::string usage_text(const CommandGrammar& grammar) {
  std::string head = "Usage: ";
  head += grammar.program;
  head += " [";
  const std::string indent(head.size() - 1, ' ');
  std::string text;
  std::string line = head;
  const std::vector<std::vector<std::string>> alternatives = usage_alternatives(grammar);
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    const std::string alternative = joined(alternatives[i]);
    const std::size_t closing = i + 1 == alternatives.size() ? 1 : 0;
    if (i == 0) {
      line += alternative;
    } else if (line.size() + 3 + alternative.size() + closing <= MAX_LINE) {
      line += " | " + alternative;
    } else {
      text += within_line(line, indent) + "\n";
      line = indent;
      line += "| ";
      line += alternative;
    }
  }
  return text + within_line(line + "]", indent) + "\n";
}

std::string options_text(const CommandGrammar& grammar) {
  std::string text;
  for (const OptionRow& row : grammar.rows) {
    std::string line(HELP_INDENT, ' ');
    line += help_label(row);
    if (line.size() + MIN_GAP > HELP_COLUMN) {
      text += line + "\n";
      line.clear();
    }
    for (std::string_view help_line : lines_of(row.help)) {
      line.resize(HELP_COLUMN, ' ');
      text += line;
      text += help_line;
      text += '\n';
      line.clear();
    }
  }
  return text;
}

std::vector<std::string> grammar_faults(const CommandGrammar& grammar) {
  std::vector<std::string> faults;
  auto fault = [&faults](std::string_view name, std::string_view what) {
    faults.push_back(std::string(name) + ": " + std::string(what));
  };
  std::vector<std::string_view> spellings;
  for (const OptionRow& row : grammar.rows) {
    if (!row.name.starts_with("--") || row.name.size() < 3 ||
        row.name.find('=') != std::string_view::npos) {
      fault(row.name, "a name begins with \"--\" and holds no \"=\"");
    }
    if (!row.alias.empty() && !is_option_word(row.alias)) {
      fault(row.name, "an alias begins with \"-\"");
    }
    for (std::string_view spelt : {row.name, row.alias}) {
      if (spelt.empty()) continue;
      if (std::find(spellings.begin(), spellings.end(), spelt) != spellings.end()) {
        fault(spelt, "named twice");
      }
      spellings.push_back(spelt);
    }
    if (row.role == OptionRole::option) {
      const std::vector<std::string_view> modes = modes_of(row);
      const bool named = !modes.empty() && std::all_of(modes.begin(), modes.end(), [&](auto m) {
        const OptionRow* mode = row_named(grammar.rows, m);
        return mode != nullptr && mode->role == OptionRole::mode;
      });
      if (!named) fault(row.name, "an option names the row of its mode");
    } else if (!row.mode.empty()) {
      fault(row.name, "only an option goes with a mode");
    }
    if (row.value &&
        (row.value->name.empty() || row.value->takes.empty() || row.value->read == nullptr)) {
      fault(row.name, "a value has a name, its words and a reader");
    }
    if (row.role == OptionRole::request && row.value) fault(row.name, "a request takes no value");
    if (row.role != OptionRole::mode &&
        (row.positionals != Positionals::none || row.check != nullptr)) {
      fault(row.name, "only a mode takes positional arguments or checks its options");
    }
    if ((row.positionals == Positionals::none) != row.positional_name.empty()) {
      fault(row.name, "positional arguments have a name, and only they");
    }
    if (row.help.empty()) fault(row.name, "a row has its text for --help");
  }
  const OptionRow* help = row_named(grammar.rows, "--help");
  if (help == nullptr || help->role != OptionRole::request) {
    fault("--help", "the refusals point to a request --help");
  }
  for (const std::string& text : {usage_text(grammar), options_text(grammar)}) {
    for (std::string_view line : lines_of(text)) {
      if (line.size() > MAX_LINE) fault(line, "wider than 79 columns");
    }
  }
  return faults;
}
