// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen routines write with: each operation passes to the 80 x 30 model that
// the console holds (console/screen.h, which scrolls, wraps and clears), and present() hands
// that model to the terminal to be shown.
#include "console/console.h"

Console open_console(Terminal& terminal) {
  return Console{.screen = Screen{}, .terminal = terminal};
}

void print_text(Console& console, std::string_view utf8) {
  print_text(console.screen, utf8);
}
void end_line(Console& console) {
  end_line(console.screen);
}
void print_line(Console& console, std::string_view utf8) {
  print_text(console, utf8);
  end_line(console);
}
void print_lines(Console& console, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) print_line(console, line);
}
void tab_to_column(Console& console, int column) {
  tab_to_column(console.screen, column);
}
void set_scroll_region(Console& console, int top, int bottom) {
  set_scroll_region(console.screen, top, bottom);
}
void reset_scroll_region(Console& console) {
  reset_scroll_region(console.screen);
}
void clear_screen(Console& console) {
  clear_screen(console.screen);
}
void present(Console& console) {
  console.terminal.present(console.screen);
}
