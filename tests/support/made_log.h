// SPDX-License-Identifier: GPL-3.0-or-later
// Sight logs for the tests, made as a file is: the heading of a new log, then each line,
// a sight written in the log's forms or a text as it stands (a comment, a line that cannot
// be read), and read as the program reads a file.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "navigation/logged_sight.h"
#include "navigation/sight_log.h"

using MadeLine = std::variant<LoggedSight, std::string>;

inline std::string made_log_text(const std::vector<MadeLine>& lines) {
  std::string text = log_heading();
  for (const MadeLine& line : lines) {
    text += std::holds_alternative<LoggedSight>(line) ? sight_line(std::get<LoggedSight>(line))
                                                      : std::get<std::string>(line);
    text += "\n";
  }
  return text;
}

inline SightLog made_log(const std::vector<MadeLine>& lines) {
  return read_sight_log(made_log_text(lines)).log;
}

inline SightLog made_log(const std::vector<LoggedSight>& sights) {
  return made_log(std::vector<MadeLine>(sights.begin(), sights.end()));
}

// The sights of a log, in order.
inline std::vector<LoggedSight> logged_sights(const SightLog& log) {
  std::vector<LoggedSight> sights;
  for (std::size_t n = 1; n <= log.sight_count(); ++n) sights.push_back(log.sight(log.line_of(n)));
  return sights;
}
