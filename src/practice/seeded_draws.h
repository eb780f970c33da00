// SPDX-License-Identifier: GPL-3.0-or-later
// The draws of the practice's generators: a splitmix64 sequence from a seed, and whole
// numbers and coins drawn from it, the same on every machine.
#pragma once

#include <cstdint>

// splitmix64: each seed starts its own well-mixed sequence of 64-bit numbers.
struct Splitmix64 {
  std::uint64_t state = 0;
};

inline std::uint64_t next_random(Splitmix64& random) {
  random.state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = random.state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// 0..count-1; the bias of the remainder is below 2^-50 for the counts drawn.
inline std::int64_t draw_below(Splitmix64& random, std::int64_t count) {
  return static_cast<std::int64_t>(next_random(random) % static_cast<std::uint64_t>(count));
}

inline bool draw_coin(Splitmix64& random) {
  return draw_below(random, 2) == 1;
}
