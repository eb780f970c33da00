// SPDX-License-Identifier: GPL-3.0-or-later
// The watch error in the sight log: a comment line above the sights whose UT the stopwatch
// mark took from the computer's clock, with the error it added, written when the error is
// not the one the log last noted. Pure: text in, text out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "navigation/sight_log.h"

// The seconds signed, to the millisecond, with the decimals they need (one at least):
// "+3.0", "-2.5", "+0.25".
std::string watch_error_text(double watch_error_s);

// "# watch error +3.0 s, added to the computer's clock by M for the sights below".
std::string watch_error_comment(double watch_error_s);

// The seconds of a comment line that begins "# watch error " and a signed decimal number
// with " s" after it (as watch_error_comment writes it, or a hand); nothing for any other
// line.
std::optional<double> read_watch_error_comment(std::string_view line);

// The watch error of the log's last such comment, nothing when it has none. Read from the
// end back, so that it stops at the comment.
std::optional<double> noted_watch_error(const SightLog& log);

// Whether two watch errors are the same to the millisecond, the comment's precision.
bool same_watch_error(double a_s, double b_s);
