// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal benchmark: the real QUILLOR binary on a pseudo-terminal of 80 x 30, read
// back through the terminal emulator, measured as a user feels it (start-up, key echo,
// the pace, processor time and bytes of the table pages, the worked sight, peak memory),
// each figure a median over several runs and set beside its limit. Prints a Markdown
// report on standard output.
//
// Usage: terminal_bench [--quick] [--startups=N] [--echo-keys=N] [--sessions=N] [--program=PATH]
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "e2e/support/pty_program.h"
#include "native_scroll.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

const char* const MENU_PROMPT = "ENTER CHOICE  [ 3 ] ?";
const char* const TRIVIAL_READY = "TRIVIAL CURSES READY";
const char* const TRIVIAL_QUIT = "q\r";  // its terminal reads whole lines (no cbreak)
const char* const TERM_TYPE = "xterm-256color";
constexpr double ROW_PAUSE_S = 0.2;  // each table row is followed by this pause

struct RunCounts {
  // Each of QUILLOR and the trivial program, in turn, after one start of each that is not
  // counted (the first start of a binary finds less of it in the caches). The same in the
  // quick run: a pair of starts takes some tens of milliseconds, and with 5 the ratio of
  // the quick run and that of the full run were 1.53 and 1.03 for the same program.
  int startups = 101;
  int echo_keys = 201;
  int sessions = 3;  // both table pages and the sight, 37 s each
};

// --- small statistics

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double minimum(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}
double maximum(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double seconds_since(Clock::time_point start) {
  return Seconds(Clock::now() - start).count();
}

// Fails the benchmark loudly: a figure measured on a screen that never came is no figure.
void require(bool condition, const PtyProgram& program, const std::string& what) {
  if (condition) return;
  throw std::runtime_error("timed out waiting for " + what + "\n" + program.screen_text());
}

// The binary measured: the one built beside this benchmark unless --program names another
// (an earlier build, to compare).
std::string g_program = QUILLOR_BINARY;

PtyOptions quillor_options() {
  PtyOptions options;
  options.term = TERM_TYPE;
  options.program = g_program;
  return options;
}

PtyOptions trivial_options() {
  PtyOptions options;
  options.term = TERM_TYPE;
  options.program = TRIVIAL_CURSES_BINARY;
  return options;
}

// True once the cursor stands on a row that ends in the prompt's "?" and holds `text`.
bool waits_at(const PtyProgram& program, const std::string& text) {
  int row = program.screen().cursor().row;
  std::string shown = program.row(row);
  return !shown.empty() && shown.back() == '?' && shown.find(text) != std::string::npos;
}

void wait_for_prompt(PtyProgram& program, const std::string& text) {
  require(program.wait_until([&] { return waits_at(program, text); }), program, text);
}

// --- the memory of a run, read at its exit

// The parts of a process's resident memory, by what is mapped.
const char* const MEMORY_PARTS[] = {
    "the program's own file",
    "libm",
    "libc",
    "ncursesw and tinfo",
    "the dynamic loader",
    "locale data",
    "heap",
    "stack",
    "other",
};
constexpr std::size_t MEMORY_PART_COUNT = std::size(MEMORY_PARTS);
using MemoryParts = std::array<double, MEMORY_PART_COUNT>;

std::size_t memory_part(const std::string& path, const std::string& program_path) {
  auto has = [&](const char* text) { return path.find(text) != std::string::npos; };
  if (!path.empty() && path == program_path) return 0;
  if (has("/libm.so")) return 1;
  if (has("/libc.so")) return 2;
  if (has("/libncursesw.so") || has("/libtinfo.so")) return 3;
  if (has("/ld-linux")) return 4;
  if (has("/locale/") || has("/gconv/")) return 5;
  if (path == "[heap]") return 6;
  if (path == "[stack]") return 7;
  return 8;
}

// Resident kilobytes per part, from /proc/PID/smaps (the program's file is the first mapping).
MemoryParts memory_parts(const std::string& smaps) {
  MemoryParts parts{};
  std::istringstream lines(smaps);
  std::string program_path;
  std::string path;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "Rss:") {
      double kb = 0;
      fields >> kb;
      parts[memory_part(path, program_path)] += kb;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      // A mapping: address range, permissions, offset, device, inode, then the path.
      std::string skip;
      for (int i = 0; i < 4; ++i) fields >> skip;
      path.clear();
      std::getline(fields >> std::ws, path);
      if (program_path.empty()) program_path = path;
    }
  }
  return parts;
}

