// SPDX-License-Identifier: GPL-3.0-or-later
// The bodies up at star time and the round of sights suggested among them: 3 to 6 bodies
// 15 to 70 degrees up, spread as evenly as may be in azimuth, the brightest preferred.
//
// The choice: the brightest body up opens the round; then, again and again, the body that
// lies farthest in azimuth from every one chosen so far joins it, where several lie about
// as far (within 10 degrees of the farthest), the brightest of them. Three bodies always
// join when there are three; a fourth, fifth or sixth only when it lies at least 40 degrees
// from each of the others (six evenly spread lie 60 apart). Each comes with the body of the
// round its line of position crosses most nearly at right angles: its best cut. The choice
// is made on the figures as the list prints them (Hc to 0.1', Zn and magnitude to 0.1), of
// equal magnitudes the earlier in the list (by Zn) first.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

// A body between 10 and 75 degrees up at star time.
struct VisibleBody {
  std::string name;
  double hc_deg = 0;
  double zn_deg = 0;
  double magnitude = 0;
  std::optional<double> hs_deg;  // the sextant's preset
};

inline constexpr double ROUND_MIN_ALTITUDE_DEG = 15;
inline constexpr double ROUND_MAX_ALTITUDE_DEG = 70;
inline constexpr std::size_t ROUND_MIN_BODIES = 3;
inline constexpr std::size_t ROUND_MAX_BODIES = 6;
inline constexpr double ROUND_MIN_SPREAD_DEG = 40;
inline constexpr double ROUND_BRIGHTNESS_SLACK_DEG = 10;

struct RoundBody {
  std::size_t body = 0;      // its index among the visible bodies
  std::size_t best_cut = 0;  // the index of the body it cuts best with
  double cut_deg = 0;        // the angle its line of position makes with that one's, 0 to 90
};

// The round, brightest first; empty when fewer than three bodies are 15 to 70 degrees up.
std::vector<RoundBody> suggested_round(std::span<const VisibleBody> listed);

// The angle between two lines of position, from the azimuths (0 to 90 degrees).
double cut_angle_deg(double zn1_deg, double zn2_deg);
