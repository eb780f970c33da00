// SPDX-License-Identifier: GPL-3.0-or-later
// The legs between the logged sights, and a position carried back along them by
// Mercator sailing (a rhumb line sailed on the reciprocal course).
#include "ship_track.h"

#include <erfa.h>

#include <algorithm>

double utc_seconds(const CivilInstant& utc) {
  double mjd0 = 0;
  double mjd = 0;
  eraCal2jd(utc.year, utc.month, utc.day, &mjd0, &mjd);
  return mjd * 86400 + utc.hour * 3600.0 + utc.minute * 60.0 + utc.second;
}

double utc_hours(const CivilInstant& utc) {
  return utc_seconds(utc) / 3600;
}

ShipTrack ship_track(std::span<const LoggedSight> sights) {
  ShipTrack track;
  for (const LoggedSight& sight : sights) {
    track.legs.push_back({utc_hours(sight.utc), 0, sight.course_deg, sight.speed_kn});
  }
  // Sights at the same instant keep their order in the log.
  std::stable_sort(track.legs.begin(), track.legs.end(),
                   [](const TrackLeg& a, const TrackLeg& b) { return a.end_h < b.end_h; });
  for (std::size_t i = 0; i < track.legs.size(); ++i) {
    track.legs[i].start_h = i == 0 ? track.legs[i].end_h : track.legs[i - 1].end_h;
  }
  return track;
}

Position carried_back(const ShipTrack& track, Position later, double later_h, double earlier_h) {
  Position at = later;
  for (auto leg = track.legs.rbegin(); leg != track.legs.rend(); ++leg) {
    if (leg->end_h > later_h || leg->end_h <= earlier_h) continue;
    const double run_nm = leg->speed_kn * (leg->end_h - std::max(leg->start_h, earlier_h));
    at = position_after(at, leg->course_deg + 180, run_nm);
  }
  return at;
}
