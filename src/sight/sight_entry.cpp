// SPDX-License-Identifier: GPL-3.0-or-later
// The sight entry dialogue: latitude, declination, Ho, GHA and longitude, in that order;
// the DR's two, which the sight log asks for too, each of its own.
#include "sight/sight_entry.h"

#include "console/entry.h"

namespace {

constexpr std::string_view LATITUDE_PROMPT = "ENTER DR LATITUDE SIGN (N/S) ";

// A name as typed, a lone lower-case letter of `letters` made its capital.
void enter_name(Console& console, std::string_view prompt, std::string& name,
                std::string_view letters, HelpPage help) {
  enter_text_value(console, prompt, name, help);
  upper_case_single_letter(name, letters);
}

// A latitude or declination name must say which hemisphere: the reduction takes the names
// as same or contrary and the azimuth and the end point take them as north or south, so
// any other text would be read one way by one rule and the other way by the next.
bool is_hemisphere_name(std::string& item) {
  upper_case_single_letter(item, "ns");
  return item == "N" || item == "S";
}

void enter_hemisphere(Console& console, std::string_view prompt, std::string& name, HelpPage help) {
  enter_text_value(console, prompt, name, help, is_hemisphere_name);
}

void enter_dr_latitude_angle(Console& console, SightRecord& sight, HelpPage help) {
  enter_value(console, "ENTER DR LATITUDE (DEG) ", sight.dr_lat_deg, help);
  enter_value(console, "ENTER DR LATITUDE (MIN) ", sight.dr_lat_min, help);
}

}  // namespace

void upper_case_single_letter(std::string& name, std::string_view letters) {
  if (name.size() != 1) return;
  if (letters.find(name[0]) == std::string_view::npos) return;
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
}

void enter_dr_latitude(Console& console, SightRecord& sight, HelpPage help) {
  enter_dr_latitude_angle(console, sight, help);
  enter_name(console, LATITUDE_PROMPT, sight.dr_lat_name, "ns", help);
}

void enter_dr_longitude(Console& console, SightRecord& sight, HelpPage help) {
  enter_value(console, "ENTER DR LONGITUDE (DEG) ", sight.dr_lon_deg, help);
  enter_value(console, "ENTER DR LONGITUDE (MIN) ", sight.dr_lon_min, help);
  // Any name but W counts as east, which every rule reads alike.
  enter_name(console, "ENTER DR LONGITUDE SIGN (W/E) ", sight.dr_lon_name, "we", help);
}

void enter_sight(Console& console, SightRecord& sight, HelpPage help) {
  end_line(console);
  enter_dr_latitude_angle(console, sight, help);
  enter_hemisphere(console, LATITUDE_PROMPT, sight.dr_lat_name, help);
  end_line(console);
  enter_value(console, "ENTER DECLINATION (DEG) ", sight.dec_deg, help);
  enter_value(console, "ENTER DECLINATION (MIN) ", sight.dec_min, help);
  enter_hemisphere(console, "ENTER DECLINATION SIGN (N/S) ", sight.dec_name, help);
  end_line(console);
  enter_value(console, "ENTER Ho (DEG) ", sight.ho_deg, help);
  enter_value(console, "ENTER Ho (MIN) ", sight.ho_min, help);
  // The Ho sign keeps its text as typed: only "-" makes Ho negative.
  enter_text_value(console, "ENTER Ho SIGN (+/-) ", sight.ho_sign, help);
  end_line(console);
  // With a DR longitude of 0 the LHA equals the GHA, so an LHA goes in at the GHA prompts.
  print_line(console, " (IF DR LONGITUDE IS 0, THEN LHA CAN BE ENTERED)");
  enter_value(console, "ENTER GHA (DEG) ", sight.gha_deg, help);
  enter_value(console, "ENTER GHA (MIN) ", sight.gha_min, help);
  end_line(console);
  enter_dr_longitude(console, sight, help);
}
