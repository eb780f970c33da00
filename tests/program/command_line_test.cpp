// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: which arguments run, print help or version, or are a usage error, and
// what each answer writes where with which exit status.
#include "program/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_text.h"

namespace {

// One row of the parser's table: an argument list and what parse_command_line has to make of it.
// Rows are aggregates filled in member order, so a new member belongs at the end with a default,
// as seed has, or the existing rows would shift their values into the wrong members.
struct ParseCase {
  // The arguments after the program's name, unlike AnswerCase::argv, which starts with it. The
  // views point at string literals, which last for the whole run, so the rows own no text and need
  // none kept alive for them.
  std::vector<std::string_view> args;
  CommandAction action;
  // Compared in full, so an empty string also asserts that nothing was refused. It carries no line
  // end: the parser gives the bare line, and the newline appears only in what answer_command_line
  // writes.
  std::string error;  // expected usage line, empty unless usage_error
  // Left out of a row, it asserts that no seed comes back, and the usage_error rows rely on that:
  // "--seed 7 --seed 8" must leave no 7 behind. For a range it is the low end, so "1-30" expects
  // 1.
  std::optional<std::uint64_t> seed = std::nullopt;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as ParseCase. Without it a failing row would be shown as the raw bytes of the struct
// instead of as a call with its arguments.
void PrintTo(const ParseCase& c, std::ostream* os) {
  print_call(os, "parse_command_line", c.args);
}

// These shared lines are std::string objects that PARSE_CASES copies while it is being
// initialised. Within one source file such objects are built in the order of their definitions, so
// they must stay above the table.
const std::string GPSD_TAKES =
    "quillor: --gpsd takes HOST:PORT, HOST localhost or an IP address ([ ] around IPv6) (try "
    "quillor --help)";
// One line answers a missing value, a malformed number, too many decimals and a number out of
// range. Both PARSE_CASES and the AWatchError test compare with it, so a change of wording is made
// here once.
const std::string WATCH_ERROR_TAKES =
    "quillor: --watch-error takes seconds from -3600 to 3600, as 12, -2.5 or +0.25 (three "
    "decimals at most) (try quillor --help)";

// The answer to a value that cannot be read as a number or as LOW-HIGH, such as "1x", "1-" or
// "1-2-3", and to 18446744073709551616, one more than 64 bits hold. A range that reads well but
// runs backwards or is too long gets its own message, which quotes the range.
const std::string SEED_RANGE =
    "quillor: --seed takes a whole number from 0 to 18446744073709551615, or a range of them, "
    "LOW-HIGH (try quillor --help)";

// The range rows pin the count with both ends included: 1-1000 is 1000 seeds and passes, 0-1000 is
// 1001 and is refused. The row 0-18446744073709551615 guards the arithmetic: high - low + 1 in 64
// bits wraps round to 0, which a plain "over 1000" test would let through. The row with a newline
// in its argument expects the four characters \x0A in the message, hence the doubled backslash.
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
     "quillor: unknown argument '--bogus' (try quillor --help)"},
    // An unknown argument is reported even when a known one stands beside it.
    {{"--help", "x"},
     CommandAction::usage_error,
     "quillor: unknown argument 'x' (try quillor --help)"},
    {{"--version", "-v"},
     CommandAction::usage_error,
     "quillor: unknown argument '-v' (try quillor --help)"},
    // No abbreviations, no value to a request, no case folding, no empty argument.
    {{"--he"}, CommandAction::usage_error, "quillor: unknown argument '--he' (try quillor --help)"},
    {{"--help=all"},
     CommandAction::usage_error,
     "quillor: unknown argument '--help=all' (try quillor --help)"},
    {{"--HELP"},
     CommandAction::usage_error,
     "quillor: unknown argument '--HELP' (try quillor --help)"},
    {{""}, CommandAction::usage_error, "quillor: unknown argument '' (try quillor --help)"},
    {{"--"}, CommandAction::usage_error, "quillor: unknown argument '--' (try quillor --help)"},
    {{"3"}, CommandAction::usage_error, "quillor: unknown argument '3' (try quillor --help)"},
    // The practice, with or without its seed, in either order.
    {{"--practice"}, CommandAction::practice, ""},
    {{"--practice", "--seed", "1"}, CommandAction::practice, "", 1},
    {{"--seed", "42", "--practice"}, CommandAction::practice, "", 42},
    {{"--practice", "--seed", "0"}, CommandAction::practice, "", 0},
    {{"--practice", "--seed", "18446744073709551615"},
     CommandAction::practice,
     "",
     18446744073709551615ULL},
    {{"--practice", "--seed", "7", "--seed", "8"},
     CommandAction::usage_error,
     "quillor: --seed is given twice (try quillor --help)"},
    // Help and version answer first; the seed is still read.
    {{"--practice", "--help"}, CommandAction::print_help, ""},
    {{"--version", "--practice", "--seed", "3"}, CommandAction::print_version, "", 3},
    {{"--practice", "--seed=3", "--version"}, CommandAction::print_version, "", 3},
    {{"--practice", "--seed"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", "18446744073709551616"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", "-1"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", "+1"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", "1x"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", " 1"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", ""}, CommandAction::usage_error, SEED_RANGE},
    // The value after an equals sign, as well.
    {{"--practice", "--seed=1"}, CommandAction::practice, "", 1},
    {{"--seed=5", "--practice"}, CommandAction::practice, "", 5},
    {{"--practice", "--seed="}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed=1=2"}, CommandAction::usage_error, SEED_RANGE},
    // The next argument is the value, whatever it looks like.
    {{"--seed", "--practice"}, CommandAction::usage_error, SEED_RANGE},
    // Said twice: a mode or an option is refused, a request is the same request.
    {{"--seed", "5", "--seed", "6", "--practice"},
     CommandAction::usage_error,
     "quillor: --seed is given twice (try quillor --help)"},
    {{"--practice", "--practice"},
     CommandAction::usage_error,
     "quillor: --practice is given twice (try quillor --help)"},
    {{"-h", "--help"}, CommandAction::print_help, ""},
    {{"--version", "--version"}, CommandAction::print_version, ""},
    // Only an option that takes a value takes one after "=".
    {{"--practice=1"},
     CommandAction::usage_error,
     "quillor: unknown argument '--practice=1' (try quillor --help)"},
    {{"-h=1"}, CommandAction::usage_error, "quillor: unknown argument '-h=1' (try quillor --help)"},
    // The practice takes no positional argument.
    {{"--practice", "7"},
     CommandAction::usage_error,
     "quillor: unknown argument '7' (try quillor --help)"},
    {{"-", "--practice"},
     CommandAction::usage_error,
     "quillor: unknown argument '-' (try quillor --help)"},
    // A signed number is a positional value: one the practice does not take either.
    {{"--practice", "-5"},
     CommandAction::usage_error,
     "quillor: unknown argument '-5' (try quillor --help)"},
    // A refused argument beside a request is still refused, the seed without its mode too.
    {{"--seed", "1", "--help"},
     CommandAction::usage_error,
     "quillor: --seed goes with --practice (try quillor --help)"},
    // Control bytes are shown, not sent, so that the refusal stays one line.
    {{"--practice\n--help"},
     CommandAction::usage_error,
     "quillor: unknown argument '--practice\\x0A--help' (try quillor --help)"},
    {{"--seed", "1"},
     CommandAction::usage_error,
     "quillor: --seed goes with --practice (try quillor --help)"},
    {{"--practise"},
     CommandAction::usage_error,
     "quillor: unknown argument '--practise' (try quillor --help)"},
    // The pages for a teacher: one kind at a time, a range of seeds only for them.
    {{"--practice", "--sheet"}, CommandAction::practice_pages, ""},
    {{"--answers", "--seed", "7", "--practice"}, CommandAction::practice_pages, "", 7},
    {{"--practice", "--seed", "1-30", "--sheet"}, CommandAction::practice_pages, "", 1},
    {{"--practice", "--seed=5-5", "--answers"}, CommandAction::practice_pages, "", 5},
    {{"--practice", "--seed", "1-1000", "--sheet"}, CommandAction::practice_pages, "", 1},
    {{"--practice", "--seed", "18446744073709551615-18446744073709551615", "--sheet"},
     CommandAction::practice_pages,
     "",
     18446744073709551615ULL},
    {{"--practice", "--sheet", "--answers"},
     CommandAction::usage_error,
     "quillor: --sheet and --answers are not given together (try quillor --help)"},
    {{"--practice", "--seed", "1-30"},
     CommandAction::usage_error,
     "quillor: a range of seeds (--seed 1-30) goes with --sheet or --answers (try quillor --help)"},
    {{"--practice", "--seed", "30-1", "--sheet"},
     CommandAction::usage_error,
     "quillor: --seed 30-1 runs from high to low; give the low seed first (try quillor --help)"},
    {{"--practice", "--seed", "0-1000", "--answers"},
     CommandAction::usage_error,
     "quillor: --seed 0-1000 is more than 1000 seeds (try quillor --help)"},
    {{"--practice", "--seed", "0-18446744073709551615", "--answers"},
     CommandAction::usage_error,
     "quillor: --seed 0-18446744073709551615 is more than 1000 seeds (try quillor --help)"},
    {{"--practice", "--seed", "1-", "--sheet"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", "-1-3", "--sheet"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", "1--3", "--sheet"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", "1-2-3", "--sheet"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--seed", "1 -3", "--sheet"}, CommandAction::usage_error, SEED_RANGE},
    {{"--practice", "--sheet", "--sheet"},
     CommandAction::usage_error,
     "quillor: --sheet is given twice (try quillor --help)"},
    {{"--sheet"},
     CommandAction::usage_error,
     "quillor: --sheet goes with --practice (try quillor --help)"},
    {{"--practice", "--sheet=1"},
     CommandAction::usage_error,
     "quillor: unknown argument '--sheet=1' (try quillor --help)"},
    // A request is answered before the practice's own check.
    {{"--practice", "--seed", "1-30", "--help"}, CommandAction::print_help, "", 1},
    // The sight log and the fix take one FILE at most, anywhere among the arguments.
    {{"--sights"}, CommandAction::sights, ""},
    {{"--sights", "log.tsv"}, CommandAction::sights, ""},
    {{"log.tsv", "--sights"}, CommandAction::sights, ""},
    {{"--fix"}, CommandAction::fix, ""},
    {{"--fix", "-"}, CommandAction::fix, ""},
    {{"--fix", "-12.5"}, CommandAction::fix, ""},
    // The plan: its date, then the DR's two values wherever they stand, signed or not.
    {{"--plan", "2026-06-21", "-24.5", "-27.7"}, CommandAction::plan, ""},
    {{"-24.5", "--plan", "2026-06-21", "--course", "90", "27 43.8 W", "--speed", "5"},
     CommandAction::plan,
     ""},
    {{"--sights", "a.tsv", "b.tsv"},
     CommandAction::usage_error,
     "quillor: --sights takes one FILE at most, not also 'b.tsv' (try quillor --help)"},
    {{"--fix", "a.tsv", "b.tsv"},
     CommandAction::usage_error,
     "quillor: --fix takes one FILE at most, not also 'b.tsv' (try quillor --help)"},
    {{"--sights", "--fix"},
     CommandAction::usage_error,
     "quillor: --sights and --fix are two modes; give one (try quillor --help)"},
    {{"--fix", "--seed", "1"},
     CommandAction::usage_error,
     "quillor: --seed goes with --practice (try quillor --help)"},
    {{"--sights=log.tsv"},
     CommandAction::usage_error,
     "quillor: unknown argument '--sights=log.tsv' (try quillor --help)"},
    {{"--fix", "--help"}, CommandAction::print_help, ""},
    // The sight log's GPS and watch error: gpsd's address as its socket takes it, the
    // watch error within an hour, to the millisecond.
    {{"--sights", "--gpsd", "127.0.0.1:2948", "log.tsv"}, CommandAction::sights, ""},
    {{"--gpsd=[::1]:2947", "--sights", "--watch-error=-2.5"}, CommandAction::sights, ""},
    {{"--gpsd", "localhost"},
     CommandAction::usage_error,
     "quillor: --gpsd goes with --sights (try quillor --help)"},
    {{"--fix", "--watch-error", "3"},
     CommandAction::usage_error,
     "quillor: --watch-error goes with --sights (try quillor --help)"},
    {{"--sights", "--gpsd", "gps.local:2947"},
     CommandAction::usage_error,
     "quillor: --gpsd 'gps.local:2947': the host is localhost or an IP address (try quillor "
     "--help)"},
    {{"--sights", "--gpsd", "localhost:0"},
     CommandAction::usage_error,
     "quillor: --gpsd 'localhost:0': the port is a number from 1 to 65535 (try quillor --help)"},
    {{"--sights", "--gpsd"}, CommandAction::usage_error, GPSD_TAKES},
    {{"--sights", "--gpsd", "1.2.3.4", "--gpsd", "1.2.3.4"},
     CommandAction::usage_error,
     "quillor: --gpsd is given twice (try quillor --help)"},
    {{"--sights", "--watch-error"}, CommandAction::usage_error, WATCH_ERROR_TAKES},
    {{"--sights", "--watch-error", "3", "--watch-error", "3"},
     CommandAction::usage_error,
     "quillor: --watch-error is given twice (try quillor --help)"},
    // A request is answered before the address is looked at.
    {{"--sights", "--gpsd", "gps.local", "--help"}, CommandAction::print_help, ""},
    // --format goes with each printing mode; gpx, a chart's, only with the fix.
    {{"--almanac", "2011-01-13", "--format=json"}, CommandAction::almanac, ""},
    {{"--format", "tsv", "--fix", "log.tsv"}, CommandAction::fix, ""},
    {{"--fix", "--format=gpx", "--all"}, CommandAction::fix, ""},
    {{"--plan", "2026-06-21", "-24.5", "-27.7", "--format", "json"}, CommandAction::plan, ""},
    {{"--plan", "2026-06-21", "-24.5", "-27.7", "--format", "gpx"},
     CommandAction::usage_error,
     "quillor: --format gpx goes with --fix (try quillor --help)"},
    {{"--almanac", "2011-01-13", "--format", "gpx"},
     CommandAction::usage_error,
     "quillor: --format gpx goes with --fix (try quillor --help)"},
    {{"--almanac", "2011-01-13", "--format", "gpx", "--help"}, CommandAction::print_help, ""},
    {{"--fix", "--format", "JSON"},
     CommandAction::usage_error,
     "quillor: --format takes text, json, tsv or gpx (try quillor --help)"},
    {{"--format=json"},
     CommandAction::usage_error,
     "quillor: --format goes with --practice, --almanac, --plan, --results, --fix, --azimuth or "
     "--identify (try quillor --help)"},
    {{"--sights", "--format=json"},
     CommandAction::usage_error,
     "quillor: --format goes with --practice, --almanac, --plan, --results, --fix, --azimuth or "
     "--identify (try quillor --help)"},
    // Of the practice's printouts only the compact key.
    {{"--practice", "--answers", "--brief", "--seed", "1-30", "--format=tsv"},
     CommandAction::practice_pages,
     "",
     1},
    {{"--practice", "--format=json"},
     CommandAction::usage_error,
     "quillor: --format goes with --practice only as --answers --brief (try quillor --help)"},
    {{"--practice", "--answers", "--format=json"},
     CommandAction::usage_error,
     "quillor: --format goes with --practice only as --answers --brief (try quillor --help)"},
    {{"--practice", "--answers", "--brief", "--format=gpx"},
     CommandAction::usage_error,
     "quillor: --format gpx goes with --fix (try quillor --help)"},
    {{"--results", "r.tsv", "--format", "json"}, CommandAction::results, ""},
    {{"--azimuth", "2026-06-21T05:12", "10", "20", "SUN", "--format=tsv"},
     CommandAction::azimuth,
     ""},
    {{"--identify", "2026-06-21T05:12", "10", "20", "30", "90", "--format=gpx"},
     CommandAction::usage_error,
     "quillor: --format gpx goes with --fix (try quillor --help)"},
    {{"--fix", "--format=json", "--format=tsv"},
     CommandAction::usage_error,
     "quillor: --format is given twice (try quillor --help)"},
};

// Carries no state of its own; it ties the suite's name to the row type, so that GetParam()
// returns a ParseCase.
class ParseCommandLine : public ::testing::TestWithParam<ParseCase> {};

// The rows together fix an order of checks. An unknown argument is refused even beside --help, and
// so is an option without its mode, as in "--seed 1 --help". Only then does a request win, and it
// wins over the finer checks: "--practice --seed 1-30 --help" prints help although the range lacks
// --sheet, and "--gpsd gps.local --help" never gets to the bad host.
TEST_P(ParseCommandLine, GivesTheActionAndTheErrorLine) {
  const ParseCase& c = GetParam();
  const CommandLine got = parse_command_line(c.args);
  // The three checks are EXPECTs, not ASSERTs, so one failing row shows its action, message and
  // seed together.
  EXPECT_EQ(got.action, c.action);
  EXPECT_EQ(got.arguments.refusal, c.error);
  // Asked for whatever the row's action is, refusals and other modes included, so practice_options
  // must cope with a command line that holds no practice and give an empty seed for it. Of a range
  // only the low end is seen here; the high end is not checked.
  EXPECT_EQ(practice_options(got).seed, c.seed);
}

// ValuesIn makes one test of each row and numbers them by position, as in
// Arguments/ParseCommandLine.GivesTheActionAndTheErrorLine/0. A row inserted in the middle
// therefore renumbers those after it, which matters to anyone filtering by number.
INSTANTIATE_TEST_SUITE_P(Arguments, ParseCommandLine, ::testing::ValuesIn(PARSE_CASES));

// The FILE of --sights and --fix, wherever it stands; none means the default log.
TEST(LogFileOf, IsThePositionalArgument) {
  // The argument lists are named variables rather than temporaries, so the text views in them are
  // still there while the parsed command line is being read.
  const std::vector<std::string_view> named = {"--fix", "night.tsv"};
  const std::vector<std::string_view> before = {"night.tsv", "--sights"};
  const std::vector<std::string_view> none = {"--sights"};
  EXPECT_EQ(log_file_of(parse_command_line(named)), "night.tsv");
  EXPECT_EQ(log_file_of(parse_command_line(before)), "night.tsv");
  // An absent FILE comes back as nullopt, not as an empty string or as the default path: choosing
  // the default log is left to the caller.
  EXPECT_EQ(log_file_of(parse_command_line(none)), std::nullopt);
}

// --sights' GPS and watch error as the run takes them, and their defaults.
TEST(SightsOptionsOf, GivesTheAddressAndTheWatchError) {
  // With --sights alone, the options are still complete: the caller gets a usable host, port and
  // offset and need not ask whether --gpsd or --watch-error was given.
  const std::vector<std::string_view> none = {"--sights"};
  const SightsOptions defaults = sights_options_of(parse_command_line(none));
  EXPECT_EQ(defaults.gpsd.host, "localhost");
  EXPECT_EQ(defaults.gpsd.port, 2947);
  EXPECT_EQ(defaults.watch_error_s, 0.0);
  // The brackets keep the colons of an IPv6 address apart from the one before the port:
  // "[::1]:4000" splits into host "::1", brackets dropped, and port 4000. The value "-3.25" starts
  // with a dash yet is taken as the value of --watch-error, because the argument after such an
  // option is its value whatever it looks like.
  const std::vector<std::string_view> given = {"--sights", "--gpsd", "[::1]:4000", "--watch-error",
                                               "-3.25"};
  const SightsOptions options = sights_options_of(parse_command_line(given));
  EXPECT_EQ(options.gpsd.host, "::1");
  EXPECT_EQ(options.gpsd.port, 4000);
  // Exact comparison of doubles works here because 3.25 is 13/4, which binary floating point holds
  // without rounding.
  EXPECT_EQ(options.watch_error_s, -3.25);
}

// One text given to --watch-error and the seconds it should give. It covers the number's spelling
// and limits, while PARSE_CASES covers how the option combines with others.
struct WatchErrorCase {
  const char* text;
  std::optional<double> seconds;  // nullopt: refused
};

// The quotes make the awkward texts visible in a failure: the empty one, and " 3" with its leading
// space.
void PrintTo(const WatchErrorCase& c, std::ostream* os) {
  *os << "--watch-error '" << c.text << "'";
}

class AWatchError : public ::testing::TestWithParam<WatchErrorCase> {};

// Takes each text through the parser and then through sights_options_of, so reading the number and
// handing it on are tested together.
TEST_P(AWatchError, IsTakenOrRefused) {
  // --sights is there because --watch-error without it is refused for the missing mode, which
  // would hide the answer about the number. The text stands as an argument of its own, so even ""
  // and "--1" reach the option as its value.
  const std::vector<std::string_view> args = {"--sights", "--watch-error", GetParam().text};
  const CommandLine command = parse_command_line(args);
  // A refused text ends here. Going on would dereference the empty optional in the last check. The
  // same message is expected whether the text is malformed, too fine or out of range.
  if (!GetParam().seconds) {
    EXPECT_EQ(command.arguments.refusal, WATCH_ERROR_TAKES);
    return;
  }
  // An ASSERT, since the offset means nothing once the command line was refused; the refusal is
  // printed to show why.
  ASSERT_EQ(command.action, CommandAction::sights) << command.arguments.refusal;
  // Compared exactly, also for 0.001, which has no exact binary form: the parser must arrive at
  // the very double the compiler makes of the literal.
  EXPECT_EQ(sights_options_of(command).watch_error_s, *GetParam().seconds);
}

// The limits are inclusive: 3600.000 passes and 3600.001, a millisecond more, does not. A fourth
// decimal, as in 1.2345, is refused and not rounded. The texts 1e3, inf, nan and 0x10 are ones
// strtod would accept, so they keep the reader to plain decimals; ".5" and "5." ask for digits on
// both sides of the point. The long row of nines is beyond any 64-bit integer, so a reader that
// gathers digits in one must not wrap into the range.
INSTANTIATE_TEST_SUITE_P(
    Texts, AWatchError,
    ::testing::Values(WatchErrorCase{"0", 0.0}, WatchErrorCase{"12", 12.0},
                      WatchErrorCase{"+0.25", 0.25}, WatchErrorCase{"-2.5", -2.5},
                      WatchErrorCase{"-3600", -3600.0}, WatchErrorCase{"3600.000", 3600.0},
                      WatchErrorCase{"0.001", 0.001}, WatchErrorCase{"3600.001", std::nullopt},
                      WatchErrorCase{"-3601", std::nullopt}, WatchErrorCase{"1.2345", std::nullopt},
                      WatchErrorCase{"1e3", std::nullopt}, WatchErrorCase{"inf", std::nullopt},
                      WatchErrorCase{"nan", std::nullopt}, WatchErrorCase{"0x10", std::nullopt},
                      WatchErrorCase{"", std::nullopt}, WatchErrorCase{".5", std::nullopt},
                      WatchErrorCase{"5.", std::nullopt}, WatchErrorCase{"+-1", std::nullopt},
                      WatchErrorCase{"--1", std::nullopt}, WatchErrorCase{" 3", std::nullopt},
                      WatchErrorCase{"3s", std::nullopt}, WatchErrorCase{"3,5", std::nullopt},
                      WatchErrorCase{"99999999999999999999999", std::nullopt}));

// What answer_command_line does with a whole argv.
struct AnswerCase {
  // Starts with the program's name, which is not an argument and does not shape the messages:
  // "/usr/bin/quillor" still answers "quillor 2.4.0". Unlike the argv of main there is no null
  // pointer after the last element, so the function under test has to go by the count.
  std::vector<const char*> argv;
  // Empty means that nothing was answered and the caller has to run the program itself, as for no
  // arguments or --sights. Otherwise it is the exit status: 0 for an answer printed, 1 for a file
  // that could not be read or output that could not be written, 2 for a usage error.
  std::optional<int> status;
  std::string out;  // "help" stands for help_text()
  // All of standard error, line end included. Both streams are compared in each row, so a refusal
  // that also printed something to standard output would fail.
  std::string err;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  print_call(os, "answer_command_line", c.argv);
}

// The last rows give one place in two spellings: -24.5 is 24 30.0 S, and -27.73 is 27 43.8 W,
// since 0.73 of a degree is 43.8 minutes. They also tie the two modes together. --azimuth gives
// the Sun ZN 357.8 and HC 42 01.8, about 42.03 degrees; --identify, given 42 and 358, finds the
// Sun with OFF 0.0 and -0.2, the computed value less the given one. A change in the computed
// positions can alter these figures.
const AnswerCase ANSWER_CASES[] = {
    {{"quillor"}, std::nullopt, "", ""},
    {{"/usr/bin/quillor", "--version"}, 0, "quillor 2.4.0\n", ""},
    {{"quillor", "--help"}, 0, "help", ""},
    {{"quillor", "-h"}, 0, "help", ""},
    {{"quillor", "--verbose"},
     2,
     "",
     "quillor: unknown argument '--verbose' (try quillor --help)\n"},
    // The sight log runs on the terminal; --fix answers here, on a file it cannot read
    // with the reason alone.
    {{"quillor", "--sights", "night.tsv"}, std::nullopt, "", ""},
    {{"quillor", "--fix", "/no-such-folder/night.tsv"},
     1,
     "",
     "quillor: cannot read /no-such-folder/night.tsv: No such file or directory\n"},
    // The settings of --fix are refused before the log is read.
    {{"quillor", "--fix", "/no-such-folder/night.tsv", "--window", "0"},
     2,
     "",
     "quillor: --window takes minutes above 0, at most 720 (try quillor --help)\n"},
    {{"quillor", "--fix", "--sigma", "61"},
     2,
     "",
     "quillor: --sigma takes minutes of arc above 0, at most 60 (try quillor --help)\n"},
    {{"quillor", "--fix", "--at", "2026-12-24"},
     2,
     "",
     "quillor: --at takes an instant, not a date alone: 2026-12-24T12:00 (try quillor --help)\n"},
    {{"quillor", "--window", "30"},
     2,
     "",
     "quillor: --window goes with --fix (try quillor --help)\n"},
    // --azimuth and --identify: every refusal one line, nothing on standard output.
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 32 N", "28 38 W"},
     2,
     "",
     "quillor: --azimuth takes LAT LON BODY, 3 arguments, not 2 (try quillor --help)\n"},
    {{"quillor", "--azimuth", "2026-06-21", "38 32 N", "28 38 W", "SUN"},
     2,
     "",
     "quillor: a date alone is not an instant: give the time too, as 2026-06-21T12:00 (try "
     "quillor --help)\n"},
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 62 N", "28 38 W", "SUN"},
     2,
     "",
     "quillor: latitude '38 62 N' has minutes of 60 or more (try quillor --help)\n"},
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 32 E", "28 38 W", "SUN"},
     2,
     "",
     "quillor: latitude '38 32 E' is not a latitude: give it as \"24 31.4 S\" or in signed "
     "degrees (try quillor --help)\n"},
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 32 N", "181 W", "SUN"},
     2,
     "",
     "quillor: longitude '181 W' is over 180 degrees (try quillor --help)\n"},
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 32 N", "28 38 W", "Betelgeus"},
     2,
     "",
     "quillor: body 'Betelgeus' is not in the almanac: did you mean BETELGEUSE? (try quillor "
     "--help)\n"},
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 32 N", "28 38 W", "ALKAIR"},
     2,
     "",
     "quillor: body 'ALKAIR' is not in the almanac: did you mean AL NA'IR, ALKAID or ALTAIR? "
     "(try quillor --help)\n"},
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 32 N", "28 38 W", "SUN", "--bearing", "361"},
     2,
     "",
     "quillor: bearing '361' is not from 0 to 360 degrees (try quillor --help)\n"},
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 32 N", "28 38 W", "SUN", "--variation",
      "5 W"},
     2,
     "",
     "quillor: --variation gives the deviation of a compass bearing: give --bearing too (try "
     "quillor --help)\n"},
    {{"quillor", "--azimuth", "2026-06-21T05:12", "38 32 N", "28 38 W", "SUN", "--bearing", "60",
      "--variation", "5 N"},
     2,
     "",
     "quillor: variation '5 N' is not a variation: give it as \"5.2 W\" or in signed degrees (try "
     "quillor --help)\n"},
    {{"quillor", "--identify", "2026-06-21T05:12", "38 32 N", "28 38 W", "91", "60"},
     2,
     "",
     "quillor: altitude '91' is not from 0 to 90 degrees (try quillor --help)\n"},
    {{"quillor", "--identify", "2026-06-21T05:12", "38 32 N", "28 38 W", "40"},
     2,
     "",
     "quillor: --identify takes LAT LON ALT BEARING, 4 arguments, not 3 (try quillor --help)\n"},
    {{"quillor", "--bearing", "60"},
     2,
     "",
     "quillor: --bearing goes with --azimuth (try quillor --help)\n"},
    // A latitude and a longitude in signed decimal degrees, south and west negative: values,
    // not options, and the same place as the named ones.
    {{"quillor", "--azimuth", "2026-06-21T14:00:00", "-24.5", "-27.73", "SUN"},
     0,
     "QUILLOR AZIMUTH  SUN  2026-06-21 14:00:00 UT  24 30.0 S   27 43.8 W\n"
     "ZN  357.8\n"
     "HC  42 01.8\n",
     ""},
    {{"quillor", "--identify", "2026-06-21T14:00:00", "-24.5", "-27.73", "42", "358"},
     0,
     "SUN              ALT  42.0  ZN 357.8  OFF   0.0  -0.2\n",
     ""},
    {{"quillor", "--identify", "2026-06-21T14:00:00", "24 30.0 S", "027 43.8 W", "42", "358"},
     0,
     "SUN              ALT  42.0  ZN 357.8  OFF   0.0  -0.2\n",
     ""},
    {{"quillor", "--azimuth", "2026-06-21T14:00:00", "-24.5", "-181", "SUN"},
     2,
     "",
     "quillor: longitude '-181' is over 180 degrees (try quillor --help)\n"},
};

