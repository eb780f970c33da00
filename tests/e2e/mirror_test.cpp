// SPDX-License-Identifier: GPL-3.0-or-later
// The real terminal layer shows exactly the screen model: a key script is run in-process
// on the scripted terminal, which records the model's rows, cursor and bells at every
// block for a key; the same script then drives the real program on the pseudo-terminal,
// each burst sent once the emulated screen stands where the model stood at that block.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "e2e/support/pty_program.h"
#include "program/menu_program.h"
#include "records/program_state.h"
#include "support/screen_text.h"
#include "support/scripted_terminal.h"

namespace {

// What the navigator sees while the program blocks for a key.
struct WaitPoint {
  std::vector<std::string> rows;
  CursorPosition cursor;
  int bells = 0;
};

// The scripted terminal, noting the model as shown each time a wait finds no key waiting
// (where the next burst is released, or the script has ended).
class RecordingTerminal : public Terminal {
 public:
  explicit RecordingTerminal(ScriptedTerminal& inner) : inner_(inner) {}

  void present(Screen& screen) override { inner_.present(screen); }
  std::string wait_key() override {
    std::string key = inner_.poll_key();
    if (!key.empty()) return key;
    const Screen& shown = inner_.shown;
    // A cursor past column 80 (the wrap pending) is shown on column 80, as terminals do.
    points.push_back(WaitPoint{screen_rows(shown),
                               CursorPosition{shown.row, std::min(shown.col, SCREEN_COLS)},
                               inner_.bells});
    return inner_.wait_key();
  }
  std::string poll_key() override { return inner_.poll_key(); }
  void bell() override { inner_.bell(); }
  bool shows_unicode() const override { return inner_.shows_unicode(); }
  std::chrono::nanoseconds now() override { return inner_.now(); }
  std::chrono::system_clock::time_point clock_of_day() override { return inner_.clock_of_day(); }
  void sleep_for(std::chrono::nanoseconds duration) override { inner_.sleep_for(duration); }

  std::vector<WaitPoint> points;

 private:
  ScriptedTerminal& inner_;
};

using Script = std::vector<std::string>;  // bursts of keys, each released at one block

std::vector<WaitPoint> model_wait_points(const Script& script) {
  ScriptedTerminal scripted;
  for (const std::string& burst : script) scripted.type(burst);
  RecordingTerminal recording(scripted);
  Console console = open_console(recording);
  ProgramState state;
  run_program(console, state);
  return recording.points;
}

// The key a scan code stands for, on the emulated keyboard.
VTermKey vterm_key(int scan) {
  switch (scan) {
    case 71:
      return VTERM_KEY_HOME;
    case 72:
      return VTERM_KEY_UP;
    case 73:
      return VTERM_KEY_PAGEUP;
    case 75:
      return VTERM_KEY_LEFT;
    case 77:
      return VTERM_KEY_RIGHT;
    case 79:
      return VTERM_KEY_END;
    case 80:
      return VTERM_KEY_DOWN;
    case 81:
      return VTERM_KEY_PAGEDOWN;
    case 82:
      return VTERM_KEY_INS;
    case 83:
      return VTERM_KEY_DEL;
    default:
      return static_cast<VTermKey>(VTERM_KEY_FUNCTION(scan - 58));  // F1 = 59
  }
}

// A burst as the terminal sends it: Backspace as DEL (xterm's), two-character keys as the
// emulated keyboard's sequences, everything else as typed.
void send_burst(PtyProgram& program, const std::string& burst) {
  std::string bytes;
  for (std::size_t i = 0; i < burst.size(); ++i) {
    if (burst[i] == '\0' && i + 1 < burst.size()) {
      program.send(bytes);
      bytes.clear();
      program.press(vterm_key(burst[++i]));
    } else {
      bytes += burst[i] == '\b' ? '\x7f' : burst[i];
    }
  }
  program.send(bytes);
}

bool shows(const PtyProgram& program, const WaitPoint& point) {
  CursorPosition cursor = program.screen().cursor();
  return program.rows() == point.rows && cursor.row == point.cursor.row &&
         cursor.col == point.cursor.col && program.screen().bells() == point.bells;
}

// How often the program has gone to sleep in the kernel so far.
long sleeps_of(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
  }
  return -1;
}

