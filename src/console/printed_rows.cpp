// SPDX-License-Identifier: GPL-3.0-or-later
// The console with no terminal behind it: showing does nothing, there are no keys, and
// time stands still.
#include "console/printed_rows.h"

namespace {

class NoTerminal final : public Terminal {
 public:
  void present(Screen& screen) override { screen.scrolls.clear(); }
  std::string wait_key() override { throw EndOfInput{}; }
  std::string poll_key() override { throw EndOfInput{}; }
  void bell() override {}
  // The rows are printed as UTF-8 text.
  bool shows_unicode() const override { return true; }
  std::chrono::nanoseconds now() override { return std::chrono::nanoseconds{0}; }
  std::chrono::system_clock::time_point clock_of_day() override { return {}; }
  void sleep_for(std::chrono::nanoseconds) override {}
};

}  // namespace

std::vector<std::string> printed_rows(const std::function<void(Console&)>& print) {
  NoTerminal terminal;
  Console console = open_console(terminal);
  print(console);
  const int last = console.screen.col == 1 ? console.screen.row - 1 : console.screen.row;
  std::vector<std::string> rows;
  for (int row = 1; row <= last; ++row) rows.push_back(row_text(console.screen, row));
  return rows;
}
