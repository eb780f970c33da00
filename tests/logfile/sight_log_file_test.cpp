// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's file on a real folder: where the default log is, a new log and its modes,
// the lock that keeps a second writer out, the temporary files of dead programs, and every
// way a save can fail (a read-only log or folder, as root and as an unprivileged user, a
// full disk, a failing rename, a planted link), each leaving the file exactly as it was.
#include "logfile/sight_log_file.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/sight_log.h"
#include "logfile/sight_log_path.h"
#include "support/temporary_folder.h"

namespace {

// A log of n sights in the log's forms (the store never reads the sights themselves).
std::string log_text(int sights) {
  std::string text = log_heading();
  for (int i = 0; i < sights; ++i) {
    text +=
        "2026-12-24T06:1" + std::to_string(i % 10) +
        ":30Z\tSIRIUS\t-\t31 07.4\t+0.0\t2.5\t10.0\t1010.0\t41 20.0 N\t070 10.0 W\t090\t6.0\tyes\n";
  }
  return text;
}

std::string temporary_name(pid_t pid) {
  return ".sights.tsv." + std::to_string(pid) + ".tmp";
}

// A PID that no process has: a child that has ended and been reaped.
pid_t dead_pid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

std::unique_ptr<FileSightLogStore> open_store(const std::string& path) {
  std::string reason;
  std::unique_ptr<FileSightLogStore> store = FileSightLogStore::open(path, reason);
  EXPECT_NE(store, nullptr) << reason;
  return store;
}

// The names in the folder besides the log and its lock: temporary files left behind.
std::vector<std::string> left_behind(const std::string& folder) {
  std::vector<std::string> names = folder_names(folder);
  std::erase_if(names, [](const std::string& name) {
    return name == "sights.tsv" || name == "sights.tsv.lock";
  });
  return names;
}

// Runs what in a child process and gives what it returns: for what must not touch this
// process (a user id, a limit). The child cannot report a gtest failure itself, so it
// answers with a text the test compares.
std::string in_child(const std::function<std::string()>& what) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    const std::string answer = what();
    const ssize_t written = write(pipe_fds[1], answer.data(), answer.size());
    _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
  }
  close(pipe_fds[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return answer;
}

// The same as another user, with no supplementary groups.
std::string as_user(uid_t uid, gid_t gid, const std::function<std::string()>& what) {
  return in_child([&] {
    if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 ||
        setresuid(uid, uid, uid) != 0) {
      return std::string("cannot become the user");
    }
    return what();
  });
}

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

// What a store opened at path says and what a save answers, for a child to report.
std::string open_and_save(const std::string& path, const std::string& text) {
  std::string reason;
  std::unique_ptr<FileSightLogStore> store = FileSightLogStore::open(path, reason);
  if (store == nullptr) return "not opened: " + reason;
  const std::optional<std::string> save = store->save(text);
  return "read-only: " + store->read_only_reason().value_or("no") +
         "; save: " + save.value_or("saved");
}

struct PathCase {
  const char* xdg_data_home;
  const char* home;
  std::optional<std::string> path;
};

class DefaultSightLogPath : public testing::TestWithParam<PathCase> {};

TEST_P(DefaultSightLogPath, FollowsTheXdgRules) {
  EXPECT_EQ(default_sight_log_path(GetParam().xdg_data_home, GetParam().home), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, DefaultSightLogPath,
    testing::Values(PathCase{"/data", "/home/ann", "/data/quillor/sights.tsv"},
                    PathCase{nullptr, "/home/ann", "/home/ann/.local/share/quillor/sights.tsv"},
                    // Empty or relative is unset.
                    PathCase{"", "/home/ann", "/home/ann/.local/share/quillor/sights.tsv"},
                    PathCase{"data", "/home/ann", "/home/ann/.local/share/quillor/sights.tsv"},
                    PathCase{"/data", nullptr, "/data/quillor/sights.tsv"},
                    PathCase{nullptr, nullptr, std::nullopt}, PathCase{"", "", std::nullopt}));

TEST(SightLogPath, AFileNamedIsTaken) {
  std::string reason;
  EXPECT_EQ(sight_log_path(std::string("night.tsv"), reason), "night.tsv");
  EXPECT_EQ(reason, "");
}

// Nothing is made at the open; the first save makes the folders 0700 and the file 0600,
// whatever the umask.
TEST(FileSightLogStore, ANewLogIsMadeAtTheFirstSave) {
  TemporaryFolder tmp;
  const std::string path = tmp / "data/quillor/sights.tsv";
  const mode_t umask_before = umask(0277);  // would make the folders 0500 and the file 0400
  std::unique_ptr<FileSightLogStore> store = open_store(path);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->name(), path);
  EXPECT_EQ(store->text(), "");
  EXPECT_EQ(store->read_only_reason(), std::nullopt);
  EXPECT_EQ(file_mode(tmp / "data"), std::nullopt);

  EXPECT_EQ(store->save(log_text(1)), std::nullopt);
  umask(umask_before);
  EXPECT_EQ(file_mode(tmp / "data"), 0700u);
  EXPECT_EQ(file_mode(tmp / "data/quillor"), 0700u);
  EXPECT_EQ(file_mode(path), 0600u);
  EXPECT_EQ(read_file(path), log_text(1));
  EXPECT_EQ(left_behind(tmp / "data/quillor"), std::vector<std::string>{});
}

