// SPDX-License-Identifier: GPL-3.0-or-later
// CursesTerminal: the model drawn through ncursesw (the region scrolls replayed as native
// scrolls, then only the changed cells), keys read and decoded, waits that sleep in the
// kernel, and what the program does on Ctrl+C, the ending signals, resize, suspend and
// continue (the signals themselves are TerminalSignals').
#include "program/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

#include "program/key_decoding.h"

namespace {

// Rows and cells of the 30 x 80 cell arrays, by 1-based row and column.
template <typename Cells>
auto& row_at(Cells& cells, int row) {
  return cells[static_cast<std::size_t>(row - 1)];
}
template <typename Cells>
auto& cell_at(Cells& cells, int row, int col) {
  return row_at(cells, row)[static_cast<std::size_t>(col - 1)];
}

// The input has ended: a hang-up ends the run as SIGHUP does, anything else as the end
// of input.
[[noreturn]] void input_ended(bool hung_up) {
  if (hung_up) throw SignalRequested{SIGHUP};
  throw EndOfInput{};
}

struct timespec to_timespec(std::chrono::nanoseconds duration) {
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
  struct timespec ts {};
  ts.tv_sec = static_cast<time_t>(seconds.count());
  ts.tv_nsec = static_cast<long>((duration - seconds).count());
  return ts;
}

}  // namespace

CursesTerminal::CursesTerminal() {
  // Only the character type comes from the environment: numbers never see the locale.
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  use_tioctl(TRUE);  // the size comes from the terminal even when LINES/COLUMNS are set
  curses_ = newterm(nullptr, stdout, stdin);
  // The model is drawn cell by cell: a terminal that cannot move its cursor cannot show it.
  char* move_cursor = curses_ != nullptr ? tigetstr("cup") : nullptr;
  // tigetstr answers (char*)-1 for a name that is not a string capability.
  if (move_cursor == nullptr ||
      move_cursor == reinterpret_cast<char*>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    give_back_screen();
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type \"") + (term ? term : "") +
                             "\"");
  }
  // A cursor key split across a slow link must still arrive as one key.
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(100);
  cbreak();  // Ctrl+C, Ctrl+Z and Ctrl+\ stay signals
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);  // keys are read only after poll() said one is there
  idlok(stdscr, TRUE);    // lets a region scroll go out as a native scroll
  scrollok(stdscr, FALSE);
  if (has_colors()) {
    start_color();
    // Light grey (colour 7) on black as ncurses' pair 0, the colours of "normal" cells:
    // ncurses sets them at every full redraw and after any attribute reset of its own,
    // and, because the model's cells are normal, ends no refresh with a reset to the
    // terminal's colours that the next refresh would have to undo (24 bytes a table row).
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  }
  typeahead(-1);  // keys are read here, not looked for by ncurses at every refresh
  // Until the screen has once been given back and taken again, ncurses flushes its output
  // at every cursor move, so a refresh went out as one write per changed row (a packet
  // each over a remote link). Given back before anything is drawn, it is taken again by
  // the first refresh, and from then on a refresh is one write.
  endwin();
  redraw_all();
  keypad(stdscr, TRUE);  // the keypad sends its keys again, which endwin undid
}

CursesTerminal::~CursesTerminal() {
  give_back_screen();  // then signals_ puts the handlers back
}

void CursesTerminal::give_back_screen() {
  if (curses_ != nullptr) {
    endwin();
    delscreen(curses_);
    curses_ = nullptr;
  }
}

