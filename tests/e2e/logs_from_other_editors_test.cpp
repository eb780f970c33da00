// SPDX-License-Identifier: GPL-3.0-or-later
// Logs saved by other editors on the real program: one that begins with a byte-order mark
// and one with CRLF line ends open for writing, and an edit of one value and a save give
// back the file byte for byte but for that value's column, in the file's own line ends.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "e2e/support/pty_program.h"
#include "e2e/support/sight_log_entry.h"
#include "support/temporary_folder.h"

namespace {

// The evening's log in a file's own forms: its mark, its line ends, DUBHE written by hand.
std::string evening(std::string_view mark, std::string_view end, std::string_view dubhe_hs) {
  const std::string text =
      read_file(std::string(QUILLOR_FIXTURE_DIR) + "/sight-logs/evening-three-stars.tsv").value();
  std::string log(mark);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t stop = text.find('\n', start);
    std::string line = text.substr(start, stop - start);
    if (line.find("DUBHE") != std::string::npos) {
      line.replace(line.find("DUBHE\t-\t39 09.8"), 15, " dubhe \t-\t" + std::string(dubhe_hs));
    }
    log += line + std::string(end);
    start = stop + 1;
  }
  return log;
}

struct EditorCase {
  const char* name;
  const char* mark;
  const char* end;
};

void PrintTo(const EditorCase& c, std::ostream* os) {
  *os << c.name;
}

class LogFromAnotherEditor : public testing::TestWithParam<EditorCase> {};

TEST_P(LogFromAnotherEditor, IsEditedAndSavedInItsOwnForms) {
  const EditorCase& c = GetParam();
  TemporaryFolder folder;
  const std::string path = folder / "sights.tsv";
  write_file(path, evening(c.mark, c.end, "39 9.8"), 0600);
  PtyProgram program(PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--sights", path}});
  ASSERT_TRUE(program.wait_until([&] { return waits_at(program, "COMMAND"); }))
      << program.screen_text();
  EXPECT_EQ(program.row(26), "");  // not read-only
  EXPECT_EQ(program.row(4),
            "      2 2026-03-15 19:32:30 DUBHE           39°09.8' 39°05.1'  15.9 A  35.9°");

  // Hs of DUBHE a tenth higher: its minutes alone.
  answer(program, "COMMAND", "E 2");
  answer(program, "CHANGE WHICH", "4");
  answer(program, "HS DEGREES", "");
  answer(program, "HS MINUTES", "9.9");
  ASSERT_TRUE(program.wait_for_text("KEPT AS SIGHT 2")) << program.screen_text();
  program.send("\r");
  answer(program, "COMMAND", "Q");
  ASSERT_TRUE(program.wait_exit().has_value()) << program.screen_text();
  EXPECT_EQ(read_file(path), evening(c.mark, c.end, "39 09.9"));
}

INSTANTIATE_TEST_SUITE_P(Files, LogFromAnotherEditor,
                         testing::Values(EditorCase{"ByteOrderMark", "\xEF\xBB\xBF", "\n"},
                                         EditorCase{"Crlf", "", "\r\n"},
                                         EditorCase{"ByteOrderMarkAndCrlf", "\xEF\xBB\xBF",
                                                    "\r\n"}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
