// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log at 1 000 to 1 000 000 sights, on the real program through a pseudo-terminal:
// the processor time of opening `--sights` to its first screen, of one scroll key (Up, and
// PgUp), of one change (X on the newest sight, the save's write included) and of
// `--fix`, and the peak resident memory against the file's size. The logs are star rounds
// worked backwards: a ship sailing 090 at 6 kn along 41° N, round the world and round again,
// takes seven stars at each twilight from 1901 on (14 sights a day), each Hs from the
// almanac's GHA and declination at the DR, by the direct formulas with refraction and dip
// added back, so that every sight is worked as a navigator's would be.
// Usage: sight_log_bench [--quick] [--program=PATH]   (--quick: up to 100 000 sights)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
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

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Figures {
  int sights = 0;
  double file_mb = 0;
  double open_s = 0, up_ms = 0, page_ms = 0, change_ms = 0, fix_s = 0;
  long peak_kb = 0;
};

void require(bool ok, const PtyProgram& program, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "sight_log_bench: no %s\n%s\n", what, program.screen_text().c_str());
  std::exit(1);
}

Figures measure(const std::string& binary, const std::string& path, int sights) {
  Figures f;
  f.sights = sights;
  f.file_mb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  const auto wait = std::chrono::milliseconds(600000);
  PtyProgram program(
      PtyOptions{.env = {"ESCDELAY=25"}, .args = {"--sights", path}, .program = binary});
  require(program.wait_for_text("COMMAND ?", 30, wait), program, "first screen");
  f.open_s = seconds_of(program.cpu_time());

  auto key_ms = [&](VTermKey key, int count) {
    std::vector<double> each;
    for (int i = 0; i < count; ++i) {
      const std::string before = program.row(25);
      const auto cpu = program.cpu_time();
      program.press(key);
      require(program.wait_until([&] { return program.row(25) != before; }), program, "scroll");
      program.settle(std::chrono::milliseconds(5));
      each.push_back(seconds_of(program.cpu_time() - cpu) * 1000);
    }
    return median(each);
  };
  f.up_ms = key_ms(VTERM_KEY_UP, 21);
  f.page_ms = key_ms(VTERM_KEY_PAGEUP, 11);

  std::vector<double> changes;
  for (int i = 0; i < 5; ++i) {
    const auto cpu = program.cpu_time();
    program.send("X " + std::to_string(sights) + "\r");
    const char* done = i % 2 == 0 ? "LEFT OUT OF THE FIX" : "BACK IN THE FIX";
    require(program.wait_for_text(done, 27, wait), program, "change");
    program.settle(std::chrono::milliseconds(5));
    changes.push_back(seconds_of(program.cpu_time() - cpu) * 1000);
  }
  f.change_ms = median(changes);
  program.follow_to_exit();
  program.press(VTERM_KEY_ESCAPE);
  program.wait_exit(wait);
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

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  std::string binary = QUILLOR_BINARY;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--quick") {
      quick = true;
    } else if (arg.rfind("--program=", 0) == 0) {
      binary = std::string(arg.substr(10));
    } else {
      std::fprintf(stderr, "usage: sight_log_bench [--quick] [--program=PATH]\n");
      return 2;
    }
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quillor-log-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::vector<int> sizes = {1000, 10000, 100000};
  if (!quick) sizes.push_back(1000000);
  std::printf(
      "| sights | file (MB) | open `--sights`, CPU (s) | Up key, CPU (ms) | PgUp key, CPU "
      "(ms) | X n, CPU with the write (ms) | `--fix`, CPU (s) | peak memory (MB) | "
      "beyond the file, a sight (bytes) |\n|---|---|---|---|---|---|---|---|---|\n");
  for (int sights : sizes) {
    const std::string path = (folder / ("rounds-" + std::to_string(sights) + ".tsv")).string();
    if (std::FILE* out = std::fopen(path.c_str(), "w")) {
      const std::string log = star_rounds(sights);
      std::fwrite(log.data(), 1, log.size(), out);
      std::fclose(out);
    }
    const Figures f = measure(binary, path, sights);
    // What an empty log holds, about 3.6 MB, is left out with the file's own text.
    const double beyond = (static_cast<double>(f.peak_kb) * 1024 - 3.6e6 - f.file_mb * 1e6) /
                          static_cast<double>(sights);
    std::printf("| %d | %.1f | %.3f | %.2f | %.2f | %.1f | %.3f | %.1f | %.0f |\n", sights,
                f.file_mb, f.open_s, f.up_ms, f.page_ms, f.change_ms, f.fix_s,
                static_cast<double>(f.peak_kb) / 1024, beyond);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
