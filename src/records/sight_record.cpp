// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up example sight, and the record's angles as one value each.
#include "records/sight_record.h"

SightRecord example_sight() {
  return SightRecord{.dr_lat_deg = 15,
                     .dr_lat_min = 0,
                     .dr_lat_name = LatitudeName::south,
                     .dec_deg = 38,
                     .dec_min = 47,
                     .dec_name = LatitudeName::north,
                     .ho_deg = 17,
                     .ho_min = 0,
                     .ho_sign = {"+"},
                     .gha_deg = 99,
                     .gha_min = 54,
                     .dr_lon_deg = 152,
                     .dr_lon_min = 0,
                     .dr_lon_name = {"W"}};
}

Latitude dr_latitude(const SightRecord& sight) {
  return {{sight.dr_lat_deg, sight.dr_lat_min}, sight.dr_lat_name};
}

Longitude dr_longitude(const SightRecord& sight) {
  return {{sight.dr_lon_deg, sight.dr_lon_min}, sight.dr_lon_name};
}

void set_dr_latitude(SightRecord& sight, const Latitude& lat) {
  sight.dr_lat_deg = lat.degrees;
  sight.dr_lat_min = lat.minutes;
  sight.dr_lat_name = lat.name;
}

void set_dr_longitude(SightRecord& sight, const Longitude& lon) {
  sight.dr_lon_deg = lon.degrees;
  sight.dr_lon_min = lon.minutes;
  sight.dr_lon_name = lon.name;
}

void set_declination(SightRecord& sight, const Latitude& dec) {
  sight.dec_deg = dec.degrees;
  sight.dec_min = dec.minutes;
  sight.dec_name = dec.name;
}
