// SPDX-License-Identifier: GPL-3.0-or-later
// Making the day's plan: the zone, the tracks of the bodies over the ship's day, the events
// found along the ship's run, the words for what does not happen, and the two star times.
#include "planning/day_plan.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "almanac/almanac_entry.h"
#include "almanac/magnitudes.h"
#include "almanac/sky_events.h"
#include "almanac/sky_tracks.h"
#include "navigation/fix.h"
#include "planning/sextant_preset.h"

namespace {

constexpr double DAY_H = 24.0;
constexpr int LAST_ZONE = 12;

// An altitude's events as the plan names them, and its words when it has none.
struct Rule {
  EventAltitude altitude;
  const char* rising;
  const char* setting;
  const char* no_rising;
  const char* no_setting;
  const char* above;  // the body stays above it all day
  const char* below;
  const char* graze;
};

// The Sun's altitudes from the highest to the lowest.
constexpr Rule SUN_RULES[] = {
    {LIMB_ON_HORIZON, "SUNRISE", "SUNSET", "NO SUNRISE THIS DAY", "NO SUNSET THIS DAY",
     "THE SUN STAYS ABOVE THE HORIZON ALL DAY: NO SUNRISE OR SUNSET",
     "THE SUN STAYS BELOW THE HORIZON ALL DAY: NO SUNRISE OR SUNSET", "SUN GRAZES THE HORIZON"},
    {CIVIL_TWILIGHT, "CIVIL TWILIGHT BEGINS", "CIVIL TWILIGHT ENDS",
     "CIVIL TWILIGHT DOES NOT BEGIN THIS DAY", "CIVIL TWILIGHT DOES NOT END THIS DAY",
     "CIVIL TWILIGHT ALL NIGHT: THE SUN STAYS ABOVE -6 DEGREES",
     "THE SUN STAYS BELOW -6 DEGREES ALL DAY: NO CIVIL TWILIGHT", "SUN GRAZES -6 DEGREES"},
    {NAUTICAL_TWILIGHT, "NAUTICAL TWILIGHT BEGINS", "NAUTICAL TWILIGHT ENDS",
     "NAUTICAL TWILIGHT DOES NOT BEGIN THIS DAY", "NAUTICAL TWILIGHT DOES NOT END THIS DAY",
     "NAUTICAL TWILIGHT ALL NIGHT: THE SUN STAYS ABOVE -12 DEGREES",
     "THE SUN STAYS BELOW -12 DEGREES ALL DAY: NO TWILIGHT", "SUN GRAZES -12 DEGREES"},
};
constexpr std::size_t HORIZON = 0;
constexpr std::size_t CIVIL = 1;
constexpr std::size_t NAUTICAL = 2;

constexpr Rule MOON_RULE = {LIMB_ON_HORIZON,
                            "MOONRISE",
                            "MOONSET",
                            "NO MOONRISE THIS DAY",
                            "NO MOONSET THIS DAY",
                            "THE MOON STAYS ABOVE THE HORIZON ALL DAY: NO MOONRISE OR MOONSET",
                            "THE MOON STAYS BELOW THE HORIZON ALL DAY: NO MOONRISE OR MOONSET",
                            "MOON GRAZES THE HORIZON"};

void add_crossings(DayPlan& plan, const Rule& rule, const AltitudeEvents& found) {
  bool rose = false;
  bool set = false;
  for (const AltitudeEvent& e : found.events) {
    const bool rising = e.crossing == Crossing::rising;
    (rising ? rose : set) = true;
    PlanEvent event;
    event.t_h = e.t_h;
    event.name = rising ? rule.rising : rule.setting;
    event.azimuth_deg = e.azimuth_deg;
    event.uncertain = e.uncertain;
    plan.events.push_back(event);
  }
  for (double t : found.grazes_h) {
    PlanEvent event;
    event.t_h = t;
    event.name = rule.graze;
    event.uncertain = true;
    plan.events.push_back(event);
  }
  if (found.stretch == Stretch::crosses) {
    if (!rose) plan.notes.emplace_back(rule.no_rising);
    if (!set) plan.notes.emplace_back(rule.no_setting);
  }
}

// The words for the Sun's day without an event: of the altitudes it stays above, only the
// highest is said (it stays above the lower ones too), of those it stays below, the lowest.
void add_sun_stretches(DayPlan& plan, std::span<const AltitudeEvents> sun) {
  for (std::size_t i = 0; i < sun.size(); ++i) {
    if (sun[i].stretch == Stretch::above) {
      plan.notes.emplace_back(SUN_RULES[i].above);
      break;
    }
  }
  for (std::size_t i = sun.size(); i-- > 0;) {
    if (sun[i].stretch == Stretch::below) {
      plan.notes.emplace_back(SUN_RULES[i].below);
      break;
    }
  }
}

void add_passages(DayPlan& plan, const BodyTrack& track, const ObserverPath& path,
                  const std::string& body, Limb limb, bool moon) {
  const std::vector<MeridianPassage> passages =
      meridian_passages(track, path, true, plan.start_h, plan.start_h + DAY_H);
  for (const MeridianPassage& p : passages) {
    PlanEvent event;
    event.t_h = p.t_h;
    event.name = body + " MERIDIAN PASSAGE";
    event.altitude_deg = p.altitude_deg;
    if (p.altitude_deg > 0) {
      const TrackedPlace place = place_at(track, p.t_h);
      const PresetDisc disc{limb, limb == Limb::centre ? 0.0 : place.sd_min, place.hp_min, moon};
      // On the meridian the body bears north or south of the ship's place then.
      const GeoPoint ship = path(p.t_h);
      const SightGeometry geometry{ship.lat_deg,
                                   horizon_place(place.gha_deg, place.dec_deg, ship).azimuth_deg};
      event.preset_deg = sextant_preset_deg(p.altitude_deg, disc, plan.request.height_m, geometry);
    }
    plan.events.push_back(event);
  }
  if (passages.empty()) plan.notes.push_back("NO " + body + " MERIDIAN PASSAGE THIS DAY");
}

const AltitudeEvent* first_event(const AltitudeEvents& found, Crossing crossing, double after_h) {
  for (const AltitudeEvent& e : found.events) {
    if (e.crossing == crossing && e.t_h > after_h) return &e;
  }
  return nullptr;
}

// A body up at star time, with its preset, or nullopt when it is not 10 to 75 degrees up.
std::optional<VisibleBody> visible_body(const Body& body, double gha_deg, double dec_deg,
                                        const PresetDisc& disc, const SkyFrame& frame,
                                        const StarTime& star, double height_m) {
  const HorizonPlace seen = horizon_place(gha_deg, dec_deg, star.dr);
  if (seen.altitude_deg < LIST_MIN_ALTITUDE_DEG || seen.altitude_deg > LIST_MAX_ALTITUDE_DEG) {
    return std::nullopt;
  }
  VisibleBody visible;
  visible.name = std::string(body.name);
  visible.hc_deg = seen.altitude_deg;
  // A Zn that prints as 360.0 is printed, and sorted, as 0.0.
  visible.zn_deg = seen.azimuth_deg >= 359.95 ? seen.azimuth_deg - 360.0 : seen.azimuth_deg;
  visible.magnitude = visual_magnitude(frame, body).value_or(0.0);
  visible.hs_deg = sextant_preset_deg(seen.altitude_deg, disc, height_m,
                                      SightGeometry{star.dr.lat_deg, seen.azimuth_deg});
  return visible;
}

// The bodies up at star time: the stars computed at that instant, the Moon and the
// planets read from their tracks.
void fill_star_time(StarTime& star, const DayPlan& plan, const CivilInstant& epoch,
                    const SkyTracks& tracks, double dut1_s) {
  const double t = *star.t_h;
  const double height = plan.request.height_m;
  star.dr = ship_position(plan, t);
  const SkyFrame frame = sky_frame(time_scales(add_hours(epoch, t), dut1_s));
  const TrackedPlace sun = place_at(tracks.sun, t);
  star.sun_altitude_deg = horizon_place(sun.gha_deg, sun.dec_deg, star.dr).altitude_deg;
  std::vector<std::optional<VisibleBody>> found;
  const TrackedPlace moon = place_at(tracks.moon, t);
  found.push_back(visible_body(*find_body("MOON"), moon.gha_deg, moon.dec_deg,
                               {Limb::lower, moon.sd_min, moon.hp_min, true}, frame, star, height));
  for (std::size_t i = 0; i < tracks.planets.size(); ++i) {
    const TrackedPlace p = place_at(tracks.planets[i], t);
    found.push_back(visible_body(planet_body(static_cast<Planet>(i)), p.gha_deg, p.dec_deg,
                                 {Limb::centre, 0.0, p.hp_min, false}, frame, star, height));
  }
  for (const Body& body : almanac_bodies()) {
    if (body.kind != BodyKind::star) continue;
    const AlmanacEntry entry = almanac_entry(frame, body);
    found.push_back(visible_body(body, entry.gha_deg, *entry.dec_deg, {}, frame, star, height));
  }
  for (std::optional<VisibleBody>& body : found) {
    if (body) star.bodies.push_back(std::move(*body));
  }
  std::stable_sort(star.bodies.begin(), star.bodies.end(),
                   [](const VisibleBody& a, const VisibleBody& b) { return a.zn_deg < b.zn_deg; });
  star.round = suggested_round(star.bodies);
}

// The morning's star time between nautical and civil twilight's beginning, the evening's
// between civil and nautical twilight's end; or why there is none.
StarTime star_time(bool morning, std::span<const AltitudeEvents> sun) {
  StarTime star;
  star.morning = morning;
  const Crossing crossing = morning ? Crossing::rising : Crossing::setting;
  const AltitudeEvents& nautical = sun[NAUTICAL];
  const AltitudeEvents& civil = sun[CIVIL];
  const AltitudeEvent* first =
      morning ? first_event(nautical, crossing, -1e9) : first_event(civil, crossing, -1e9);
  const AltitudeEvent* second =
      first == nullptr ? nullptr : first_event(morning ? civil : nautical, crossing, first->t_h);
  if (second == nullptr) {
    if (nautical.stretch == Stretch::above) {
      star.none_reason = "THE SUN DOES NOT GO 12 DEGREES BELOW THE HORIZON";
    } else if (civil.stretch == Stretch::below) {
      star.none_reason = "THE SUN DOES NOT RISE TO 6 DEGREES BELOW THE HORIZON";
    } else {
      star.none_reason = morning ? "NO MORNING TWILIGHT FROM -12 TO -6 DEGREES THIS DAY"
                                 : "NO EVENING TWILIGHT FROM -6 TO -12 DEGREES THIS DAY";
    }
    return star;
  }
  star.t_h = std::round((first->t_h + second->t_h) * 30.0) / 60.0;
  star.uncertain = first->uncertain || second->uncertain;
  return star;
}

// The zone of the ship's day: the zone the DR is in at 00:00 of that zone's time (UT = ZD
// hours), which the DR's own zone is when it is for that instant. A DR for another instant
// may be in another zone at the day's start: of the zones that are their own day's, the
// nearest the DR's (across the date line too); where a ship crosses a zone's edge within
// the hour about midnight none is, and the DR's own zone is taken.
int day_zone(const PlanRequest& request, const CivilInstant& epoch) {
  const int own = zone_description(request.dr.lon_deg);
  if (!request.from) return own;
  DayPlan probe;
  probe.request = request;
  probe.from_h = hours_between(epoch, *request.from);
  const auto is_its_days = [&probe](int zone) {
    return zone_description(ship_position(probe, zone).lon_deg) == zone;
  };
  if (is_its_days(own)) return own;
  int best = own;
  int best_apart = 2 * LAST_ZONE + 1;
  for (int zone = -LAST_ZONE; zone <= LAST_ZONE; ++zone) {
    const int apart = std::min(std::abs(zone - own), 2 * LAST_ZONE - std::abs(zone - own));
    if (apart < best_apart && is_its_days(zone)) {
      best = zone;
      best_apart = apart;
    }
  }
  return best;
}

}  // namespace

