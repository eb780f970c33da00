// SPDX-License-Identifier: GPL-3.0-or-later
// From the sextant altitude Hs to the observed altitude Ho, step by step: index
// correction and dip give the apparent altitude Ha; then refraction and semi-diameter (Sun
// and Moon) give the centre as seen; then parallax and the Earth's figure take it to the
// altitude of the body's geocentric direction above the observer's geodetic horizon, the
// altitude Hc is computed for. Each step is a pure function; correct_altitude keeps every
// step so that a screen can show the work. Angles in degrees unless a name says minutes.
#pragma once

#include <optional>
#include <string>

// The limits of the corrections.
inline constexpr double MIN_APPARENT_ALTITUDE_DEG = -1.0;
inline constexpr double MAX_APPARENT_ALTITUDE_DEG = 90.0;
inline constexpr double MAX_HEIGHT_OF_EYE_M = 1000.0;
inline constexpr double MIN_TEMPERATURE_C = -80.0;
inline constexpr double MAX_TEMPERATURE_C = 60.0;
inline constexpr double MIN_PRESSURE_HPA = 500.0;
inline constexpr double MAX_PRESSURE_HPA = 1100.0;
// Standard conditions of the refraction.
inline constexpr double STANDARD_TEMPERATURE_C = 10.0;
inline constexpr double STANDARD_PRESSURE_HPA = 1010.0;

// The dip of the sea horizon, 1.76' x sqrt(h), for a height of eye h of 0 to 1000 m.
double dip_min(double height_of_eye_m);

// The refraction at apparent altitude ha_deg (-1 to 90), never negative:
// R = 0.0167 deg / tan(Ha + 7.32 / (Ha + 4.32)) x 0.28 P / (T + 273), P in hPa, T in deg C.
double refraction_min(double ha_deg, double temperature_c = STANDARD_TEMPERATURE_C,
                      double pressure_hpa = STANDARD_PRESSURE_HPA);

// The Moon's semi-diameter augmented for its altitude: SD x (1 + sin HP sin Ha).
double augmented_moon_semidiameter_min(double sd_min, double hp_min, double ha_deg);

// The parallax in altitude as the printed almanac's tables give it, on a spherical Earth:
// HP cos H, where H is the altitude of the centre as seen, after refraction
// (Ha - R +- SD). correct_altitude takes the Earth's figure as well, below.
double parallax_in_altitude_min(double hp_min, double centre_altitude_deg);

enum class Limb { centre, lower, upper };

struct AltitudeInput {
  double hs_deg = 0;                // sextant altitude
  double index_correction_min = 0;  // signed, added to Hs
  double height_of_eye_m = 0;       // 0 to 1000
  double temperature_c = STANDARD_TEMPERATURE_C;
  double pressure_hpa = STANDARD_PRESSURE_HPA;
  Limb limb = Limb::centre;            // the Sun's or the Moon's limb brought to the horizon
  double semidiameter_min = 0;         // the almanac's SD (Sun, Moon)
  double horizontal_parallax_min = 0;  // the almanac's HP (Sun, Moon, Venus, Mars), else 0
  bool moon = false;                   // the Moon's SD is augmented
};

// Where the sight was taken and where the body bore: the parallax on the ellipsoid needs
// them beside the sextant's reading (the height of eye is taken as the height above it).
struct SightGeometry {
  double latitude_deg = 0;  // the DR's geodetic latitude, north positive
  double azimuth_deg = 0;   // the body's true azimuth from the DR
};

// Every step, signed as applied:
// Ho = Ha - refraction + semidiameter + parallax and the Earth's figure.
struct AltitudeSteps {
  double hs_deg = 0;
  double index_correction_min = 0;
  double dip_min = 0;           // subtracted
  double ha_deg = 0;            // Hs + IC - dip
  double refraction_min = 0;    // subtracted
  double semidiameter_min = 0;  // + lower limb, - upper limb, 0 centre
  // The geocentric altitude on the ellipsoid less the centre's as seen (Ha - R +- SD):
  // the parallax in altitude and the Earth's figure together, added.
  double parallax_and_figure_min = 0;
  double ho_deg = 0;
};

struct AltitudeCorrection {
  std::optional<AltitudeSteps> steps;
  std::string error;  // a one-line refusal when there are no steps
};

// Refuses a height of eye, a temperature or pressure, an apparent altitude out of its
// range, and a latitude beyond the poles or an azimuth that is not a number.
AltitudeCorrection correct_altitude(const AltitudeInput& input, const SightGeometry& geometry);
