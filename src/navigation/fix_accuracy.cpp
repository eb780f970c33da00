// SPDX-License-Identifier: GPL-3.0-or-later
// The normal matrix of the lines in closed form: along a bearing t it is sum cos^2(Zn - t)
// = n/2 + R/2 cos(2t - phi), R e^(i phi) = sum e^(2i Zn); so its eigenvalues are (n -+ R)/2,
// the least across the bearing phi/2 + 90 degrees: the ellipse's major axis.
#include "navigation/fix_accuracy.h"

#include <cmath>

#include "reduction/constants.h"

namespace {

// A least eigenvalue under this (of n lines, each adding at most 1) is parallel lines.
constexpr double PARALLEL_EIGENVALUE = 1e-9;

}  // namespace

double ellipse_scale() {
  return std::sqrt(-2 * std::log(1 - ELLIPSE_PROBABILITY));
}

std::optional<ErrorEllipse> error_ellipse(std::span<const double> zn_deg, double sigma_nm) {
  if (zn_deg.size() < 2) return std::nullopt;
  double sum_cos = 0;
  double sum_sin = 0;
  for (double zn : zn_deg) {
    sum_cos += std::cos(2 * zn / DEG_PER_RAD);
    sum_sin += std::sin(2 * zn / DEG_PER_RAD);
  }
  const auto n = static_cast<double>(zn_deg.size());
  const double r = std::hypot(sum_cos, sum_sin);
  const double least = (n - r) / 2;
  const double most = (n + r) / 2;
  if (!(least > PARALLEL_EIGENVALUE * n)) return std::nullopt;
  ErrorEllipse ellipse;
  const double k = ellipse_scale() * sigma_nm;
  ellipse.semi_major_nm = k / std::sqrt(least);
  ellipse.semi_minor_nm = k / std::sqrt(most);
  double bearing = std::atan2(sum_sin, sum_cos) * DEG_PER_RAD / 2 + 90;
  bearing = std::fmod(bearing, 180.0);
  if (bearing < 0) bearing += 180;
  ellipse.major_bearing_deg = bearing;
  return ellipse;
}

std::optional<double> sigma_from_residuals(std::span<const double> residuals_nm) {
  if (residuals_nm.size() < static_cast<std::size_t>(SIGMA_FROM_RESIDUALS_LOPS)) {
    return std::nullopt;
  }
  double sum = 0;
  for (double r : residuals_nm) sum += r * r;
  return std::sqrt(sum / static_cast<double>(residuals_nm.size() - 2));
}

bool inside_ellipse(const ErrorEllipse& ellipse, double east_nm, double north_nm) {
  const double b = ellipse.major_bearing_deg / DEG_PER_RAD;
  const double along = east_nm * std::sin(b) + north_nm * std::cos(b);
  const double across = east_nm * std::cos(b) - north_nm * std::sin(b);
  const double u = along / ellipse.semi_major_nm;
  const double v = across / ellipse.semi_minor_nm;
  return u * u + v * v <= 1;
}
