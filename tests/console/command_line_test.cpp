// The command line: which arguments run, print help or version, or are a usage error, and
// what each answer writes where with which exit status.
#include "console/command_line.h"

#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct ParseCase {
  std::vector<std::string_view> args;
  CommandAction action;
  std::string error;  // expected usage line, empty unless usage_error
};

const ParseCase PARSE_CASES[] = {
    {{}, CommandAction::run, ""},
    {{"--help"}, CommandAction::print_help, ""},
    {{"-h"}, CommandAction::print_help, ""},
    {{"--version"}, CommandAction::print_version, ""},
    {{"--version", "--help"}, CommandAction::print_help, ""},
    {{"--help", "--version"}, CommandAction::print_help, ""},
    {{"--help", "--help"}, CommandAction::print_help, ""},
    {{"--bogus"},
     CommandAction::usage_error,
     "quillor: unknown argument '--bogus' (usage: quillor [--help | --version])"},
    // An unknown argument is reported even when a known one stands beside it.
    {{"--help", "x"},
     CommandAction::usage_error,
     "quillor: unknown argument 'x' (usage: quillor [--help | --version])"},
    {{"--version", "-v"},
     CommandAction::usage_error,
     "quillor: unknown argument '-v' (usage: quillor [--help | --version])"},
    // No abbreviations, no attached values, no case folding, no empty argument.
    {{"--he"},
     CommandAction::usage_error,
     "quillor: unknown argument '--he' (usage: quillor [--help | --version])"},
    {{"--help=all"},
     CommandAction::usage_error,
     "quillor: unknown argument '--help=all' (usage: quillor [--help | --version])"},
    {{"--HELP"},
     CommandAction::usage_error,
     "quillor: unknown argument '--HELP' (usage: quillor [--help | --version])"},
    {{""},
     CommandAction::usage_error,
     "quillor: unknown argument '' (usage: quillor [--help | --version])"},
    {{"--"},
     CommandAction::usage_error,
     "quillor: unknown argument '--' (usage: quillor [--help | --version])"},
    {{"3"},
     CommandAction::usage_error,
     "quillor: unknown argument '3' (usage: quillor [--help | --version])"},
};

class ParseCommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, GivesTheActionAndTheErrorLine) {
  const ParseCase& c = GetParam();
  const CommandLine got = parse_command_line(c.args);
  EXPECT_EQ(got.action, c.action);
  EXPECT_EQ(got.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ParseCommandLine, ::testing::ValuesIn(PARSE_CASES));

// What answer_command_line does with a whole argv.
struct AnswerCase {
  std::vector<const char*> argv;
  std::optional<int> status;
  std::string out;  // "help" stands for help_text()
  std::string err;
};

const AnswerCase ANSWER_CASES[] = {
    {{"quillor"}, std::nullopt, "", ""},
    {{"/usr/bin/quillor", "--version"}, 0, "quillor 2.4.0\n", ""},
    {{"quillor", "--help"}, 0, "help", ""},
    {{"quillor", "-h"}, 0, "help", ""},
    {{"quillor", "--verbose"},
     2,
     "",
     "quillor: unknown argument '--verbose' (usage: quillor [--help | --version])\n"},
};

class AnswerCommandLine : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerCommandLine, WritesTheAnswerAndGivesTheStatus) {
  const AnswerCase& c = GetParam();
  std::ostringstream out;
  std::ostringstream err;
  const auto status =
      answer_command_line(static_cast<int>(c.argv.size()), c.argv.data(), "2.4.0", out, err);
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(out.str(), c.out == "help" ? help_text() : c.out);
  EXPECT_EQ(err.str(), c.err);
}

INSTANTIATE_TEST_SUITE_P(Argv, AnswerCommandLine, ::testing::ValuesIn(ANSWER_CASES));

TEST(AnswerCommandLine, UnwritableOutputIsStatus1WithAMessage) {
  for (const char* arg : {"--help", "--version"}) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);  // stands for a full disk or a closed pipe
    std::ostringstream err;
    const char* argv[] = {"quillor", arg};
    EXPECT_EQ(answer_command_line(2, argv, "2.4.0", out, err), 1) << arg;
    EXPECT_EQ(err.str(), "quillor: cannot write to standard output\n") << arg;
  }
}

// The help names the usage, every key a user needs and where the manual is.
TEST(HelpText, NamesUsageKeysAndManual) {
  const std::string help = help_text();
  EXPECT_EQ(help.rfind("Usage: quillor [--help | --version]\n", 0), 0u);
  for (const char* line :
       {"  Enter    alone, keeps the value shown in brackets", "  Esc      stops a table page\n",
        "  Y        leaves the worked sight reduction\n", "  Ctrl+C   quits at any moment\n",
        "The manual: man quillor\n"}) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
}

// Every help line fits an 80-column terminal and the text is plain ASCII, so it reads the
// same in any locale and through any pager.
TEST(HelpText, PlainAsciiLinesWithin80Columns) {
  std::istringstream lines(help_text());
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 79u) << line;
    for (char ch : line) EXPECT_TRUE(ch >= 32 && ch <= 126) << line;
  }
}

}  // namespace
