// SPDX-License-Identifier: GPL-3.0-or-later
// A log line's fields for the tests: split at its tabs, every field kept (empty ones too),
// and joined again with tabs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline std::vector<std::string> tab_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find('\t', start);
    fields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

inline std::string tab_joined(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : "\t") + fields[i];
  return line;
}
