// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment while it keeps a practice in the class results file: a
// child keeps practice after practice through the real file store, and is killed with
// SIGKILL at random moments (seeded), over and over. After every kill the file must be a
// results file of whole lines, every one of which the summary reads, never fewer than
// before the kill; and the next practice kept removes the temporary file the child left.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "practice/practice_results.h"
#include "program/results_file_store.h"
#include "support/temporary_folder.h"

namespace {

constexpr int KILLS = 120;

pid_t start_appender(const std::string& path) {
  std::string program = QUILLOR_RESULTS_APPENDER;
  std::string file = path;
  char* argv[] = {program.data(), file.data(), nullptr};
  char* envp[] = {nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, envp) != 0) return -1;
  return pid;
}

ino_t file_inode(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Until the child has kept one practice (the file is another file than before).
void wait_for_a_keep(const std::string& path, ino_t before) {
  for (int i = 0; i < 2000 && file_inode(path) == before; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

int practices_in(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) - 2;
}

TEST(ResultsCrash, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
  TemporaryFolder tmp;
  const std::string path = tmp / "results.tsv";
  std::mt19937 random(24);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  int before = 0;
  int temporary_files_left = 0;
  for (int kill_number = 0; kill_number < KILLS; ++kill_number) {
    SCOPED_TRACE("kill " + std::to_string(kill_number));
    const ino_t inode = file_inode(path);
    const pid_t child = start_appender(path);
    ASSERT_GT(child, 0);
    if (kill_number % 4 != 0) wait_for_a_keep(path, inode);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the appender exited with " << WEXITSTATUS(status);

    const std::optional<std::string> text = read_file(path);
    if (!text) {
      ASSERT_EQ(before, 0) << "the results are gone";
    } else {
      ASSERT_TRUE(is_results_text(*text));
      ASSERT_TRUE(text->ends_with("\n")) << "a torn line";
      const int practices = practices_in(*text);
      EXPECT_GE(practices, std::max(before, 1));
      const std::string summary = results_summary(*text, "results.tsv");
      EXPECT_NE(summary.find("results.tsv  " + std::to_string(practices) + " PRACTICE"),
                std::string::npos)
          << summary;
      EXPECT_EQ(summary.find("COULD NOT BE READ"), std::string::npos) << summary;
      before = practices;
    }
    std::vector<std::string> names = folder_names(tmp.path());
    if (std::any_of(names.begin(), names.end(),
                    [](const std::string& n) { return n.ends_with(".tmp"); })) {
      ++temporary_files_left;
    }
  }
  // One more practice, kept by this program: the children's temporary files go.
  FileResultsStore store(path);
  EXPECT_EQ(store.keep(PracticeAttempt{.student = "Last",
                                       .seed = 1,
                                       .mode = "sight",
                                       .options = "",
                                       .steps = {{"A", "1 1", StepMark::right}},
                                       .result = 1,
                                       .method = 1}),
            std::nullopt);
  EXPECT_EQ(folder_names(tmp.path()),
            (std::vector<std::string>{"results.tsv", "results.tsv.lock"}));
  EXPECT_GT(temporary_files_left, 0);
  EXPECT_GT(before, 0);
  RecordProperty("kills_that_left_a_temporary_file", temporary_files_left);
}

}  // namespace
