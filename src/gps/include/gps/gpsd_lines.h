// SPDX-License-Identifier: GPL-3.0-or-later
// What comes from gpsd's socket, cut into its lines. A line longer than gpsd's limit is
// dropped whole, however long it goes on, so what is held never exceeds that limit. Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class GpsdLines {
 public:
  // Takes bytes as they came and gives the whole lines they end, in order, each without
  // its LF and the CR before it.
  std::vector<std::string> take(std::string_view bytes);
  // Takes bytes as they came and throws away the lines they end: the reports that waited
  // in the socket while nobody asked are old. A line they begin is kept to be ended.
  void skip(std::string_view bytes);
  // Forgets a line begun (a new connection).
  void clear();

 private:
  // Appends bytes of the current line; drops the line once it is longer than the limit.
  void append(std::string_view bytes);
  // The current line as ended, or "" for a line that was dropped; starts the next one.
  std::string end_line();

  std::string line_;
  bool too_long_ = false;
};
