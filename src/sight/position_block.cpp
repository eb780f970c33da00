// SPDX-License-Identifier: GPL-3.0-or-later
// The position block. Longitudes are signed, so a west longitude shows "-" as well as
// its name; the AP longitude always carries the DR longitude's name. Hour angles are
// measured westward and always carry " W". The declination shows its magnitude beside its
// name.
#include "sight/position_block.h"

#include <string>

#include "console/number_display.h"

namespace {

constexpr int RIGHT_HALF_COLUMN = 35;

// A long name pushes the left half past column 34; tab_to_column then starts the right
// half on the next row.
void block_line(Console& console, const std::string& left, const std::string& right) {
  print_text(console, left);
  tab_to_column(console, RIGHT_HALF_COLUMN);
  print_text(console, right);
  end_line(console);
}

}  // namespace

void print_position_block(Console& console, const SightRecord& sight, const AssumedPosition& ap) {
  clear_screen(console);
  const std::string lat_name = latitude_name_text(sight.dr_lat_name);
  const std::string& lon_name = sight.dr_lon_name.text;  // as typed
  block_line(console, "AP LATITUDE  = " + angle_tenths_3_text(ap.ap_lat) + " " + lat_name,
             "DR LATITUDE  = " + angle_tenths_3_text(ap.dr_lat) + " " + lat_name);
  block_line(
      console, "GHA          = " + angle_tenths_3_text(ap.gha) + " W",
      "DECLINATION  = " + angle_tenths_3_text(ap.dec) + " " + latitude_name_text(sight.dec_name));
  block_line(console, "AP LONGITUDE = " + angle_tenths_3_text(ap.ap_lon) + " " + lon_name,
             "DR LONGITUDE = " + angle_tenths_3_text(ap.dr_lon) + " " + lon_name);
  block_line(console, "AP LHA       = " + angle_tenths_3_text(ap.ap_lha) + " W",
             "Ho           =  " + angle_tenths_2_text(ap.ho));
}
