// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment while it rewrites the sight log: a child rewrites the log
// through the real file store in a loop, one sight more each save, and is killed with
// SIGKILL at random moments (seeded, so a failure can be run again), over and over. After
// every kill the log must parse and be one whole log the child saved, never fewer sights
// than before the kill, and the next open must remove the temporary file the child left.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/support/growing_log.h"
#include "navigation/sight_log.h"
#include "logfile/sight_log_file.h"
#include "support/temporary_folder.h"

namespace {

constexpr int KILLS = 200;

pid_t start_rewriter(const std::string& path) {
  std::string program = QUILLOR_LOG_REWRITER;
  std::string file = path;
  char* argv[] = {program.data(), file.data(), nullptr};
  char* envp[] = {nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, envp) != 0) return -1;
  return pid;
}

std::vector<std::string> temporary_files(const std::string& folder) {
  std::vector<std::string> names = folder_names(folder);
  std::erase_if(names, [](const std::string& name) {
    return name.rfind(".sights.tsv.", 0) != 0 || !name.ends_with(".tmp");
  });
  return names;
}

// The log's inode, or 0 while there is none: every save renames a new file over it.
ino_t log_inode(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Waits (polling, a millisecond at a time, two seconds at most) until the child has saved
// once, that is until the log is another file than before: from then on it does nothing but
// save, however slowly it started (under the sanitizers, on a loaded machine).
void wait_for_a_save(const std::string& path, ino_t before) {
  for (int i = 0; i < 2000 && log_inode(path) == before; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(SightLogCrash, AKillAtAnyMomentLeavesTheOldLogOrTheNew) {
  TemporaryFolder tmp;
  const std::string path = tmp / "sights.tsv";
  std::mt19937 random(15);
  std::uniform_int_distribution<int> delay_us(0, 4000);
  int sights_before = 0;
  int temporary_files_left = 0;
  for (int kill_number = 0; kill_number < KILLS; ++kill_number) {
    SCOPED_TRACE("kill " + std::to_string(kill_number));
    const ino_t before = log_inode(path);
    const pid_t child = start_rewriter(path);
    ASSERT_GT(child, 0);
    // Three kills in four fall while the child is saving; the fourth at any moment from
    // its start, which may be before it has opened the log.
    if (kill_number % 4 != 0) wait_for_a_save(path, before);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Killed, not ended by a refusal of its own.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the rewriter exited with " << WEXITSTATUS(status);

    const std::optional<std::string> on_disk = read_file(path);
    const std::string text = on_disk.value_or("");
    if (!on_disk) {
      // Killed before its first save: there is no log yet, and never again once there was.
      ASSERT_EQ(sights_before, 0) << "the log is gone";
    } else {
      const int sights = growing_log_sights(text);
      ASSERT_EQ(text, growing_log_text(sights)) << "a torn log";
      EXPECT_GE(sights, std::max(sights_before, 1));
      const LogReading reading = read_sight_log(text);
      EXPECT_FALSE(reading.refusal);
      EXPECT_EQ(reading.log.sight_count(), static_cast<std::size_t>(sights));
      sights_before = sights;
    }

    if (!temporary_files(tmp.path()).empty()) ++temporary_files_left;
    std::string reason;
    std::unique_ptr<FileSightLogStore> store = FileSightLogStore::open(path, reason);
    ASSERT_NE(store, nullptr) << reason;
    EXPECT_EQ(store->read_only_reason(), std::nullopt);
    EXPECT_EQ(store->text(), text);
    EXPECT_EQ(temporary_files(tmp.path()), std::vector<std::string>{});
  }
  // Once it has saved, the child spends nearly all its time saving, so most kills fall in
  // the middle of a save; were none to, the clean-up above would have been shown nothing.
  EXPECT_GT(temporary_files_left, 0);
  EXPECT_GT(sights_before, 0);
  RecordProperty("kills_that_left_a_temporary_file", temporary_files_left);
  RecordProperty("sights_at_the_end", sights_before);
}

}  // namespace
