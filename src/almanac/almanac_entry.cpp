// SPDX-License-Identifier: GPL-3.0-or-later
// A body's entry from its apparent place: the hour angle, the declination and the
// quantities of its disc that the altitude corrections need.
#include "almanac/almanac_entry.h"

#include "almanac/body_disc.h"

namespace {

AlmanacEntry from_place(const SkyFrame& frame, const Body& body, const ApparentPlace& place) {
  AlmanacEntry entry;
  entry.body = body;
  entry.gha_deg = gha_deg(frame, place);
  entry.dec_deg = declination_deg(place);
  return entry;
}

// A planet by its series; its horizontal parallax when its row gives one.
AlmanacEntry planet_entry(const SkyFrame& frame, const Body& body) {
  const ApparentPlace place = planet_place(frame, *body.planet);
  AlmanacEntry entry = from_place(frame, body, place);
  if (body.parallax) entry.hp_min = horizontal_parallax_min(place.distance_au);
  return entry;
}

}  // namespace

AlmanacEntry almanac_entry(const SkyFrame& frame, const Body& body) {
  switch (body.kind) {
    case BodyKind::aries: {
      AlmanacEntry entry;
      entry.body = body;
      entry.gha_deg = aries_gha_deg(frame);
      return entry;
    }
    case BodyKind::sun: {
      const ApparentPlace place = sun_place(frame);
      AlmanacEntry entry = from_place(frame, body, place);
      entry.sd_min = sun_semidiameter_min(place.distance_au);
      entry.hp_min = horizontal_parallax_min(place.distance_au);
      return entry;
    }
    case BodyKind::moon: {
      const ApparentPlace place = moon_place(frame);
      AlmanacEntry entry = from_place(frame, body, place);
      const double hp = moon_horizontal_parallax_min(place.distance_au);
      entry.hp_min = hp;
      entry.sd_min = moon_semidiameter_min(hp);
      return entry;
    }
    case BodyKind::venus:
    case BodyKind::mars:
    case BodyKind::jupiter:
    case BodyKind::saturn:
      return planet_entry(frame, body);
    case BodyKind::star:
      break;
  }
  const ApparentPlace place = star_place(frame, *body.star);
  AlmanacEntry entry = from_place(frame, body, place);
  entry.sha_deg = sha_deg(frame, place);
  return entry;
}

std::vector<AlmanacEntry> almanac_entries(const TimeScales& time, std::span<const Body> bodies) {
  const SkyFrame frame = sky_frame(time);
  std::vector<AlmanacEntry> entries;
  entries.reserve(bodies.size());
  for (const Body& body : bodies) entries.push_back(almanac_entry(frame, body));
  return entries;
}
