// SPDX-License-Identifier: GPL-3.0-or-later
// The almanac's star catalogue: the 57 navigational stars and Polaris, in the almanac's
// alphabetical order, each with its position, proper motion and parallax from the new
// reduction of the Hipparcos data, a radial velocity and the visual magnitude.
#pragma once

#include <span>
#include <string_view>

// Where a star's radial velocity comes from.
enum class RadialVelocitySource {
  pulkovo,          // Gontcharov 2006, Pulkovo compilation (CDS III/252)
  barbier_brossat,  // Barbier-Brossat & Figon 2000, general catalogue (CDS III/213)
};

// One star as the catalogue gives it, at the catalogue epoch.
struct CatalogueStar {
  std::string_view name;            // the almanac's spelling, upper case
  int hip = 0;                      // Hipparcos number
  double ra_rad = 0;                // ICRS right ascension at the epoch (radians)
  double dec_rad = 0;               // ICRS declination at the epoch (radians)
  double pm_ra_cos_dec_mas_yr = 0;  // proper motion in RA times cos Dec (mas/year)
  double pm_dec_mas_yr = 0;         // proper motion in Dec (mas/year)
  double parallax_mas = 0;          // (mas)
  double radial_velocity_km_s = 0;  // positive receding (km/s)
  RadialVelocitySource rv_source = RadialVelocitySource::pulkovo;
  double epoch_jd = 0;     // epoch of the position, Julian date (TT)
};

// The Hipparcos epoch J1991.25 as a Julian date (TT).
inline constexpr double HIPPARCOS_EPOCH_JD = 2448349.0625;

// The 58 stars, ACAMAR to ZUBENELGENUBI.
std::span<const CatalogueStar> navigational_stars();
