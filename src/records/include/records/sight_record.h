// SPDX-License-Identifier: GPL-3.0-or-later
// The values of a sight as the navigator types them (SightRecord, kept for the whole run),
// and the defaults of the Z2 screen.
#pragma once

#include "reduction/angle_names.h"
#include "reduction/named_angle.h"

// Degrees and minutes as typed (any real number); the names and the Ho sign as their
// types keep them: a latitude's or a declination's name N or S, a longitude's name and the
// Ho sign as typed.
struct SightRecord {
  double dr_lat_deg = 0;
  double dr_lat_min = 0;
  LatitudeName dr_lat_name = LatitudeName::north;
  double dec_deg = 0;
  double dec_min = 0;
  LatitudeName dec_name = LatitudeName::north;
  double ho_deg = 0;
  double ho_min = 0;
  AngleSign ho_sign;
  double gha_deg = 0;
  double gha_min = 0;
  double dr_lon_deg = 0;
  double dr_lon_min = 0;
  LongitudeName dr_lon_name;
};

// DR 15°00' S, 152°00' W; Dec 38°47' N; GHA 99°54'; Ho +17°00'.
SightRecord example_sight();

// The record's angles with their names, as the sight log keeps them, and back.
Latitude dr_latitude(const SightRecord& sight);
Longitude dr_longitude(const SightRecord& sight);
void set_dr_latitude(SightRecord& sight, const Latitude& lat);
void set_dr_longitude(SightRecord& sight, const Longitude& lon);
void set_declination(SightRecord& sight, const Latitude& dec);

// The defaults of menu choice 4; the sight reduction leaves its A and F here.
struct Z2Entry {
  double a_deg = 0;
  double a_min = 0;
  double f_deg = 0;
  double f_min = 0;
  AngleSign f_sign;
};
