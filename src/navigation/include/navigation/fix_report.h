// SPDX-License-Identifier: GPL-3.0-or-later
// What `quillor --fix [FILE]` prints: a heading with the file, one line per sight (its
// number, UT, body, Ho, intercept with T or A and Zn as choice 3 gives them, a mark when it
// is left out), the unreadable lines with their reasons, then the computed fix and the
// plotted fix each with its distance and bearing from the DR, the distance between them and
// each LOP's residual. Pure: the log in, the text and the status out.
#pragma once

#include <string>
#include <string_view>

#include "navigation/sight_log.h"

struct FixReport {
  std::string out;  // standard output
  std::string err;  // standard error: the reason there is no fix, one line without its
                    // newline, or empty
  int status = 0;   // 0 with a fix; 1 without one (the sight lines are still in out)
};

// Only the sights of the fix's window are worked and listed, and one line counts the older
// ones, so that the report of a log of years costs what its last rounds cost; all lists and
// works every sight.
FixReport fix_report(const SightLog& log, std::string_view file_name, bool all = false);
