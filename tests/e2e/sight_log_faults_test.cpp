// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log against what other programs and hands do to its file while the screen runs,
// with real programs on pseudo-terminals: the lock file deleted so that a second program
// opens the log writable, a log with a second name (a hard link), a log changed on disk
// underneath; and the changes on the screen that cannot be saved when the program is ended
// by a signal, which go to a recovery file that the next run offers. Nothing on disk and
// nothing typed is lost in any of them.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "e2e/support/pty_program.h"
#include "e2e/support/sight_log_entry.h"
#include "support/temporary_folder.h"

namespace {

std::string evening() {
  return read_file(std::string(QUILLOR_FIXTURE_DIR) + "/sight-logs/evening-three-stars.tsv")
      .value();
}

// The line REGULUS_ANSWERS make.
const std::string REGULUS_LINE =
    "2026-03-15T19:37:40Z\tREGULUS\t-\t31 54.4\t-0.4\t3.0\t10.0\t1010.0\t36 52.0 N\t014 28.0 W\t"
    "000\t0.0\tyes\n";

PtyOptions log_options(const std::string& path) {
  return PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--sights", path}};
}

void leave(PtyProgram& program, int status = 0) {
  program.press(VTERM_KEY_ESCAPE);
  const std::optional<ExitStatus> exit = program.wait_exit();
  ASSERT_TRUE(exit.has_value()) << program.screen_text();
  EXPECT_EQ(exit->shell_status(), status);
}

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The lock file deleted under the first program: the second opens the log writable and
// keeps a sight. The first, at its save, finds the lock file replaced and held: its sight
// stays on the screen. Once the second has gone, S saves it again, onto the log as the
// second left it: both sights are in the file.
TEST(SightLogFaults, ALockFileDeletedLosesNoSight) {
  TemporaryFolder tmp;
  const std::string path = tmp / "ev.tsv";
  write_file(path, evening());
  PtyProgram first(log_options(path));
  ASSERT_TRUE(first.wait_for_text("SIGHT LOG  " + path, 1)) << first.screen_text();
  ASSERT_EQ(unlink((path + ".lock").c_str()), 0);

  PtyProgram second(log_options(path));
  ASSERT_TRUE(second.wait_for_text("SIGHT LOG  " + path, 1)) << second.screen_text();
  EXPECT_EQ(second.screen_text().find("READ-ONLY"), std::string::npos) << second.screen_text();
  type_regulus(second);
  ASSERT_TRUE(second.wait_for_text("KEPT AS SIGHT 4 IN " + path)) << second.screen_text();

  type_regulus(first);
  ASSERT_TRUE(first.wait_for_text("NOT KEPT IN " + path + ": the log is locked by another"))
      << first.screen_text();
  answer(first, "PRESS ENTER TO CONTINUE", "");
  ASSERT_TRUE(first.wait_for_text("SIGHT 4 ON THE SCREEN ONLY: NOT SAVED; S SAVES AGAIN", 27))
      << first.screen_text();

  answer(second, "PRESS ENTER TO CONTINUE", "");
  leave(second);
  answer(first, "COMMAND", "S");
  const std::string saved = "THE LOG WAS CHANGED ON DISK; READ AGAIN; SAVED IN " + path;
  ASSERT_TRUE(first.wait_for_text(saved.substr(0, 80), 27)) << first.screen_text();
  EXPECT_NE(first.row(7).find("5 2026-03-15 19:37:40 REGULUS"), std::string::npos)
      << first.screen_text();
  EXPECT_EQ(read_file(path), evening() + REGULUS_LINE + REGULUS_LINE);
  leave(first);
}

// A log with a second name: each program, on either name, opens it read-only and says why,
// since a save would part the names and neither could see a writer through the other.
TEST(SightLogFaults, ALogWithAHardLinkOpensReadOnly) {
  TemporaryFolder tmp;
  const std::string path = tmp / "ev.tsv";
  const std::string other = tmp / "other.tsv";
  write_file(path, evening());
  ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
  PtyProgram first(log_options(path));
  PtyProgram second(log_options(other));
  const std::string reason =
      "READ-ONLY: the file has another name (a hard link), which a save would part from it";
  for (PtyProgram* program : {&first, &second}) {
    ASSERT_TRUE(program->wait_for_text(reason.substr(0, 80), 26)) << program->screen_text();
    answer(*program, "COMMAND", "N");
    ASSERT_TRUE(program->wait_for_text("THE LOG IS READ-ONLY", 27)) << program->screen_text();
  }
  for (PtyProgram* program : {&first, &second}) leave(*program);
  EXPECT_EQ(read_file(path), evening());
  EXPECT_EQ(folder_names(tmp.path()), (std::vector<std::string>{"ev.tsv", "other.tsv"}));
}

// The log changed on disk while the screen runs: a note added by hand and the first sight
// taken out by another program. The next change reads the log again and is applied to what
// is there: X 2 on the screen leaves out DUBHE, sight 1 of the file now, not HAMAL, and the
// note stays.
TEST(SightLogFaults, ALogChangedOnDiskIsReadAgainAndChangedByTheSightsLine) {
  TemporaryFolder tmp;
  const std::string path = tmp / "ev.tsv";
  write_file(path, evening());
  PtyProgram program(log_options(path));
  ASSERT_TRUE(program.wait_for_text(" 2 2026-03-15 19:32:30 DUBHE", 4)) << program.screen_text();

  std::string changed = evening();
  const std::size_t sirius = changed.find("2026-03-15T19:30:00Z");
  changed.erase(sirius, changed.find('\n', sirius) + 1 - sirius);
  write_file(path, changed + "# note\n");

  answer(program, "COMMAND", "X 2");
  ASSERT_TRUE(program.wait_for_text(
      "THE LOG WAS CHANGED ON DISK; READ AGAIN; SIGHT 1 LEFT OUT OF THE FIX", 27))
      << program.screen_text();
  std::string expected = changed + "# note\n";
  const std::size_t dubhe = expected.find("DUBHE");
  const std::size_t end = expected.find('\n', dubhe);
  expected.replace(end - 3, 3, "no");
  EXPECT_EQ(read_file(path), expected);
  EXPECT_EQ(count_of(read_file(path).value_or(""), "\tyes\n"), 1);  // HAMAL's
  leave(program);
}

// A log that cannot be saved (a full disk, as a file size limit gives it) when SIGTERM or
// SIGHUP ends the program: the sight on the screen goes to ev.tsv.recovery, which standard
// error names; the next run offers it, and Y puts the sight into the log.
class RecoveryAfterSignal : public testing::TestWithParam<int> {};

TEST_P(RecoveryAfterSignal, TheSightsNotSavedAreOfferedAtTheNextOpen) {
  TemporaryFolder tmp;
  const std::string path = tmp / "ev.tsv";
  write_file(path, evening());
  {
    PtyProgram program(PtyOptions{.env = {"ESCDELAY=25"},
                                  .args = {"--fsize=" + std::to_string(evening().size() + 10),
                                           QUILLOR_BINARY, "--sights", path},
                                  .program = "/usr/bin/prlimit"});
    type_regulus(program);
    ASSERT_TRUE(program.wait_for_text("NOT KEPT IN " + path)) << program.screen_text();
    answer(program, "PRESS ENTER TO CONTINUE", "");
    ASSERT_TRUE(program.wait_for_text("NOT SAVED", 26)) << program.screen_text();
    program.send_signal(GetParam());
    const std::optional<ExitStatus> exit = program.wait_exit();
    ASSERT_TRUE(exit.has_value()) << program.screen_text();
    EXPECT_EQ(exit->shell_status(), 128 + GetParam());
    EXPECT_NE(program.output().find("quillor: the changes not saved in " + path + " are in " +
                                    path + ".recovery; the next --sights offers them"),
              std::string::npos)
        << program.output();
  }
  EXPECT_EQ(read_file(path), evening());
  const std::optional<std::string> recovery = read_file(path + ".recovery");
  ASSERT_TRUE(recovery.has_value());
  EXPECT_NE(recovery->find(REGULUS_LINE), std::string::npos) << *recovery;

  PtyProgram next(log_options(path));
  ASSERT_TRUE(next.wait_for_text("NOT SAVED LAST TIME, IN " + path + ".recovery: 1 CHANGE", 27))
      << next.screen_text();
  answer(next, "APPLY THE 1 CHANGE NOT SAVED LAST TIME (Y/N)", "Y");
  ASSERT_TRUE(next.wait_for_text("1 CHANGE APPLIED", 27)) << next.screen_text();
  EXPECT_EQ(read_file(path), evening() + REGULUS_LINE);
  EXPECT_EQ(read_file(path + ".recovery"), std::nullopt);
  leave(next);
}

INSTANTIATE_TEST_SUITE_P(SigtermAndSighup, RecoveryAfterSignal, testing::Values(SIGTERM, SIGHUP));

}  // namespace
