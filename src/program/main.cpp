// SPDX-License-Identifier: GPL-3.0-or-later
// QUILLOR's entry point: checks that it runs on a terminal, opens the sight log of --sights,
// runs the program on the real terminal, gives the terminal back and ends with the run's
// status (or signal).
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/release.h"
#include "gps/gpsd_source.h"
#include "logfile/sight_log_file.h"
#include "logfile/sight_log_path.h"
#include "practice/practice_screen.h"
#include "program/command_line.h"
#include "program/curses_terminal.h"
#include "program/menu_program.h"
#include "program/results_file_store.h"
#include "records/program_state.h"
#include "sightlog/sight_log_screen.h"

namespace {

// The sight log of --sights, opened (and locked) before the screen is touched, so that a
// log that cannot be opened is a plain line on standard error. nullptr after that line.
std::unique_ptr<FileSightLogStore> open_sight_log(const CommandLine& command) {
  std::string reason;
  std::unique_ptr<FileSightLogStore> store;
  if (std::optional<std::string> path = sight_log_path(log_file_of(command), reason)) {
    store = FileSightLogStore::open(*path, reason);
  }
  if (store == nullptr) std::fprintf(stderr, "quillor: %s\n", reason.c_str());
  return store;
}

// Ends the process by the signal itself, with its default action, so that the shell sees
// the usual status (143, 129, 131).
[[noreturn]] void end_by_signal(int signal) {
  std::signal(signal, SIG_DFL);
  sigset_t only{};
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  std::_Exit(128 + signal);  // only if the signal did not end the process
}

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the file size limit (RLIMIT_FSIZE) fails with EFBIG and is reported like
  // a full disk, instead of ending the program with the typed sight on the screen.
  std::signal(SIGXFSZ, SIG_IGN);
  // --help and --version are answered before the terminal checks, so they work piped.
  CommandLine command;
  if (std::optional<int> answered =
          answer_command_line(argc, argv, RELEASE_VERSION, stdout, stderr, &command)) {
    return *answered;
  }
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("quillor: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  // The class results of --student, in their file (the default one without --results-file).
  std::optional<FileResultsStore> results;
  if (command.action == CommandAction::practice && !practice_options(command).student.empty()) {
    std::string reason;
    const std::optional<std::string> path = results_file_of(command, reason);
    if (!path) {
      std::fprintf(stderr, "quillor: %s\n", reason.c_str());
      return 1;
    }
    results.emplace(*path);
  }
  std::unique_ptr<FileSightLogStore> sight_log;
  if (command.action == CommandAction::sights) {
    sight_log = open_sight_log(command);
    if (sight_log == nullptr) return 1;
  }
  int status = 1;
  int signal = 0;
  std::string note;  // for standard error once the terminal is back
  try {
    CursesTerminal terminal;
    Console console = open_console(terminal);
    if (command.action == CommandAction::practice) {
      PracticeOptions options = practice_options(command);
      if (results) options.results = &*results;
      status = run_practice(console, options);
    } else if (command.action == CommandAction::sights) {
      // Only the sight log reads the GPS: the menu never touches the network.
      const SightsOptions options = sights_options_of(command);
      GpsdSource gps(options.gpsd);
      status = run_sight_log(console, *sight_log, &note, {&gps, options.watch_error_s});
    } else {
      ProgramState state;
      status = run_program(console, state);
    }
  } catch (const SignalRequested& request) {
    signal = request.signal;
  } catch (const BreakRequested&) {
    status = 130;
  } catch (const EndOfInput&) {
    status = 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillor: %s\n", error.what());
    status = 1;
  }
  // The terminal is back as it was found: what follows goes to the normal screen.
  if (!note.empty()) std::fprintf(stderr, "quillor: %s\n", note.c_str());
  if (signal != 0) end_by_signal(signal);
  if (status == 130) std::fputs("*Break*\n", stdout);
  return status;
}
