// SPDX-License-Identifier: GPL-3.0-or-later
// The signals the real terminal acts on (Ctrl+C, the ending signals, resize, suspend and
// continue) and the wake-up pipe their handlers write to: the program's only
// process-global state, owned by one TerminalSignals at a time.
#pragma once

// While it lives, the handlers are installed: each notes its signal for the next wait
// and writes one byte to the wake-up pipe, so that a wait that has just begun in the
// kernel returns at once. SIGPIPE is ignored.
class TerminalSignals {
 public:
  // Creates the wake-up pipe and installs the handlers. Throws std::logic_error while
  // another TerminalSignals lives (one per run), std::system_error when the pipe or a
  // handler cannot be made; a failed construction leaves every handler as it found it.
  TerminalSignals();
  // Puts back the handlers found and closes the pipe; a handler that cannot be put back
  // is reported on standard error.
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // The read end of the wake-up pipe, for a wait to watch.
  int wake_fd() const;
  // Empties the wake-up pipe, but only when a signal has come since it was last emptied:
  // a wait with nothing noted costs no system call.
  void drain_wake_pipe();

  // Each answers whether its signal has come since it was last asked, and clears it.
  bool take_break();     // SIGINT (Ctrl+C)
  bool take_resize();    // SIGWINCH, or a resize noted by note_resize
  bool take_suspend();   // SIGTSTP (Ctrl+Z)
  bool take_continue();  // SIGCONT
  // Whether Ctrl+C has come and not been taken yet.
  bool break_pending() const;
  // SIGTERM, SIGHUP or SIGQUIT, the last to come, or 0; never cleared: it ends the run.
  int ending_signal() const;
  // The terminal reported a new size some other way (ncurses' KEY_RESIZE).
  void note_resize();

  // Stops the process as Ctrl+Z does, returns once it is continued (`fg`), with our own
  // handler back and the continue it caused already taken. Throws std::system_error
  // when the handler cannot be swapped.
  void stop_until_continued();
};
