// SPDX-License-Identifier: GPL-3.0-or-later
// The console's keys by name: the texts of Enter, Esc and Backspace, and the function and
// cursor keys, which have no character and travel as '\0' and their PC scan code.
#pragma once

#include <string_view>

inline constexpr std::string_view KEY_ENTER_TEXT = "\r";
inline constexpr std::string_view KEY_ESCAPE_TEXT = "\x1b";
inline constexpr std::string_view KEY_BACKSPACE_TEXT = "\b";

// The PC scan codes of the keys without a character.
enum class ScanCode : unsigned char {
  f1 = 59,
  f2 = 60,
  f3 = 61,
  f4 = 62,
  f5 = 63,
  f6 = 64,
  f7 = 65,
  f8 = 66,
  f9 = 67,
  f10 = 68,
  home = 71,
  up = 72,
  page_up = 73,
  left = 75,
  right = 77,
  end = 79,
  down = 80,
  page_down = 81,
  insert = 82,
  del = 83,
  f11 = 133,
  f12 = 134,
  // Any other key without a character: "\0\0".
  unknown = 0,
};

// The two characters of such a key, as Terminal::wait_key returns them.
struct ScanKeyText {
  char text[2];
  constexpr std::string_view view() const { return {text, 2}; }
};
constexpr ScanKeyText scan_key_text(ScanCode code) {
  return {{'\0', static_cast<char>(code)}};
}

// True when the key is the one with that scan code.
constexpr bool is_scan_key(std::string_view key, ScanCode code) {
  return key.size() == 2 && key[0] == '\0' && key[1] == static_cast<char>(code);
}
