// SPDX-License-Identifier: GPL-3.0-or-later
// Mercator sailing on the sphere: a rhumb line's course and distance from the difference
// of latitude and the difference of meridional parts, and the position it reaches. A
// course so near east or west that the meridional parts hardly differ is sailed as a
// parallel (plane sailing: the departure over the cosine of the latitude). A run at a course
// and speed for a time, on or back.
#include <cmath>

#include "almanac/degree_trig.h"
#include "mercator.h"
#include "navigation/fix.h"
#include "records/longitude_range.h"
#include "reduction/constants.h"

namespace {

// Below this difference of meridional parts (degrees) the course runs along a parallel.
constexpr double ALONG_A_PARALLEL_DEG = 1e-9;

// The difference of latitude over the difference of meridional parts: the factor that
// turns a difference of longitude into departure along the rhumb line.
double departure_factor(double from_lat_deg, double d_lat_deg, double d_mer_deg) {
  if (std::abs(d_mer_deg) > ALONG_A_PARALLEL_DEG) return d_lat_deg / d_mer_deg;
  return cos_deg(from_lat_deg);
}

}  // namespace

DistanceBearing distance_bearing(Position from, Position to) {
  const double d_lat = to.lat_deg - from.lat_deg;
  const double d_lon = longitude_in_range(to.lon_deg - from.lon_deg);
  const double d_mer = meridional_parts_deg(to.lat_deg) - meridional_parts_deg(from.lat_deg);
  const double departure = departure_factor(from.lat_deg, d_lat, d_mer) * d_lon;
  DistanceBearing db;
  db.distance_nm = std::hypot(d_lat, departure) * 60;
  // On the chart the course is the angle of the straight line: the difference of
  // longitude against the difference of meridional parts.
  double bearing = std::atan2(d_lon, d_mer) * DEG_PER_RAD;
  if (bearing < 0) bearing += 360;
  db.bearing_deg = bearing;
  return db;
}

Position position_after(Position from, double course_deg, double distance_nm) {
  const double course = course_deg / DEG_PER_RAD;
  const double d_lat = std::cos(course) * distance_nm / 60;
  Position to;
  to.lat_deg = from.lat_deg + d_lat;
  const double d_mer = meridional_parts_deg(to.lat_deg) - meridional_parts_deg(from.lat_deg);
  const double factor = departure_factor(from.lat_deg, d_lat, d_mer);
  to.lon_deg = longitude_in_range(from.lon_deg + std::sin(course) * distance_nm / 60 / factor);
  return to;
}

Position position_run(Position from, double course_deg, double speed_kn, double hours) {
  const double run_nm = speed_kn * hours;
  if (run_nm < 0) return position_after(from, course_deg + 180, -run_nm);
  return position_after(from, course_deg, run_nm);
}
