// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the sight log screen as the navigator types them at its prompt: a letter
// in either case, then a sight number (E, D, X, W) or a file (S; alone, S saves again), blanks
// between them optional ("e3", "E 3", " x  12 "); a line that begins with a digit is a sight
// in one line (navigation/one_line_sight.h). Pure: a line in, the command or its one-line
// answer out.
#pragma once

#include <string>
#include <string_view>

enum class LogCommandKind {
  new_sight,      // N
  edit,           // E n
  remove,         // D n
  toggle_in_fix,  // X n
  worked,         // W n
  fix,            // F
  plot,           // P
  plan,           // T
  compass,        // C
  save_as,        // S FILE
  save_again,     // S alone: the log written again where it is
  leave,          // Q
  one_line,       // a sight in one line, "19:47:30 CAPELLA 38 10.0": `line` holds it
  nothing,        // an empty line: the screen is simply drawn again
  refused,        // not understood: `answer` says why
};

struct LogCommand {
  LogCommandKind kind = LogCommandKind::nothing;
  double number = 0;   // the sight number of E, D, X and W (a whole number from 1)
  std::string file;    // the file of S, as typed (inner blanks kept)
  std::string line;    // a sight in one line, as typed
  std::string answer;  // for refused: one line for the navigator
};

LogCommand read_log_command(std::string_view line);
