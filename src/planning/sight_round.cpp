// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the round: the candidates brightest first, each step's pick by its least
// azimuth from the bodies already chosen, ties of brightness going to the earlier (the
// list's own order, by Zn).
#include "planning/sight_round.h"

#include <algorithm>
#include <cmath>

namespace {

// A figure as the list prints it, rounded half up to its last digit (magnitudes and Zn to
// the tenth, Hc to the tenth of a minute): the choice is made on the printed figures, so
// that a navigator can make it again from the list. A Zn that prints as 360.0 is 0.0.
double printed(double value, double per_unit) {
  const double magnitude = std::floor(std::fabs(value) * per_unit + 0.5) / per_unit;
  return value < 0 ? -magnitude : magnitude;
}

struct Figures {
  double hc_deg;
  double zn_deg;
  double magnitude;
};

Figures printed_figures(const VisibleBody& body) {
  double zn = printed(body.zn_deg, 10.0);
  if (zn >= 360.0) zn = 0.0;
  return {printed(body.hc_deg, 600.0), zn, printed(body.magnitude, 10.0)};
}

// The azimuths' difference around the horizon, 0 to 180.
double apart_deg(double a_deg, double b_deg) {
  const double d = std::fmod(std::fabs(a_deg - b_deg), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

}  // namespace

double cut_angle_deg(double zn1_deg, double zn2_deg) {
  const double d = apart_deg(zn1_deg, zn2_deg);
  return d > 90.0 ? 180.0 - d : d;
}

std::vector<RoundBody> suggested_round(std::span<const VisibleBody> listed) {
  std::vector<Figures> bodies;
  for (const VisibleBody& body : listed) bodies.push_back(printed_figures(body));
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (bodies[i].hc_deg >= ROUND_MIN_ALTITUDE_DEG && bodies[i].hc_deg <= ROUND_MAX_ALTITUDE_DEG) {
      candidates.push_back(i);
    }
  }
  if (candidates.size() < ROUND_MIN_BODIES) return {};
  std::stable_sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
    return bodies[a].magnitude < bodies[b].magnitude;
  });
  std::vector<std::size_t> chosen{candidates.front()};
  std::vector<bool> taken(bodies.size(), false);
  taken[candidates.front()] = true;
  while (chosen.size() < ROUND_MAX_BODIES) {
    // Each candidate's least azimuth from the round so far.
    std::vector<double> spread(bodies.size(), -1.0);
    double farthest = -1.0;
    for (std::size_t c : candidates) {
      if (taken[c]) continue;
      double least = 360.0;
      for (std::size_t k : chosen)
        least = std::min(least, apart_deg(bodies[c].zn_deg, bodies[k].zn_deg));
      spread[c] = least;
      farthest = std::max(farthest, least);
    }
    const bool optional = chosen.size() >= ROUND_MIN_BODIES;
    if (farthest < 0 || (optional && farthest < ROUND_MIN_SPREAD_DEG)) break;
    const double enough =
        std::max(farthest - ROUND_BRIGHTNESS_SLACK_DEG, optional ? ROUND_MIN_SPREAD_DEG : 0.0);
    const auto pick = std::find_if(candidates.begin(), candidates.end(),
                                   [&](std::size_t c) { return !taken[c] && spread[c] >= enough; });
    chosen.push_back(*pick);
    taken[*pick] = true;
  }
  std::stable_sort(chosen.begin(), chosen.end(), [&](std::size_t a, std::size_t b) {
    return bodies[a].magnitude < bodies[b].magnitude;
  });
  std::vector<RoundBody> round;
  for (std::size_t a : chosen) {
    RoundBody r{a, a, -1.0};
    for (std::size_t b : chosen) {
      if (b == a) continue;
      const double cut = cut_angle_deg(bodies[a].zn_deg, bodies[b].zn_deg);
      if (cut > r.cut_deg) r = {a, b, cut};
    }
    round.push_back(r);
  }
  return round;
}