// True while the program sleeps in its wait for a key (ppoll) with no key left unread, and
// has slept again since `sleeps` (so it has taken the last burst): two blocks that look the
// same are still told apart, and a burst never arrives before the program blocks for it.
bool blocked_for_key(pid_t pid, long sleeps) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::ifstream syscall(proc + "/syscall");
  long number = -1;
  if (!(syscall >> number) || number != SYS_ppoll) return false;
  if (sleeps_of(pid) <= sleeps) return false;
  int input = open((proc + "/fd/0").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (input < 0) return false;
  int unread = -1;
  ioctl(input, FIONREAD, &unread);
  close(input);
  return unread == 0;
}

void expect_mirror(const Script& script) {
  std::vector<WaitPoint> points = model_wait_points(script);
  ASSERT_EQ(points.size(), script.size() + 1) << "every burst is typed at a block of its own";
  PtyProgram program(PtyOptions{.env = {"ESCDELAY=25"}});
  long sleeps = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const WaitPoint& point = points[i];
    // The screen is taken in as it comes; the block itself makes no output, so it is
    // looked for in short slices.
    const auto deadline = std::chrono::steady_clock::now() + PtyProgram::WAIT;
    bool there = false;
    while (!there && std::chrono::steady_clock::now() < deadline) {
      there = program.wait_until(
          [&] { return shows(program, point) && blocked_for_key(program.pid(), sleeps); }, 2ms);
    }
    if (!there) {
      CursorPosition cursor = program.screen().cursor();
      ADD_FAILURE() << "at block " << i << (i == 0 ? "" : " after the burst \"" + script[i - 1])
                    << "\"\n"
                    << rows_equal(point.rows, program.rows()).message() << "cursor model ("
                    << point.cursor.row << ", " << point.cursor.col << "), terminal (" << cursor.row
                    << ", " << cursor.col << "); bells model " << point.bells << ", terminal "
                    << program.screen().bells();
      return;
    }
    if (i < script.size()) {
      sleeps = sleeps_of(program.pid());
      send_burst(program, script[i]);
    }
  }
}

// --- building scripts

// Choice 3 with the fourteen entries (latitude, declination, Ho, GHA, longitude), then Y.
Script sight(const std::vector<std::string>& entries) {
  Script script{"3\r"};
  for (const std::string& entry : entries) script.push_back(entry + "\r");
  script.push_back("y");
  return script;
}

// Choice 4 with A, F and the sign, then Enter at the result.
Script z2(const std::vector<std::string>& entries) {
  Script script{"4\r"};
  for (const std::string& entry : entries) script.push_back(entry + "\r");
  script.push_back("\r");
  return script;
}