// A C stream that keeps what is written to it, for reading back.
struct CapturedStream {
  // The buffer belongs to this object, though open_memstream allocates it and may move it as it
  // grows. Pointer and size are up to date only after a flush or a close, so read them through
  // text().
  char* data = nullptr;
  std::size_t size = 0;
  // Has to be declared after data and size. Members are initialised in the order of declaration,
  // and the stream is handed the addresses of those two; were they initialised later, their
  // defaults would overwrite what open_memstream had stored.
  std::FILE* file = open_memstream(&data, &size);

  // Needed because declaring a copy constructor, even a deleted one, stops the compiler from
  // supplying a default constructor.
  CapturedStream() = default;
  // The stream keeps the addresses of this object's data and size. A copy would hold a stream that
  // updates the original's members, and the two destructors would close one file and free one
  // buffer twice.
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;
  // Closing comes first because fclose still writes buffered bytes into the memory and updates
  // data. Freed earlier, the buffer would be written after its release. fclose leaves the buffer
  // itself to the caller, hence the free.
  ~CapturedStream() {
    std::fclose(file);
    std::free(data);
  }
  // The flush is what brings data and size up to date. The stream stays open, so this may be
  // called repeatedly and gives all the text written so far. The string is built from the size, so
  // a zero byte in the output would not cut it short.
  std::string text() {
    std::fflush(file);
    return std::string(data, size);
  }
};

