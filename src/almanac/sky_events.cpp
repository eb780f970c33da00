// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the events: the altitude above the event's own altitude is sampled every ten
// minutes; a change of sign between two samples holds one crossing, found by halving the
// interval; a turn of the altitude between samples (the body's highest or lowest) is found
// by the golden section and, when it reaches past the event's altitude, holds two. The
// same search with the horizon 2' up and 2' down tells which times are uncertain.
#include "almanac/sky_events.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SAMPLE_STEP_H = 10.0 / 60.0;
constexpr double MARGIN_H = 1.0;
constexpr int HALVINGS = 18;      // 10 minutes to 0.002 s
constexpr int GOLDEN_STEPS = 30;  // 20 minutes to 0.03 s
constexpr double MINUTES_PER_HOUR = 60.0;

struct Seen {
  TrackedPlace place;
  HorizonPlace horizon;
};

Seen seen_at(const BodyTrack& track, const ObserverPath& path, double t_h) {
  const TrackedPlace place = place_at(track, t_h);
  return {place, horizon_place(place.gha_deg, place.dec_deg, path(t_h))};
}

// The altitude above the event's altitude raised by shift_deg.
struct Excess {
  const BodyTrack& track;
  const ObserverPath& path;
  EventAltitude altitude;
  double shift_deg = 0;

  double operator()(double t_h) const {
    const Seen seen = seen_at(track, path, t_h);
    return seen.horizon.altitude_deg - event_altitude_deg(altitude, seen.place) - shift_deg;
  }
};

struct Found {
  double t_h = 0;
  Crossing crossing = Crossing::rising;
};