TEST(FileSightLogStore, AnEmptyFileIsANewLog) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", "");
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->read_only_reason(), std::nullopt);
  EXPECT_EQ(store->save(log_text(1)), std::nullopt);
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(1));
}

// A replace keeps the mode the user gave the file, and each save replaces the last.
TEST(FileSightLogStore, ASaveReplacesTheLogAndKeepsItsMode) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1), 0640);
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->text(), log_text(1));
  EXPECT_EQ(store->save(log_text(3)), std::nullopt);
  EXPECT_EQ(store->save(log_text(2)), std::nullopt);
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(2));
  EXPECT_EQ(file_mode(tmp / "sights.tsv"), 0640u);
  EXPECT_EQ(left_behind(tmp.path()), std::vector<std::string>{});
}

TEST(FileSightLogStore, AFileThatIsNotALogIsReadOnly) {
  TemporaryFolder tmp;
  const std::string shopping = "eggs\nmilk\n";
  write_file(tmp / "sights.tsv", shopping);
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->text(), shopping);
  EXPECT_EQ(store->read_only_reason(), "not a QUILLOR sight log");
  EXPECT_EQ(store->save(log_text(1)), "not a QUILLOR sight log");
  EXPECT_EQ(read_file(tmp / "sights.tsv"), shopping);
}

// A log whose heading lacks a column the table requires is only read: the reason says
// which, nothing is written and no lock file is made.
TEST(FileSightLogStore, ALogWithoutARequiredColumnIsReadOnlyWithTheReason) {
  TemporaryFolder tmp;
  std::string text = log_text(1);
  text.replace(text.find("\tdr_lon"), 7, "");
  write_file(tmp / "sights.tsv", text);
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->read_only_reason(), "the heading has no column dr_lon");
  EXPECT_EQ(store->save(log_text(2)), "the heading has no column dr_lon");
  EXPECT_EQ(read_file(tmp / "sights.tsv"), text);
  EXPECT_EQ(folder_names(tmp.path()), std::vector<std::string>{"sights.tsv"});
}

// Root may write any file; the log without its owner's write bit is still never replaced,
// whether it was so at the open or became so after.
TEST(FileSightLogStore, ALogWithoutItsWriteBitIsNeverReplaced) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1), 0444);
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->read_only_reason(), "the file is read-only");
  EXPECT_EQ(store->save(log_text(2)), "the file is read-only");
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(1));

  write_file(tmp / "later.tsv", log_text(1), 0644);
  std::unique_ptr<FileSightLogStore> later = open_store(tmp / "later.tsv");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->read_only_reason(), std::nullopt);
  chmod((tmp / "later.tsv").c_str(), 0400);
  EXPECT_EQ(later->save(log_text(2)), "the file is read-only");
  EXPECT_EQ(later->read_only_reason(), "the file is read-only");
  EXPECT_EQ(read_file(tmp / "later.tsv"), log_text(1));
}

