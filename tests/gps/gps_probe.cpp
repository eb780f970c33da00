// SPDX-License-Identifier: GPL-3.0-or-later
// A test-only tool for the end-to-end test against gpsd: reads the GPS through the module
// as the program will, CALLS times PAUSE_MS apart on one source, and prints each reading,
// "fix UTC_MS LAT LON MODE" (UTC in milliseconds since 1970, degrees unrounded) or "none",
// so that a script can hold each fix against the track gpsd was fed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "gps/gpsd_address.h"
#include "gps/gpsd_source.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: gps_probe HOST:PORT CALLS PAUSE_MS\n");
    return 2;
  }
  const GpsdAddressParse parsed = parse_gpsd_address(argv[1]);
  if (!parsed.address) {
    std::fprintf(stderr, "gps_probe: %s\n", parsed.error.c_str());
    return 2;
  }
  const int calls = std::atoi(argv[2]);
  const std::chrono::milliseconds pause{std::atoi(argv[3])};
  GpsdSource source(*parsed.address);
  for (int i = 0; i < calls; ++i) {
    if (i > 0) std::this_thread::sleep_for(pause);
    const std::optional<GpsFix> fix = source.current_fix();
    if (fix) {
      std::printf("fix %lld %.9f %.9f %d\n",
                  static_cast<long long>(fix->utc.time_since_epoch().count()), fix->lat_deg,
                  fix->lon_deg, static_cast<int>(fix->mode));
    } else {
      std::printf("none\n");
    }
    std::fflush(stdout);
  }
  return 0;
}
