// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a command line of the sight log: the letter, then what it takes.
#include "sightlog/log_command.h"

#include <charconv>
#include <cmath>

#include "console/char_classes.h"
#include "navigation/one_line_sight.h"

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_line_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_line_blank(text.back())) text.remove_suffix(1);
  return text;
}

bool is_letter(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

constexpr std::string_view COMMANDS = "N, E n, D n, X n, W n, F, P, T, C, S FILE OR Q";

LogCommand command_of(LogCommandKind kind) {
  LogCommand command;
  command.kind = kind;
  return command;
}

LogCommand refused(std::string answer) {
  LogCommand command = command_of(LogCommandKind::refused);
  command.answer = std::move(answer);
  return command;
}

// A letter that stands alone: nothing may follow it.
LogCommand alone(LogCommandKind kind, char letter, std::string_view rest) {
  if (!rest.empty()) {
    return refused(std::string(1, letter) + " TAKES NOTHING AFTER IT; TYPE " + letter + " ALONE");
  }
  return command_of(kind);
}

// A letter and the number of a sight: digits only, from 1.
LogCommand numbered(LogCommandKind kind, char letter, std::string_view rest) {
  const std::string example = std::string(1, letter) + " 3";
  if (rest.empty()) return refused(std::string(1, letter) + " NEEDS A SIGHT NUMBER, AS " + example);
  bool digits = true;
  for (char ch : rest) digits = digits && is_digit(ch);
  double number = 0;
  if (digits) {
    // Digits alone never overflow a double into a wrong number a sight could have.
    std::from_chars(rest.data(), rest.data() + rest.size(), number);
  }
  if (!digits || number < 1) {
    return refused("NOT A SIGHT NUMBER: '" + std::string(rest) + "'; TYPE " + example);
  }
  LogCommand command = command_of(kind);
  command.number = number;
  return command;
}

}  // namespace

LogCommand read_log_command(std::string_view line) {
  const std::string_view text = trimmed(line);
  if (text.empty()) return LogCommand{};
  if (is_one_line_sight(text)) {
    LogCommand command = command_of(LogCommandKind::one_line);
    command.line = std::string(text);
    return command;
  }
  const char first = text.front();
  const char letter = first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
  const std::string_view rest = trimmed(text.substr(1));
  // A word ("quit", "edit") is no command, though it begins with the letter of one.
  const bool word = text.size() > 1 && is_letter(text[1]);
  switch (word ? '\0' : letter) {
    case 'N':
      return alone(LogCommandKind::new_sight, letter, rest);
    case 'F':
      return alone(LogCommandKind::fix, letter, rest);
    case 'P':
      return alone(LogCommandKind::plot, letter, rest);
    case 'T':
      return alone(LogCommandKind::plan, letter, rest);
    case 'C':
      return alone(LogCommandKind::compass, letter, rest);
    case 'Q':
      return alone(LogCommandKind::leave, letter, rest);
    case 'E':
      return numbered(LogCommandKind::edit, letter, rest);
    case 'D':
      return numbered(LogCommandKind::remove, letter, rest);
    case 'X':
      return numbered(LogCommandKind::toggle_in_fix, letter, rest);
    case 'W':
      return numbered(LogCommandKind::worked, letter, rest);
    case 'S': {
      if (rest.empty()) return command_of(LogCommandKind::save_again);
      LogCommand command = command_of(LogCommandKind::save_as);
      command.file = std::string(rest);
      return command;
    }
    default:
      return refused("NOT A COMMAND: '" + std::string(text) + "'; TYPE " + std::string(COMMANDS));
  }
}
