// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a whole sight, laid out in fixed columns.
#include "practice/whole_sight_rows.h"

#include <cstdio>

#include "almanac/almanac_fields.h"
#include "console/glyphs.h"
#include "console/text_columns.h"

namespace {

// The extract's columns (1-based).
constexpr int HOUR_COLUMN = 10;
constexpr int GHA_COLUMN = 15;
constexpr int V_COLUMN = 25;
constexpr int DEC_COLUMN = 32;
constexpr int D_COLUMN = 43;
constexpr int SD_COLUMN = 50;
constexpr int HP_COLUMN = 57;
// The name is cut to NAME_WIDTH - 1 = 8 characters, which fill columns 1 to 8 and leave column 9
// blank before the hour at HOUR_COLUMN.
constexpr int NAME_WIDTH = 9;

// Both sides are cast before dividing, so the fraction of a degree survives: 6840 tenths of a
// minute give 11.4.
double degrees(ArcTenths angle) {
  return static_cast<double>(angle) / static_cast<double>(ARC_TENTHS_PER_DEGREE);
}
// The whole angle in minutes, not just the part left over after the degrees: 6840 tenths give
// 684.0.
double minutes(ArcTenths angle) {
  return static_cast<double>(angle) / static_cast<double>(ARC_TENTHS_PER_MINUTE);
}

// The width is a minimum: 2 gives "02", while a value of three digits is printed in full.
std::string two_digits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// "51°02' N": whole minutes with their name.
std::string position_text(std::int64_t minutes_of_arc, char name) {
  // 3062 minutes split into 51 degrees and 2 minutes. The direction comes only from the name, so
  // the count is expected without a sign.
  const std::string deg{DEGREE};
  return std::to_string(minutes_of_arc / 60) + deg +
         two_digits(static_cast<int>(minutes_of_arc % 60)) + "' " + name;
}

// "11°24.0'": an angle in tenths of a minute.
std::string angle_text(ArcTenths angle) {
  const std::string deg{DEGREE};
  // 6840 tenths are 11 whole degrees with 240 left, and those 240 split again into 24 minutes and
  // 0 tenths.
  const ArcTenths in_degree = angle % ARC_TENTHS_PER_DEGREE;
  return std::to_string(angle / ARC_TENTHS_PER_DEGREE) + deg +
         two_digits(static_cast<int>(in_degree / ARC_TENTHS_PER_MINUTE)) + "." +
         std::to_string(in_degree % ARC_TENTHS_PER_MINUTE) + "'";
}

// The sign is dropped, so -23 gives "2.3'"; a caller that needs the direction must put it in
// words, as the index error does.
std::string tenth_of_minute_text(ArcTenths value) {
  const ArcTenths size = value < 0 ? -value : value;
  return std::to_string(size / ARC_TENTHS_PER_MINUTE) + "." +
         std::to_string(size % ARC_TENTHS_PER_MINUTE) + "'";
}

// A sight whose limb is neither lower nor upper shows the body's name alone.
std::string body_and_limb(const SextantSight& s) {
  std::string text(s.body.name);
  if (s.limb == Limb::lower) text += " LOWER LIMB";
  if (s.limb == Limb::upper) text += " UPPER LIMB";
  return text;
}

// The extract keeps the declination as a size with a separate south flag; the two are joined here
// into one signed angle, negative for south.
std::string signed_declination(ArcTenths size, bool south) {
  return declination_text(south ? -degrees(size) : degrees(size));
}

// The second row asks for the hour after the extract's, so hour 23 is followed by 24, which must
// read "00h".
std::string hour_text(int hour) {
  return two_digits(hour % 24) + "h";
}

}  // namespace

