// SPDX-License-Identifier: GPL-3.0-or-later
// The results crash test's child: keeps practice after practice in the class results FILE
// through the real file store, as `quillor --practice --student` does at each summary,
// until it is killed. Usage: quillor_results_appender FILE. Exit 3 when a keep fails.
#include <cstdio>

#include "program/results_file_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: quillor_results_appender FILE\n", stderr);
    return 2;
  }
  FileResultsStore store(argv[1]);
  for (std::uint64_t seed = 1;; ++seed) {
    const PracticeAttempt attempt{
        .student = "Crash Test",
        .seed = seed,
        .mode = "sight",
        .options = "",
        .steps = {{"A", "27 37", StepMark::right}, {"B", "12 12", StepMark::wrong_sign}},
        .result = 1,
        .method = 1};
    if (auto refusal = store.keep(attempt)) {
      std::fprintf(stderr, "results_appender: %s\n", refusal->c_str());
      return 3;
    }
  }
}
