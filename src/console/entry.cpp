// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard entry on the console: the line editor with its echo, the entry routines with
// their "Redo from start" retry, and the pause for Enter.
#include "console/entry.h"

#include <chrono>
#include <cmath>
#include <type_traits>

#include "console/key_names.h"
#include "console/keys.h"
#include "console/number_display.h"
#include "console/number_grammar.h"

namespace {

constexpr std::string_view REDO = "Redo from start";
constexpr std::string_view OVERFLOW_NOTE = "Overflow";

// A refused line: an empty row, the overflow note when the number was too large, and the
// request to start again; the caller then repeats its own prompt.
void refuse_line(Console& console, bool overflow) {
  end_line(console);
  if (overflow) print_line(console, OVERFLOW_NOTE);
  print_line(console, REDO);
}

bool is_line_key(const std::string& key) {
  return key.size() == 1 && key[0] >= 32 && key[0] <= 126;
}

// Takes back the echo of a line: the cells of its characters, last first, as Backspace does.
void erase_echo(Console& console, const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) erase_previous_cell(console.screen);
}

using KeyHandler = std::function<void(std::string_view key)>;
using IdleWork = std::function<bool()>;

// How long the screen just shown is left to the terminal before idle work begins: a key in
// that time is taken at once, and the terminal (or the link to it) gets the processor to
// show the screen first.
constexpr std::chrono::milliseconds IDLE_AFTER{10};

// The next key; while none is waiting, the idle work goes on a piece at a time.
std::string next_key(Console& console, const IdleWork* on_idle) {
  if (on_idle != nullptr) {
    present(console);
    if (std::string key = console.terminal.wait_key_for(IDLE_AFTER); !key.empty()) return key;
    for (bool more = true; more; more = (*on_idle)()) {
      std::string key = console.terminal.poll_key();
      if (!key.empty()) return key;
    }
  }
  return wait_key(console);
}

// Runs what the screen does beside the line (it may rewrite other rows), and puts the
// cursor and the region back at the echo afterwards.
template <typename Beside>
auto beside_line(Console& console, Beside beside) {
  Screen& screen = console.screen;
  const int row = screen.row;
  const int col = screen.col;
  const int top = screen.top;
  const int bottom = screen.bottom;
  auto restore = [&] {
    set_scroll_region(screen, top, bottom);
    screen.row = row;
    screen.col = col;
  };
  if constexpr (std::is_void_v<decltype(beside())>) {
    beside();
    restore();
  } else {
    auto result = beside();
    restore();
    return result;
  }
}

// Hands a key the line leaves alone to the screen's handler.
void pass_key(Console& console, const KeyHandler& on_key, std::string_view key) {
  beside_line(console, [&] { on_key(key); });
}

void echo(Console& console, std::string_view text) {
  for (char c : text) print_char(console.screen, static_cast<char32_t>(c));
}

// The letter of a key in upper case, or 0 for a key that is no ASCII letter.
char upper_letter(const std::string& key) {
  if (key.size() != 1) return 0;
  const char c = key[0];
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return c >= 'A' && c <= 'Z' ? c : '\0';
}

