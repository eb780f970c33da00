// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the sight log as typed at its prompt: each letter in either case, the
// sight number or the file it takes, and the one-line answers to what is not understood.
#include "sightlog/log_command.h"

#include <gtest/gtest.h>

#include "support/case_text.h"

namespace {

struct CommandCase {
  const char* line;
  LogCommandKind kind;
  double number = 0;
  const char* file = "";
  const char* sight = "";  // a sight in one line
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  print_call(os, "read_log_command", c.line);
}

class LogCommandReading : public testing::TestWithParam<CommandCase> {};

TEST_P(LogCommandReading, GivesTheCommand) {
  const CommandCase& c = GetParam();
  const LogCommand command = read_log_command(c.line);
  EXPECT_EQ(command.kind, c.kind) << command.answer;
  EXPECT_EQ(command.number, c.number);
  EXPECT_EQ(command.file, c.file);
  EXPECT_EQ(command.line, c.sight);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LogCommandReading,
    testing::Values(
        CommandCase{"N", LogCommandKind::new_sight}, CommandCase{" n ", LogCommandKind::new_sight},
        CommandCase{"E 3", LogCommandKind::edit, 3}, CommandCase{"e3", LogCommandKind::edit, 3},
        CommandCase{"D\t12 ", LogCommandKind::remove, 12},
        CommandCase{"x 007", LogCommandKind::toggle_in_fix, 7},
        CommandCase{"W 1", LogCommandKind::worked, 1}, CommandCase{"f", LogCommandKind::fix},
        CommandCase{"P", LogCommandKind::plot}, CommandCase{"t", LogCommandKind::plan},
        CommandCase{"q", LogCommandKind::leave}, CommandCase{"c", LogCommandKind::compass},
        CommandCase{" C ", LogCommandKind::compass},
        CommandCase{"S evening.tsv", LogCommandKind::save_as, 0, "evening.tsv"},
        CommandCase{"s  /tmp/two words.tsv  ", LogCommandKind::save_as, 0, "/tmp/two words.tsv"},
        CommandCase{" S ", LogCommandKind::save_again},
        // A number far past any log is still a number: the screen says there
        // is no such sight.
        CommandCase{"E 99999999999999999999", LogCommandKind::edit, 1e20},
        CommandCase{"", LogCommandKind::nothing}, CommandCase{"   ", LogCommandKind::nothing},
        // A digit first is a sight in one line, whatever follows: its reader answers it.
        CommandCase{" 19:47:30 CAPELLA 38 10.0 ", LogCommandKind::one_line, 0, "",
                    "19:47:30 CAPELLA 38 10.0"},
        CommandCase{"3", LogCommandKind::one_line, 0, "", "3"}));

struct RefusalCase {
  const char* line;
  const char* answer;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  print_call(os, "read_log_command", c.line);
}

class LogCommandRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(LogCommandRefusal, AnswersInOneLine) {
  const LogCommand command = read_log_command(GetParam().line);
  EXPECT_EQ(command.kind, LogCommandKind::refused);
  EXPECT_EQ(command.answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    NotUnderstood, LogCommandRefusal,
    testing::Values(
        RefusalCase{"E", "E NEEDS A SIGHT NUMBER, AS E 3"},
        RefusalCase{"d 0", "NOT A SIGHT NUMBER: '0'; TYPE D 3"},
        RefusalCase{"X 2.5", "NOT A SIGHT NUMBER: '2.5'; TYPE X 3"},
        RefusalCase{"W -1", "NOT A SIGHT NUMBER: '-1'; TYPE W 3"},
        RefusalCase{"E 1 2", "NOT A SIGHT NUMBER: '1 2'; TYPE E 3"},
        RefusalCase{"N 2", "N TAKES NOTHING AFTER IT; TYPE N ALONE"},
        RefusalCase{"Q now", "Q TAKES NOTHING AFTER IT; TYPE Q ALONE"},
        RefusalCase{"C 3", "C TAKES NOTHING AFTER IT; TYPE C ALONE"},
        RefusalCase{"T 3", "T TAKES NOTHING AFTER IT; TYPE T ALONE"},
        RefusalCase{"quit",
                    "NOT A COMMAND: 'quit'; TYPE N, E n, D n, X n, W n, F, P, T, C, S FILE OR Q"},
        RefusalCase{"help",
                    "NOT A COMMAND: 'help'; TYPE N, E n, D n, X n, W n, F, P, T, C, S FILE OR Q"},
        RefusalCase{"-3",
                    "NOT A COMMAND: '-3'; TYPE N, E n, D n, X n, W n, F, P, T, C, S FILE OR Q"}));

}  // namespace