// The peak so far and what is resident now, of a program that is still running (waiting
// for a key, so that nothing changes while it is read).
struct MemoryNow {
  double peak_rss_kb = 0;
  MemoryParts parts{};
};

MemoryNow memory_now(const PtyProgram& program) {
  const std::string proc = "/proc/" + std::to_string(program.pid());
  MemoryNow now;
  std::ifstream status(proc + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) now.peak_rss_kb = std::stod(line.substr(6));
  }
  std::ifstream smaps(proc + "/smaps");
  now.parts = memory_parts(
      std::string(std::istreambuf_iterator<char>(smaps), std::istreambuf_iterator<char>()));
  if (now.peak_rss_kb <= 0) throw std::runtime_error("cannot read " + proc + "/status");
  return now;
}

// Follows the program to its exit (where its memory is read) and ends it with `keys`.
void end_run(PtyProgram& program, const char* keys) {
  program.follow_to_exit();
  program.send(keys);
  require(program.wait_exit().has_value(), program, "the end of the run");
  require(program.peak_rss_kb() > 0, program, "the memory at the exit");
}

// --- 1 and 5: start-up and peak memory, QUILLOR and the trivial program in turn

struct StartupRun {
  double startup_s = 0;
  double peak_rss_kb = 0;
  MemoryParts memory{};
  MemoryNow waiting;  // at its first prompt (the trivial program: waiting for its key)
};

StartupRun run_startup(const PtyOptions& options, const char* ready_text, int ready_row,
                       const char* quit_keys) {
  Clock::time_point start = Clock::now();
  PtyProgram program(options);
  require(program.wait_for_text(ready_text, ready_row), program, ready_text);
  StartupRun run;
  run.startup_s = seconds_since(start);
  run.waiting = memory_now(program);
  end_run(program, quit_keys);
  run.peak_rss_kb = static_cast<double>(program.peak_rss_kb());
  run.memory = memory_parts(program.smaps_at_exit());
  return run;
}

// --- 2: key echo at the menu's entry: a digit, then Backspace, and again

std::vector<double> run_echo(int keys) {
  PtyProgram program(quillor_options());
  require(program.wait_for_text(MENU_PROMPT, 13), program, MENU_PROMPT);
  const std::string bare = MENU_PROMPT;
  const std::string typed = bare + " 1";
  std::vector<double> samples;
  for (int i = 0; i < keys; ++i) {
    bool digit = i % 2 == 0;
    const std::string& expected = digit ? typed : bare;
    Clock::time_point start = Clock::now();
    program.send(digit ? "1" : "\x7f");
    require(program.wait_until([&] { return program.row(13) == expected; }), program,
            "the echo of a key");
    samples.push_back(seconds_since(start));
  }
  program.send("6\r");
  program.wait_exit();
  return samples;
}

// --- 3: a table page, from the Enter of its entry to the prompt under the last row

struct TablePage {
  const char* name;
  const char* choice_keys;
  const char* entry_prompt;
  const char* entry;
  int first;  // the values of the rows, first..last
  int last;
  int region_top;  // the rows scroll in region_top..25
  // The start of the row for one value, by which the row is recognised.
  std::function<std::string(int)> row_start;
};

struct PageRun {
  MemoryNow at_end;  // at the prompt under the last row
  double wall_s = 0;
  double cpu_s = 0;
  double bytes_per_row = 0;
  double row_text_bytes = 0;        // a row's own text, trailing blanks dropped
  double total_bytes = 0;           // from the Enter to the prompt, header included
  std::vector<double> intervals_s;  // from one row on the screen to the next
};