// The line editor shared by every line reading: echo of printable ASCII, Backspace, the
// length limit with the bell. Returns the line when Enter arrives, or nullopt when Esc
// arrives and stop_at_escape is set, the echo then taken back; the line is not ended. A key
// the line leaves alone goes to on_other_key when there is one. With a first_letter, that
// letter in either case as the line's first key ends the line at once, echoed: the line is
// the letter alone and *took_letter is set. With a mark, its letter on an empty line puts
// the mark's text there, which one Backspace takes back whole.
std::optional<std::string> edit_line(Console& console, bool stop_at_escape,
                                     const KeyHandler* on_other_key = nullptr,
                                     const IdleWork* on_idle = nullptr, char first_letter = '\0',
                                     bool* took_letter = nullptr, const LineMark* mark = nullptr) {
  std::string line;
  std::size_t marked = 0;  // the mark's characters at the start of the line
  if (mark != nullptr && !mark->standing.empty()) {
    line = mark->standing.substr(0, MAX_LINE_LENGTH);
    marked = line.size();
    echo(console, line);
  }
  while (true) {
    std::string key = next_key(console, on_idle);
    if (key == KEY_ENTER_TEXT) return line;
    if (first_letter != '\0' && line.empty() && upper_letter(key) == first_letter) {
      print_char(console.screen, static_cast<char32_t>(key[0]));
      *took_letter = true;
      return key;
    }
    if (mark != nullptr && mark->letter != '\0' && line.empty() &&
        upper_letter(key) == mark->letter) {
      if (std::optional<std::string> text = beside_line(console, mark->take)) {
        line = text->substr(0, MAX_LINE_LENGTH);
        marked = line.size();
        echo(console, line);
      }
      continue;
    }
    if (key == KEY_ESCAPE_TEXT && stop_at_escape) {
      erase_echo(console, line);
      return std::nullopt;
    }
    if (key == KEY_BACKSPACE_TEXT && marked > 0 && line.size() == marked) {
      erase_echo(console, line);
      line.clear();
      marked = 0;
      if (mark->dropped) beside_line(console, mark->dropped);
      continue;
    }
    if (key == KEY_BACKSPACE_TEXT) {
      if (!line.empty()) {
        line.pop_back();
        erase_previous_cell(console.screen);
      }
    } else if (is_line_key(key)) {
      if (line.size() < MAX_LINE_LENGTH) {
        line += key;
        print_char(console.screen, static_cast<char32_t>(key[0]));
      } else {
        console.terminal.bell();
      }
    } else if (on_other_key != nullptr && key != KEY_ESCAPE_TEXT) {
      pass_key(console, *on_other_key, key);
    }
    // Every other key (Esc where it does not stop, Tab, control characters, cursor and
    // function keys, bytes outside ASCII) leaves the line as it is.
  }
}

// Lines are asked for again until the item is acceptable; returns the item, or nullopt
// when Esc arrives and stop_at_escape is set (the echo taken back, the line not ended).
// With a first_letter, that letter as a line's first key ends it (the line ended) and sets
// *took_letter.
std::optional<std::string> read_item(Console& console, std::string_view retry_prompt,
                                     bool stop_at_escape, char first_letter = '\0',
                                     bool* took_letter = nullptr) {
  while (true) {
    std::optional<std::string> line =
        edit_line(console, stop_at_escape, nullptr, nullptr, first_letter, took_letter);
    if (!line) return std::nullopt;
    end_line(console);
    if (took_letter != nullptr && *took_letter) return line;
    std::optional<std::string> item = text_item(*line);
    if (item) return *item;
    refuse_line(console, false);
    print_text(console, retry_prompt);
  }
}

// The item of a line that must be given: Esc is no key here.
std::string read_item(Console& console, std::string_view retry_prompt) {
  return *read_item(console, retry_prompt, false);
}

// What may end an entry besides its value.
struct EntryEnds {
  bool escape = false;    // Esc
  bool question = false;  // an item "?" alone
  char letter = '\0';     // this upper-case letter (or its lower case) as a line's first key
};

// The entry of a number with its default. A number too large for a double is refused like
// a bad line, with "Overflow" first, and the value is kept: infinity is no value a
// navigator can mean.
EntryEnd enter_number_until(Console& console, double& value, EntryEnds ends) {
  discard_pending_keys(console);
  print_text(console, " [");
  print_text(console, plain_number_text(value));
  print_text(console, "] ");
  print_text(console, "? ");
  while (true) {
    bool took_letter = false;
    std::optional<std::string> item =
        read_item(console, "? ", ends.escape, ends.letter, &took_letter);
    if (took_letter) return EntryEnd::key;
    if (!item) return EntryEnd::escape;
    if (ends.question && *item == "?") return EntryEnd::question;
    if (item->empty()) return EntryEnd::value;
    double number = number_from_text(*item);
    if (!std::isinf(number)) {
      value = number;
      return EntryEnd::value;
    }
    refuse_line(console, true);
    print_text(console, "? ");
  }
}