void CursesTerminal::draw_cell(int row, int col, char32_t ch) {
  wmove(stdscr, row - 1, col - 1);
  if (ch >= U' ' && ch <= U'~') {
    waddch(stdscr, static_cast<chtype>(ch));
    return;
  }
  bool degree = ch == DEGREE_GLYPH;
  bool arrow = ch == ARROW_GLYPH;
  // Braille dots are drawn only where the locale shows them (shows_unicode).
  bool braille = utf8_ && is_braille_glyph(ch);
  if (!degree && !arrow && !braille) {
    waddch(stdscr, '?');  // never a control character: the terminal stays in step
  } else if (utf8_) {
    wchar_t text[2] = {static_cast<wchar_t>(ch), L'\0'};
    cchar_t cell;
    setcchar(&cell, text, A_NORMAL, 0, nullptr);
    wadd_wch(stdscr, &cell);
  } else {
    waddch(stdscr, degree ? ACS_DEGREE : ACS_LARROW);
  }
}

void CursesTerminal::place_cursor() {
  // Column 81 (wrap pending) shows the cursor on column 80, as terminals do.
  wmove(stdscr, model_row_ - 1, std::min(model_col_, SCREEN_COLS) - 1);
}

void CursesTerminal::redraw_all() {
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
  }
  too_small_ = LINES < SCREEN_ROWS || COLS < SCREEN_COLS;
  werase(stdscr);
  if (too_small_) {
    std::string message = "QUILLOR needs at least 80 x 30; this terminal is " +
                          std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
    mvwaddstr(stdscr, 0, 0, message.c_str());
    model_shown_ = false;
  } else {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      for (int col = 1; col <= SCREEN_COLS; ++col) {
        if (cell_at(model_, row, col) != U' ') draw_cell(row, col, cell_at(model_, row, col));
      }
    }
    model_shown_ = true;
    place_cursor();
  }
  clearok(curscr, TRUE);  // what the terminal shows now is unknown: repaint it all
  wrefresh(stdscr);
}

void CursesTerminal::replay_scrolls(const Screen& screen) {
  scrollok(stdscr, TRUE);
  for (const RegionScroll& scroll : screen.scrolls) {
    wsetscrreg(stdscr, scroll.top - 1, scroll.bottom - 1);
    wscrl(stdscr, 1);
    // The record of the terminal's cells scrolls with it.
    for (int row = scroll.top; row < scroll.bottom; ++row)
      row_at(model_, row) = row_at(model_, row + 1);
    row_at(model_, scroll.bottom).fill(U' ');
  }
  wsetscrreg(stdscr, 0, LINES - 1);
  scrollok(stdscr, FALSE);  // so that the bottom-right cell can be written
}

void CursesTerminal::present(Screen& screen) {
  service_events();
  // Nothing to show: no refresh, no output.
  if (screen.scrolls.empty() && !screen.scrolls_dropped && screen.row == model_row_ &&
      screen.col == model_col_ && screen.cells == model_) {
    return;
  }
  model_row_ = screen.row;
  model_col_ = screen.col;
  if (too_small_) {
    model_ = screen.cells;  // shown once the terminal is large enough again
  } else if (!model_shown_) {
    model_ = screen.cells;
    redraw_all();
  } else {
    if (!screen.scrolls_dropped) replay_scrolls(screen);
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      for (int col = 1; col <= SCREEN_COLS; ++col) {
        char32_t ch = cell_at(screen.cells, row, col);
        if (ch != cell_at(model_, row, col)) {
          draw_cell(row, col, ch);
          cell_at(model_, row, col) = ch;
        }
      }
    }
    place_cursor();
    wrefresh(stdscr);
  }
  screen.scrolls.clear();
  screen.scrolls_dropped = false;
}

void CursesTerminal::suspend() {
  endwin();  // the shell gets its terminal back while we are stopped
  signals_.stop_until_continued();
  def_shell_mode();      // modes the user set while we were stopped are the ones to give back
  redraw_all();          // back on the alternate screen, in the program's modes
  keypad(stdscr, TRUE);  // and the keypad sending its keys again, which endwin undid
}

void CursesTerminal::service_events() {
  signals_.drain_wake_pipe();
  if (signals_.take_suspend()) suspend();
  bool continued = signals_.take_continue();
  if (continued) {
    // Stopped from outside (SIGSTOP): the shell has put its own modes back meanwhile.
    reset_prog_mode();
    keypad(stdscr, TRUE);
  }
  bool resized = signals_.take_resize();
  if (resized || continued) redraw_all();
}

