// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a fix in the layout of `quillor --fix`: fixed columns, figures from
// sight_figures.h.
#include "navigation/fix_rows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "almanac/almanac_fields.h"
#include "navigation/sight_figures.h"

namespace {

// The sight numbers' column is never narrower than this.
constexpr std::size_t LEAST_NUMBER_WIDTH = 2;
// The body's column holds the longest name (RIGIL KENTAURUS) and two blanks.
constexpr std::size_t BODY_WIDTH = 17;
// The fixes' labels are as wide as the widest, PLOTTED FIX, and two blanks.
constexpr std::size_t LABEL_WIDTH = 13;

std::string left_aligned(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string right_aligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string mark(const FixSight& s) {
  switch (s.use) {
    case SightUse::left_out:
      return "  LEFT OUT";
    case SightUse::too_old:
      return "  TOO OLD";
    case SightUse::in_fix:
    case SightUse::unworkable:
      break;
  }
  return "";
}

}  // namespace

std::string three_figure_bearing_text(double bearing_deg) {
  double whole = std::nearbyint(bearing_deg);
  if (whole >= 360) whole -= 360;
  std::string text = std::to_string(static_cast<int>(whole));  // 0 to 359
  return std::string(3 - text.size(), '0') + text;
}

std::size_t sight_number_width(std::size_t sights) {
  return std::max(std::to_string(sights).size(), LEAST_NUMBER_WIDTH);
}

std::string fix_sight_row(const FixSight& s, const LoggedSight& logged, std::size_t number_width) {
  std::string row = right_aligned(std::to_string(s.number), number_width) + "  " +
                    utc_text(logged.utc) + "  " + left_aligned(logged.body, BODY_WIDTH);
  if (!s.worked) return row + s.reason + " (left out)";
  const SightReduction& r = s.worked->reduction;
  return row + "HO " + ho_text(s.worked->altitude.ho_deg) + " " + intercept_text(r) + "  ZN " +
         zn_text(r.worked.zn) + mark(s);
}

std::string older_sights_row(std::size_t count) {
  return "    " + std::to_string(count) + (count == 1 ? " OLDER SIGHT" : " OLDER SIGHTS") +
         " NOT LISTED";
}

std::string unreadable_row(int file_line, std::string_view reason) {
  return "    line " + std::to_string(file_line) + ": " + std::string(reason) + " (left out)";
}

std::string fix_position_row(std::string_view label, Position fix, Position dr) {
  const DistanceBearing from_dr = distance_bearing(dr, fix);
  return left_aligned(std::string(label), LABEL_WIDTH) + latitude_text(fix.lat_deg) + "  " +
         longitude_text(fix.lon_deg) + " " + tenths_text(from_dr.distance_nm, 5) + " NM " +
         three_figure_bearing_text(from_dr.bearing_deg) + " FROM DR";
}

std::string fixes_apart_row(const FixResult& fix) {
  return "BETWEEN THE FIXES " +
         tenths_text(distance_bearing(fix.computed, fix.plotted).distance_nm, 4) + " NM";
}

std::string residuals_row(const FixResult& fix) {
  std::string row = "RESIDUALS";
  for (const FixSight& s : fix.sights) {
    if (s.use != SightUse::in_fix) continue;
    row += "  " + std::to_string(s.number) + " " + tenths_text(s.residual_nm, 1) + " NM";
  }
  return row;
}