// The entry of a text with its default; a "?" alone is a question when question is set,
// and an item the rule refuses is asked for again.
EntryEnd enter_text_until(Console& console, std::string& text, bool question,
                          TextRule rule = nullptr) {
  discard_pending_keys(console);
  print_text(console, " [ ");
  print_text(console, text);
  print_text(console, " ] ");
  print_text(console, "? ");
  while (true) {
    std::string item = read_item(console, "? ");
    if (question && item == "?") return EntryEnd::question;
    if (item.empty()) return EntryEnd::value;
    if (rule == nullptr || rule(item)) {
      text = item;
      return EntryEnd::value;
    }
    refuse_line(console, false);
    print_text(console, "? ");
  }
}

// An entry behind its prompt, asked again after the help page for as long as "?" asks for
// it; with no help page "?" is an item like any other.
template <typename Entry>
void prompted(Console& console, std::string_view prompt, HelpPage help, Entry entry) {
  while (true) {
    const Screen screen = console.screen;
    print_text(console, prompt);
    if (entry(help != nullptr) != EntryEnd::question) return;
    help(console, screen);
  }
}

}  // namespace

std::string read_line(Console& console) {
  std::string line = *edit_line(console, false);
  end_line(console);
  return line;
}

std::optional<std::string> read_line_or_escape(Console& console) {
  return edit_line(console, true);
}

std::optional<std::string> read_line_or_escape(Console& console, const KeyHandler& on_key) {
  return edit_line(console, true, &on_key);
}

std::optional<std::string> read_line_or_escape(Console& console, const KeyHandler& on_key,
                                               const LineMark& mark) {
  return edit_line(console, true, &on_key, nullptr, '\0', nullptr, &mark);
}

std::optional<std::string> read_line_or_escape(Console& console, const KeyHandler& on_key,
                                               const IdleWork& on_idle) {
  return edit_line(console, true, &on_key, &on_idle);
}

std::optional<std::string> read_line_or_escape(Console& console, const KeyHandler& on_key,
                                               const IdleWork& on_idle, const LineMark& mark) {
  return edit_line(console, true, &on_key, &on_idle, '\0', nullptr, &mark);
}

void ask_number(Console& console, std::string_view prompt, double& value) {
  while (true) {
    print_text(console, prompt);
    print_text(console, "? ");
    NumberLine line = read_number_line(read_line(console));
    if (line.status == NumberLineStatus::accepted) {
      value = line.value;
      return;
    }
    refuse_line(console, line.status == NumberLineStatus::overflow);
  }
}

void enter_number(Console& console, double& value) {
  enter_number_until(console, value, {});
}

EntryEnd enter_number_or_escape(Console& console, double& value) {
  return enter_number_until(console, value, {.escape = true, .question = true});
}

void enter_value(Console& console, std::string_view prompt, double& value, HelpPage help) {
  prompted(console, prompt, help, [&](bool question) {
    return enter_number_until(console, value, {.question = question});
  });
}

bool enter_value_or_key(Console& console, std::string_view prompt, double& value, char letter) {
  print_text(console, prompt);
  return enter_number_until(console, value, {.letter = upper_letter(std::string(1, letter))}) ==
         EntryEnd::key;
}

void enter_text(Console& console, std::string& text) {
  enter_text_until(console, text, false);
}

void enter_text_value(Console& console, std::string_view prompt, std::string& text, HelpPage help,
                      TextRule rule) {
  prompted(console, prompt, help,
           [&](bool question) { return enter_text_until(console, text, question, rule); });
}

void press_enter_to_continue(Console& console) {
  constexpr std::string_view PROMPT = "PRESS ENTER TO CONTINUE ? ";
  discard_pending_keys(console);
  print_text(console, PROMPT);
  read_item(console, PROMPT);
}

void press_enter_then_clear(Console& console) {
  press_enter_to_continue(console);
  reset_scroll_region(console);
  clear_screen(console);
}