// The plain TESTs further down use the same suite name without this fixture. They do not clash,
// because the rows run under the prefixed name Argv/AnswerCommandLine.
class AnswerCommandLine : public ::testing::TestWithParam<AnswerCase> {};

// Runs the whole path from argv to status. The streams are passed in as parameters, so the test
// can hold standard output and standard error apart without redirecting the process's own.
TEST_P(AnswerCommandLine, WritesTheAnswerAndGivesTheStatus) {
  const AnswerCase& c = GetParam();
  CapturedStream out;
  CapturedStream err;
  // The version is the caller's to supply, and this "2.4.0" is what the --version row expects
  // back; change both together.
  const auto status = answer_command_line(static_cast<int>(c.argv.size()), c.argv.data(), "2.4.0",
                                          out.file, err.file);
  // Compares two optionals, so "not answered" and status 0 stay distinct: a --sights that returned
  // 0 would fail here.
  EXPECT_EQ(status, c.status);
  // For "help" the test shows only that the whole help text reaches standard output unchanged;
  // what that text says is checked by the HelpText tests.
  EXPECT_EQ(out.text(), c.out == "help" ? help_text() : c.out);
  EXPECT_EQ(err.text(), c.err);
}

INSTANTIATE_TEST_SUITE_P(Argv, AnswerCommandLine, ::testing::ValuesIn(ANSWER_CASES));

