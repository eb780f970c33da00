// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log at 1 000 to 1 000 000 sights, on the real program through a pseudo-terminal:
// the processor time of opening `--sights` to its first screen; for each scroll key (Up, PgUp,
// PgDn, Home and End) the time from the key to its rows on the screen and its processor
// time with the work ahead that follows it; the processor time of one change (X and D on
// the newest sight, the save's write included, beside the atomic replace of a file of that
// size alone) and of `--fix`; the peak resident memory against the file's size; and how long
// Ctrl+C, SIGTERM and SIGHUP take to end the program at the prompt, halfway through the
// opening and during a save, and that the change is then in the log or its recovery file. The logs
// are star rounds worked backwards: a ship sailing 090 at 6 kn along 41° N, round the world and
// round again, takes seven stars at each twilight from 1901 on (14 sights a day), each Hs from the
// almanac's GHA and declination at the DR, by the direct formulas with refraction and dip
// added back, so that every sight is worked as a navigator's would be.
// Usage: sight_log_bench [--quick] [--sights=N] [--program=PATH]
//   (--quick: up to 100 000 sights; --sights: that many alone)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "almanac/almanac_entry.h"
#include "almanac/bodies.h"
#include "almanac/time_scales.h"
#include "e2e/support/pty_program.h"

namespace {

constexpr double DEG = 3.14159265358979323846 / 180;
constexpr int STARS_A_ROUND = 7;
constexpr double SIDEREAL_DEG_PER_S = 360.98564736629 / 86400;

struct Star {
  std::string name;
  double gha_deg;
  double dec_deg;
};

// The stars at an instant, each GHA carried on at the sidereal rate for the minutes after.
std::vector<Star> stars_at(const CivilInstant& at) {
  std::vector<Body> stars;
  for (const Body& body : almanac_bodies()) {
    if (body.kind == BodyKind::star) stars.push_back(body);
  }
  std::vector<Star> out;
  for (const AlmanacEntry& e : almanac_entries(time_scales(at, 0.0), stars)) {
    out.push_back({std::string(e.body.name), e.gha_deg, e.dec_deg.value_or(0)});
  }
  return out;
}

std::string degrees_minutes(double deg, int width) {
  const double tenths = std::floor(std::abs(deg) * 600 + 0.5);
  const double whole = std::floor(tenths / 600);
  char text[32];
  std::snprintf(text, sizeof text, "%0*.0f %04.1f", width, whole, (tenths - whole * 600) / 10);
  return text;
}

// The log of `sights` sights.
std::string star_rounds(int sights) {
  std::string log =
      "# QUILLOR sight log 1\nutc\tbody\tlimb\ths\tic\theight_m\ttemp_c\tpressure_hpa\tdr_lat\t"
      "dr_lon\tcourse\tspeed_kn\tin_fix\n";
  CivilInstant day{1901, 1, 1, 0, 0, 0};
  std::vector<Star> frame;
  int made = 0;
  double lon = 0;
  const double lat = 41;
  for (int d = 0; made < sights; ++d, day = add_days(day, 1)) {
    // A new almanac frame every ten days; between them the stars move by the sidereal rate
    // alone (their places change by seconds of arc in ten days).
    if (d % 10 == 0) frame = stars_at(day);
    for (int twilight : {5, 18}) {
      for (int k = 0; k < STARS_A_ROUND && made < sights; ++k) {
        const double seconds = (d % 10) * 86400.0 + twilight * 3600.0 + k * 180.0;
        // The ship: 090 at 6 kn since the start, round the world.
        const double hours = d * 24.0 + twilight + k / 20.0;
        lon = std::fmod(hours * 6 / 60 / std::cos(lat * DEG) + 180, 360) - 180;
        // The first star of the catalogue from this one on that stands from 20 to 70 degrees.
        double hc = -90;
        const Star* chosen = nullptr;
        for (std::size_t s = 0; s < frame.size(); ++s) {
          const Star& star = frame[(static_cast<std::size_t>(made) * 5 + s) % frame.size()];
          const double lha = star.gha_deg + seconds * SIDEREAL_DEG_PER_S + lon;
          const double sin_hc =
              std::sin(lat * DEG) * std::sin(star.dec_deg * DEG) +
              std::cos(lat * DEG) * std::cos(star.dec_deg * DEG) * std::cos(lha * DEG);
          hc = std::asin(sin_hc) / DEG;
          if (hc > 20 && hc < 70) {
            chosen = &star;
            break;
          }
        }
        if (chosen == nullptr) continue;
        // Hs from Ho: refraction (Bennett) and the dip of 3 m added back.
        const double refraction_min = 1 / std::tan((hc + 7.31 / (hc + 4.4)) * DEG);
        const double hs = hc + (refraction_min + 1.76 * std::sqrt(3.0)) / 60;
        const int minute_of_day = twilight * 60 + k * 3;
        char line[256];
        const CivilInstant at = add_days(day, 0);
        std::snprintf(line, sizeof line,
                      "%04d-%02d-%02dT%02d:%02d:00Z\t%s\t-\t%s\t+0.0\t3.0\t10.0\t1010.0\t%s N\t%s "
                      "%c\t090\t6.0\tyes\n",
                      at.year, at.month, at.day, minute_of_day / 60, minute_of_day % 60,
                      chosen->name.c_str(), degrees_minutes(hs, 2).c_str(),
                      degrees_minutes(lat, 2).c_str(), degrees_minutes(lon, 3).c_str(),
                      lon < 0 ? 'W' : 'E');
        log += line;
        ++made;
      }
    }
  }
  return log;
}

double seconds_of(std::chrono::nanoseconds t) {
  return std::chrono::duration<double>(t).count();
}

double ms_of(std::chrono::nanoseconds t) {
  return seconds_of(t) * 1000;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct KeyFigures {
  double to_screen_ms = 0;  // median, from the key written to its rows on the screen
  double cpu_ms = 0;        // median, the key with the work ahead that follows it
};

struct Figures {
  int sights = 0;
  double file_mb = 0;
  double open_s = 0, change_ms = 0, delete_ms = 0, write_ms = 0, fix_s = 0;
  KeyFigures up, page_up, page_down, home_end;
  long peak_kb = 0;
};

void require(bool ok, const PtyProgram& program, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "sight_log_bench: no %s\n%s\n", what, program.screen_text().c_str());
  std::exit(1);
}

constexpr auto LONG_WAIT = std::chrono::milliseconds(600000);

PtyProgram open_log(const std::string& binary, const std::string& path) {
  return PtyProgram(
      PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--sights", path}, .program = binary});
}

// Each key pressed after the one before has been shown and the program has had 150 ms to
// work ahead, as a navigator's keys come: the time to the screen, and the processor time
// of the key and of the work that follows it.
KeyFigures keys(PtyProgram& program, const std::vector<VTermKey>& presses) {
  std::vector<double> to_screen;
  std::vector<double> cpu;
  for (VTermKey key : presses) {
    const std::string before = program.row(25);
    const auto cpu_before = program.cpu_time();
    const auto start = std::chrono::steady_clock::now();
    program.press(key);
    require(program.wait_until([&] { return program.row(25) != before; }), program, "scroll");
    to_screen.push_back(ms_of(std::chrono::steady_clock::now() - start));
    program.run_for(std::chrono::milliseconds(150));
    cpu.push_back(ms_of(program.cpu_time() - cpu_before));
  }
  return {median(to_screen), median(cpu)};
}

// The processor time of replacing a file of this size as a save replaces it: the new text
// written in pieces of a MiB to a temporary file, fsync, the rename over the old file (whose
// pages and blocks are then given back) and the fsync of the folder. What a change costs
// beyond this is the program's own work.
double write_alone_ms(const std::string& folder, std::size_t bytes) {
  const std::string path = folder + "/write-alone.tsv";
  const std::string temporary = folder + "/.write-alone.tmp";
  const std::string piece(std::size_t{1} << 20U, 'x');
  const auto write_file_of = [&](const std::string& name) {
    const int out = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (std::size_t left = bytes; left > 0;) {
      const std::size_t n = std::min(left, piece.size());
      if (write(out, piece.data(), n) < 0) break;
      left -= n;
    }
    fsync(out);
    close(out);
  };
  write_file_of(path);  // the file to replace
  struct rusage before {};
  struct rusage after {};
  getrusage(RUSAGE_SELF, &before);
  write_file_of(temporary);
  std::rename(temporary.c_str(), path.c_str());
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  fsync(dir);
  close(dir);
  getrusage(RUSAGE_SELF, &after);
  std::filesystem::remove(path);
  const auto seconds = [](const struct rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
  };
  return (seconds(after) - seconds(before)) * 1000;
}

Figures measure(const std::string& binary, const std::string& path, int sights) {
  Figures f;
  f.sights = sights;
  f.file_mb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  PtyProgram program = open_log(binary, path);
  require(program.wait_for_text("COMMAND ?", 30, LONG_WAIT), program, "first screen");
  f.open_s = seconds_of(program.cpu_time());
  program.run_for(std::chrono::milliseconds(300));  // the pages around worked ahead

  f.up = keys(program, std::vector<VTermKey>(11, VTERM_KEY_UP));
  f.page_up = keys(program, std::vector<VTermKey>(11, VTERM_KEY_PAGEUP));
  f.page_down = keys(program, std::vector<VTermKey>(11, VTERM_KEY_PAGEDOWN));
  std::vector<VTermKey> home_end;
  for (int i = 0; i < 6; ++i) home_end.push_back(i % 2 == 0 ? VTERM_KEY_HOME : VTERM_KEY_END);
  f.home_end = keys(program, home_end);

  std::vector<double> changes;
  for (int i = 0; i < 5; ++i) {
    const auto cpu = program.cpu_time();
    program.send("X " + std::to_string(sights) + "\r");
    const char* done = i % 2 == 0 ? "LEFT OUT OF THE FIX" : "BACK IN THE FIX";
    require(program.wait_for_text(done, 27, LONG_WAIT), program, "change");
    program.settle(std::chrono::milliseconds(5));
    changes.push_back(ms_of(program.cpu_time() - cpu));
  }
  f.change_ms = median(changes);
  program.send("D " + std::to_string(sights) + "\r");
  require(program.wait_for_text("(Y/N) ?", 30, LONG_WAIT), program, "question");
  program.settle(std::chrono::milliseconds(5));
  const auto cpu = program.cpu_time();
  program.send("Y\r");
  require(program.wait_for_text("DELETED", 27, LONG_WAIT), program, "deletion");
  program.settle(std::chrono::milliseconds(5));
  f.delete_ms = ms_of(program.cpu_time() - cpu);
  f.write_ms = write_alone_ms(std::filesystem::path(path).parent_path().string(),
                              std::filesystem::file_size(path));
  program.follow_to_exit();
  program.press(VTERM_KEY_ESCAPE);
  program.wait_exit(LONG_WAIT);
  f.peak_kb = program.peak_rss_kb();

  // --fix, as a script runs it: the child's processor time.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
    execl(binary.c_str(), binary.c_str(), "--fix", path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  f.fix_s = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return f;
}

std::optional<std::string> file_text(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "r");
  if (in == nullptr) return std::nullopt;
  std::string text;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
  std::fclose(in);
  return text;
}

// The log written and on the disk before a run, so that no write-back of it is left to
// slow the run's own saves.
void write_text(const std::string& path, const std::string& text) {
  if (std::FILE* out = std::fopen(path.c_str(), "w")) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
    fsync(fileno(out));
    std::fclose(out);
  }
}

struct Ending {
  double longest_ms = 0;  // from the signal (or Ctrl+C) to the exit, the longest of the runs
  std::string fault;      // empty when nothing was lost and no temporary file left
};

enum class Moment { at_the_prompt, opening, saving };

bool temporary_file_in(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".tmp") return true;
  }
  return false;
}