GeoPoint ship_position(const DayPlan& plan, double t_h) {
  const PlanRequest& r = plan.request;
  if (r.speed_kn == 0) return r.dr;
  const Position at =
      position_after({r.dr.lat_deg, r.dr.lon_deg}, r.course_deg, r.speed_kn * (t_h - plan.from_h));
  return {at.lat_deg, at.lon_deg};
}

DayPlan day_plan(const PlanRequest& request, double dut1_s) {
  DayPlan plan;
  plan.request = request;
  CivilInstant epoch = request.date;
  epoch.hour = 0;
  epoch.minute = 0;
  epoch.second = 0;
  plan.zone = day_zone(request, epoch);
  plan.start_h = plan.zone;
  plan.from_h = request.from ? hours_between(epoch, *request.from) : plan.start_h;
  plan.start_dr = ship_position(plan, plan.start_h);
  plan.delta_t_s = time_scales(add_hours(epoch, plan.start_h), dut1_s).delta_t_s;
  const double end_h = plan.start_h + DAY_H;
  const SkyTracks tracks = sky_tracks(epoch, dut1_s, plan.start_h, end_h);
  const ObserverPath path = [&plan](double t_h) { return ship_position(plan, t_h); };

  const EventAltitude sun_altitudes[] = {SUN_RULES[HORIZON].altitude, SUN_RULES[CIVIL].altitude,
                                         SUN_RULES[NAUTICAL].altitude};
  const std::vector<AltitudeEvents> sun =
      altitude_events(tracks.sun, path, sun_altitudes, plan.start_h, end_h);
  for (std::size_t i = 0; i < sun.size(); ++i) add_crossings(plan, SUN_RULES[i], sun[i]);
  add_sun_stretches(plan, sun);
  const EventAltitude moon_altitudes[] = {MOON_RULE.altitude};
  const AltitudeEvents moon =
      altitude_events(tracks.moon, path, moon_altitudes, plan.start_h, end_h)[0];
  add_crossings(plan, MOON_RULE, moon);
  if (moon.stretch == Stretch::above) plan.notes.emplace_back(MOON_RULE.above);
  if (moon.stretch == Stretch::below) plan.notes.emplace_back(MOON_RULE.below);

  add_passages(plan, tracks.sun, path, "SUN", Limb::lower, false);
  add_passages(plan, tracks.moon, path, "MOON", Limb::lower, true);
  const Planet planets[] = {Planet::venus, Planet::mars, Planet::jupiter, Planet::saturn};
  for (Planet planet : planets) {
    add_passages(plan, tracks.planets[static_cast<std::size_t>(planet)], path,
                 std::string(planet_body(planet).name), Limb::centre, false);
  }
  std::stable_sort(plan.events.begin(), plan.events.end(),
                   [](const PlanEvent& a, const PlanEvent& b) { return a.t_h < b.t_h; });

  plan.moon_at_h = plan.start_h + DAY_H / 2;
  plan.moon = moon_phase(add_hours(epoch, plan.moon_at_h), dut1_s);
  plan.star_times = {star_time(true, sun), star_time(false, sun)};
  for (StarTime& star : plan.star_times) {
    if (star.t_h) fill_star_time(star, plan, epoch, tracks, dut1_s);
  }
  return plan;
}