// The root between lo and hi, where f changes sign.
template <class F>
double halved(const F& f, double lo, double hi) {
  const bool lo_negative = f(lo) < 0;
  for (int i = 0; i < HALVINGS; ++i) {
    const double mid = 0.5 * (lo + hi);
    if ((f(mid) < 0) == lo_negative) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// The instant of f's highest (sign +1) or lowest (sign -1) value between lo and hi.
template <class F>
double turn_of(const F& f, double lo, double hi, double sign) {
  const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
  double a = hi - ratio * (hi - lo);
  double b = lo + ratio * (hi - lo);
  double fa = sign * f(a);
  double fb = sign * f(b);
  for (int i = 0; i < GOLDEN_STEPS; ++i) {
    if (fa > fb) {
      hi = b;
      b = a;
      fb = fa;
      a = hi - ratio * (hi - lo);
      fa = sign * f(a);
    } else {
      lo = a;
      a = b;
      fa = fb;
      b = lo + ratio * (hi - lo);
      fb = sign * f(b);
    }
  }
  return 0.5 * (lo + hi);
}

struct Samples {
  std::vector<double> t_h;
  std::vector<Seen> seen;
};

// Every crossing of the samples' span, and the turns that come near without crossing.
struct Search {
  std::vector<Found> crossings;
  std::vector<double> grazes_h;
};

Search search(const Samples& samples, const Excess& f, double graze_deg) {
  Search found;
  std::vector<double> value(samples.t_h.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const Seen& s = samples.seen[i];
    value[i] = s.horizon.altitude_deg - event_altitude_deg(f.altitude, s.place) - f.shift_deg;
  }
  for (std::size_t i = 0; i + 1 < value.size(); ++i) {
    const double t0 = samples.t_h[i];
    const double t1 = samples.t_h[i + 1];
    const bool below0 = value[i] < 0;
    if (below0 != (value[i + 1] < 0)) {
      found.crossings.push_back({halved(f, t0, t1), below0 ? Crossing::rising : Crossing::setting});
      continue;
    }
    // A turn at sample i + 1 that may reach across between samples i and i + 2.
    if (i + 2 >= value.size() || below0 != (value[i + 2] < 0)) continue;
    const double v = value[i + 1];
    const bool highest = v >= value[i] && v >= value[i + 2];
    const bool lowest = v <= value[i] && v <= value[i + 2];
    if (highest == lowest || (highest && !below0) || (lowest && below0)) continue;
    const double t2 = samples.t_h[i + 2];
    const double turn = turn_of(f, t0, t2, highest ? 1.0 : -1.0);
    const double at_turn = f(turn);
    if ((at_turn < 0) != below0) {
      const Crossing first = below0 ? Crossing::rising : Crossing::setting;
      const Crossing second = below0 ? Crossing::setting : Crossing::rising;
      found.crossings.push_back({halved(f, t0, turn), first});
      found.crossings.push_back({halved(f, turn, t2), second});
    } else if (std::fabs(at_turn) <= graze_deg) {
      found.grazes_h.push_back(turn);
    }
  }
  return found;
}

// Whether a crossing of the same kind lies within the time limit of t_h.
bool has_match(const std::vector<Found>& crossings, const Found& event) {
  return std::any_of(crossings.begin(), crossings.end(), [&event](const Found& c) {
    return c.crossing == event.crossing &&
           std::fabs(c.t_h - event.t_h) * MINUTES_PER_HOUR <= UNCERTAIN_TIME_MIN;
  });
}

bool within(double t_h, double from_h, double to_h) {
  return t_h >= from_h && t_h < to_h;
}

}  // namespace

double event_altitude_deg(const EventAltitude& altitude, const TrackedPlace& place) {
  return altitude.base_deg +
         (altitude.sd_factor * place.sd_min + altitude.hp_factor * place.hp_min) / 60.0;
}

std::vector<AltitudeEvents> altitude_events(const BodyTrack& track, const ObserverPath& path,
                                            std::span<const EventAltitude> altitudes, double from_h,
                                            double to_h) {
  Samples samples;
  const double first = from_h - MARGIN_H;
  const auto count = static_cast<int>(std::ceil((to_h - from_h + 2 * MARGIN_H) / SAMPLE_STEP_H));
  for (int i = 0; i <= count; ++i) {
    const double t = first + SAMPLE_STEP_H * i;
    samples.t_h.push_back(t);
    samples.seen.push_back(seen_at(track, path, t));
  }
  const double shift_deg = UNCERTAIN_HORIZON_MIN / 60.0;
  std::vector<AltitudeEvents> result;
  for (const EventAltitude& altitude : altitudes) {
    const Search level = search(samples, Excess{track, path, altitude, 0.0}, shift_deg);
    const Search up = search(samples, Excess{track, path, altitude, shift_deg}, 0.0);
    const Search down = search(samples, Excess{track, path, altitude, -shift_deg}, 0.0);
    AltitudeEvents events;
    for (const Found& c : level.crossings) {
      if (!within(c.t_h, from_h, to_h)) continue;
      AltitudeEvent event;
      event.t_h = c.t_h;
      event.crossing = c.crossing;
      event.azimuth_deg = seen_at(track, path, c.t_h).horizon.azimuth_deg;
      event.uncertain = !has_match(up.crossings, c) || !has_match(down.crossings, c);
      events.events.push_back(event);
    }
    for (double t : level.grazes_h) {
      if (within(t, from_h, to_h)) events.grazes_h.push_back(t);
    }
    if (events.events.empty()) {
      const Excess f{track, path, altitude, 0.0};
      events.stretch = f(from_h) < 0 ? Stretch::below : Stretch::above;
    }
    result.push_back(std::move(events));
  }
  return result;
}

std::vector<MeridianPassage> meridian_passages(const BodyTrack& track, const ObserverPath& path,
                                               bool upper, double from_h, double to_h) {
  const double target_deg = upper ? 0.0 : 180.0;
  // LHA less the target, from -180 to 180: it grows through 0 at the passage.
  const auto hour_angle = [&](double t_h) {
    const TrackedPlace place = place_at(track, t_h);
    double off = place.gha_deg + path(t_h).lon_deg - target_deg;
    off -= 360.0 * std::floor(off / 360.0 + 0.5);
    return off;
  };
  std::vector<MeridianPassage> passages;
  double t0 = from_h - SAMPLE_STEP_H;
  double v0 = hour_angle(t0);
  while (t0 < to_h) {
    const double t1 = t0 + SAMPLE_STEP_H;
    const double v1 = hour_angle(t1);
    if (v0 < 0 && v1 >= 0 && v1 - v0 < 180.0) {
      const double t = halved(hour_angle, t0, t1);
      if (within(t, from_h, to_h)) {
        passages.push_back({t, seen_at(track, path, t).horizon.altitude_deg});
      }
    }
    t0 = t1;
    v0 = v1;
  }
  return passages;
}