// Gives five rows in a fixed order: the sight itself, its corrections, the heading of the extract,
// then two consecutive hours. Heading and hour rows are padded to the same column constants and
// test the same conditions, so a column changed in one must be changed in the other.
std::vector<std::string> whole_sight_rows(const WholeSight& sight) {
  const SextantSight& s = sight.sextant;
  const AlmanacExtract& e = sight.extract;
  std::vector<std::string> rows;
  char date[40];
  std::snprintf(date, sizeof date, "UT %04d-%02d-%02d %02d:%02d:%02d", s.utc.year, s.utc.month,
                s.utc.day, s.utc.hour, s.utc.minute, s.utc.second);
  rows.push_back(std::string(date) + "   " + body_and_limb(s) + "   Hs " + angle_text(s.hs) +
                 "   DR " + position_text(s.dr_lat_minutes, s.dr_lat_south ? 'S' : 'N') + "  " +
                 position_text(s.dr_lon_minutes, s.dr_lon_west ? 'W' : 'E'));
  // The text carries only the size; the sign picks the words after it, and an error of zero gets
  // neither.
  std::string error = "INDEX ERROR " + tenth_of_minute_text(s.index_error);
  if (s.index_error > 0) error += " ON THE ARC";
  if (s.index_error < 0) error += " OFF THE ARC";
  // The height is kept in tenths of a metre, so 25 prints as "2.5 M".
  rows.push_back(error + "   HEIGHT OF EYE " + std::to_string(s.height_of_eye_dm / 10) + "." +
                 std::to_string(s.height_of_eye_dm % 10) + " M   AIR " +
                 std::to_string(s.temperature_c) + " C, " + std::to_string(s.pressure_hpa) +
                 " HPA");

  const bool star = s.body.kind == BodyKind::star;
  std::string heading = padded_to_column("ALMANAC", HOUR_COLUMN) + "UT";
  heading = padded_to_column(heading, GHA_COLUMN) + (star ? "GHA ARIES" : "GHA");
  // A star's rows give the GHA of Aries hour by hour, while its own SHA and declination are
  // printed once, here in the heading.
  if (star) {
    heading = padded_to_column(heading, DEC_COLUMN - 4) + std::string(s.body.name) + ": SHA " +
              hour_angle_text(degrees(e.sha)) + "  DEC " +
              signed_declination(e.dec[0], e.dec_south);
  } else {
    // Each figure's name over the last digit of its column.
    if (s.body.kind != BodyKind::sun) heading = padded_to_column(heading, V_COLUMN + 4) + "v";
    heading = padded_to_column(heading, DEC_COLUMN) + "DEC";
    heading = padded_to_column(heading, D_COLUMN + 4) + "d";
    // Two letters begin one column earlier than the single "d" does in its own column, so that
    // their last letter ends in the same place over the figure.
    if (e.sd) heading = padded_to_column(heading, SD_COLUMN + 3) + "SD";
    if (e.hp) heading = padded_to_column(heading, HP_COLUMN + 3) + "HP";
  }
  rows.push_back(heading);
  for (int i = 0; i < 2; ++i) {
    std::string row = i == 0 ? std::string(s.body.name).substr(0, NAME_WIDTH - 1) : "";
    // The heading already names the star, so its rows start blank.
    if (star) row.clear();
    row = padded_to_column(row, HOUR_COLUMN) + hour_text(e.hour + i);
    row = padded_to_column(row, GHA_COLUMN) +
          hour_angle_text(degrees(e.gha[static_cast<std::size_t>(i)]));
    if (!star) {
      // v, like d, SD and HP below, is one figure for both hours and stands on the first row only.
      // The sun has no v, in the heading or here.
      if (i == 0 && s.body.kind != BodyKind::sun) {
        row = padded_to_column(row, V_COLUMN) + signed_tenths_text(minutes(e.v), 5);
      }
      row = padded_to_column(row, DEC_COLUMN) +
            signed_declination(e.dec[static_cast<std::size_t>(i)], e.dec_south);
      if (i == 0) {
        row = padded_to_column(row, D_COLUMN) + signed_tenths_text(minutes(e.d), 5);
        // SD and HP are optional and are read only when present, by the same test that put their
        // names in the heading.
        if (e.sd) row = padded_to_column(row, SD_COLUMN) + tenths_text(minutes(*e.sd), 5);
        if (e.hp) row = padded_to_column(row, HP_COLUMN) + tenths_text(minutes(*e.hp), 5);
      }
    }
    rows.push_back(row);
  }
  return rows;
}
