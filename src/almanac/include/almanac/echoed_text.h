// SPDX-License-Identifier: GPL-3.0-or-later
// A text from a file or the command line as a message echoes it: every control character
// (C0, DEL, C1, and any byte that is not part of valid UTF-8) written visibly as \xHH, so
// that it can neither drive the terminal nor break the line, and a text longer than
// max_chars characters cut there with "..." after it. Shared by the argument refusals, the
// almanac's, the sight log's reasons and --fix.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t ECHOED_TEXT_CHARS = 60;

std::string echoed_text(std::string_view text, std::size_t max_chars = ECHOED_TEXT_CHARS);
