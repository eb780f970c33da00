// SPDX-License-Identifier: GPL-3.0-or-later
// A large log (200 000 sights, 19 MB) ended by Ctrl+C, SIGTERM or SIGHUP at the two moments
// that take longest, with the real program on a pseudo-terminal: during the save of a
// change, which is then finished (the change in the log) or given up (its temporary file
// removed, the log as it was and the change in the recovery file); and halfway through the
// opening, which leaves the log as it was. How soon it ends is the benchmark's to measure.
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "e2e/support/pty_program.h"
#include "navigation/sight_log.h"
#include "support/temporary_folder.h"

namespace {

constexpr int SIGHTS = 200'000;

// A star every ten minutes from 2026 on, all in the fix.
std::string large_log() {
  using namespace std::chrono;
  std::string text = log_heading();
  const sys_days first{year{2026} / 1 / 1};
  for (int i = 0; i < SIGHTS; ++i) {
    const int minutes = i * 10;
    const year_month_day day{first + days{minutes / 1440}};
    char line[200];
    std::snprintf(line, sizeof line,
                  "%04d-%02u-%02uT%02d:%02d:00Z\tVEGA\t-\t%02d 12.5\t-0.3\t2.5\t10.0\t1010.0\t41 "
                  "20.0 N\t070 10.0 W\t090\t6.0\tyes\n",
                  static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()), minutes / 60 % 24, minutes % 60, 20 + i % 50);
    text += line;
  }
  return text;
}

void end_by(PtyProgram& program, int signal) {
  if (signal == SIGINT) {
    program.send("\x03");  // Ctrl+C, as the terminal sends it
  } else {
    program.send_signal(signal);
  }
}

bool temporary_file_in(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".tmp") return true;
  }
  return false;
}

// The temporary files made in a folder from now on. The kernel queues each one made, so a
// save that made its file and renamed it away before this thread looked is seen too.
class TemporaryFilesMade {
 public:
  explicit TemporaryFilesMade(const std::string& folder)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
  }
  TemporaryFilesMade(const TemporaryFilesMade&) = delete;
  TemporaryFilesMade& operator=(const TemporaryFilesMade&) = delete;
  ~TemporaryFilesMade() {
    if (fd_ >= 0) close(fd_);
  }

  // Whether one is made within the time given.
  bool one_within(std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    alignas(inotify_event) std::array<char, 4096> events{};
    while (fd_ >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      pollfd ready{.fd = fd_, .events = POLLIN, .revents = 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      const ssize_t got = read(fd_, events.data(), events.size());
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
        const std::string_view name = event->len > 0 ? event->name : "";
        if (name.ends_with(".tmp")) return true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return false;
  }

 private:
  int fd_;
};

class EndedDuringTheSave : public testing::TestWithParam<int> {};

TEST_P(EndedDuringTheSave, LeavesTheChangeInTheLogOrInTheRecoveryFile) {
  TemporaryFolder tmp;
  const std::string path = tmp / "large.tsv";
  const std::string before = large_log();
  std::string after = before;
  after.replace(after.rfind("yes\n"), 4, "no\n");
  write_file(path, before);
  PtyProgram program(PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--sights", path}});
  ASSERT_TRUE(program.wait_for_text("COMMAND ?", 30, 60s)) << program.screen_text();
  const std::string command = "X " + std::to_string(SIGHTS);
  program.send(command);
  ASSERT_TRUE(program.wait_for_text(command, 30)) << program.screen_text();
  const TemporaryFilesMade made(tmp.path());
  program.send("\r");
  // The save under way: its temporary file made (a save of 19 MB takes some tens of
  // milliseconds; on a machine loaded far beyond its processors it may be over before the
  // signal comes, and the change is then in the log).
  ASSERT_TRUE(made.one_within(30s)) << "no save began";
  end_by(program, GetParam());
  ASSERT_TRUE(program.wait_exit(60s).has_value()) << program.screen_text();

  EXPECT_FALSE(temporary_file_in(tmp.path()));
  const std::optional<std::string> now = read_file(path);
  ASSERT_TRUE(now.has_value());
  if (*now == before) {
    const std::optional<std::string> recovery = read_file(path + ".recovery");
    ASSERT_TRUE(recovery.has_value()) << "the change is lost";
    EXPECT_NE(recovery->find("\t6.0\tno\n"), std::string::npos) << *recovery;
  } else {
    EXPECT_TRUE(*now == after) << "a torn or wrong log of " << now->size() << " bytes";
  }
}

TEST_P(EndedDuringTheSave, HalfwayThroughTheOpeningLeavesTheLogAsItWas) {
  TemporaryFolder tmp;
  const std::string path = tmp / "large.tsv";
  const std::string before = large_log();
  write_file(path, before);
  PtyProgram program(PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--sights", path}});
  std::this_thread::sleep_for(40ms);
  end_by(program, GetParam());
  ASSERT_TRUE(program.wait_exit(60s).has_value()) << program.screen_text();
  EXPECT_EQ(read_file(path), before);
  EXPECT_FALSE(temporary_file_in(tmp.path()));
  EXPECT_FALSE(std::filesystem::exists(path + ".recovery"));
}

INSTANTIATE_TEST_SUITE_P(CtrlCSigtermSighup, EndedDuringTheSave,
                         testing::Values(SIGINT, SIGTERM, SIGHUP));

}  // namespace
