// SPDX-License-Identifier: GPL-3.0-or-later
// The table from ncurses' key codes to the console's keys: the keys with a character of
// their own, and the function and cursor keys known by their scan codes.
#include "program/key_decoding.h"

#include "console/key_names.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace {

// One key: its character, or 0 and its scan code.
struct KeyRow {
  int code;
  char character;
  ScanCode scan;
};

constexpr KeyRow KEY_TABLE[] = {
    // Enter, from the main keyboard (Return or Ctrl+J) and the keypad.
    {'\r', '\r', ScanCode::unknown},
    {'\n', '\r', ScanCode::unknown},
    {KEY_ENTER, '\r', ScanCode::unknown},
    // Backspace, as Ctrl+H, DEL or the terminal description's key.
    {'\b', '\b', ScanCode::unknown},
    {127, '\b', ScanCode::unknown},
    {KEY_BACKSPACE, '\b', ScanCode::unknown},
    // The function keys, then the cursor and editing keys, by their PC scan codes.
    {KEY_F(1), 0, ScanCode::f1},
    {KEY_F(2), 0, ScanCode::f2},
    {KEY_F(3), 0, ScanCode::f3},
    {KEY_F(4), 0, ScanCode::f4},
    {KEY_F(5), 0, ScanCode::f5},
    {KEY_F(6), 0, ScanCode::f6},
    {KEY_F(7), 0, ScanCode::f7},
    {KEY_F(8), 0, ScanCode::f8},
    {KEY_F(9), 0, ScanCode::f9},
    {KEY_F(10), 0, ScanCode::f10},
    {KEY_F(11), 0, ScanCode::f11},
    {KEY_F(12), 0, ScanCode::f12},
    {KEY_HOME, 0, ScanCode::home},
    {KEY_UP, 0, ScanCode::up},
    {KEY_PPAGE, 0, ScanCode::page_up},
    {KEY_LEFT, 0, ScanCode::left},
    {KEY_RIGHT, 0, ScanCode::right},
    {KEY_END, 0, ScanCode::end},
    {KEY_DOWN, 0, ScanCode::down},
    {KEY_NPAGE, 0, ScanCode::page_down},
    {KEY_IC, 0, ScanCode::insert},
    {KEY_DC, 0, ScanCode::del},
};

}  // namespace

DecodedKey decode_key(int code) {
  if (code == KEY_RESIZE) return {.resize = true, .key = ""};
  for (const KeyRow& row : KEY_TABLE) {
    if (row.code != code) continue;
    if (row.character != 0) return {.resize = false, .key = std::string(1, row.character)};
    return {.resize = false, .key = std::string(scan_key_text(row.scan).view())};
  }
  // Any other byte is itself; NUL and every other key ncurses knows are "\0\0".
  if (code > 0 && code < 256)
    return {.resize = false, .key = std::string(1, static_cast<char>(code))};
  return {.resize = false, .key = std::string(scan_key_text(ScanCode::unknown).view())};
}