std::string formatted(const char* format, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

PageRun run_page(PtyProgram& program, const TablePage& page) {
  program.send(page.choice_keys);
  wait_for_prompt(program, page.entry_prompt);
  program.send(page.entry);
  const std::string echoed = std::string("? ") + page.entry;
  require(program.wait_until(
              [&] { return program.row(program.screen().cursor().row).ends_with(echoed); }),
          program, "the echo of the entry");

  struct Seen {
    double at_s;
    std::size_t bytes;
  };
  std::vector<Seen> seen;
  double text_bytes = 0;
  int next = page.first;
  Clock::time_point start = Clock::now();
  const std::size_t bytes_before = program.bytes_received();
  const std::chrono::nanoseconds cpu_before = program.cpu_time();
  program.send("\r");
  auto take_new_rows = [&] {
    for (bool found = true; found && next <= page.last;) {
      found = false;
      std::string wanted = page.row_start(next);
      for (int row = page.region_top; row <= 25 && !found; ++row) {
        std::string text = program.row(row);
        if (text.starts_with(wanted)) {
          seen.push_back({seconds_since(start), program.bytes_received()});
          text_bytes += static_cast<double>(text.size());
          ++next;
          found = true;
        }
      }
    }
    return next > page.last && waits_at(program, "PRESS ENTER TO CONTINUE");
  };
  const auto page_time = std::chrono::milliseconds(
      static_cast<long>((page.last - page.first + 1) * ROW_PAUSE_S * 1000 * 2 + 5000));
  require(program.wait_until(take_new_rows, page_time), program, "the end of the page");
  PageRun run;
  run.wall_s = seconds_since(start);
  run.cpu_s = Seconds(program.cpu_time() - cpu_before).count();
  run.at_end = memory_now(program);
  run.total_bytes = static_cast<double>(program.bytes_received() - bytes_before);
  double rows = static_cast<double>(seen.size());
  run.bytes_per_row = static_cast<double>(seen.back().bytes - seen.front().bytes) / (rows - 1);
  run.row_text_bytes = text_bytes / rows;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    run.intervals_s.push_back(seen[i].at_s - seen[i - 1].at_s);
  }
  program.send("\r");
  return run;
}

const TablePage REDUCTION_PAGE{
    "reduction table, Lat 15", "1\r", "ENTER Lat/A (DEG)", "15", 0, 90, 4, [](int lha) {
      return formatted("%3d %3d |", lha, 180 - lha);
    }};
const TablePage AUXILIARY_PAGE{
    "auxiliary table, F' 20", "2\r", "ENTER F'/A' (MIN)", "20", 1, 80, 5, [](int p) {
      return formatted("%5d  |", p);
    }};

// --- 4: the worked example sight, Enter at each of its fourteen entries

struct SightRun {
  double printout_s = 0;  // from the last Enter to row 30 on the screen
  double bytes = 0;       // written for the printout, until the terminal is quiet
  double text_bytes = 0;  // the printout's own text: its 30 rows, trailing blanks dropped
};

SightRun run_sight(PtyProgram& program) {
  program.send("3\r");
  wait_for_prompt(program, "ENTER DR LATITUDE (DEG)");
  SightRun run;
  for (int entry = 1; entry <= 14; ++entry) {
    require(program.wait_until([&] {
      int row = program.screen().cursor().row;
      std::string text = program.row(row);
      return row > 1 && !text.empty() && text.back() == '?' && text.starts_with("ENTER");
    }),
            program, "a sight entry");
    if (entry < 14) {
      int row = program.screen().cursor().row;
      program.send("\r");
      require(program.wait_until([&] { return program.screen().cursor().row != row; }), program,
              "the next sight entry");
      continue;
    }
    Clock::time_point start = Clock::now();
    std::size_t bytes_before = program.bytes_received();
    program.send("\r");
    require(program.wait_for_text("PRESS 'Y' TO CONTINUE", 30), program, "the printout");
    run.printout_s = seconds_since(start);
    program.settle();
    run.bytes = static_cast<double>(program.bytes_received() - bytes_before);
    for (const std::string& row : program.rows()) run.text_bytes += static_cast<double>(row.size());
  }
  program.send("y");
  return run;
}

// One whole run: both table pages, the sight, and the exit; its peak memory.
struct SessionRun {
  PageRun reduction;
  PageRun auxiliary;
  SightRun sight;
  double peak_rss_kb = 0;
  MemoryParts memory{};
};

SessionRun run_session() {
  PtyProgram program(quillor_options());
  require(program.wait_for_text(MENU_PROMPT, 13), program, MENU_PROMPT);
  SessionRun run;
  run.reduction = run_page(program, REDUCTION_PAGE);
  wait_for_prompt(program, "ENTER CHOICE");
  run.auxiliary = run_page(program, AUXILIARY_PAGE);
  wait_for_prompt(program, "ENTER CHOICE");
  run.sight = run_sight(program);
  wait_for_prompt(program, "ENTER CHOICE");
  end_run(program, "6\r");
  run.peak_rss_kb = static_cast<double>(program.peak_rss_kb());
  run.memory = memory_parts(program.smaps_at_exit());
  return run;
}

