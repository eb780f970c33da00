// SPDX-License-Identifier: GPL-3.0-or-later
// TerminalSignals: the flags the handlers set, the wake-up pipe, the handlers installed
// and put back (every sigaction and pipe2 result checked), the one-per-run guard, and the
// stop of Ctrl+Z.
#include "program/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// What the handlers note for the next wait.
std::atomic<int> g_break{0};      // Ctrl+C
std::atomic<int> g_ending{0};     // SIGTERM, SIGHUP or SIGQUIT: the signal number
std::atomic<int> g_resized{0};    // SIGWINCH
std::atomic<int> g_suspend{0};    // SIGTSTP (Ctrl+Z)
std::atomic<int> g_continued{0};  // SIGCONT
// How many signals have been noted, so that the wake-up pipe is read only after one.
std::atomic<unsigned> g_wakes{0};
static_assert(std::atomic<int>::is_always_lock_free, "signal handlers need lock-free flags");
static_assert(std::atomic<unsigned>::is_always_lock_free, "signal handlers need lock-free flags");
int g_wake[2] = {-1, -1};
unsigned g_wakes_seen = 0;  // the count when the pipe was last emptied
// Set while a TerminalSignals lives.
std::atomic<bool> g_owned{false};

struct HandledSignal {
  int number;
  const char* name;
};
constexpr HandledSignal HANDLED_SIGNALS[] = {
    {SIGINT, "SIGINT"},     {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"},   {SIGQUIT, "SIGQUIT"},
    {SIGWINCH, "SIGWINCH"}, {SIGTSTP, "SIGTSTP"}, {SIGCONT, "SIGCONT"}, {SIGPIPE, "SIGPIPE"},
};
struct sigaction g_previous[std::size(HANDLED_SIGNALS)];

extern "C" void note_signal(int signal) {
  int saved_errno = errno;
  switch (signal) {
    case SIGINT:
      g_break = 1;
      break;
    case SIGWINCH:
      g_resized = 1;
      break;
    case SIGTSTP:
      g_suspend = 1;
      break;
    case SIGCONT:
      g_continued = 1;
      break;
    default:
      g_ending = signal;
      break;
  }
  g_wakes.fetch_add(1);
  char byte = 0;
  ssize_t written = write(g_wake[1], &byte, 1);  // a full pipe already wakes the wait
  (void)written;
  errno = saved_errno;
}

[[noreturn]] void fail(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

void close_wake_pipe() {
  for (int& fd : g_wake) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

// Puts back the handlers of the first `count` signals; false if one could not be.
bool restore_handlers(std::size_t count) {
  bool all = true;
  for (std::size_t i = 0; i < count; ++i) {
    if (sigaction(HANDLED_SIGNALS[i].number, &g_previous[i], nullptr) != 0) {
      std::fprintf(stderr, "quillor: cannot restore the handler of %s: %s\n",
                   HANDLED_SIGNALS[i].name, std::strerror(errno));
      all = false;
    }
  }
  return all;
}

}  // namespace

TerminalSignals::TerminalSignals() {
  if (g_owned.exchange(true)) {
    throw std::logic_error(
        "the terminal's signal handlers are already installed (one terminal per run)");
  }
  for (std::atomic<int>* flag : {&g_break, &g_ending, &g_resized, &g_suspend, &g_continued}) {
    *flag = 0;
  }
  g_wakes_seen = g_wakes.load();
  if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    int error = errno;
    g_owned = false;
    fail(error, "cannot create the wake-up pipe of the signal handlers");
  }
  // Installed before ncurses starts, so that ncurses leaves these signals to us.
  for (std::size_t i = 0; i < std::size(HANDLED_SIGNALS); ++i) {
    struct sigaction action {};
    action.sa_handler = HANDLED_SIGNALS[i].number == SIGPIPE ? SIG_IGN : note_signal;
    action.sa_flags = SA_RESTART;  // ncurses' own reads and writes simply go on
    if (sigfillset(&action.sa_mask) != 0 ||
        sigaction(HANDLED_SIGNALS[i].number, &action, &g_previous[i]) != 0) {
      int error = errno;
      restore_handlers(i);
      close_wake_pipe();
      g_owned = false;
      fail(error, std::string("cannot install the handler of ") + HANDLED_SIGNALS[i].name);
    }
  }
}

TerminalSignals::~TerminalSignals() {
  restore_handlers(std::size(HANDLED_SIGNALS));
  close_wake_pipe();
  g_owned = false;
}

int TerminalSignals::wake_fd() const {
  return g_wake[0];
}

void TerminalSignals::drain_wake_pipe() {
  // A signal that comes while the pipe is emptied is counted for the next time.
  unsigned wakes = g_wakes.load();
  if (wakes == g_wakes_seen) return;
  g_wakes_seen = wakes;
  char buffer[64];
  while (read(g_wake[0], buffer, sizeof buffer) > 0) {
  }
}

bool TerminalSignals::take_break() {
  return g_break.exchange(0) != 0;
}

bool TerminalSignals::take_resize() {
  return g_resized.exchange(0) != 0;
}

bool TerminalSignals::take_suspend() {
  return g_suspend.exchange(0) != 0;
}

bool TerminalSignals::take_continue() {
  return g_continued.exchange(0) != 0;
}

bool TerminalSignals::break_pending() const {
  return g_break.load() != 0;
}

int TerminalSignals::ending_signal() const {
  return g_ending.load();
}

void TerminalSignals::note_resize() {
  g_resized = 1;
}

void TerminalSignals::stop_until_continued() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  struct sigaction ours {};
  if (sigemptyset(&stop.sa_mask) != 0 || sigaction(SIGTSTP, &stop, &ours) != 0) {
    fail(errno, "cannot give SIGTSTP its default action");
  }
  if (raise(SIGTSTP) != 0) fail(errno, "cannot stop on SIGTSTP");  // stopped here until `fg`
  if (sigaction(SIGTSTP, &ours, nullptr) != 0)
    fail(errno, "cannot reinstall the handler of SIGTSTP");
  g_continued = 0;
}