TEST(FileSightLogStore, TheLockKeepsASecondWriterOut) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1));
  std::unique_ptr<FileSightLogStore> first = open_store(tmp / "sights.tsv");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->read_only_reason(), std::nullopt);
  EXPECT_EQ(file_mode(tmp / "sights.tsv.lock"), 0600u);

  // flock conflicts between two opens of the lock file, in one process as in two.
  std::unique_ptr<FileSightLogStore> second = open_store(tmp / "sights.tsv");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text(), log_text(1));
  EXPECT_EQ(second->read_only_reason(), "the log is locked by another QUILLOR");
  EXPECT_EQ(second->save(log_text(5)), "the log is locked by another QUILLOR");
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(1));

  // The holder writes on; the lock file, never renamed, still locks after the rename.
  EXPECT_EQ(first->save(log_text(2)), std::nullopt);
  std::unique_ptr<FileSightLogStore> third = open_store(tmp / "sights.tsv");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->read_only_reason(), "the log is locked by another QUILLOR");

  first.reset();
  second.reset();
  third.reset();
  std::unique_ptr<FileSightLogStore> after = open_store(tmp / "sights.tsv");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->read_only_reason(), std::nullopt);
  EXPECT_EQ(after->text(), log_text(2));
}

// Two programs starting the same new log in a folder not made yet: the second to save
// finds the lock held, or, once the first has gone, the log made, which it reads for the
// screen to apply its changes to; it keeps what the first wrote either way.
TEST(FileSightLogStore, TwoNewLogsInAFolderNotMadeYet) {
  TemporaryFolder tmp;
  const std::string path = tmp / "quillor/sights.tsv";
  std::unique_ptr<FileSightLogStore> first = open_store(path);
  std::unique_ptr<FileSightLogStore> second = open_store(path);
  std::unique_ptr<FileSightLogStore> third = open_store(path);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(first->save(log_text(1)), std::nullopt);
  EXPECT_EQ(second->save(log_text(2)), "the log is locked by another QUILLOR");
  first.reset();
  EXPECT_EQ(third->save(log_text(3)), CHANGED_ON_DISK_REASON);
  EXPECT_EQ(read_file(path), log_text(1));
  EXPECT_EQ(third->text(), log_text(1));
}

// At the open, the holder of the lock removes the temporary files of programs that are
// gone, keeps those of live ones, and leaves every other name alone.
TEST(FileSightLogStore, TheOpenRemovesTheTemporaryFilesOfDeadPrograms) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1));
  const pid_t dead = dead_pid();
  const pid_t live = getppid();
  const std::vector<std::string> kept = {".other.tsv." + std::to_string(dead) + ".tmp",
                                         ".sights.tsv.12x.tmp", ".sights.tsv.tmp",
                                         temporary_name(live)};
  for (const std::string& name : kept) write_file(tmp / name, "part of a log");
  write_file(tmp / temporary_name(dead), "part of a log");

  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left_behind(tmp.path()), expected);

  // A program that finds the lock held cleans nothing.
  write_file(tmp / temporary_name(dead), "part of a log");
  std::unique_ptr<FileSightLogStore> second = open_store(tmp / "sights.tsv");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(read_file(tmp / temporary_name(dead)).has_value());
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(1));
}

// A link planted at the temporary file's name is removed, never followed.
TEST(FileSightLogStore, ALinkAtTheTemporaryNameIsNotFollowed) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1));
  write_file(tmp / "victim", "precious");
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(symlink((tmp / "victim").c_str(), (tmp / temporary_name(getpid())).c_str()), 0);
  EXPECT_EQ(store->save(log_text(2)), std::nullopt);
  EXPECT_EQ(read_file(tmp / "victim"), "precious");
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(2));
  EXPECT_EQ(file_mode(tmp / temporary_name(getpid())), std::nullopt);
}

// A log reached through a link is replaced where the link points, and the link stays.
TEST(FileSightLogStore, ALogThroughALinkIsKeptWhereTheLinkPoints) {
  TemporaryFolder tmp;
  ASSERT_EQ(mkdir((tmp / "boat").c_str(), 0700), 0);
  write_file(tmp / "boat/sights.tsv", log_text(1));
  ASSERT_EQ(symlink("boat/sights.tsv", (tmp / "night.tsv").c_str()), 0);
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "night.tsv");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->name(), tmp / "night.tsv");
  EXPECT_EQ(store->save(log_text(2)), std::nullopt);
  struct stat link {};
  ASSERT_EQ(lstat((tmp / "night.tsv").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode));
  EXPECT_EQ(read_file(tmp / "boat/sights.tsv"), log_text(2));
  EXPECT_EQ(file_mode(tmp / "boat/sights.tsv.lock"), 0600u);
  EXPECT_EQ(left_behind(tmp / "boat"), std::vector<std::string>{});
}

