// SPDX-License-Identifier: GPL-3.0-or-later
// The day's events of a body seen from a place that may move (a ship on its course): the
// instants its centre crosses an altitude (rise and set, the twilights), and its meridian
// passages, each found where the observer is at that instant. A time is uncertain when a
// change of 2' in the horizon moves it by more than 2 minutes or removes the event: where
// the body grazes the altitude, as the Sun does near the polar circles. Times are hours
// from the track's epoch; the track must cover an hour before and after the stretch
// searched.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "almanac/body_track.h"
#include "almanac/horizon.h"

// Where the observer is at a time (hours from the epoch).
using ObserverPath = std::function<GeoPoint(double t_h)>;

// The altitude of the body's centre at an event: base_deg plus sd_factor times the
// semi-diameter and hp_factor times the horizontal parallax at that instant.
struct EventAltitude {
  double base_deg = 0;
  double sd_factor = 0;
  double hp_factor = 0;
};

// Rise and set as the printed almanac times them: the upper limb on a sea-level horizon,
// 34' of refraction, the semi-diameter and the parallax (the Moon's, and the Sun's 0.15')
// at that instant.
inline constexpr double HORIZON_REFRACTION_MIN = 34.0;
inline constexpr EventAltitude LIMB_ON_HORIZON{-HORIZON_REFRACTION_MIN / 60.0, -1.0, 1.0};
// Twilight: the Sun's centre 6 and 12 degrees below the horizon.
inline constexpr EventAltitude CIVIL_TWILIGHT{-6.0, 0.0, 0.0};
inline constexpr EventAltitude NAUTICAL_TWILIGHT{-12.0, 0.0, 0.0};

// The uncertain time's rule: the change of the horizon, and the most the time may move.
inline constexpr double UNCERTAIN_HORIZON_MIN = 2.0;
inline constexpr double UNCERTAIN_TIME_MIN = 2.0;

double event_altitude_deg(const EventAltitude& altitude, const TrackedPlace& place);

enum class Crossing { rising, setting };

struct AltitudeEvent {
  double t_h = 0;
  Crossing crossing = Crossing::rising;
  double azimuth_deg = 0;  // Zn at that instant
  bool uncertain = false;
};

// Without an event in the stretch, the body stays above or below the altitude throughout.
enum class Stretch { crosses, above, below };

struct AltitudeEvents {
  std::vector<AltitudeEvent> events;  // in [from_h, to_h), in time order
  Stretch stretch = Stretch::crosses;
  // The instants the body comes within 2' of the altitude without reaching it, in
  // [from_h, to_h): a horizon 2' away would make an event there (so its absence is
  // uncertain too).
  std::vector<double> grazes_h;
};

// The events of each altitude, found on the same samples of the body's altitude.
std::vector<AltitudeEvents> altitude_events(const BodyTrack& track, const ObserverPath& path,
                                            std::span<const EventAltitude> altitudes, double from_h,
                                            double to_h);

struct MeridianPassage {
  double t_h = 0;
  double altitude_deg = 0;  // of the centre, geocentric, at that instant
};

// The instants in [from_h, to_h) at which LHA is 0 (upper) or 180 (lower), in time order.
std::vector<MeridianPassage> meridian_passages(const BodyTrack& track, const ObserverPath& path,
                                               bool upper, double from_h, double to_h);