// Ctrl+C, SIGTERM and SIGHUP at one moment of a run: how long the program takes to end, and
// whether the log and the recovery file hold the change between them (a save under way
// finished, or its temporary file removed and the change in the recovery file).
Ending ending(const std::string& binary, const std::string& path, const std::string& text,
              int sights, Moment moment, double open_s) {
  Ending e;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    write_text(path, text);
    std::filesystem::remove(path + ".recovery");
    PtyProgram program = open_log(binary, path);
    if (moment == Moment::opening) {
      // Halfway through the reading of the log.
      std::this_thread::sleep_for(std::chrono::duration<double>(open_s / 2));
    } else {
      require(program.wait_for_text("COMMAND ?", 30, LONG_WAIT), program, "first screen");
      program.run_for(std::chrono::milliseconds(100));
    }
    if (moment == Moment::saving) {
      // The command typed and shown, then Enter: the change made (well under a
      // millisecond), its save under way (a large log's takes tens of milliseconds).
      const std::string command = "X " + std::to_string(sights);
      program.send(command);
      require(program.wait_for_text(command, 30, LONG_WAIT), program, "command");
      program.send("\r");
      // Until its temporary file is there, or the save is done (a small log's is over in
      // a millisecond or two).
      const auto sent = std::chrono::steady_clock::now();
      const auto inode = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
      };
      const auto read_inode = inode();  // a save renames a new file into place
      while (!temporary_file_in(folder) && inode() == read_inode &&
             std::chrono::steady_clock::now() - sent < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
      }
    }
    const auto start = std::chrono::steady_clock::now();
    if (signal == SIGINT) {
      program.send("\x03");
    } else {
      program.send_signal(signal);
    }
    require(program.wait_exit(LONG_WAIT).has_value(), program, "exit");
    e.longest_ms = std::max(e.longest_ms, ms_of(std::chrono::steady_clock::now() - start));
    if (moment != Moment::saving) continue;
    // The change is in the log or in the recovery file, and no temporary file is left.
    const std::optional<std::string> now = file_text(path);
    const std::optional<std::string> recovery = file_text(path + ".recovery");
    const bool changed = now && *now != text;
    const char* name = signal == SIGINT ? "Ctrl+C" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
    if (now == text && !(recovery && recovery->find("\tno\n") != std::string::npos)) {
      e.fault += std::string(e.fault.empty() ? "" : "; ") + name + ": THE CHANGE LOST";
    } else if (changed && now->size() != text.size() - 1) {
      e.fault += std::string(e.fault.empty() ? "" : "; ") + name + ": THE LOG WRONG";
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".tmp" && entry.path().filename().string()[0] == '.') {
        e.fault += std::string(e.fault.empty() ? "" : "; ") + name + ": " +
                   entry.path().filename().string() + " LEFT";
      }
    }
  }
  write_text(path, text);
  std::filesystem::remove(path + ".recovery");
  return e;
}

