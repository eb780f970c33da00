// SPDX-License-Identifier: GPL-3.0-or-later
// The sight generator: a splitmix64 sequence drawn into whole-minute entries, and the
// altitude at the DR decided in integer fixed point (no floating point, no mathematics
// library), so that the choice between drawing again and keeping a sight, and the Ho
// it gets, are the same on every machine.
#include "practice/sight_generator.h"

#include <chrono>
#include <exception>
#include <random>

#include "practice/fixed_trig.h"
#include "seeded_draws.h"

namespace {

constexpr std::int64_t MAX_LAT_MINUTES = std::int64_t{65} * 60;   // 0°00'..64°59'
constexpr std::int64_t MAX_DEC_MINUTES = std::int64_t{60} * 60;   // 0°00'..59°59'
constexpr std::int64_t MAX_GHA_MINUTES = std::int64_t{360} * 60;  // 0°00'..359°59'
constexpr std::int64_t MAX_LON_MINUTES = std::int64_t{180} * 60;  // 0°00'..179°59'
// The altitude at the DR, in whole minutes below it, kept within 5°30'..79°29'; Ho then
// lies up to 29' either side, inside 5°01'..79°58'.
constexpr std::int64_t LOWEST_ALTITUDE = 5 * 60 + 30;
constexpr std::int64_t HIGHEST_ALTITUDE = 79 * 60 + 29;
constexpr std::int64_t MAX_HO_OFFSET = 29;

// The whole minutes of the altitude whose sine is s: the largest m in low..high with
// sin m <= s, given sin low <= s < sin(high + 1). The sine rises on this range.
std::int64_t altitude_minutes(std::int64_t s, std::int64_t low, std::int64_t high) {
  std::int64_t below = low;       // sin below <= s
  std::int64_t above = high + 1;  // sin above > s
  while (above - below > 1) {
    std::int64_t middle = below + (above - below) / 2;
    if (fixed_sin_minutes(middle) <= s) {
      below = middle;
    } else {
      above = middle;
    }
  }
  return below;
}

double whole(std::int64_t n) {
  return static_cast<double>(n);
}

}  // namespace

SightRecord generate_sight(std::uint64_t seed) {
  Splitmix64 random{seed};
  for (;;) {
    const std::int64_t lat = draw_below(random, MAX_LAT_MINUTES);
    const bool lat_south = draw_coin(random);
    const std::int64_t dec = draw_below(random, MAX_DEC_MINUTES);
    const bool dec_south = draw_coin(random);
    const std::int64_t gha = draw_below(random, MAX_GHA_MINUTES);
    const std::int64_t lon = draw_below(random, MAX_LON_MINUTES);
    const bool lon_west = draw_coin(random);
    const std::int64_t ho_offset = draw_below(random, 2 * MAX_HO_OFFSET + 1) - MAX_HO_OFFSET;

    // sin Hc = sin Lat sin Dec + cos Lat cos Dec cos LHA, south and west negative.
    const std::int64_t lat_signed = lat_south ? -lat : lat;
    const std::int64_t dec_signed = dec_south ? -dec : dec;
    const std::int64_t lha = gha + (lon_west ? -lon : lon);
    const std::int64_t sin_altitude =
        fixed_multiply(fixed_sin_minutes(lat_signed), fixed_sin_minutes(dec_signed)) +
        fixed_multiply(fixed_multiply(fixed_cos_minutes(lat_signed), fixed_cos_minutes(dec_signed)),
                       fixed_cos_minutes(lha));
    if (sin_altitude < fixed_sin_minutes(LOWEST_ALTITUDE) ||
        sin_altitude >= fixed_sin_minutes(HIGHEST_ALTITUDE + 1)) {
      continue;
    }
    const std::int64_t ho =
        altitude_minutes(sin_altitude, LOWEST_ALTITUDE, HIGHEST_ALTITUDE) + ho_offset;

    return SightRecord{.dr_lat_deg = whole(lat / 60),
                       .dr_lat_min = whole(lat % 60),
                       .dr_lat_name = lat_south ? LatitudeName::south : LatitudeName::north,
                       .dec_deg = whole(dec / 60),
                       .dec_min = whole(dec % 60),
                       .dec_name = dec_south ? LatitudeName::south : LatitudeName::north,
                       .ho_deg = whole(ho / 60),
                       .ho_min = whole(ho % 60),
                       .ho_sign = {"+"},
                       .gha_deg = whole(gha / 60),
                       .gha_min = whole(gha % 60),
                       .dr_lon_deg = whole(lon / 60),
                       .dr_lon_min = whole(lon % 60),
                       .dr_lon_name = {lon_west ? "W" : "E"}};
  }
}

std::uint64_t fresh_seed() {
  constexpr std::uint64_t SEEDS = 99999;
  std::uint64_t entropy = 0;
  try {
    std::random_device device;
    entropy = (std::uint64_t{device()} << 32) ^ device();
  } catch (const std::exception&) {
    // No entropy source: the clock serves as well for a practice problem.
    entropy =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  return entropy % SEEDS + 1;
}
