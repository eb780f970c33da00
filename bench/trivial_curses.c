// SPDX-License-Identifier: GPL-3.0-or-later
// The least an ncurses program does: take over the screen, print one line, wait for a key,
// give the screen back (initscr, mvprintw, getch, endwin, and nothing else: not even the
// locale, so its terminal shows no UTF-8). Its start-up time and peak memory are the floor
// the terminal benchmark holds QUILLOR's against.
#include <curses.h>

int main(void) {
  initscr();
  mvprintw(0, 0, "TRIVIAL CURSES READY");
  getch();
  endwin();
  return 0;
}