// A folder that has taken the log's name: the reason, and no temporary file left.
TEST(FileSightLogStore, AFailingRenameLeavesNoTemporaryFile) {
  TemporaryFolder tmp;
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(mkdir((tmp / "sights.tsv").c_str(), 0700), 0);
  write_file(tmp / "sights.tsv/inside", "x");
  const std::optional<std::string> refusal = store->save(log_text(1));
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(*refusal, (tmp / "sights.tsv") + " is not a regular file");
  EXPECT_EQ(left_behind(tmp.path()), std::vector<std::string>{});
  EXPECT_EQ(read_file(tmp / "sights.tsv/inside"), "x");
}

struct UnopenableCase {
  std::string name;
  std::string path;    // under the test's folder
  std::string reason;  // after the full path
};

// What cannot be a log at all is not opened: the reason, for standard error.
TEST(FileSightLogStore, WhatCannotBeALogIsNotOpened) {
  TemporaryFolder tmp;
  ASSERT_EQ(mkdir((tmp / "folder").c_str(), 0700), 0);
  ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0600), 0);
  write_file(tmp / "file", "x");
  ASSERT_EQ(symlink("nowhere/at/all", (tmp / "dangling").c_str()), 0);
  const std::vector<UnopenableCase> cases = {
      {"a folder", "folder", " is not a regular file"},
      {"a FIFO, which must not hang the open", "fifo", " is not a regular file"},
      {"a folder's name with a slash", "folder/", " is not a regular file"},
      {"a path through a file", "file/sights.tsv", ": Not a directory"},
  };
  for (const UnopenableCase& c : cases) {
    std::string reason;
    EXPECT_EQ(FileSightLogStore::open(tmp / c.path, reason), nullptr) << c.name;
    EXPECT_EQ(reason.substr(reason.find(c.path) + c.path.size()), c.reason) << c.name;
  }
  std::string reason;
  EXPECT_EQ(FileSightLogStore::open(tmp / "dangling", reason), nullptr);
  EXPECT_EQ(reason, "cannot follow the link " + (tmp / "dangling") + ": No such file or directory");
}

TEST(FileSightLogStore, SaveAsAnotherFileOpensThatLog) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1));
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  std::string reason;
  std::unique_ptr<SightLogStore> other = store->open_other(tmp / "copy.tsv", reason);
  ASSERT_NE(other, nullptr) << reason;
  EXPECT_EQ(other->name(), tmp / "copy.tsv");
  EXPECT_EQ(other->text(), "");
  EXPECT_EQ(other->save(store->text()), std::nullopt);
  EXPECT_EQ(read_file(tmp / "copy.tsv"), log_text(1));
  EXPECT_EQ(file_mode(tmp / "copy.tsv.lock"), 0600u);
}

// --fix reads the log as it is, even while a program holds its lock, and makes or
// removes nothing.
TEST(ReadLogFile, ReadsWithoutLockOrCleaning) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(2));
  const std::string stale = temporary_name(dead_pid());
  write_file(tmp / stale, "part of a log");
  std::string reason;
  EXPECT_EQ(read_log_file(tmp / "sights.tsv", reason), log_text(2));
  EXPECT_EQ(folder_names(tmp.path()), (std::vector<std::string>{stale, "sights.tsv"}));

  std::unique_ptr<FileSightLogStore> holder = open_store(tmp / "sights.tsv");
  EXPECT_EQ(read_log_file(tmp / "sights.tsv", reason), log_text(2));

  ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(read_log_file(tmp / "fifo", reason), std::nullopt);
  EXPECT_EQ(reason, tmp / "fifo" + " is not a regular file");
  EXPECT_EQ(read_log_file(tmp / "missing.tsv", reason), std::nullopt);
  EXPECT_EQ(reason, "cannot read " + (tmp / "missing.tsv") + ": No such file or directory");
}

