// SPDX-License-Identifier: GPL-3.0-or-later
// Meridional parts on the sphere and the local Mercator plane built on them.
#include "mercator.h"

#include <algorithm>
#include <cmath>

#include "almanac/degree_trig.h"
#include "records/longitude_range.h"
#include "reduction/constants.h"

namespace {

// Latitudes are kept this far from a pole, where meridional parts grow without bound.
constexpr double NEAR_POLE_DEG = 89.999999;

double scale_nm_per_deg(Position origin) {
  return 60 * cos_deg(std::clamp(origin.lat_deg, -NEAR_POLE_DEG, NEAR_POLE_DEG));
}

}  // namespace

double meridional_parts_deg(double lat_deg) {
  const double lat = std::clamp(lat_deg, -NEAR_POLE_DEG, NEAR_POLE_DEG);
  return std::log(std::tan((45 + lat / 2) / DEG_PER_RAD)) * DEG_PER_RAD;
}

ChartPoint to_chart(Position origin, Position at) {
  const double scale = scale_nm_per_deg(origin);
  return {longitude_in_range(at.lon_deg - origin.lon_deg) * scale,
          (meridional_parts_deg(at.lat_deg) - meridional_parts_deg(origin.lat_deg)) * scale};
}

Position from_chart(Position origin, ChartPoint point) {
  const double scale = scale_nm_per_deg(origin);
  const double parts = meridional_parts_deg(origin.lat_deg) + point.y_nm / scale;
  Position at;
  at.lat_deg = (2 * std::atan(std::exp(parts / DEG_PER_RAD)) * DEG_PER_RAD) - 90;
  at.lon_deg = longitude_in_range(origin.lon_deg + point.x_nm / scale);
  return at;
}
