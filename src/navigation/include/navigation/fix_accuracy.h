// SPDX-License-Identifier: GPL-3.0-or-later
// How good a fix is. For lines of position whose altitudes each err by sigma (independent,
// normal), the least-squares fix errs with the covariance sigma^2 N^-1, N = sum n n' of
// the lines' unit normals n = (sin Zn, cos Zn); the 95 % ellipse is the set where that
// error's quadratic form is within the 2-degree-of-freedom chi-square's 95 % point,
// -2 ln 0.05 = 5.99: semi-axes 2.45 sigma / sqrt(eigenvalue). With four or more lines the
// residuals estimate sigma themselves: sqrt(sum r^2 / (n - 2)).
#pragma once

#include <optional>
#include <span>

// The chance the 95 % ellipse holds the true position.
inline constexpr double ELLIPSE_PROBABILITY = 0.95;
// The altitude error the ellipse is drawn for unless the navigator gives another (minutes).
inline constexpr double DEFAULT_SIGMA_MIN = 1.0;
// Residuals estimate sigma from this many lines on.
inline constexpr int SIGMA_FROM_RESIDUALS_LOPS = 4;

struct ErrorEllipse {
  double semi_major_nm = 0;
  double semi_minor_nm = 0;
  double major_bearing_deg = 0;  // true, 0 to under 180 (the other end is 180 more)
};

// The scale of the 95 % ellipse on sigma: sqrt(-2 ln(1 - 0.95)) = 2.4477.
double ellipse_scale();

// The ellipse of the fix from lines at these azimuths (degrees), each of altitude error
// sigma_nm; none for fewer than two lines or lines all parallel.
std::optional<ErrorEllipse> error_ellipse(std::span<const double> zn_deg, double sigma_nm);

// sigma as the residuals show it, from SIGMA_FROM_RESIDUALS_LOPS lines on.
std::optional<double> sigma_from_residuals(std::span<const double> residuals_nm);

// Whether an offset (NM east and north of the fix) lies inside the ellipse or on it.
bool inside_ellipse(const ErrorEllipse& ellipse, double east_nm, double north_nm);
