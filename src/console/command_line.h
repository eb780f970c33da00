// The command line: the two arguments every Unix user tries (--help, --version), answered
// before the terminal is touched so that `quillor --help | less` works. With no arguments
// the program runs as usual; anything else is a one-line usage error and status 2.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class CommandAction { run, print_help, print_version, usage_error };

// What the arguments ask for. Options that change how the program runs would be carried
// here beside the action.
struct CommandLine {
  CommandAction action = CommandAction::run;
  std::string error;  // for usage_error: the one line for standard error, without newline
};

// Reads the arguments after the program name.
CommandLine parse_command_line(std::span<const std::string_view> args);

// The text of --help: usage, the keys, where the manual is.
std::string help_text();
// The text of --version, for example "quillor 2.4.0\n".
std::string version_text(std::string_view version);

// Parses argv (argv[0] is the program name) and answers it: prints the help or the version
// on out, or the usage error on err, and gives the exit status (0, or 1 when out cannot be
// written, or 2); nullopt means "run the program".
std::optional<int> answer_command_line(int argc, const char* const* argv, std::string_view version,
                                       std::ostream& out, std::ostream& err);
