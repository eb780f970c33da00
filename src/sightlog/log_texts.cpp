// SPDX-License-Identifier: GPL-3.0-or-later
// The shared texts of the sight log's screens, built from the program's number and angle
// displays so that they read as every other screen does.
#include "sightlog/log_texts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "console/glyphs.h"
#include "console/number_display.h"
#include "console/screen.h"
#include "console/text_columns.h"
#include "navigation/sight_figures.h"
#include "reduction/angle_names.h"

namespace {

// The columns of a log row (1-based, where each field begins), each field a blank after the
// one before: the number right-aligned in SIGHT_NUMBER_DIGITS, the UT (19), the body (15:
// RIGIL KENTAURUS), Hs (9, its first place the blank an angle keeps for a sign), Ho (9, its
// first place its sign), the intercept (7), Zn (6) and the mark (3), to column 80.
constexpr std::size_t BODY_WIDTH = 15;
constexpr int UT_COLUMN = SIGHT_NUMBER_DIGITS + 2;
constexpr int BODY_COLUMN = UT_COLUMN + 20;
constexpr int HS_COLUMN = SIGHT_HEAD_COLUMNS + 1;
static_assert(HS_COLUMN == BODY_COLUMN + static_cast<int>(BODY_WIDTH));
constexpr int HO_COLUMN = HS_COLUMN + 9;
constexpr int INTERCEPT_COLUMN = HO_COLUMN + 10;
constexpr int ZN_COLUMN = INTERCEPT_COLUMN + 8;
constexpr int MARK_COLUMN = ZN_COLUMN + 7;
static_assert(MARK_COLUMN + 2 == SCREEN_COLS);

}  // namespace

std::string plain_text(double value) {
  std::string text = plain_number_text(value);
  if (text.front() == ' ') text.erase(0, 1);
  text.pop_back();
  return text;
}

std::string typed_angle_text(const DegreesMinutes& angle) {
  return angle_tenths_2_text(angle.degrees + angle.minutes / 60);
}

std::string position_angle_text(Position position) {
  return angle_tenths_2_text(std::fabs(position.lat_deg)) + " " +
         latitude_name_text(latitude_name_of(position.lat_deg)) + "  " +
         angle_tenths_3_text(std::fabs(position.lon_deg)) + " " +
         longitude_name_of(position.lon_deg).text;
}

std::string zn_angle_text(const SightReduction& reduction) {
  return zn_text(reduction.worked.zn) + std::string(DEGREE);
}

std::string bearing_text(double bearing_deg) {
  double whole = std::nearbyint(bearing_deg);
  if (whole >= 360) whole -= 360;
  std::string text = format_number(whole, "###");
  std::replace(text.begin(), text.end(), ' ', '0');
  return text + std::string(DEGREE);
}

std::string distance_bearing_text(DistanceBearing run) {
  return format_number(run.distance_nm, "###.#") + " NM " + bearing_text(run.bearing_deg);
}

std::string sight_number_text(int number) {
  std::string text = std::to_string(number);
  if (text.size() < static_cast<std::size_t>(SIGHT_NUMBER_DIGITS)) {
    text.insert(0, static_cast<std::size_t>(SIGHT_NUMBER_DIGITS) - text.size(), ' ');
  }
  return text;
}

std::string sight_head_columns() {
  std::string row = std::string(static_cast<std::size_t>(SIGHT_NUMBER_DIGITS) - 1, ' ') + "N";
  row = padded_to_column(std::move(row), UT_COLUMN);
  row += "UT";
  row = padded_to_column(std::move(row), BODY_COLUMN);
  return row + "BODY";
}

std::string sight_head(int number, const LoggedSight& sight) {
  std::string row = sight_number_text(number);
  row = padded_to_column(std::move(row), UT_COLUMN);
  row += utc_text(sight.utc);
  row = padded_to_column(std::move(row), BODY_COLUMN);
  return row + sight.body.substr(0, BODY_WIDTH);
}

std::string log_columns_row() {
  std::string row = sight_head_columns();
  row = padded_to_column(std::move(row), HS_COLUMN + 2);
  row += "HS";
  row = padded_to_column(std::move(row), HO_COLUMN + 2);
  row += "HO";
  row = padded_to_column(std::move(row), INTERCEPT_COLUMN - 1);
  row += "INTERCEPT";
  row = padded_to_column(std::move(row), ZN_COLUMN + 2);
  row += "ZN";
  return row;
}

std::string sight_row(int number, const LoggedSight& sight, const SightWorking& working,
                      SightUse use) {
  std::string row = sight_head(number, sight);
  row = padded_to_column(std::move(row), HS_COLUMN);
  row += typed_angle_text(sight.hs);
  if (!working.worked) {
    row = padded_to_column(std::move(row), HO_COLUMN + 1);
    return row + "CANNOT BE WORKED: W " + std::to_string(number);
  }
  const SightReduction& reduction = working.worked->reduction;
  row = padded_to_column(std::move(row), HO_COLUMN);
  row += angle_tenths_2_text(reduction.position.ho);
  row = padded_to_column(std::move(row), INTERCEPT_COLUMN);
  row += intercept_column_text(reduction);
  row = padded_to_column(std::move(row), ZN_COLUMN);
  row += zn_angle_text(reduction);
  if (use == SightUse::left_out || use == SightUse::too_old) {
    return marked_row(std::move(row), use == SightUse::left_out ? "OUT" : "OLD");
  }
  return fit_row(row);
}

std::string marked_row(std::string row, std::string_view mark) {
  row = padded_to_column(std::move(row), MARK_COLUMN);
  return fit_row(row + std::string(mark));
}

std::string unreadable_log_row(int file_line, std::string_view reason) {
  return fit_row("    line " + std::to_string(file_line) + ": " + std::string(reason));
}

std::string fit_row(std::string_view text) {
  std::string row;
  int used = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts_cell = text_columns(text.substr(i, 1)) == 1;
    if (starts_cell && used == SCREEN_COLS) break;
    if (starts_cell) ++used;
    row += text[i];
  }
  return row;
}
