// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard entry: line reading, the entry routines with and without a default, and the
// pause for Enter. The grammar of what they read is in number_grammar.h.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"

inline constexpr std::size_t MAX_LINE_LENGTH = 255;

// Reads a line with echo (printable ASCII only, Backspace, at most 255 characters, the
// bell beyond), ended by Enter; then end_line.
std::string read_line(Console& console);
// The same line editor for entries that may be abandoned: Esc gives nullopt at once and
// takes back what was typed. The line is left open, the cursor after the echo (or, after
// Esc, where the entry began), so the caller can write beside the answer.
std::optional<std::string> read_line_or_escape(Console& console);
// read_line_or_escape for a prompt beside a view the navigator moves with other keys: each
// key the line editor leaves alone (cursor and page keys, function keys) goes to on_key,
// which may rewrite any rows but the line's; the cursor and the scroll region are then put
// back where the echo stands, and the line goes on as it was.
std::optional<std::string> read_line_or_escape(
    Console& console, const std::function<void(std::string_view key)>& on_key);
// The same, with work to do ahead while no key is waiting: on_idle does one small piece of
// it (a few milliseconds at most, for a key not to wait longer) and says whether any is left.
std::optional<std::string> read_line_or_escape(
    Console& console, const std::function<void(std::string_view key)>& on_key,
    const std::function<bool()>& on_idle);
// A mark a key puts at the start of a line (the stopwatch mark at the sight log's prompt):
// its letter (upper case; typed in either case) on an empty line asks `take` for the text,
// which is echoed as if typed, and the line goes on after it; nullopt from `take` refuses
// it, and the line stays empty. Backspace with nothing typed after the mark takes it back
// whole and tells `dropped` (when set). Both may rewrite rows as on_key does. The line
// begins with `standing`, a mark taken before, when that is not empty.
struct LineMark {
  char letter = '\0';
  std::function<std::optional<std::string>()> take;
  std::function<void()> dropped;
  std::string standing;
};
// read_line_or_escape beside a view, with a mark; the line returned holds the mark's text.
std::optional<std::string> read_line_or_escape(
    Console& console, const std::function<void(std::string_view key)>& on_key,
    const LineMark& mark);
// read_line_or_escape beside a view, with work ahead while no key waits, and a mark.
std::optional<std::string> read_line_or_escape(
    Console& console, const std::function<void(std::string_view key)>& on_key,
    const std::function<bool()>& on_idle, const LineMark& mark);
// Prints prompt and "? ", reads one number (asking again until acceptable) into value.
void ask_number(Console& console, std::string_view prompt, double& value);
// Offers value in brackets, reads a line, stores the number if the item is not empty.
void enter_number(Console& console, double& value);
// How an entry that may be left ended: a value (or Enter alone), Esc, a "?" alone, which
// asks for help, or the key of enter_value_or_key.
enum class EntryEnd { value, escape, question, key };
// enter_number for an entry that may be left: Esc ends it at once (what was typed taken
// back, the line not ended), and so does an item that is "?" alone (the line ended); the
// value is kept in both cases.
EntryEnd enter_number_or_escape(Console& console, double& value);
// Where a screen offers help at its entries: shows the help over the screen, then puts
// back `screen`, the screen as it stood before the prompt, for the prompt to be asked
// again.
using HelpPage = void (*)(Console& console, Screen screen);
// Prints prompt, then enter_number: one value of a screen's entries, with its default.
// With a help page, an item "?" alone shows it and the entry is asked again; without one,
// "?" is read as any other item.
void enter_value(Console& console, std::string_view prompt, double& value, HelpPage help = nullptr);
// enter_value where one letter, in either case, does something else at once when it is
// typed on an empty line (M, the stopwatch mark, at the moment it is pressed): the letter is
// echoed, the line ended, the value left as it was, and the answer is true. A line that
// begins with anything else is read as enter_value reads it, and gives false.
bool enter_value_or_key(Console& console, std::string_view prompt, double& value, char letter);
// Offers text in brackets, reads a line, stores the item as typed if it is not empty.
void enter_text(Console& console, std::string& text);
// What a text entry accepts: the rule may rewrite a typed item (a lone lower-case letter
// to its capital, say) and says whether it is accepted. An empty item keeps the text
// without the rule.
using TextRule = bool (*)(std::string& item);
// Prints prompt, then enter_text, with a help page as enter_value has one. With a rule, an
// item it refuses is refused as a bad line is (an empty row, "Redo from start", "? " again)
// and the text is kept until an item is accepted.
void enter_text_value(Console& console, std::string_view prompt, std::string& text,
                      HelpPage help = nullptr, TextRule rule = nullptr);
// "PRESS ENTER TO CONTINUE ? ", waits for a line and ignores it.
void press_enter_to_continue(Console& console);
// press_enter_to_continue, then the whole screen as the region again, cleared: how a page
// that ends at an Enter prompt hands the screen back to the menu.
void press_enter_then_clear(Console& console);
