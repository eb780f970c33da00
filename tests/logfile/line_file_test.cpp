// SPDX-License-Identifier: GPL-3.0-or-later
// The file of lines the class results are kept in, on a real folder: a new file made with
// its heading and its modes, lines added after what another program added, a file of
// another kind or read-only never written, the lock waited for while another program
// holds it, and the temporary files of programs that are gone removed at the next line.
#include "logfile/line_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace {

constexpr std::string_view HEADING = "# lines 1\n";

bool is_lines(std::string_view text) {
  return text.empty() || text.starts_with(HEADING);
}

const LineFileKind KIND{HEADING, is_lines, "not a file of lines"};

TEST(LineFile, ANewFileBeginsWithItsHeadingInANewPrivateFolder) {
  TemporaryFolder tmp;
  const std::string path = tmp / "class/quillor/results.tsv";
  EXPECT_EQ(add_line_to_file(path, KIND, "one\n"), std::nullopt);
  EXPECT_EQ(read_file(path), "# lines 1\none\n");
  EXPECT_EQ(file_mode(path), 0600);
  EXPECT_EQ(file_mode(tmp / "class/quillor"), 0700);
  EXPECT_EQ(add_line_to_file(path, KIND, "two\n"), std::nullopt);
  EXPECT_EQ(read_file(path), "# lines 1\none\ntwo\n");
}

// What another program added since stays; a last line without its newline stays whole.
TEST(LineFile, ALineGoesAfterWhatIsOnDisk) {
  TemporaryFolder tmp;
  const std::string path = tmp / "results.tsv";
  write_file(path, "# lines 1\nfrom another\nno end", 0640);
  EXPECT_EQ(add_line_to_file(path, KIND, "mine\n"), std::nullopt);
  EXPECT_EQ(read_file(path), "# lines 1\nfrom another\nno end\nmine\n");
  EXPECT_EQ(file_mode(path), 0640);  // the mode it had
}

TEST(LineFile, AFileOfAnotherKindOrReadOnlyIsNotWritten) {
  TemporaryFolder tmp;
  const std::string other = tmp / "sights.tsv";
  write_file(other, "# QUILLOR sight log 1\n");
  EXPECT_EQ(add_line_to_file(other, KIND, "x\n"), "not a file of lines");
  EXPECT_EQ(read_file(other), "# QUILLOR sight log 1\n");
  const std::string read_only = tmp / "kept.tsv";
  write_file(read_only, "# lines 1\n", 0444);
  EXPECT_EQ(add_line_to_file(read_only, KIND, "x\n"), "the file is read-only");
  EXPECT_EQ(read_file(read_only), "# lines 1\n");
  EXPECT_EQ(folder_names(tmp.path()), (std::vector<std::string>{"kept.tsv", "kept.tsv.lock",
                                                                "sights.tsv", "sights.tsv.lock"}));
}

// Another program's lock is waited for: the line goes in once it lets go.
TEST(LineFile, TheLockOfAnotherProgramIsWaitedFor) {
  TemporaryFolder tmp;
  const std::string path = tmp / "results.tsv";
  ASSERT_EQ(add_line_to_file(path, KIND, "first\n"), std::nullopt);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const int lock = open((path + ".lock").c_str(), O_RDWR);
    flock(lock, LOCK_EX);
    (void)!write(ready[1], "x", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(add_line_to_file(path, KIND, "second\n"), std::nullopt);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  int status = 0;
  waitpid(holder, &status, 0);
  EXPECT_EQ(read_file(path), "# lines 1\nfirst\nsecond\n");
  close(ready[0]);
  close(ready[1]);
}

TEST(LineFile, TheTemporaryFilesOfProgramsThatAreGoneAreRemoved) {
  TemporaryFolder tmp;
  const std::string path = tmp / "results.tsv";
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  const std::string stale = ".results.tsv." + std::to_string(child) + ".tmp";
  write_file(tmp / stale, "# lines 1\nhalf");
  EXPECT_EQ(add_line_to_file(path, KIND, "x\n"), std::nullopt);
  EXPECT_EQ(folder_names(tmp.path()),
            (std::vector<std::string>{"results.tsv", "results.tsv.lock"}));
}

}  // namespace
