// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line grammar on a small table of its own, with two modes, values, aliases
// and positional arguments: what it accepts, what it refuses and with which line, which
// answer wins when several apply, and the usage and option list printed from the table.
#include "program/command_grammar.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_text.h"

namespace {

std::optional<OptionValue> metres_of(std::string_view text) {
  std::uint64_t metres = 0;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(text.data(), last, metres);
  if (text.empty() || ec != std::errc{} || end != last) return std::nullopt;
  return metres;
}

std::optional<OptionValue> name_of(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

// A rule between a mode's options, as a mode states it.
std::string walk_check(const ParsedArguments& parsed) {
  if (is_given(parsed, "--fast") && is_given(parsed, "--slow")) {
    return "--fast and --slow are not given together";
  }
  return {};
}

const ValueRule METRES{"DISTANCE", "a whole number of metres", metres_of};

// Two modes: --walk takes a value and any number of places, --read one file at most.
const OptionRow ROWS[] = {
    {.name = "--help", .alias = "-h", .role = OptionRole::request, .help = "print this help"},
    {.name = "--version", .role = OptionRole::request, .help = "print the version"},
    {.name = "--walk",
     .role = OptionRole::mode,
     .value = METRES,
     .positionals = Positionals::any_number,
     .positional_name = "PLACE",
     .check = walk_check,
     .help = "walk DISTANCE metres\nby every PLACE"},
    {.name = "--fast", .mode = "--walk", .help = "at a run"},
    {.name = "--slow", .mode = "--walk", .help = "at a stroll"},
    {.name = "--pace",
     .alias = "-p",
     .mode = "--walk",
     .value = ValueRule{"STEPS", "a whole number of steps", metres_of},
     .help = "STEPS a minute"},
    {.name = "--read",
     .role = OptionRole::mode,
     .positionals = Positionals::one_at_most,
     .positional_name = "FILE",
     .help = "read FILE, or the standard input"},
    {.name = "--as",
     .mode = "--read",
     .value = ValueRule{"NAME", "a name", name_of},
     .help = "under NAME"},
};

const CommandGrammar GRAMMAR{"demo", ROWS};

// The parse in a line: "request mode | --opt=value ... | positionals", or the refusal.
std::string summary(const ParsedArguments& parsed) {
  if (!parsed.refusal.empty()) return parsed.refusal;
  std::string text(parsed.request);
  text += ' ';
  text += parsed.mode;
  text += " |";
  for (const GivenOption& given : parsed.given) {
    text += ' ';
    text += given.row->name;
    if (const auto* number = std::get_if<std::uint64_t>(&given.value)) {
      text += '=' + std::to_string(*number);
    } else if (const auto* name = std::get_if<std::string>(&given.value)) {
      text += '=' + *name;
    }
  }
  text += " |";
  for (const std::string& positional : parsed.positionals) text += ' ' + positional;
  return text;
}

struct GrammarCase {
  std::vector<std::string_view> args;
  std::string expected;  // summary() of the parse
};

void PrintTo(const GrammarCase& c, std::ostream* os) {
  print_call(os, "parse_arguments", c.args);
}

const GrammarCase GRAMMAR_CASES[] = {
    {{}, "  | |"},
    // A value after a space or an equals sign; options and positionals in any order.
    {{"--walk", "12"}, " --walk | --walk=12 |"},
    {{"--walk=12"}, " --walk | --walk=12 |"},
    {{"--pace", "90", "--walk", "12", "--fast"}, " --walk | --pace=90 --walk=12 --fast |"},
    {{"quay", "--walk", "3", "bridge", "mill"}, " --walk | --walk=3 | quay bridge mill"},
    {{"-p", "90", "--walk", "1"}, " --walk | --pace=90 --walk=1 |"},
    {{"--read"}, " --read | --read |"},
    {{"log", "--read", "--as=Ann"}, " --read | --read --as=Ann | log"},
    {{"--read", "-"}, " --read | --read | -"},
    {{"--as", "-", "--read"}, " --read | --as=- --read |"},
    // A signed number is a value, not an option, wherever it stands; a word that only
    // begins like one is an option word.
    {{"--walk", "1", "-3", "-0.5", "+2"}, " --walk | --walk=1 | -3 -0.5 +2"},
    {{"-.5", "--walk", "1", "-7."}, " --walk | --walk=1 | -.5 -7."},
    {{"--read", "-24.5"}, " --read | --read | -24.5"},
    {{"-24.5"}, "demo: unknown argument '-24.5' (try demo --help)"},
    {{"--walk", "1", "-3x"}, "demo: unknown argument '-3x' (try demo --help)"},
    {{"--walk", "1", "-1e3"}, "demo: unknown argument '-1e3' (try demo --help)"},
    {{"--walk", "1", "--5"}, "demo: unknown argument '--5' (try demo --help)"},
    {{"--walk", "1", "-."}, "demo: unknown argument '-.' (try demo --help)"},
    // The next argument is the value, whatever it looks like.
    {{"--walk", "1", "--pace", "-3"},
     "demo: --pace takes a whole number of steps (try demo --help)"},
    {{"--walk", "--fast"}, "demo: --walk takes a whole number of metres (try demo --help)"},
    // A value missing, empty, or not one.
    {{"--walk"}, "demo: --walk takes a whole number of metres (try demo --help)"},
    {{"--walk="}, "demo: --walk takes a whole number of metres (try demo --help)"},
    {{"--walk", "1=2"}, "demo: --walk takes a whole number of metres (try demo --help)"},
    {{"--walk=1=2"}, "demo: --walk takes a whole number of metres (try demo --help)"},
    {{"--read", "--as="}, "demo: --as takes a name (try demo --help)"},
    // Words the table does not know: a value to an option that takes none, "=" after a
    // short alias, a prefix, the end-of-options marker of other programs.
    {{"--walk", "1", "--fast=yes"}, "demo: unknown argument '--fast=yes' (try demo --help)"},
    {{"-p=3", "--walk", "1"}, "demo: unknown argument '-p=3' (try demo --help)"},
    {{"--wal", "1"}, "demo: unknown argument '--wal' (try demo --help)"},
    {{"--read", "--", "log"}, "demo: unknown argument '--' (try demo --help)"},
    {{"\x1b[2J", "--help"}, "demo: unknown argument '\\x1B[2J' (try demo --help)"},
    // Said twice, under either spelling.
    {{"--walk", "1", "--pace=3", "--pace", "4"}, "demo: --pace is given twice (try demo --help)"},
    {{"--walk", "1", "-p", "3", "--pace", "3"}, "demo: --pace is given twice (try demo --help)"},
    {{"--walk", "1", "--walk", "1"}, "demo: --walk is given twice (try demo --help)"},
    {{"--help", "--help", "-h"}, "--help  | --help --help --help |"},
    // Two modes.
    {{"--walk", "1", "--read"},
     "demo: --walk and --read are two modes; give one (try demo --help)"},
    {{"--read", "--walk", "1"},
     "demo: --read and --walk are two modes; give one (try demo --help)"},
    // Positional arguments only where the mode takes them.
    {{"quay"}, "demo: unknown argument 'quay' (try demo --help)"},
    {{""}, "demo: unknown argument '' (try demo --help)"},
    {{"-"}, "demo: unknown argument '-' (try demo --help)"},
    {{"a", "--read", "b", "c"},
     "demo: --read takes one FILE at most, not also 'b' (try demo --help)"},
    // An option goes with its mode only.
    {{"--fast"}, "demo: --fast goes with --walk (try demo --help)"},
    {{"--as", "Ann", "--walk", "1"}, "demo: --as goes with --read (try demo --help)"},
    // The mode's own check of its options together.
    {{"--walk", "1", "--slow", "--fast"},
     "demo: --fast and --slow are not given together (try demo --help)"},
    // Which answer wins. A refused word, the first as typed, beats a request...
    {{"--help", "--wal"}, "demo: unknown argument '--wal' (try demo --help)"},
    {{"--bogus", "--walk", "--help"}, "demo: unknown argument '--bogus' (try demo --help)"},
    {{"--walk", "1", "--walk", "2", "--read"}, "demo: --walk is given twice (try demo --help)"},
    {{"--help", "--walk", "1", "--read"},
     "demo: --walk and --read are two modes; give one (try demo --help)"},
    {{"--walk", "x", "--help"}, "demo: --walk takes a whole number of metres (try demo --help)"},
    // ... and so do a positional argument the mode does not take and an option without
    // its mode, the positional first.
    {{"--help", "quay"}, "demo: unknown argument 'quay' (try demo --help)"},
    {{"--fast", "quay"}, "demo: unknown argument 'quay' (try demo --help)"},
    {{"--version", "--fast"}, "demo: --fast goes with --walk (try demo --help)"},
    // A request beats the mode's own check, and the first request of the table wins.
    {{"--walk", "1", "--slow", "--fast", "--help"},
     "--help --walk | --walk=1 --slow --fast --help |"},
    {{"--version", "-h"}, "--help  | --version --help |"},
    {{"--walk", "5", "--version", "quay"}, "--version --walk | --walk=5 --version | quay"},
};

class ParseArguments : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(ParseArguments, AcceptsOrRefusesWithItsLine) {
  const GrammarCase& c = GetParam();
  EXPECT_EQ(summary(parse_arguments(GRAMMAR, c.args)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Demo, ParseArguments, ::testing::ValuesIn(GRAMMAR_CASES));

// A mode's check and the program read the values by the option's name, typed.
TEST(ParseArguments, ValuesAreReadByName) {
  const std::string_view args[] = {"--pace", "90", "--walk=12", "quay"};
  const ParsedArguments parsed = parse_arguments(GRAMMAR, args);
  EXPECT_EQ(option_value<std::uint64_t>(parsed, "--walk"), 12u);
  EXPECT_EQ(option_value<std::uint64_t>(parsed, "--pace"), 90u);
  EXPECT_EQ(option_value<std::string>(parsed, "--as"), std::nullopt);
  EXPECT_TRUE(is_given(parsed, "--walk"));
  EXPECT_FALSE(is_given(parsed, "--fast"));
  // A slip in the program is not taken for "not given": an alias or a name the table
  // does not hold, or the wrong type.
  EXPECT_THROW(is_given(parsed, "-p"), std::invalid_argument);
  EXPECT_THROW(is_given(parsed, "--run"), std::invalid_argument);
  EXPECT_THROW(option_value<std::string>(parsed, "--walk"), std::bad_variant_access);
}

// The usage lists the requests, then each mode with its options and its positional
// arguments; too long for one line, it goes on under its bracket.
TEST(UsageText, ListsRequestsThenModesAndWraps) {
  EXPECT_EQ(usage_text(GRAMMAR),
            "Usage: demo [--help | --version\n"
            "            | --walk DISTANCE [--fast] [--slow] [--pace STEPS] [PLACE ...]\n"
            "            | --read [--as NAME] [FILE]]\n");
  const OptionRow short_rows[] = {ROWS[0], ROWS[6]};
  EXPECT_EQ(usage_text(CommandGrammar{"demo", short_rows}),
            "Usage: demo [--help | --read [FILE]]\n");
}

// A mode whose options do not fit a line goes on under them, and the next alternative
// begins a line of its own.
TEST(UsageText, AModeTooLongForALineGoesOnUnderItsOptions) {
  const OptionRow rows[] = {
      {.name = "--help", .role = OptionRole::request, .help = "print this help"},
      {.name = "--walk", .role = OptionRole::mode, .help = "walk"},
      {.name = "--faster-than-the-wind", .mode = "--walk", .help = "a"},
      {.name = "--slower-than-a-snail", .mode = "--walk", .help = "b"},
      {.name = "--along-the-river-bank", .mode = "--walk", .help = "c"},
      {.name = "--read", .role = OptionRole::mode, .help = "read"},
  };
  EXPECT_EQ(usage_text(CommandGrammar{"demo", rows}),
            "Usage: demo [--help\n"
            "            | --walk [--faster-than-the-wind] [--slower-than-a-snail]\n"
            "                [--along-the-river-bank]\n"
            "            | --read]\n");
}

TEST(OptionsText, EachRowItsNamesAndItsLinesAtColumn16) {
  EXPECT_EQ(options_text(GRAMMAR),
            "  --help, -h   print this help\n"
            "  --version    print the version\n"
            "  --walk DISTANCE [PLACE ...]\n"
            "               walk DISTANCE metres\n"
            "               by every PLACE\n"
            "  --fast       at a run\n"
            "  --slow       at a stroll\n"
            "  --pace, -p STEPS\n"
            "               STEPS a minute\n"
            "  --read [FILE]\n"
            "               read FILE, or the standard input\n"
            "  --as NAME    under NAME\n");
}

// An option of several modes: taken with any of them, refused without one in words that
// name them all, and shown in the usage under each.
TEST(ParseArguments, AnOptionOfSeveralModes) {
  std::vector<OptionRow> rows(std::begin(ROWS), std::end(ROWS));
  rows.push_back({.name = "--sing", .role = OptionRole::mode, .help = "sing"});
  rows.push_back({.name = "--loud", .mode = "--read --sing", .help = "aloud"});
  const CommandGrammar grammar{"demo", rows};
  EXPECT_EQ(grammar_faults(grammar), std::vector<std::string>{});
  const auto parsed = [](const CommandGrammar& g, std::vector<std::string_view> args) {
    return summary(parse_arguments(g, args));
  };
  EXPECT_EQ(parsed(grammar, {"--sing", "--loud"}), " --sing | --sing --loud |");
  EXPECT_EQ(parsed(grammar, {"--loud", "--read", "a"}), " --read | --loud --read | a");
  EXPECT_EQ(parsed(grammar, {"--loud"}),
            "demo: --loud goes with --read or --sing (try demo --help)");
  EXPECT_EQ(parsed(grammar, {"--walk", "3", "--loud"}),
            "demo: --loud goes with --read or --sing (try demo --help)");
  EXPECT_EQ(usage_text(grammar),
            "Usage: demo [--help | --version\n"
            "            | --walk DISTANCE [--fast] [--slow] [--pace STEPS] [PLACE ...]\n"
            "            | --read [--as NAME] [--loud] [FILE] | --sing [--loud]]\n");
  rows.back().mode = "--walk --read --sing";
  EXPECT_EQ(parsed(CommandGrammar{"demo", rows}, {"--loud"}),
            "demo: --loud goes with --walk, --read or --sing (try demo --help)");
}

TEST(GrammarFaults, NoneInASoundTable) {
  EXPECT_EQ(grammar_faults(GRAMMAR), std::vector<std::string>{});
}

// A row that breaks a rule of the table, added to a sound one, and the fault it shows.
struct FaultCase {
  const char* name;
  OptionRow row;
  std::string fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

const FaultCase FAULT_CASES[] = {
    {"NoDashes",
     {.name = "walk", .role = OptionRole::request, .help = "x"},
     "walk: a name begins with \"--\" and holds no \"=\""},
    {"EqualsInName",
     {.name = "--a=b", .role = OptionRole::request, .help = "x"},
     "--a=b: a name begins with \"--\" and holds no \"=\""},
    {"AliasWithoutDash",
     {.name = "--run", .alias = "r", .role = OptionRole::request, .help = "x"},
     "--run: an alias begins with \"-\""},
    {"AliasTaken",
     {.name = "--hop", .alias = "-p", .mode = "--read", .help = "x"},
     "-p: named twice"},
    {"NoSuchMode",
     {.name = "--hop", .mode = "--run", .help = "x"},
     "--hop: an option names the row of its mode"},
    {"ModeIsAnOption",
     {.name = "--hop", .mode = "--fast", .help = "x"},
     "--hop: an option names the row of its mode"},
    {"OneOfItsModesIsNone",
     {.name = "--hop", .mode = "--read --run", .help = "x"},
     "--hop: an option names the row of its mode"},
    {"ModeOfAMode",
     {.name = "--run", .role = OptionRole::mode, .mode = "--walk", .help = "x"},
     "--run: only an option goes with a mode"},
    {"ValueWithoutReader",
     {.name = "--hop", .mode = "--read", .value = ValueRule{"N", "a number", nullptr}, .help = "x"},
     "--hop: a value has a name, its words and a reader"},
    {"RequestWithValue",
     {.name = "--list", .role = OptionRole::request, .value = METRES, .help = "x"},
     "--list: a request takes no value"},
    {"OptionWithPositionals",
     {.name = "--hop",
      .mode = "--read",
      .positionals = Positionals::any_number,
      .positional_name = "X",
      .help = "x"},
     "--hop: only a mode takes positional arguments or checks its options"},
    {"PositionalsWithoutName",
     {.name = "--run",
      .role = OptionRole::mode,
      .positionals = Positionals::one_at_most,
      .help = "x"},
     "--run: positional arguments have a name, and only they"},
    {"NoHelpText",
     {.name = "--run", .role = OptionRole::mode},
     "--run: a row has its text for --help"},
    {"WideHelpLine",
     {.name = "--run",
      .role = OptionRole::mode,
      .help = "a line of sixty-five columns, one more than the option list holds"},
     "  --run        a line of sixty-five columns, one more than the option list holds: wider "
     "than 79 columns"},
};

class GrammarFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(GrammarFaults, ShowsTheRowThatBreaksARule) {
  std::vector<OptionRow> rows(std::begin(ROWS), std::end(ROWS));
  rows.push_back(GetParam().row);
  EXPECT_EQ(grammar_faults(CommandGrammar{"demo", rows}), std::vector{GetParam().fault});
}

INSTANTIATE_TEST_SUITE_P(Rows, GrammarFaults, ::testing::ValuesIn(FAULT_CASES),
                         [](const ::testing::TestParamInfo<FaultCase>& c) {
                           return std::string(c.param.name);
                         });

TEST(GrammarFaults, RefusalsNeedAHelpRequest) {
  const OptionRow rows[] = {ROWS[6]};
  EXPECT_EQ(grammar_faults(CommandGrammar{"demo", rows}),
            std::vector<std::string>{"--help: the refusals point to a request --help"});
}

// A mode of two positional values exactly, and a usage line too long for one line, broken
// before an option in brackets and indented under the alternative.
const OptionRow MEETING[] = {
    {.name = "--help", .role = OptionRole::request, .help = "print this help"},
    {.name = "--meet",
     .role = OptionRole::mode,
     .value = ValueRule{"WHEN", "a time", name_of},
     .positionals = Positionals::two,
     .positional_name = "WHO WHERE",
     .help = "meet WHO at WHERE"},
    {.name = "--early", .mode = "--meet", .help = "before the time"},
    {.name = "--bring",
     .mode = "--meet",
     .value = ValueRule{"THING", "a thing", name_of},
     .help = "with a THING"},
    {.name = "--minutes-to-wait", .mode = "--meet", .value = METRES, .help = "how long"},
    {.name = "--in-the-rain-or-shine", .mode = "--meet", .help = "whatever the weather"},
};
const CommandGrammar MEETING_GRAMMAR{"demo", MEETING};

TEST(TwoPositionals, NeitherFewerNorMore) {
  const std::string_view both[] = {"--meet", "noon", "Ann", "-3.5"};
  EXPECT_EQ(summary(parse_arguments(MEETING_GRAMMAR, both)), " --meet | --meet=noon | Ann -3.5");
  const std::string_view one[] = {"--meet", "noon", "Ann"};
  EXPECT_EQ(parse_arguments(MEETING_GRAMMAR, one).refusal,
            "demo: --meet needs WHO WHERE (try demo --help)");
  const std::string_view three[] = {"Ann", "--meet", "noon", "quay", "mill"};
  EXPECT_EQ(parse_arguments(MEETING_GRAMMAR, three).refusal,
            "demo: --meet takes WHO WHERE, not also 'mill' (try demo --help)");
}

TEST(UsageText, BreaksALongAlternativeOutsideItsBrackets) {
  EXPECT_EQ(usage_text(MEETING_GRAMMAR),
            "Usage: demo [--help\n"
            "            | --meet WHEN [--early] [--bring THING]\n"
            "                [--minutes-to-wait DISTANCE]\n"
            "                [--in-the-rain-or-shine] WHO WHERE]\n");
  EXPECT_EQ(grammar_faults(MEETING_GRAMMAR), std::vector<std::string>{});
}

}  // namespace
