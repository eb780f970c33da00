// SPDX-License-Identifier: GPL-3.0-or-later
// The DR and the GPS position of a logged sight as signed degrees (the sign from the name,
// never from the degrees), and a position into the minutes the log keeps.
#include "navigation/logged_sight.h"

#include <cmath>

#include "navigation/sight_limits.h"

double dr_lat_deg(const LoggedSight& sight) {
  return signed_deg(sight.dr_lat);
}

double dr_lon_deg(const LoggedSight& sight) {
  return signed_deg(sight.dr_lon);
}

DegreesMinutes rounded_degrees_minutes(double signed_deg, int decimals) {
  const double per_minute = std::pow(10.0, decimals);
  const double per_degree = MINUTES_PER_DEGREE * per_minute;
  const double units = std::round(std::fabs(signed_deg) * per_degree);
  const double whole_deg = std::floor(units / per_degree);
  return {whole_deg, (units - whole_deg * per_degree) / per_minute};
}

std::optional<Position> gps_position(const LoggedSight& sight) {
  if (!sight.gps_lat || !sight.gps_lon) return std::nullopt;
  return Position{signed_deg(*sight.gps_lat), signed_deg(*sight.gps_lon)};
}

void set_gps_position(LoggedSight& sight, Position position) {
  sight.gps_lat = Latitude(rounded_degrees_minutes(position.lat_deg, GPS_MINUTE_DECIMALS),
                           latitude_name_of(position.lat_deg));
  sight.gps_lon = Longitude(rounded_degrees_minutes(position.lon_deg, GPS_MINUTE_DECIMALS),
                            longitude_name_of(position.lon_deg));
}
