// SPDX-License-Identifier: GPL-3.0-or-later
// The log's table of columns, and how each field is written in the log's forms: the readers
// are sight_line_reading's.
#include "log_columns.h"

#include <array>
#include <cstdio>

#include "log_number.h"
#include "navigation/sight_limits.h"
#include "sight_line_reading.h"

namespace {

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

char limb_letter(Limb limb) {
  switch (limb) {
    case Limb::lower:
      return 'L';
    case Limb::upper:
      return 'U';
    case Limb::centre:
      break;
  }
  return '-';
}

// Degrees zero-padded to degree_digits, then the minutes as MM.M (with at least
// minute_decimals decimals).
std::string degrees_minutes_text(const DegreesMinutes& angle, int degree_digits,
                                 int minute_decimals = 1) {
  return log_number_text(angle.degrees, degree_digits, 0) + " " +
         log_number_text(angle.minutes, 2, minute_decimals);
}

std::string latitude_text(const Latitude& latitude, int minute_decimals = 1) {
  return degrees_minutes_text(latitude, 2, minute_decimals) + " " +
         latitude_name_text(latitude.name);
}

std::string longitude_text(const Longitude& longitude, int minute_decimals = 1) {
  return degrees_minutes_text(longitude, 3, minute_decimals) + " " + longitude.name.text;
}

std::string utc_text(const CivilInstant& t) {
  std::array<char, 64> utc{};
  std::snprintf(utc.data(), utc.size(), "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return utc.data();
}

constexpr double MAX_IC = MAX_INDEX_CORRECTION_MIN;

using Sight = LoggedSight;
using Text = std::string_view;

// One row a column: its name, whether it is required, its reader and its writer (and the
// column it goes with).
constexpr std::array<LogColumn, LOG_COLUMN_ROWS> TABLE = {{
    {"utc", true, [](Text t, Sight& s) { return read_utc(t, s.utc); },
     [](const Sight& s) { return utc_text(s.utc); }},
    {"body", true, [](Text t, Sight& s) { return read_body(t, s.body); },
     [](const Sight& s) { return upper_case(s.body); }},
    {"limb", true, [](Text t, Sight& s) { return read_limb(t, s.body, s.limb); },
     [](const Sight& s) { return std::string(1, limb_letter(s.limb)); }},
    {"hs",
     true,
     [](Text t, Sight& s) { return read_hs(t, s.hs); },
     [](const Sight& s) { return degrees_minutes_text(s.hs, 2); },
     {},
     true},
    {"ic",
     true,
     [](Text t, Sight& s) { return read_ranged(t, -MAX_IC, MAX_IC, " minutes", s.ic_min); },
     [](const Sight& s) { return log_number_text(s.ic_min, 1, 1, true); },
     {},
     true},
    {"height_m",
     true,
     [](Text t, Sight& s) { return read_ranged(t, 0, MAX_HEIGHT_OF_EYE_M, " m", s.height_m); },
     [](const Sight& s) { return log_number_text(s.height_m, 1, 1); },
     {},
     true},
    {"temp_c",
     true,
     [](Text t, Sight& s) {
       return read_ranged(t, MIN_TEMPERATURE_C, MAX_TEMPERATURE_C, " C", s.temp_c);
     },
     [](const Sight& s) { return log_number_text(s.temp_c, 1, 1); },
     {},
     true},
    {"pressure_hpa",
     true,
     [](Text t, Sight& s) {
       return read_ranged(t, MIN_PRESSURE_HPA, MAX_PRESSURE_HPA, " hPa", s.pressure_hpa);
     },
     [](const Sight& s) { return log_number_text(s.pressure_hpa, 1, 1); },
     {},
     true},
    {"dr_lat",
     true,
     [](Text t, Sight& s) { return read_latitude(t, s.dr_lat); },
     [](const Sight& s) { return latitude_text(s.dr_lat); },
     {},
     true},
    {"dr_lon",
     true,
     [](Text t, Sight& s) { return read_longitude(t, s.dr_lon); },
     [](const Sight& s) { return longitude_text(s.dr_lon); },
     {},
     true},
    {"course",
     true,
     [](Text t, Sight& s) { return read_course(t, s.course_deg); },
     [](const Sight& s) { return log_number_text(s.course_deg, 3, 0); },
     {},
     true},
    {"speed_kn",
     true,
     [](Text t, Sight& s) { return read_ranged(t, 0, MAX_SPEED_KN, " kn", s.speed_kn); },
     [](const Sight& s) { return log_number_text(s.speed_kn, 1, 1); },
     {},
     true},
    {"in_fix", true, [](Text t, Sight& s) { return read_in_fix(t, s.in_fix); },
     [](const Sight& s) { return std::string(s.in_fix ? "yes" : "no"); }},
    {"gps_lat", false, [](Text t, Sight& s) { return read_gps_latitude(t, s.gps_lat); },
     [](const Sight& s) {
       return s.gps_lat ? latitude_text(*s.gps_lat, GPS_MINUTE_DECIMALS) : std::string();
     },
     "gps_lon"},
    {"gps_lon", false, [](Text t, Sight& s) { return read_gps_longitude(t, s.gps_lat, s.gps_lon); },
     [](const Sight& s) {
       return s.gps_lon ? longitude_text(*s.gps_lon, GPS_MINUTE_DECIMALS) : std::string();
     },
     "gps_lat"},
}};

}  // namespace

std::span<const LogColumn> log_column_table() {
  return TABLE;
}