// The practice runs like the menu: nothing written, no status; the caller learns the seed.
TEST(AnswerCommandLine, PracticeIsRunWithItsSeed) {
  CapturedStream out;
  CapturedStream err;
  // The count passed below, 4, is written by hand and must follow the number of elements here.
  const char* argv[] = {"quillor", "--practice", "--seed", "12"};
  // Filled through the optional last parameter. With no status returned, this is how the caller
  // learns which mode to run and with which options, without parsing argv a second time.
  CommandLine parsed;
  EXPECT_EQ(answer_command_line(4, argv, "2.4.0", out.file, err.file, &parsed), std::nullopt);
  EXPECT_EQ(parsed.action, CommandAction::practice);
  EXPECT_EQ(practice_options(parsed).seed, 12u);
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(err.text(), "");
}

// Standard output normally holds small writes in a buffer, so a full disk shows only when the
// buffer is flushed. To return 1 here, answer_command_line has to flush and check the result
// before it returns; checking the print calls alone could miss the failure and report 0.
TEST(AnswerCommandLine, UnwritableOutputIsStatus1WithAMessage) {
  for (const char* arg : {"--help", "--version"}) {
    std::FILE* full = std::fopen("/dev/full", "w");  // every write fails: a full disk
    // On a system without /dev/full the test fails at this point instead of passing a null stream
    // on.
    ASSERT_NE(full, nullptr);
    CapturedStream err;
    const char* argv[] = {"quillor", arg};
    EXPECT_EQ(answer_command_line(2, argv, "2.4.0", full, err.file), 1) << arg;
    EXPECT_EQ(err.text(), "quillor: cannot write to standard output\n") << arg;
    std::fclose(full);
  }
}

