// Parsing and answering the command line: --help, --version, and the usage error.
#include "console/command_line.h"

#include <ostream>
#include <vector>

namespace {

constexpr std::string_view USAGE = "usage: quillor [--help | --version]";

CommandLine usage_error(std::string_view arg) {
  std::string line = "quillor: unknown argument '";
  line += arg;
  line += "' (";
  line += USAGE;
  line += ")";
  return {CommandAction::usage_error, line};
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> args) {
  // Each argument is checked, so a misspelt one is reported even beside --help; when both
  // requests are given, the help wins (it shows the version's way too).
  CommandLine result;
  for (std::string_view arg : args) {
    if (arg == "--help" || arg == "-h") {
      result.action = CommandAction::print_help;
    } else if (arg == "--version") {
      if (result.action == CommandAction::run) result.action = CommandAction::print_version;
    } else {
      return usage_error(arg);
    }
  }
  return result;
}

std::string help_text() {
  return "Usage: quillor [--help | --version]\n"
         "\n"
         "QUILLOR computes the concise sight reduction tables and works a whole\n"
         "celestial sight reduction with them, step by step, on an 80 x 30 terminal.\n"
         "Run it without arguments in a terminal of at least 80 columns by 30 rows\n"
         "(a UTF-8 locale shows the degree sign and the arrow).\n"
         "\n"
         "Menu: 1 reduction table, 2 auxiliary table, 3 LOP sight reduction,\n"
         "      4 Z2 by three methods, 5 help page of the sign rules, 6 exit.\n"
         "\n"
         "Keys:\n"
         "  Enter    alone, keeps the value shown in brackets (at the menu it\n"
         "           repeats the last choice)\n"
         "  Esc      stops a table page\n"
         "  Y        leaves the worked sight reduction\n"
         "  Ctrl+C   quits at any moment\n"
         "\n"
         "Options:\n"
         "  --help, -h   print this help and exit\n"
         "  --version    print the version and exit\n"
         "\n"
         "The manual: man quillor\n";
}

std::string version_text(std::string_view version) {
  std::string text = "quillor ";
  text += version;
  text += "\n";
  return text;
}

std::optional<int> answer_command_line(int argc, const char* const* argv, std::string_view version,
                                       std::ostream& out, std::ostream& err) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const CommandLine command = parse_command_line(args);
  switch (command.action) {
    case CommandAction::run:
      return std::nullopt;
    case CommandAction::usage_error:
      err << command.error << '\n' << std::flush;
      return 2;
    case CommandAction::print_help:
      out << help_text();
      break;
    case CommandAction::print_version:
      out << version_text(version);
      break;
  }
  // A full disk or a closed pipe must not pass for success.
  out.flush();
  if (!out) {
    err << "quillor: cannot write to standard output\n" << std::flush;
    return 1;
  }
  return 0;
}
