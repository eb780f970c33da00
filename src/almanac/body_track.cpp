// SPDX-License-Identifier: GPL-3.0-or-later
// Tabulating a body's place and reading it between the steps by Lagrange's four-point
// formula. Over a step of a few hours the Moon's place departs from a cubic by far less
// than 0.01' (its fastest terms have periods of two weeks and more), so the places read
// from a track are the almanac's own.
#include "almanac/body_track.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double EARTH_TURN_DEG_PER_H = 15.0;
constexpr std::size_t STENCIL = 4;

double lagrange4(const double (&y)[STENCIL], double u) {
  // Nodes at -1, 0, 1, 2 (u from the second node, in steps).
  const double a = u + 1;
  const double b = u;
  const double c = u - 1;
  const double d = u - 2;
  return -y[0] * b * c * d / 6 + y[1] * a * c * d / 2 - y[2] * a * b * d / 2 + y[3] * a * b * c / 6;
}

}  // namespace

void extend_track(BodyTrack& track, const AlmanacEntry& entry) {
  TrackedPlace place;
  place.gha_deg = entry.gha_deg;
  place.dec_deg = entry.dec_deg.value_or(0.0);
  place.sd_min = entry.sd_min.value_or(0.0);
  place.hp_min = entry.hp_min.value_or(0.0);
  if (!track.places.empty()) {
    const double expected = track.places.back().gha_deg + EARTH_TURN_DEG_PER_H * track.step_h;
    double off = place.gha_deg - expected;
    off -= 360.0 * std::round(off / 360.0);
    place.gha_deg = expected + off;
  }
  track.places.push_back(place);
}

TrackedPlace place_at(const BodyTrack& track, double t_h) {
  const double x = (t_h - track.first_h) / track.step_h;
  const auto last_start = static_cast<double>(track.places.size() - STENCIL);
  const double start = std::clamp(std::floor(x) - 1.0, 0.0, last_start);
  const auto first = static_cast<std::size_t>(start);
  const double u = x - start - 1.0;
  double gha[STENCIL];
  double dec[STENCIL];
  double sd[STENCIL];
  double hp[STENCIL];
  for (std::size_t i = 0; i < STENCIL; ++i) {
    const TrackedPlace& p = track.places[first + i];
    gha[i] = p.gha_deg;
    dec[i] = p.dec_deg;
    sd[i] = p.sd_min;
    hp[i] = p.hp_min;
  }
  return {lagrange4(gha, u), lagrange4(dec, u), lagrange4(sd, u), lagrange4(hp, u)};
}

double track_end_h(const BodyTrack& track) {
  return track.first_h + track.step_h * static_cast<double>(track.places.size() - 1);
}

std::vector<BodyTrack> body_tracks(const CivilInstant& epoch, double dut1_s,
                                   std::span<const Body> bodies, double first_h, double step_h,
                                   int count) {
  std::vector<BodyTrack> tracks(bodies.size(), BodyTrack{first_h, step_h, {}});
  for (int k = 0; k < count; ++k) {
    const CivilInstant at = add_hours(epoch, first_h + step_h * k);
    const std::vector<AlmanacEntry> entries = almanac_entries(time_scales(at, dut1_s), bodies);
    for (std::size_t b = 0; b < bodies.size(); ++b) extend_track(tracks[b], entries[b]);
  }
  return tracks;
}
