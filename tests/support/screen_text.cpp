// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture loading and whole-screen comparison for the tests.
#include "support/screen_text.h"

#include "support/temporary_folder.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> rows_of_file(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> rows;
  std::string line;
  int header = 0;
  while (std::getline(in, line)) {
    if (header < 2 && !line.empty() && line[0] == '#') {
      ++header;
      continue;
    }
    rows.push_back(line);
  }
  rows.resize(SCREEN_ROWS);
  return rows;
}

}  // namespace

std::vector<std::string> fixture_rows(const std::string& name) {
  return rows_of_file(std::string(QUILLOR_FIXTURE_DIR) + "/" + name);
}

std::vector<std::string> built_fixture_rows(const std::string& name) {
  return rows_of_file(std::string(QUILLOR_BUILT_FIXTURE_DIR) + "/" + name);
}

std::string fixture_text(const std::string& name) {
  return read_file(std::string(QUILLOR_FIXTURE_DIR) + "/" + name).value_or("");
}

::testing::AssertionResult rows_equal(const std::vector<std::string>& expected,
                                      const std::vector<std::string>& actual) {
  std::ostringstream diff;
  std::size_t n = std::max(expected.size(), actual.size());
  bool same = true;
  for (std::size_t i = 0; i < n; ++i) {
    std::string e = i < expected.size() ? expected[i] : "<none>";
    std::string a = i < actual.size() ? actual[i] : "<none>";
    if (e != a) {
      same = false;
      diff << "row " << (i + 1) << "\n  expected: |" << e << "|\n  actual:   |" << a << "|\n";
    }
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << diff.str();
}
