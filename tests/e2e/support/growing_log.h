// SPDX-License-Identifier: GPL-3.0-or-later
// The logs the crash test's rewriter saves, one for each number of sights: the log of k
// sights is the log of k - 1 with one more line, so that any log on disk tells how far the
// rewriter had come, and a torn or mixed log equals none of them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "navigation/sight_log.h"

inline constexpr int GROWING_LOG_MOST_SIGHTS = 2000;

// Sight i (from 0): a star a minute, from 2026-12-24 00:00 UT.
inline std::string growing_log_sight(int i) {
  static constexpr std::string_view STARS[] = {"SIRIUS",   "VEGA",    "ALTAIR",
                                               "ARCTURUS", "CAPELLA", "DENEB"};
  char line[160];
  std::snprintf(line, sizeof line,
                "2026-12-%02dT%02d:%02d:00Z\t%s\t-\t%02d %04.1f\t-0.3\t2.5\t10.0\t1010.0\t"
                "41 20.0 N\t070 10.0 W\t090\t6.0\tyes\n",
                24 + i / 1440, i / 60 % 24, i % 60, STARS[i % 6].data(), 10 + i % 70,
                static_cast<double>(i * 37 % 600) / 10.0);
  return line;
}

inline std::string growing_log_text(int sights) {
  std::string text = log_heading();
  for (int i = 0; i < sights; ++i) text += growing_log_sight(i);
  return text;
}

// How many sights a log of these texts holds (0 for no file yet).
inline int growing_log_sights(std::string_view text) {
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  return lines < 2 ? 0 : lines - 2;
}