// The help names the usage, every key a user needs and where the manual is.
TEST(HelpText, NamesUsageKeysAndManual) {
  const std::string help = help_text();
  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with
  // this text" and npos means it does not. The usage block is thus pinned to the character, line
  // breaks and indentation included.
  EXPECT_EQ(
      help.rfind("Usage: quillor [--help | --version\n"
                 "               | --practice [--seed N] [--whole] [--fix-exercise] [--body BODY]\n"
                 "                   [--case CASE[,CASE...]] [--student NAME]\n"
                 "                   [--results-file FILE] [--sheet] [--answers] [--brief]\n"
                 "                   [--format FORMAT]\n"
                 "               | --almanac WHEN [--dut1 SECONDS] [--page PART]\n"
                 "                   [--format FORMAT] [BODY ...]\n"
                 "               | --plan DATE [--course DEG] [--speed KN] [--from WHEN]\n"
                 "                   [--height M] [--format FORMAT] LAT LON\n"
                 "               | --sights [--gpsd HOST:PORT] [--watch-error SECONDS] [FILE]\n"
                 "               | --results [--format FORMAT] [FILE]\n"
                 "               | --fix [--window MINUTES] [--sigma MIN] [--at WHEN] [--all]\n"
                 "                   [--format FORMAT] [FILE]\n"
                 "               | --azimuth WHEN [--bearing DEG] [--variation DEG]\n"
                 "                   [--format FORMAT] LAT LON BODY\n"
                 "               | --identify WHEN [--format FORMAT] LAT LON ALT BEARING]\n",
                 0),
      0u);
  // The entries are fragments, looked up independently, so their order in the help is not tested.
  // A fragment ending in a newline also fixes where its line ends; one without may be followed by
  // more words. Those with a newline and fifteen spaces inside check that an option too long for
  // its column has its description start on the next line.
  for (const char* line :
       {"  Enter    alone, keeps the value shown in brackets",
        "  Esc      stops a table page; ends a practice early; leaves the sight log\n",
        "  ?        in a practice, shows the help page and comes back; at the sight\n"
        "           log's BODY prompt, finds the body from a rough altitude and bearing\n",
        "  C        in the sight log, checks the compass by a body\n",
        "  M        at the YEAR of a new sight in the sight log: the UT of the\n"
        "           moment, from the GPS or the computer's clock\n",
        "  --all        with --fix: list every sight of the log, each worked",
        "  --azimuth WHEN LAT LON BODY\n               print the true azimuth (ZN)",
        "  --identify WHEN LAT LON ALT BEARING\n",
        "  --window MINUTES\n               with --fix: the round is the sights within MINUTES",
        "  PgUp     scrolls the sight log's rows (PgDn, Up, Down, Home, End too)\n",
        "  + -      zoom the sight log's plotting sheet in and out\n",
        "  --practice   work a sight",
        "  --sheet      with --practice: print the sight's worksheet",
        "  --answers    with --practice: print the sight's answer key",
        "  --seed N     with --practice: sight number N, the same on every machine\n",
        "  Y        leaves the worked sight reduction\n",
        "  Ctrl+C   quits at any moment\n",
        "  --almanac WHEN [BODY ...]\n               print the almanac on standard output",
        "  --dut1 SECONDS\n               with --almanac: UT1 - UTC",
        "  --sights [FILE]\n               keep a sight log in FILE on the terminal",
        "\n               (~/.local/share when XDG_DATA_HOME is unset)\n",
        "  --page PART  with --almanac and a date: print that part of the daily page\n",
        "  --plan DATE LAT LON\n               print the day's plan at the DR LAT LON",
        "  --course DEG\n               with --plan and --speed: the ship's true course",
        "  --fix [FILE]\n               print the fix from the sight log FILE",
        "bash and zsh complete the options, the body names and the log files",
        "  --gpsd HOST:PORT\n               with --sights: the GPS from the gpsd at HOST:PORT",
        "  --watch-error SECONDS\n               with --sights: added to the computer's clock",
        "The manual: man quillor\n"}) {
    // An EXPECT, so one run names all the missing fragments rather than only the first.
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
}

// The table is sound: every option has its mode, every value its words and its reader,
// no name is spelt twice, and the usage and the option list fit 79 columns.
TEST(QuillorGrammar, HasNoFault) {
  // Compared with an empty list instead of testing empty(), so that a failure prints the faults
  // themselves.
  EXPECT_EQ(grammar_faults(quillor_grammar()), std::vector<std::string>{});
}

// Every help line fits an 80-column terminal and the text is plain ASCII, so it reads the
// same in any locale and through any pager.
TEST(HelpText, PlainAsciiLinesWithin80Columns) {
  std::istringstream lines(help_text());
  // getline drops the newline, so it is neither counted in the width nor seen by the character
  // check.
  for (std::string line; std::getline(lines, line);) {
    // 79 leaves the last column of an 80-column terminal free. size() counts bytes, which equals
    // columns only because the next check allows nothing but printable ASCII.
    EXPECT_LE(line.size(), 79u) << line;
    // The range from space (32) to tilde (126) also rules out tabs and carriage returns. A byte of
    // a multi-byte character fails whether char is signed, where it is negative, or unsigned,
    // where it is above 126.
    for (char ch : line) EXPECT_TRUE(ch >= 32 && ch <= 126) << line;
  }
}

}  // namespace
