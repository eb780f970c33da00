// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the figures a worked sight and a fix show, made from whole counts of
// tenths so that no figure ever shows 60.0' and the digits do not depend on the locale.
#include "navigation/sight_figures.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "almanac/almanac_fields.h"

namespace {

// A whole, non-negative number's digits (std::to_chars writes a whole double without a
// point), padded on the left to `width` with `pad`.
std::string whole_text(double whole, int width, char pad = ' ') {
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::fixed);
  std::string text(buffer.data(), result.ptr);
  if (text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), pad);
  }
  return text;
}

std::string padded(std::string text, int width) {
  if (text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

struct TenthsAngle {
  double degrees = 0;  // whole, after the carry
  double tenths = 0;   // tenths of a minute, 0 to 599
};

TenthsAngle tenths_angle(double magnitude_deg) {
  const double total = std::floor(magnitude_deg * 600 + 0.5);
  TenthsAngle a;
  a.degrees = std::floor(total / 600);
  a.tenths = total - a.degrees * 600;
  return a;
}

// "MM.M" from tenths of a minute.
std::string minutes_text(double tenths) {
  const double whole = std::floor(tenths / 10);
  return whole_text(whole, 2, '0') + "." + whole_text(tenths - whole * 10, 1);
}

std::string position_text(double signed_deg, int degree_width, char positive, char negative) {
  const TenthsAngle a = tenths_angle(std::abs(signed_deg));
  return whole_text(a.degrees, degree_width) + " " + minutes_text(a.tenths) + " " +
         (signed_deg < 0 ? negative : positive);
}

// T toward the body (Ho above Hc), A away.
std::string intercept_side(const SightReduction& reduction) {
  return reduction.notes.toward ? "T" : "A";
}

}  // namespace

std::string ho_text(double ho_deg) {
  const TenthsAngle a = tenths_angle(std::abs(ho_deg));
  // The sign stays with an Ho that is below the horizon however little.
  const std::string degrees = (ho_deg < 0 ? "-" : "") + whole_text(a.degrees, 1);
  return padded(degrees, 3) + " " + minutes_text(a.tenths);
}

std::string intercept_text(const SightReduction& reduction) {
  return tenths_text(std::abs(reduction.worked.intercept_minutes), 5) + " NM " +
         intercept_side(reduction);
}

std::string intercept_column_text(const SightReduction& reduction) {
  return tenths_text(std::abs(reduction.worked.intercept_minutes), 5) + " " +
         intercept_side(reduction);
}

std::string zn_text(double zn_deg) {
  return tenths_text(zn_deg, 5);
}

std::string latitude_text(double lat_deg) {
  return position_text(lat_deg, 2, 'N', 'S');
}

std::string longitude_text(double lon_deg) {
  return position_text(lon_deg, 3, 'E', 'W');
}

std::string utc_text(const CivilInstant& utc) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", utc.year, utc.month,
                utc.day, utc.hour, utc.minute, utc.second);
  return text.data();
}
