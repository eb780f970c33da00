// SPDX-License-Identifier: GPL-3.0-or-later
// QUILLOR's command line: its table of options, read by the grammar of command_grammar.h.
// The two arguments every Unix user tries (--help, --version) are answered before the
// terminal is touched, so that `quillor --help | less` works; --practice [--seed N] runs
// the practice instead of the menu, and with --sheet or --answers prints the worksheet or
// the answer key of its sights instead; --almanac prints the almanac on standard output,
// --plan the day's plan at a DR; --sights [FILE] runs the sight log on the terminal (with
// --gpsd HOST:PORT and --watch-error SECONDS for the GPS and the clock); --fix [FILE]
// prints the log's fix on standard output; --azimuth and --identify print a body's azimuth
// for a compass check and the bodies that fit a rough sight. The printing modes need no
// terminal, and --format writes their reports as JSON or TSV (--fix also as GPX) instead
// of text. With no arguments the program runs as usual; an argument the grammar refuses
// is a one-line usage error and status 2.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "almanac/almanac_run.h"
#include "formats/output_format.h"
#include "gps/gpsd_address.h"
#include "navigation/fix_report.h"
#include "navigation/sky_commands.h"
#include "planning/plan_run.h"
#include "practice/practice_screen.h"
#include "program/command_grammar.h"

enum class CommandAction {
  run,
  practice,
  practice_pages,  // --practice with --sheet or --answers
  almanac,
  plan,
  sights,
  fix,
  results,   // --results [FILE]: the teacher's summary
  azimuth,   // --azimuth: the compass check, printed
  identify,  // --identify: the bodies that fit, printed
  print_help,
  print_version,
  usage_error
};

// What the arguments ask for.
struct CommandLine {
  CommandAction action = CommandAction::run;
  // The arguments as read; for usage_error, arguments.refusal is the line for standard
  // error, without its newline.
  ParsedArguments arguments;
};

// QUILLOR's options, in the order --help lists them.
const CommandGrammar& quillor_grammar();

// Reads the arguments after the program name.
CommandLine parse_command_line(std::span<const std::string_view> args);

// The practice's settings as the command line gives them (of a range of seeds, which
// only the pages take, the first).
PracticeOptions practice_options(const CommandLine& command);

// What --sheet or --answers prints: a page for each seed of --seed (a fresh one without
// it), separated by form feeds.
std::string practice_pages_of(const CommandLine& command);

// What --almanac answers: the page's figures, or the refusal as the grammar words it.
AlmanacAnswer almanac_of(const CommandLine& command);

// The format a printing mode writes in (--format), text when none is given.
OutputFormat output_format_of(const CommandLine& command);

// What --azimuth or --identify answers: its figures, or the refusal as the grammar words
// it (status 2), or the line that says no body fits (status 1).
SkyAnswer sky_of(const CommandLine& command);

// The settings of --fix (--window, --sigma, --at), or nullopt with the refusal as the
// grammar words it, for an --at that is not an instant.
std::optional<FixReportOptions> fix_options_of(const CommandLine& command, std::string& refusal);

// What --plan answers: the plan, or the refusal as the grammar words it.
PlanAnswer plan_of(const CommandLine& command);

// The sight log file that --sights or --fix names, nullopt for the default log.
std::optional<std::string> log_file_of(const CommandLine& command);

// The class results file of --results-file or --results (the default one without it), or
// nullopt and the reason when there is no home folder for the default.
std::optional<std::string> results_file_of(const CommandLine& command, std::string& reason);
// What --sights takes besides its FILE: where gpsd listens (localhost:2947 when --gpsd is
// not given) and the watch error in seconds (0 when --watch-error is not given).
struct SightsOptions {
  GpsdAddress gpsd;
  double watch_error_s = 0;
};
SightsOptions sights_options_of(const CommandLine& command);

// The text of --help: usage, the keys, the options, where the manual is.
std::string help_text();
// The text of --version, for example "quillor 2.4.0\n".
std::string version_text(std::string_view version);

// Parses argv (argv[0] is the program name) and answers it: prints the help, the version,
// the practice's pages, the almanac or the fix report on out, or the usage error on err,
// and gives the exit status (0, or 1 when out cannot be written or --fix gives no fix, or
// 2); nullopt means "run the program" (the menu, the practice or the sight log), and then
// parsed, when given, says which. C streams, not iostreams: linked in, the stream
// library's set-up would cost every start of the program time and memory.
std::optional<int> answer_command_line(int argc, const char* const* argv, std::string_view version,
                                       std::FILE* out, std::FILE* err,
                                       CommandLine* parsed = nullptr);