// A save in pieces, as a large log is written: small ones gathered, large ones in writes of
// a MiB; the file is the pieces one after another. Given up after its first MiB (Ctrl+C
// during the save), the log is as it was and no temporary file is left.
TEST(FileSightLogStore, ASaveInPiecesWritesThemInOrderOrIsGivenUpWhole) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1));
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  const std::string big(3'500'000, 'b');
  const std::string heading = log_text(0);
  const std::vector<std::string_view> pieces = {heading, "a\n", big, "\n", "c\n", big, "\n"};
  std::string whole;
  for (std::string_view piece : pieces) whole += piece;

  int asked = 0;
  double last_done = -1;
  const auto stop_after_the_first = [&](double) { return ++asked > 1; };
  EXPECT_EQ(store->save(pieces, stop_after_the_first), "the save was given up");
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(1));
  EXPECT_EQ(left_behind(tmp.path()), std::vector<std::string>{});

  asked = 0;
  const auto going_on = [&](double done) {
    EXPECT_GT(done, last_done);  // told how far it has come, further each time
    EXPECT_LT(done, 1.0);
    last_done = done;
    return ++asked < 0;
  };
  EXPECT_EQ(store->save(pieces, going_on), std::nullopt);
  EXPECT_EQ(read_file(tmp / "sights.tsv"), whole);
  EXPECT_GE(asked, 7);  // a MiB at a time: asked before each
  EXPECT_GT(last_done, 0.8);
  EXPECT_EQ(left_behind(tmp.path()), std::vector<std::string>{});
}

// A full disk, as the file size limit gives it (SIGXFSZ ignored, so that the write fails
// with EFBIG instead of ending the program): the log as it was, no temporary file.
TEST(FileSightLogStore, AFullDiskLeavesTheLogAsItWas) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1));
  const std::string answer = in_child([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{.rlim_cur = 4096, .rlim_max = 4096};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
    return open_and_save(tmp / "sights.tsv", log_text(200));
  });
  EXPECT_EQ(answer, "read-only: no; save: the save failed: File too large");
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(1));
  EXPECT_EQ(left_behind(tmp.path()), std::vector<std::string>{});
}

class AsUnprivilegedUser : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to become uid 65534 for these cases";
  }
};

void give_to_nobody(const std::string& path) {
  ASSERT_EQ(chown(path.c_str(), NOBODY, NOGROUP), 0) << path;
}

// A log without its owner's write bit, and a log of another user's in the user's own
// folder (which the user could rename over, and must not).
TEST_F(AsUnprivilegedUser, AReadOnlyLogIsLeftAsItWas) {
  TemporaryFolder tmp;
  ASSERT_EQ(mkdir((tmp / "own").c_str(), 0700), 0);
  give_to_nobody(tmp / "own");
  write_file(tmp / "own/sights.tsv", log_text(1), 0444);
  give_to_nobody(tmp / "own/sights.tsv");
  write_file(tmp / "own/roots.tsv", log_text(1), 0644);

  EXPECT_EQ(
      as_user(NOBODY, NOGROUP, [&] { return open_and_save(tmp / "own/sights.tsv", log_text(2)); }),
      "read-only: the file is read-only; save: the file is read-only");
  EXPECT_EQ(
      as_user(NOBODY, NOGROUP, [&] { return open_and_save(tmp / "own/roots.tsv", log_text(2)); }),
      "read-only: the file cannot be written: Permission denied; save: the file cannot be "
      "written: Permission denied");
  EXPECT_EQ(read_file(tmp / "own/sights.tsv"), log_text(1));
  EXPECT_EQ(read_file(tmp / "own/roots.tsv"), log_text(1));
}

// A folder the user cannot write, at the open and after it: the reason, the log as it was.
TEST_F(AsUnprivilegedUser, AReadOnlyFolderLeavesTheLogAsItWas) {
  TemporaryFolder tmp;
  ASSERT_EQ(mkdir((tmp / "roots").c_str(), 0755), 0);
  write_file(tmp / "roots/sights.tsv", log_text(1), 0644);
  give_to_nobody(tmp / "roots/sights.tsv");
  EXPECT_EQ(as_user(NOBODY, NOGROUP,
                    [&] { return open_and_save(tmp / "roots/sights.tsv", log_text(2)); }),
            "read-only: the folder cannot be written: Permission denied; save: the folder cannot "
            "be written: Permission denied");

  ASSERT_EQ(mkdir((tmp / "own").c_str(), 0700), 0);
  give_to_nobody(tmp / "own");
  write_file(tmp / "own/sights.tsv", log_text(1), 0644);
  give_to_nobody(tmp / "own/sights.tsv");
  const std::string answer = as_user(NOBODY, NOGROUP, [&] {
    std::string reason;
    std::unique_ptr<FileSightLogStore> store =
        FileSightLogStore::open(tmp / "own/sights.tsv", reason);
    if (store == nullptr) return "not opened: " + reason;
    if (store->read_only_reason()) return "read-only: " + *store->read_only_reason();
    chmod((tmp / "own").c_str(), 0500);
    return store->save(log_text(2)).value_or("saved");
  });
  EXPECT_EQ(answer, "the save failed: Permission denied");
  EXPECT_EQ(read_file(tmp / "own/sights.tsv"), log_text(1));
  EXPECT_EQ(left_behind(tmp / "own"), std::vector<std::string>{});
}

