// SPDX-License-Identifier: GPL-3.0-or-later
// A logged sight worked as the navigator works it: the almanac at the sight's instant
// (UT1 taken as UTC, DUT1 0, as a navigator with the printed almanac does), Hs to Ho with
// the body's own semi-diameter and parallax, the parallax on the Earth's figure at the DR's
// latitude and the body's azimuth from the DR, then choice 3's record and reduction.
#include "navigation/sight_work.h"

#include <cmath>

#include "almanac/body_names.h"
#include "almanac/time_scales.h"
#include "navigation/sky_position.h"
#include "reduction/angle_names.h"

namespace {

// An angle's magnitude as choice 3 takes it: whole degrees and decimal minutes.
void split_degrees(double angle, double& degrees, double& minutes) {
  const double magnitude = std::abs(angle);
  degrees = std::floor(magnitude);
  minutes = (magnitude - degrees) * 60;
}

AltitudeInput altitude_input(const LoggedSight& sight, const AlmanacEntry& entry) {
  AltitudeInput input;
  input.hs_deg = sight.hs.degrees + sight.hs.minutes / 60;
  input.index_correction_min = sight.ic_min;
  input.height_of_eye_m = sight.height_m;
  input.temperature_c = sight.temp_c;
  input.pressure_hpa = sight.pressure_hpa;
  input.limb = sight.limb;
  // The almanac gives SD for the Sun and the Moon and HP for them, Venus and Mars.
  input.semidiameter_min = entry.sd_min.value_or(0);
  input.horizontal_parallax_min = entry.hp_min.value_or(0);
  input.moon = entry.body.kind == BodyKind::moon;
  return input;
}

// The DR's latitude (geodetic, as a chart's) and the body's azimuth from the DR.
SightGeometry geometry_at_dr(const LoggedSight& sight, const AlmanacEntry& entry) {
  const Position dr{dr_lat_deg(sight), dr_lon_deg(sight)};
  return {dr.lat_deg, altitude_azimuth(dr, entry.gha_deg, entry.dec_deg.value_or(0)).zn_deg};
}

SightRecord record_of(const LoggedSight& sight, const AlmanacEntry& entry, double ho_deg) {
  SightRecord record;
  set_dr_latitude(record, sight.dr_lat);
  const double dec = entry.dec_deg.value_or(0);
  split_degrees(dec, record.dec_deg, record.dec_min);
  record.dec_name = latitude_name_of(dec);
  split_degrees(ho_deg, record.ho_deg, record.ho_min);
  record.ho_sign = sign_of(ho_deg);
  split_degrees(entry.gha_deg, record.gha_deg, record.gha_min);
  set_dr_longitude(record, sight.dr_lon);
  return record;
}

}  // namespace

SightWorking work_logged_sight(const LoggedSight& sight) {
  const SightBody found = find_sight_body(sight.body);
  if (!found.body) return {std::nullopt, "body '" + sight.body + "' " + found.reason};
  if (sight.utc.year < FIRST_YEAR || sight.utc.year > LAST_YEAR) {
    return {std::nullopt, "the almanac covers the years " + std::to_string(FIRST_YEAR) + " to " +
                              std::to_string(LAST_YEAR)};
  }
  const TimeScales time = time_scales(sight.utc, 0.0);
  const Body bodies[] = {*found.body};
  const AlmanacEntry entry = almanac_entries(time, bodies).front();

  AltitudeCorrection corrected =
      correct_altitude(altitude_input(sight, entry), geometry_at_dr(sight, entry));
  if (!corrected.steps) return {std::nullopt, std::move(corrected.error)};

  WorkedSight worked;
  worked.almanac = entry;
  worked.altitude = *corrected.steps;
  worked.record = record_of(sight, entry, worked.altitude.ho_deg);
  worked.reduction = reduce_sight(worked.record);
  return {worked, ""};
}
