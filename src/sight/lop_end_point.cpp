// SPDX-License-Identifier: GPL-3.0-or-later
// The end point's row: latitude and longitude to the tenth of a minute with the names
// their signs give, and the error in nautical miles.
#include "sight/lop_end_point.h"

#include <string>

#include "console/number_display.h"
#include "reduction/angle_names.h"

void print_lop_end_point(Console& console, const LopEndPoint& ep) {
  print_line(console, "LOP EP Lat = " + angle_tenths_2_text(ep.lat) + " " +
                          latitude_name_text(latitude_name_of(ep.lat)) + ",  Lon = " +
                          angle_tenths_3_text(ep.lon) + " " + longitude_name_of(ep.lon).text +
                          ", LOP to body error =" + format_number(ep.error * 60, "###.#") + " NM");
}