Script then(Script first, const Script& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string letters(std::size_t count, char first = 'a') {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('a' + (first - 'a' + i) % 26);
  return text;
}

struct MirrorCase {
  const char* name;
  Script script;
};
void PrintTo(const MirrorCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string UP{'\0', 72};
const std::string LEFT{'\0', 75};
const std::string F1{'\0', 59};
const std::string DEL{'\0', 83};

std::vector<MirrorCase> fixed_cases() {
  return {
      {"ExampleSightTwice",
       then(sight(std::vector<std::string>(14, "")), sight(std::vector<std::string>(14, "")))},
      {"LongNamesPushRowsAndScrollTheScreen",
       sight({"", "", letters(8), "", "", letters(9, 'j'), "", "", letters(40), "", "", "", "",
              letters(40, 'k')})},
      {"NamesOfFortyEverywhere", then(sight({"", "", letters(40), "", "", letters(40), "", "",
                                             letters(40), "", "", "", "", letters(40)}),
                                      sight(std::vector<std::string>(14, "")))},
      {"LongEntriesPushTheSightPastRowThirty",
       sight({letters(70), "1e400", "", letters(9), letters(70, 'd'), "1e400", "", letters(8),
              letters(70, 'g'), "", letters(40), "1e400", "", letters(70, 'p'), "", "",
              letters(40)})},
      {"HugeNumbersOverflowTheFields",
       sight({"1e300", "-1e300", "n", "123456789012", "1e15", "s", "1e300", "99999", "-", "1e300",
              "-1e300", "1e308", "1e-300", "e"})},
      {"NumbersTooLargeForADoubleAreRefused",
       sight({"1e400", "1e300", "-1d999", "", "1e99999999999", "", "", "", "", "", "", "", "", "",
              "", ""})},
      {"NegativeZeroEntries",
       sight({"-0", "-0.0", "s", "-0", "-.0", "n", "-0", "-0", "-", "-0", "-0", "-0", "-0", "w"})},
      {"LhaEdges",
       then(then(sight({"40", "0", "n", "20", "0", "n", "50", "0", "+", "0", "0", "0", "0", "w"}),
                 sight({"", "", "", "", "", "", "", "", "", "90", "", "", "", ""})),
            then(sight({"", "", "", "", "", "", "", "", "", "180", "", "", "", ""}),
                 sight({"", "", "", "", "", "", "", "", "", "270", "", "", "", ""})))},
      {"LhaOf360AndPoles",
       then(sight({"90", "0", "n", "90", "0", "n", "90", "0", "+", "360", "0", "0", "0", "e"}),
            sight({"-90", "0", "s", "-90", "0", "s", "0", "0", "-", "359", "60", "0", "0", "w"}))},
      {"LatitudeEqualsDeclination",
       sight({"30", "0", "n", "30", "0", "n", "60", "0", "+", "89.5", "30", "0", "0", "e"})},
      {"LinePastColumnEightyAndOneSixtyAndBack",
       {letters(60), letters(110, 'c'), std::string(100, '\b'), std::string(69, '\b'),
        std::string(2, '\b'), "x y z", "\r"}},
      {"LineLimitRingsTheBell", {letters(300), "\b\b\b", "12345", std::string(255, '\b'), "0\r"}},
      {"BottomRowEntryWrapsAndScrolls",
       then(Script(9, "a,b\r"),
            {letters(76), "x", "\b", "\bq", "yz", std::string(4, '\b'), "a,b\r", letters(255, 'm'),
             std::string(200, '\b'), std::string(55, '\b'), "\r"})},
      {"BottomRowLongLinesInOneBurst",
       then(Script(10, "1e400\r"), {letters(255) + "\b\b\r", letters(160) + "\r",
                                    std::string(3, 'x') + std::string(5, '\b') + "\r"})},
      {"ReductionTablePromptRefusesLines", {"1\r", "1,5\r", "12x\r", "1e400\r", "abc\r"}},
      {"AuxiliaryTablePromptRefusesLines", {"2\r", "1,5\r", "12x\r", "1e400\r", " 3 4x\r"}},
      {"Z2Screen",
       then(z2({"", "", "", "", ""}), z2({"89", "59.9", "1e300", "-1e300", letters(40)}))},
      {"Z2NinetyAndNegativeZero", z2({"-90", "0", "-0", "-0", "-"})},
      {"HelpPageRefusesAndContinues", {"5\r", "1,5\r", "\"a\" b\r", "\r", "5\r", "x\r"}},
      {"MenuEntriesThatRedraw",
       {"0\r", "7\r", "-0\r", "1e300\r", "1e400\r", "0.4\r", "\r", "6.6\r", "-7.5\r", "0\r"}},
      {"IgnoredKeysChangeNothing",
       then({"1" + UP + LEFT, "\t" + F1 + DEL + "\x01", "2\x1b", "\r", "3\r", "\x1b" + UP + "\r"},
            then(Script(13, "\r"), {"n", "\x1b", UP + F1, "y"}))},
      {"CursorOnTheWrapColumn", {letters(58), "\b", "a", "b", "\b\b", "cd\b", "\b\b\b", "\r"}},
      {"TextItemsRefusedAndQuoted", sight({"", "", "a,b", "\"x\" y", "\"s, n\"", "", "", "\"n", "",
                                           "", "\"+\"", "", "", "", "", ""})},
  };
}

class TerminalMirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(TerminalMirror, ShowsTheModelAtEveryBlock) {
  expect_mirror(GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(MirrorFixed, TerminalMirror, ::testing::ValuesIn(fixed_cases()),
                         [](const ::testing::TestParamInfo<MirrorCase>& c) {
                           return std::string(c.param.name);
                         });

// --- random scripts from a fixed seed

class ScriptMaker {
 public:
  explicit ScriptMaker(unsigned seed) : random_(seed) {}

  Script make() {
    Script script;
    int actions = pick(2, 4);
    for (int i = 0; i < actions; ++i) {
      switch (pick(0, 5)) {
        case 0:
        case 1:
          add_entries(script, "3\r", 14, {2, 5, 8, 13});
          script.push_back(pick(0, 3) == 0 ? "n" : "y");
          if (script.back() == "n") script.push_back("Y");
          break;
        case 2:
          add_entries(script, "4\r", 5, {4});
          script.push_back("\r");
          break;
        case 3:
          script.push_back("5\r");
          script.push_back(choose({"\r", "x\r", "1e400\r", "a,b\r"}));
          if (script.back() == "a,b\r") script.push_back("\r");
          break;
        default:
          script.push_back(choose({"0\r", "7\r", "-0\r", "1e300\r", "9\r", "0.4\r"}));
          break;
      }
    }
    // A table prompt can end the script: only refused lines, so no page is started.
    if (pick(0, 2) == 0) {
      script.push_back(pick(0, 1) == 0 ? "1\r" : "2\r");
      script.push_back(choose({"1,5\r", "12x\r", "1e400\r", "- -\r"}));
    }
    return script;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::string choose(std::initializer_list<const char*> options) {
    return *(options.begin() + pick(0, static_cast<int>(options.size()) - 1));
  }

  std::string digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + pick(0, 9));
    return text;
  }

  std::string value() {
    switch (pick(0, 9)) {
      case 0:
        return "";
      case 1:
        return choose({"-0", "1e300", "-1e300", "1e-300", "1d5", "n", "S", "w", "e", "+", "-"});
      case 2:
        return letters(static_cast<std::size_t>(pick(8, 45)), static_cast<char>('a' + pick(0, 9)));
      case 3:
        return choose({"1e400", "a,b", "\"q\" r"});  // refused, asked again
      case 4:
        return "-" + digits(pick(1, 12));
      case 5:
        return digits(pick(1, 3)) + "." + digits(pick(1, 4));
      default:
        return digits(pick(1, 3));
    }
  }

  // A line, sometimes typed in two bursts with a slip taken back by Backspace; a line
  // the entry refuses is followed by Enter at the prompt that asks again.
  void add_line(Script& script, const std::string& line, bool number_entry) {
    if (line.size() > 2 && pick(0, 3) == 0) {
      std::size_t cut = line.size() / 2;
      script.push_back(line.substr(0, cut) + "zz");
      script.push_back("\b\b" + line.substr(cut) + "\r");
    } else {
      script.push_back(line + "\r");
    }
    bool refused = line == "a,b" || line == "\"q\" r" || (number_entry && line == "1e400");
    if (refused) script.push_back("\r");
  }

  // The menu choice, then the entries; text_entries names those that take a text.
  void add_entries(Script& script, const char* choice, int count,
                   std::initializer_list<int> text_entries) {
    script.push_back(choice);
    for (int i = 0; i < count; ++i) {
      bool text = std::find(text_entries.begin(), text_entries.end(), i) != text_entries.end();
      add_line(script, value(), !text);
    }
  }

  std::mt19937 random_;
};

std::vector<MirrorCase> random_cases() {
  static std::vector<std::string> names;
  std::vector<MirrorCase> cases;
  ScriptMaker maker(20261222);
  for (int i = 0; i < 20; ++i) {
    names.push_back("Seeded" + std::to_string(i));
    cases.push_back({nullptr, maker.make()});
  }
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i].name = names[i].c_str();
  return cases;
}

INSTANTIATE_TEST_SUITE_P(MirrorSeeded, TerminalMirror, ::testing::ValuesIn(random_cases()),
                         [](const ::testing::TestParamInfo<MirrorCase>& c) {
                           return std::string(c.param.name);
                         });

}  // namespace