// --- the report

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "median (min .. max)" of samples scaled by `scale`.
std::string spread(const std::vector<double>& values, double scale, int decimals) {
  return fixed(median(values) * scale, decimals) + " (" + fixed(minimum(values) * scale, decimals) +
         " .. " + fixed(maximum(values) * scale, decimals) + ")";
}

struct Row {
  std::string figure;
  std::string measured;
  std::string limit;
  std::optional<double> ratio;  // measured / limit
  std::string goal;
  bool met;
};

void print_rows(const std::vector<Row>& rows) {
  std::cout << "| figure | median (min .. max) | limit | ratio | goal | met |\n"
            << "|---|---|---|---|---|---|\n";
  for (const Row& row : rows) {
    std::cout << "| " << row.figure << " | " << row.measured << " | " << row.limit << " | "
              << (row.ratio ? fixed(*row.ratio, 3) : std::string("-")) << " | " << row.goal << " | "
              << (row.met ? "yes" : "**no**") << " |\n";
  }
}

std::string cpu_model() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
  }
  return "unknown";
}

// Where the resident memory stands at the exit, part by part: the median of each kind of run.
struct MemoryColumn {
  std::string name;
  std::vector<MemoryParts> runs;
};

void print_memory_parts(const std::vector<MemoryColumn>& columns) {
  std::cout << "\n| resident at the exit (kB, median of the runs) |";
  for (const MemoryColumn& column : columns) std::cout << " " << column.name << " |";
  std::cout << "\n|---|";
  for (std::size_t i = 0; i < columns.size(); ++i) std::cout << "---|";
  std::cout << "\n";
  auto print_row = [&](const std::string& name,
                       const std::function<double(const MemoryParts&)>& kb) {
    std::cout << "| " << name << " |";
    for (const MemoryColumn& column : columns) {
      std::vector<double> values;
      for (const MemoryParts& run : column.runs) values.push_back(kb(run));
      std::cout << " " << (values.empty() ? std::string("-") : fixed(median(values), 0)) << " |";
    }
    std::cout << "\n";
  };
  for (std::size_t part = 0; part < MEMORY_PART_COUNT; ++part) {
    print_row(MEMORY_PARTS[part], [part](const MemoryParts& run) { return run[part]; });
  }
  print_row("all", [](const MemoryParts& run) {
    double sum = 0;
    for (double kb : run) sum += kb;
    return sum;
  });
}

template <typename T, typename F>
auto each(const std::vector<T>& runs, F field) {
  std::vector<decltype(field(runs.front()))> values;
  for (const T& run : runs) values.push_back(field(run));
  return values;
}

void add_page_rows(std::vector<Row>& rows, const TablePage& table, const std::vector<PageRun>& runs,
                   std::size_t scroll_bytes) {
  const double row_count = table.last - table.first + 1;
  const double wall_limit = row_count * ROW_PAUSE_S;
  std::vector<double> wall = each(runs, [](const PageRun& r) { return r.wall_s; });
  std::vector<double> cpu = each(runs, [](const PageRun& r) { return r.cpu_s; });
  std::vector<double> cpu_share = each(runs, [](const PageRun& r) { return r.cpu_s / r.wall_s; });
  std::vector<double> per_row = each(runs, [](const PageRun& r) { return r.bytes_per_row; });
  std::vector<double> text = each(runs, [](const PageRun& r) { return r.row_text_bytes; });
  std::vector<double> total = each(runs, [](const PageRun& r) { return r.total_bytes; });
  std::vector<double> intervals;
  for (const PageRun& r : runs)
    intervals.insert(intervals.end(), r.intervals_s.begin(), r.intervals_s.end());
  const std::string page = table.name;
  const double row_limit = median(text) + static_cast<double>(scroll_bytes);

  rows.push_back({page + ": wall time, Enter to the prompt (s)", spread(wall, 1, 3),
                  fixed(row_count, 0) + " rows x 0.2 s = " + fixed(wall_limit, 1) + " s",
                  median(wall) / wall_limit, "<= 1.01", median(wall) <= wall_limit * 1.01});
  rows.push_back({page + ": one row on the screen to the next (ms)", spread(intervals, 1000, 2),
                  "the pause, 200 ms", median(intervals) / ROW_PAUSE_S, "-", true});
  rows.push_back({page + ": CPU time of the process (ms)", spread(cpu, 1000, 1),
                  "1 % of the wall time = " + fixed(median(wall) * 10, 1) + " ms",
                  median(cpu_share) / 0.01, "< 1", median(cpu_share) < 0.01});
  rows.push_back({page + ": bytes per table row", spread(per_row, 1, 1),
                  "row text " + fixed(median(text), 1) + " + one native scroll " +
                      std::to_string(scroll_bytes) + " = " + fixed(row_limit, 1),
                  median(per_row) / row_limit, "<= 160 bytes", median(per_row) <= 160});
  rows.push_back(
      {page + ": bytes of the whole page", spread(total, 1, 0), "-", std::nullopt, "-", true});
}