void CursesTerminal::throw_if_ending() {
  if (int signal = signals_.ending_signal(); signal != 0) throw SignalRequested{signal};
  if (signals_.take_break()) throw BreakRequested{};
}

void CursesTerminal::read_input() {
  struct pollfd input {
    STDIN_FILENO, POLLIN, 0
  };
  if (poll(&input, 1, 0) <= 0) return;
  if ((input.revents & (POLLHUP | POLLERR)) != 0) input_ended(true);
  if ((input.revents & POLLNVAL) != 0) input_ended(false);
  bool got_key = false;
  for (int ch = wgetch(stdscr); ch != ERR; ch = wgetch(stdscr)) {
    DecodedKey decoded = decode_key(ch);
    if (decoded.resize) {
      signals_.note_resize();
      continue;
    }
    keys_.push_back(std::move(decoded.key));
    got_key = true;
  }
  if (got_key) return;
  // Readable, yet nothing came: the input has ended, unless a signal cut the read short.
  int waiting = 0;
  if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0) input_ended(errno == EIO);
  if (waiting == 0) input_ended(false);
}

void CursesTerminal::wait_ready(bool watch_input, std::optional<std::chrono::nanoseconds> timeout) {
  // The input is always watched for a hang-up (reported even when no event is asked for).
  struct pollfd fds[2] = {{signals_.wake_fd(), POLLIN, 0},
                          {STDIN_FILENO, static_cast<short>(watch_input ? POLLIN : 0), 0}};
  struct timespec ts {};
  if (timeout) ts = to_timespec(*timeout);
  if (ppoll(fds, 2, timeout ? &ts : nullptr, nullptr) < 0) {
    if (errno == EINTR) return;  // a signal: the caller looks at what it noted
    throw std::system_error(errno, std::generic_category(), "cannot wait for a key");
  }
  if ((fds[1].revents & (POLLHUP | POLLERR)) != 0) input_ended(true);
  if ((fds[1].revents & POLLNVAL) != 0) input_ended(false);
}

std::string CursesTerminal::take_key() {
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::string CursesTerminal::wait_key() {
  for (;;) {
    service_events();
    throw_if_ending();
    if (keys_.empty()) read_input();
    if (!keys_.empty()) return take_key();
    wait_ready(true, std::nullopt);
  }
}

std::string CursesTerminal::poll_key() {
  service_events();
  throw_if_ending();
  if (keys_.empty()) read_input();
  if (keys_.empty()) return "";
  return take_key();
}

std::string CursesTerminal::wait_key_for(std::chrono::nanoseconds timeout) {
  const std::chrono::nanoseconds deadline = now() + timeout;
  for (;;) {
    service_events();
    throw_if_ending();
    if (keys_.empty()) read_input();
    if (!keys_.empty()) return take_key();
    const std::chrono::nanoseconds left = deadline - now();
    if (left <= std::chrono::nanoseconds::zero()) return "";
    wait_ready(true, left);
  }
}

bool CursesTerminal::interrupt_pending() {
  return signals_.ending_signal() != 0 || signals_.break_pending();
}

void CursesTerminal::bell() {
  beep();
}

std::chrono::system_clock::time_point CursesTerminal::clock_of_day() {
  return std::chrono::system_clock::now();
}

std::chrono::nanoseconds CursesTerminal::now() {
  struct timespec ts {};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

void CursesTerminal::sleep_for(std::chrono::nanoseconds duration) {
  const std::chrono::nanoseconds deadline = now() + duration;
  for (;;) {
    service_events();
    throw_if_ending();
    std::chrono::nanoseconds left = deadline - now();
    if (left <= std::chrono::nanoseconds::zero()) return;
    wait_ready(false, left);
  }
}
