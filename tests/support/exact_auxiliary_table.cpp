// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the exactly worked auxiliary table: lines "corr1 30: 0 1 1 2 ...", one for each
// correction and whole degree, after two "#" lines.
#include "support/exact_auxiliary_table.h"

#include <sstream>
#include <string>

#include "support/screen_text.h"

ExactAuxiliaryTable exact_auxiliary_table() {
  ExactAuxiliaryTable table;
  std::istringstream in(fixture_text("auxiliary-corrections.txt"));
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int degrees = -1;
    char colon = 0;
    fields >> name >> degrees >> colon;
    if ((name != "corr1" && name != "corr2") || colon != ':' || degrees < 0 ||
        degrees >= AUX_DEGREES) {
      return table;
    }
    auto& row = (name == "corr1" ? table.corr1 : table.corr2)[static_cast<std::size_t>(degrees)];
    for (int& cell : row) {
      if (!(fields >> cell)) return table;
    }
    ++lines;
  }
  table.complete = lines == 2 * AUX_DEGREES;
  return table;
}