std::string key_text(const KeyFigures& k) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f, %.2f", k.to_screen_ms, k.cpu_ms);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  int only = 0;
  std::string binary = QUILLOR_BINARY;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--quick") {
      quick = true;
    } else if (arg.rfind("--sights=", 0) == 0) {
      only = std::stoi(std::string(arg.substr(9)));
    } else if (arg.rfind("--program=", 0) == 0) {
      binary = std::string(arg.substr(10));
    } else {
      std::fprintf(stderr, "usage: sight_log_bench [--quick] [--sights=N] [--program=PATH]\n");
      return 2;
    }
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quillor-log-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::vector<int> sizes = {1000, 10000, 100000};
  if (!quick) sizes.push_back(1000000);
  if (only > 0) sizes = {only};
  std::printf(
      "| sights | file (MB) | open `--sights`, CPU (s) | Up: to the screen, CPU with the work "
      "ahead (ms) | PgUp (ms) | PgDn (ms) | Home, End (ms) | X n, CPU with the write (ms) | D n, "
      "CPU with the write (ms) | the atomic replace of the file alone, CPU (ms) | `--fix`, CPU (s) "
      "| peak memory (MB) "
      "| beyond the file, a sight (bytes) |\n|---|---|---|---|---|---|---|---|---|---|---|---|"
      "---|\n");
  std::vector<std::string> endings;
  for (int sights : sizes) {
    const std::string path = (folder / ("rounds-" + std::to_string(sights) + ".tsv")).string();
    const std::string log = star_rounds(sights);
    write_text(path, log);
    const Figures f = measure(binary, path, sights);
    // What an empty log holds, about 3.6 MB, is left out with the file's own text.
    const double beyond = (static_cast<double>(f.peak_kb) * 1024 - 3.6e6 - f.file_mb * 1e6) /
                          static_cast<double>(sights);
    std::printf(
        "| %d | %.1f | %.3f | %s | %s | %s | %s | %.1f | %.1f | %.1f | %.3f | %.1f | %.0f |\n",
        sights, f.file_mb, f.open_s, key_text(f.up).c_str(), key_text(f.page_up).c_str(),
        key_text(f.page_down).c_str(), key_text(f.home_end).c_str(), f.change_ms, f.delete_ms,
        f.write_ms, f.fix_s, static_cast<double>(f.peak_kb) / 1024, beyond);
    std::fflush(stdout);
    const Ending prompt = ending(binary, path, log, sights, Moment::at_the_prompt, f.open_s);
    const Ending opening = ending(binary, path, log, sights, Moment::opening, f.open_s);
    const Ending saving = ending(binary, path, log, sights, Moment::saving, f.open_s);
    char row[512];
    std::snprintf(row, sizeof row, "| %d | %.1f | %.1f | %.1f | %s |\n", sights, prompt.longest_ms,
                  opening.longest_ms, saving.longest_ms,
                  saving.fault.empty() ? "yes" : ("NO: " + saving.fault).c_str());
    endings.emplace_back(row);
  }
  std::printf(
      "\n| sights | Ctrl+C, SIGTERM, SIGHUP to the exit, the longest (ms): at the prompt | "
      "halfway through the opening | during the save of X n | the change in the log or the "
      "recovery file, no temporary file left |\n|---|---|---|---|---|\n");
  for (const std::string& row : endings) std::printf("%s", row.c_str());
  std::filesystem::remove_all(folder);
  return 0;
}