// A new log where the user cannot make its folder.
TEST_F(AsUnprivilegedUser, ANewLogWhoseFolderCannotBeMade) {
  TemporaryFolder tmp;
  ASSERT_EQ(mkdir((tmp / "roots").c_str(), 0755), 0);
  EXPECT_EQ(as_user(NOBODY, NOGROUP,
                    [&] { return open_and_save(tmp / "roots/quillor/sights.tsv", log_text(1)); }),
            "read-only: no; save: cannot make the log's folder: Permission denied");
  EXPECT_EQ(folder_names(tmp / "roots"), std::vector<std::string>{});
}

}  // namespace

// A file that is not a log, or one this user may not write, is only read: no lock file is
// made beside it.
TEST(FileSightLogStore, OnlyALogThatCanBeWrittenGetsALockFile) {
  TemporaryFolder tmp;
  write_file(tmp / "notes.txt", "shopping list\n");
  write_file(tmp / "kept.tsv", log_text(1), 0444);
  write_file(tmp / "open.tsv", log_text(1));
  for (const char* name : {"notes.txt", "kept.tsv", "open.tsv"}) {
    std::unique_ptr<FileSightLogStore> store = open_store(tmp / name);
    ASSERT_NE(store, nullptr);
  }
  EXPECT_EQ(folder_names(tmp.path()),
            (std::vector<std::string>{"kept.tsv", "notes.txt", "open.tsv", "open.tsv.lock"}));
}

// A log replaced by a link while it is open: the save writes nothing, neither through the
// link nor a file with the mode of what it points to, and says why.
TEST(FileSightLogStore, ALinkInTheLogsPlaceIsNeverFollowed) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1), 0600);
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  ASSERT_NE(store, nullptr);
  write_file(tmp / "target", "theirs\n", 0666);
  ASSERT_EQ(chmod((tmp / "target").c_str(), 0666), 0);
  ASSERT_EQ(unlink((tmp / "sights.tsv").c_str()), 0);
  ASSERT_EQ(symlink((tmp / "target").c_str(), (tmp / "sights.tsv").c_str()), 0);
  EXPECT_EQ(store->save(log_text(2)), "a link has taken the log's place");
  EXPECT_EQ(read_file(tmp / "target"), "theirs\n");
  struct stat st {};
  ASSERT_EQ(lstat((tmp / "sights.tsv").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(left_behind(tmp.path()), std::vector<std::string>{"target"});
}

// A hard link, at the open or made later: read-only with the reason, the file as it was.
TEST(FileSightLogStore, ALogWithAnotherNameIsNeverReplaced) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1));
  std::unique_ptr<FileSightLogStore> later = open_store(tmp / "sights.tsv");
  ASSERT_EQ(link((tmp / "sights.tsv").c_str(), (tmp / "copy.tsv").c_str()), 0);
  std::unique_ptr<FileSightLogStore> linked = open_store(tmp / "sights.tsv");
  EXPECT_EQ(linked->read_only_reason(), HARD_LINK_REASON);
  EXPECT_EQ(later->save(log_text(2)), HARD_LINK_REASON);
  EXPECT_EQ(read_file(tmp / "copy.tsv"), log_text(1));
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(1));
}

// Changed on disk after it was read: the save writes nothing and gives the new text; the
// next save, of what the screen makes of it, goes through.
TEST(FileSightLogStore, ALogChangedOnDiskIsReadAgainBeforeASave) {
  TemporaryFolder tmp;
  write_file(tmp / "sights.tsv", log_text(1));
  std::unique_ptr<FileSightLogStore> store = open_store(tmp / "sights.tsv");
  write_file(tmp / "sights.tsv", log_text(1) + "# note\n");
  EXPECT_EQ(store->save(log_text(2)), CHANGED_ON_DISK_REASON);
  EXPECT_EQ(store->text(), log_text(1) + "# note\n");
  EXPECT_EQ(store->save(log_text(1) + "# note\n" + "x\n"), std::nullopt);
  EXPECT_EQ(read_file(tmp / "sights.tsv"), log_text(1) + "# note\nx\n");
}
