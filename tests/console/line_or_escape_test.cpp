// SPDX-License-Identifier: GPL-3.0-or-later
// The line entry that Esc may end: the same editor as read_line (echo, Backspace, the
// limit), nullopt at Esc with what was typed taken back, and the line left open for the
// caller; the entry of a number that Esc or a "?" may end; and the keys the line leaves
// alone handed to the screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "console/entry.h"
#include "support/scripted_terminal.h"

namespace {

using namespace std::string_literals;

struct EscapeCase {
  const char* what;
  std::string keys;
  std::optional<std::string> line;
  int col;  // the cursor after the entry, on row 1
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.what;
}

class LineOrEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(LineOrEscape, ReadsTheLine) {
  ScriptedTerminal term;
  term.type(GetParam().keys);
  Console console = open_console(term);
  std::optional<std::string> line = read_line_or_escape(console);
  EXPECT_EQ(line, GetParam().line);
  EXPECT_EQ(console.screen.row, 1);  // not ended
  EXPECT_EQ(console.screen.col, GetParam().col);
  if (!line) {
    EXPECT_EQ(row_text(console.screen, 1), "");  // nothing left standing
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineOrEscape,
    ::testing::Values(EscapeCase{"Enter ends", "49 34\r", "49 34", 6},
                      EscapeCase{"Backspace takes back", "49x\b 34\r", "49 34", 6},
                      EscapeCase{"other keys change nothing", "4\t9\0H\r"s, "49", 3},
                      EscapeCase{"Esc ends at once and takes back the line",
                                 "17 3\x1b"
                                 "9\r",
                                 std::nullopt, 1},
                      EscapeCase{"Esc on an empty line", "\x1b", std::nullopt, 1}));

// Work ahead while no key waits: only once the screen has stood 10 ms without a key, then a
// piece at a time, a key that comes meanwhile taken before the next piece, and none once
// the work says it is done. Each piece here takes a fake millisecond; the navigator
// presses PgUp at 13 ms, types "7" and Enter when the program waits.
TEST(LineOrEscape, WorksAheadUntilAKeyComesOrTheWorkIsDone) {
  ScriptedTerminal term;
  term.type_at(std::chrono::milliseconds(13), "\0I"s);
  term.type("7\r");
  Console console = open_console(term);
  int pieces = 0;
  int pieces_at_the_key = -1;
  std::chrono::nanoseconds first_piece_at{-1};
  const auto piece = [&] {
    if (pieces++ == 0) first_piece_at = term.clock;
    term.clock += std::chrono::milliseconds(1);
    return pieces < 5;
  };
  const auto on_key = [&](std::string_view) { pieces_at_the_key = pieces; };
  EXPECT_EQ(read_line_or_escape(console, on_key, piece), "7");
  EXPECT_EQ(first_piece_at, std::chrono::milliseconds(10));
  // Three pieces before PgUp; after it, 10 ms more without a key, the last two, then the
  // wait for the line.
  EXPECT_EQ(pieces_at_the_key, 3);
  EXPECT_EQ(pieces, 5);
  EXPECT_EQ(term.key_waits, 1);
}

// A key within the 10 ms the screen is left to stand is taken before any work ahead.
TEST(LineOrEscape, AKeySoonAfterTheScreenComesBeforeTheWorkAhead) {
  ScriptedTerminal term;
  term.type_at(std::chrono::milliseconds(4), "\0I"s);
  term.type("\r");
  Console console = open_console(term);
  int pieces = 0;
  int pieces_at_the_key = -1;
  const auto piece = [&] {
    ++pieces;
    term.clock += std::chrono::milliseconds(1);
    return pieces < 3;
  };
  const auto on_key = [&](std::string_view) { pieces_at_the_key = pieces; };
  EXPECT_EQ(read_line_or_escape(console, on_key, piece), "");
  EXPECT_EQ(pieces_at_the_key, 0);
  EXPECT_EQ(pieces, 3);
}

TEST(LineOrEscape, KeepsTheLimitOfReadLine) {
  ScriptedTerminal term;
  term.type(std::string(256, 'a') + "\r");
  Console console = open_console(term);
  EXPECT_EQ(read_line_or_escape(console), std::string(255, 'a'));
  EXPECT_EQ(term.bells, 1);
}

// A line longer than the row, taken back across the rows it wrapped onto.
TEST(LineOrEscape, TakesBackAWrappedLine) {
  ScriptedTerminal term;
  term.type(std::string(100, '7') + "\x1b");
  Console console = open_console(term);
  print_text(console, "? ");
  EXPECT_EQ(read_line_or_escape(console), std::nullopt);
  EXPECT_EQ(row_text(console.screen, 1), "?");
  EXPECT_EQ(row_text(console.screen, 2), "");
  EXPECT_EQ(console.screen.row, 1);
  EXPECT_EQ(console.screen.col, 3);
}

struct NumberEndCase {
  const char* what;
  std::string keys;
  EntryEnd end;
  double value;  // after the entry, from 1
  const char* row1;
};

void PrintTo(const NumberEndCase& c, std::ostream* os) {
  *os << c.what;
}

class NumberOrEscape : public ::testing::TestWithParam<NumberEndCase> {};

TEST_P(NumberOrEscape, EndsAsTyped) {
  ScriptedTerminal term;
  term.type(GetParam().keys);
  Console console = open_console(term);
  double value = 1;
  EXPECT_EQ(enter_number_or_escape(console, value), GetParam().end);
  EXPECT_EQ(value, GetParam().value);
  EXPECT_EQ(row_text(console.screen, 1), GetParam().row1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NumberOrEscape,
    ::testing::Values(
        NumberEndCase{"a number", "2\r", EntryEnd::value, 2, " [ 1 ] ? 2"},
        NumberEndCase{"Enter alone keeps the value", "\r", EntryEnd::value, 1, " [ 1 ] ?"},
        NumberEndCase{"Esc, what was typed taken back", "23\x1b", EntryEnd::escape, 1, " [ 1 ] ?"},
        NumberEndCase{"a question mark alone", " ? \r", EntryEnd::question, 1, " [ 1 ] ?  ?"},
        NumberEndCase{"a question mark in a number is a number", "2?\r", EntryEnd::value, 2,
                      " [ 1 ] ? 2?"},
        NumberEndCase{"Esc after a refused line", "1,2\r\x1b", EntryEnd::escape, 1,
                      " [ 1 ] ? 1,2"}));

struct ValueOrKeyCase {
  const char* what;
  std::string keys;
  bool key;
  double value;  // after the entry, from 1
  const char* row1;
  const char* row3 = "";
};

void PrintTo(const ValueOrKeyCase& c, std::ostream* os) {
  *os << c.what;
}

class ValueOrKey : public ::testing::TestWithParam<ValueOrKeyCase> {};

TEST_P(ValueOrKey, TakesTheLetterOnlyOnAnEmptyLine) {
  ScriptedTerminal term;
  term.type(GetParam().keys);
  Console console = open_console(term);
  double value = 1;
  EXPECT_EQ(enter_value_or_key(console, "YEAR ", value, 'M'), GetParam().key);
  EXPECT_EQ(value, GetParam().value);
  EXPECT_EQ(row_text(console.screen, 1), GetParam().row1);
  EXPECT_EQ(row_text(console.screen, 3), GetParam().row3);
  EXPECT_EQ(console.screen.col, 1);  // the line ended
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ValueOrKey,
    ::testing::Values(
        ValueOrKeyCase{"the letter, at once", "M", true, 1, "YEAR  [ 1 ] ? M"},
        ValueOrKeyCase{"in lower case", "m", true, 1, "YEAR  [ 1 ] ? m"},
        ValueOrKeyCase{"a number", "2026\r", false, 2026, "YEAR  [ 1 ] ? 2026"},
        ValueOrKeyCase{"Enter alone keeps the value", "\r", false, 1, "YEAR  [ 1 ] ?"},
        ValueOrKeyCase{"after a digit it is part of the line", "2M\r", false, 2,
                       "YEAR  [ 1 ] ? 2M"},
        ValueOrKeyCase{"on the line a Backspace emptied", "2\bM", true, 1, "YEAR  [ 1 ] ? M"},
        ValueOrKeyCase{"at the prompt after a refused line", "1,2\rM", true, 1, "YEAR  [ 1 ] ? 1,2",
                       "Redo from start"},
        ValueOrKeyCase{"another letter is read as a number", "N\r", false, 0, "YEAR  [ 1 ] ? N"}));

TEST(EnterNumber, StillTakesAQuestionMarkAsANumber) {
  ScriptedTerminal term;
  term.type("?\r");
  Console console = open_console(term);
  double value = 1;
  enter_number(console, value);
  EXPECT_EQ(value, 0);  // no digit is 0, as at every entry with a default
}

TEST(ReadLine, StillIgnoresEsc) {
  ScriptedTerminal term;
  term.type(
      "1\x1b"
      "2\r");
  Console console = open_console(term);
  EXPECT_EQ(read_line(console), "12");
  EXPECT_EQ(console.screen.row, 2);  // ended
}

// A prompt on row 30 beside a view of rows 1-2 that PgDn moves: the page key reaches the
// screen, which rewrites its rows, and the line goes on at its echo with nothing lost.
TEST(LineOrEscape, HandsTheOtherKeysToTheScreen) {
  ScriptedTerminal term;
  term.type("E 1\0Q\0;2\r"s);  // PgDn, then F1, in the middle of the line
  Console console = open_console(term);
  set_scroll_region(console, 30, 30);
  print_text(console, "COMMAND ? ");
  std::vector<std::string> keys;
  std::optional<std::string> line = read_line_or_escape(console, [&](std::string_view key) {
    keys.emplace_back(key);
    reset_scroll_region(console);
    print_line(console, "PAGE " + std::to_string(keys.size()));
  });
  EXPECT_EQ(line, "E 12");
  EXPECT_EQ(keys, (std::vector<std::string>{"\0Q"s, "\0;"s}));
  EXPECT_EQ(row_text(console.screen, 1), "PAGE 2");
  EXPECT_EQ(row_text(console.screen, 30), "COMMAND ? E 12");
  EXPECT_EQ(console.screen.row, 30);
  EXPECT_EQ(console.screen.col, 15);
  EXPECT_EQ(console.screen.top, 30);
}

struct LineMarkCase {
  const char* what;
  std::string keys;
  std::optional<std::string> line;
  const char* row30;
  int takes = 0;
  int drops = 0;
  const char* standing = "";
  bool refuses = false;
};

void PrintTo(const LineMarkCase& c, std::ostream* os) {
  *os << c.what;
}

class MarkedLine : public ::testing::TestWithParam<LineMarkCase> {};

// The prompt on row 30; each mark taken is "n:00 ", n counting the marks, and says so on
// row 1, as the sight log's answer row does; a drop writes row 1 again.
TEST_P(MarkedLine, TakesTheMarkOnlyAsTheFirstKeyOfAnEmptyLine) {
  const LineMarkCase& c = GetParam();
  ScriptedTerminal term;
  term.type(c.keys);
  Console console = open_console(term);
  set_scroll_region(console, 30, 30);
  print_text(console, "COMMAND ? ");
  int takes = 0;
  int drops = 0;
  LineMark mark;
  mark.letter = 'M';
  mark.take = [&]() -> std::optional<std::string> {
    ++takes;
    reset_scroll_region(console);
    print_line(console, "MARK " + std::to_string(takes));
    if (c.refuses) return std::nullopt;
    return std::to_string(takes) + ":00 ";
  };
  mark.dropped = [&] {
    ++drops;
    reset_scroll_region(console);
    print_line(console, "DROPPED");
  };
  mark.standing = c.standing;
  const auto no_view = [](std::string_view) {};
  EXPECT_EQ(read_line_or_escape(console, no_view, mark), c.line);
  EXPECT_EQ(row_text(console.screen, 30), c.row30);
  EXPECT_EQ(takes, c.takes);
  EXPECT_EQ(drops, c.drops);
  // Back at the echo, in the prompt's own region, whatever the mark wrote elsewhere.
  EXPECT_EQ(console.screen.row, 30);
  EXPECT_EQ(console.screen.col, 11 + static_cast<int>(c.line.value_or("").size()));
  EXPECT_EQ(console.screen.top, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MarkedLine,
    ::testing::Values(
        LineMarkCase{"the letter begins the line with the mark", "MCAPELLA 38\r", "1:00 CAPELLA 38",
                     "COMMAND ? 1:00 CAPELLA 38", 1},
        LineMarkCase{"in lower case", "m\r", "1:00 ", "COMMAND ? 1:00", 1},
        LineMarkCase{"after another key it is a character", "XM\r", "XM", "COMMAND ? XM"},
        LineMarkCase{"after a blank too", " M\r", " M", "COMMAND ?  M"},
        LineMarkCase{"after the mark too", "MM\r", "1:00 M", "COMMAND ? 1:00 M", 1},
        LineMarkCase{"Backspace takes the mark back whole", "M\bN\r", "N", "COMMAND ? N", 1, 1},
        LineMarkCase{"what follows the mark goes a key at a time", "MAB\b\r", "1:00 A",
                     "COMMAND ? 1:00 A", 1},
        LineMarkCase{"then the mark", "MAB\b\b\b\r", "", "COMMAND ?", 1, 1},
        LineMarkCase{"the letter marks again once the line is empty", "M\bM\r", "2:00 ",
                     "COMMAND ? 2:00", 2, 1},
        LineMarkCase{"and on a line a Backspace emptied", "X\bM\r", "1:00 ", "COMMAND ? 1:00", 1},
        LineMarkCase{"a refused mark leaves the line empty", "MN\r", "N", "COMMAND ? N", 1, 0, "",
                     true},
        LineMarkCase{"Esc takes the line back with the mark", "MA\x1b", std::nullopt, "COMMAND ?",
                     1},
        LineMarkCase{"a standing mark begins the line", "X\r", "9:00 X", "COMMAND ? 9:00 X", 0, 0,
                     "9:00 "},
        LineMarkCase{"and goes whole too", "\bM\r", "1:00 ", "COMMAND ? 1:00", 1, 1, "9:00 "}));

TEST(LineOrEscape, EscStillEndsBesideAView) {
  ScriptedTerminal term;
  term.type("E\x1b");
  Console console = open_console(term);
  int handled = 0;
  EXPECT_EQ(read_line_or_escape(console, [&](std::string_view) { ++handled; }), std::nullopt);
  EXPECT_EQ(handled, 0);
}

}  // namespace