int run(const RunCounts& counts, bool quick) {
  std::vector<StartupRun> quillor, trivial;
  run_startup(quillor_options(), MENU_PROMPT, 13, "6\r");  // not counted: see RunCounts
  run_startup(trivial_options(), TRIVIAL_READY, 1, TRIVIAL_QUIT);
  // In pairs, the first of each pair taking turns, so that neither program always starts
  // just after the other.
  for (int i = 0; i < counts.startups; ++i) {
    auto start_trivial = [&] {
      trivial.push_back(run_startup(trivial_options(), TRIVIAL_READY, 1, TRIVIAL_QUIT));
    };
    if (i % 2 == 1) start_trivial();
    quillor.push_back(run_startup(quillor_options(), MENU_PROMPT, 13, "6\r"));
    if (i % 2 == 0) start_trivial();
  }
  std::vector<double> echo = run_echo(counts.echo_keys);
  std::vector<SessionRun> sessions;
  for (int i = 0; i < counts.sessions; ++i) sessions.push_back(run_session());

  const std::string scroll_reduction = native_scroll_sequence(TERM_TYPE, 4, 25);
  const std::string scroll_auxiliary = native_scroll_sequence(TERM_TYPE, 5, 25);

  struct utsname machine {};
  uname(&machine);
  std::cout << "Machine: " << std::thread::hardware_concurrency() << " cores, " << cpu_model()
            << ", Linux " << machine.release << ".  \n"
            << "Terminal: " << TERM_TYPE << ", 80 x 30, C.UTF-8, emulated by libvterm.  \n"
            << "Runs: start-ups of each program " << counts.startups << ", echoed keys "
            << counts.echo_keys << ", whole runs (both table pages, the sight) " << counts.sessions
            << (quick ? " (quick mode)" : "") << ".\n";
  if (g_program != QUILLOR_BINARY) std::cout << "Program measured: " << g_program << ".\n";
  std::cout << "\n";

  std::vector<Row> rows;
  std::vector<double> q_start = each(quillor, [](const StartupRun& r) { return r.startup_s; });
  std::vector<double> t_start = each(trivial, [](const StartupRun& r) { return r.startup_s; });
  // The ratio is the median of each start over the trivial program's just after it: a
  // machine busy with other work slows both alike for a while, and the pair's ratio keeps
  // what the medians of the two lists, taken at different moments, do not.
  std::vector<double> start_ratios;
  for (std::size_t i = 0; i < q_start.size(); ++i) start_ratios.push_back(q_start[i] / t_start[i]);
  rows.push_back({"start-up, exec to the menu prompt (ms)", spread(q_start, 1000, 2),
                  "trivial ncurses program " + spread(t_start, 1000, 2) + " ms",
                  median(start_ratios), "<= 1.5", median(start_ratios) <= 1.5});
  rows.push_back({"key echo, key written to its echo on the screen (ms)", spread(echo, 1000, 3),
                  "-", std::nullopt, "< 2 ms", median(echo) < 0.002});

  std::vector<double> t_rss = each(trivial, [](const StartupRun& r) { return r.peak_rss_kb; });
  std::vector<double> q_start_rss =
      each(quillor, [](const StartupRun& r) { return r.peak_rss_kb; });
  rows.push_back(
      {"peak resident memory at the exit (VmHWM), start-up to the exit from the menu (kB)",
       spread(q_start_rss, 1, 0), "trivial ncurses program " + spread(t_rss, 1, 0) + " kB",
       median(q_start_rss) / median(t_rss), "<= 1.5", median(q_start_rss) <= 1.5 * median(t_rss)});
  std::vector<MemoryColumn> memory{
      {"QUILLOR, start-up to the menu's exit",
       each(quillor, [](const StartupRun& r) { return r.memory; })},
      {"QUILLOR, whole run", each(sessions, [](const SessionRun& r) { return r.memory; })},
      {"trivial ncurses program", each(trivial, [](const StartupRun& r) { return r.memory; })},
  };
  if (sessions.empty()) {
    print_rows(rows);
    print_memory_parts(memory);
    return 0;
  }
  add_page_rows(rows, REDUCTION_PAGE,
                each(sessions, [](const SessionRun& r) { return r.reduction; }),
                scroll_reduction.size());
  add_page_rows(rows, AUXILIARY_PAGE,
                each(sessions, [](const SessionRun& r) { return r.auxiliary; }),
                scroll_auxiliary.size());

  std::vector<double> sight_s =
      each(sessions, [](const SessionRun& r) { return r.sight.printout_s; });
  std::vector<double> sight_bytes =
      each(sessions, [](const SessionRun& r) { return r.sight.bytes; });
  rows.push_back({"sight printout: last Enter to row 30 on the screen (ms)",
                  spread(sight_s, 1000, 2), "-", std::nullopt, "-", true});
  std::vector<double> sight_text =
      each(sessions, [](const SessionRun& r) { return r.sight.text_bytes; });
  rows.push_back({"sight printout: bytes written", spread(sight_bytes, 1, 0),
                  "its own text " + fixed(median(sight_text), 0) + " bytes",
                  median(sight_bytes) / median(sight_text), "-", true});

  // The peak at the end of the Lat 15 page against the trivial program's while it waits:
  // the goal leaves a margin under the limit of 1.5.
  std::vector<double> page_rss =
      each(sessions, [](const SessionRun& r) { return r.reduction.at_end.peak_rss_kb; });
  std::vector<double> t_waiting_rss =
      each(trivial, [](const StartupRun& r) { return r.waiting.peak_rss_kb; });
  rows.push_back(
      {"peak resident memory (VmHWM) at the end of the reduction table page, Lat 15 (kB)",
       spread(page_rss, 1, 0),
       "trivial ncurses program, waiting for its key, " + spread(t_waiting_rss, 1, 0) + " kB",
       median(page_rss) / median(t_waiting_rss), "<= 1.45",
       median(page_rss) <= 1.45 * median(t_waiting_rss)});
  memory.insert(
      memory.begin() + 1,
      MemoryColumn{"QUILLOR, end of the Lat 15 page",
                   each(sessions, [](const SessionRun& r) { return r.reduction.at_end.parts; })});
  memory.push_back(
      MemoryColumn{"trivial ncurses program, waiting for its key",
                   each(trivial, [](const StartupRun& r) { return r.waiting.parts; })});

  std::vector<double> q_rss = each(sessions, [](const SessionRun& r) { return r.peak_rss_kb; });
  rows.push_back({"peak resident memory at the exit (VmHWM) of a whole run (kB)",
                  spread(q_rss, 1, 0), "trivial ncurses program " + spread(t_rss, 1, 0) + " kB",
                  median(q_rss) / median(t_rss), "<= 1.5", median(q_rss) <= 1.5 * median(t_rss)});
  print_rows(rows);
  print_memory_parts(memory);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RunCounts counts;
  bool quick = false;
  // A count option's value, or -1 when the argument is not that option.
  auto count_of = [](const char* arg, const char* name) {
    std::size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0 || arg[length] != '=') return -1;
    return std::atoi(arg + length + 1);
  };
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) {
      quick = true;
      counts = RunCounts{.echo_keys = 51, .sessions = 1};
    } else if (int n = count_of(argv[i], "--startups"); n >= 1) {
      counts.startups = n;
    } else if (int k = count_of(argv[i], "--echo-keys"); k >= 1) {
      counts.echo_keys = k;
    } else if (int r = count_of(argv[i], "--sessions"); r >= 0) {
      counts.sessions = r;
    } else if (std::strncmp(argv[i], "--program=", 10) == 0) {
      g_program = argv[i] + 10;
    } else {
      std::cerr << "usage: " << argv[0]
                << " [--quick] [--startups=N] [--echo-keys=N] [--sessions=N] [--program=PATH]\n"
                   "  --quick: 51 keys, 1 whole run (both table pages and the sight, 37 s);\n  "
                   "--sessions=0 leaves the table pages and the sight out;\n"
                   "  --program: the QUILLOR binary to measure (default: the one built here)\n";
      return 2;
    }
  }
  try {
    return run(counts, quick);
  } catch (const std::exception& error) {
    std::cerr << "terminal_bench: " << error.what() << "\n";
    return 1;
  }
}
