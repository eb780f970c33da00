// SPDX-License-Identifier: GPL-3.0-or-later
// The sight entry dialogue: latitude, declination, Ho, GHA and longitude, in that order;
// the DR's two, which the sight log asks for too, each of its own.
#include "sight/sight_entry.h"

#include <optional>
#include <string>

#include "console/entry.h"
#include "reduction/angle_names.h"

namespace {

constexpr std::string_view LATITUDE_PROMPT = "ENTER DR LATITUDE SIGN (N/S) ";

// A latitude or declination name must say which hemisphere: the reduction takes the names
// as same or contrary and the azimuth and the end point take them as north or south.
bool is_latitude_name(std::string& item) {
  return latitude_name_from_text(item).has_value();
}

// A latitude or declination name at its prompt, offered as N or S. With the rule, any
// other item is refused as a bad line is; without it, the item is taken and the name kept
// as it was. Returns whether the item was a name.
bool enter_latitude_name(Console& console, std::string_view prompt, LatitudeName& name,
                         HelpPage help, TextRule rule) {
  std::string text = latitude_name_text(name);
  enter_text_value(console, prompt, text, help, rule);
  const std::optional<LatitudeName> typed = latitude_name_from_text(text);
  if (typed) name = *typed;
  return typed.has_value();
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

bool enter_dr_latitude(Console& console, SightRecord& sight, HelpPage help) {
  enter_dr_latitude_angle(console, sight, help);
  return enter_latitude_name(console, LATITUDE_PROMPT, sight.dr_lat_name, help, nullptr);
}

bool enter_dr_longitude(Console& console, SightRecord& sight, HelpPage help) {
  enter_value(console, "ENTER DR LONGITUDE (DEG) ", sight.dr_lon_deg, help);
  enter_value(console, "ENTER DR LONGITUDE (MIN) ", sight.dr_lon_min, help);
  // The name as typed, a lone w or e made its capital: any name but W counts as east.
  std::string& name = sight.dr_lon_name.text;
  enter_text_value(console, "ENTER DR LONGITUDE SIGN (W/E) ", name, help);
  upper_case_single_letter(name, "we");
  return west_or_east(name).has_value();
}

void enter_sight(Console& console, SightRecord& sight, HelpPage help) {
  end_line(console);
  enter_dr_latitude_angle(console, sight, help);
  enter_latitude_name(console, LATITUDE_PROMPT, sight.dr_lat_name, help, is_latitude_name);
  end_line(console);
  enter_value(console, "ENTER DECLINATION (DEG) ", sight.dec_deg, help);
  enter_value(console, "ENTER DECLINATION (MIN) ", sight.dec_min, help);
  enter_latitude_name(console, "ENTER DECLINATION SIGN (N/S) ", sight.dec_name, help,
                      is_latitude_name);
  end_line(console);
  enter_value(console, "ENTER Ho (DEG) ", sight.ho_deg, help);
  enter_value(console, "ENTER Ho (MIN) ", sight.ho_min, help);
  // The Ho sign keeps its text as typed.
  enter_text_value(console, "ENTER Ho SIGN (+/-) ", sight.ho_sign.text, help);
  end_line(console);
  // With a DR longitude of 0 the LHA equals the GHA, so an LHA goes in at the GHA prompts.
  print_line(console, " (IF DR LONGITUDE IS 0, THEN LHA CAN BE ENTERED)");
  enter_value(console, "ENTER GHA (DEG) ", sight.gha_deg, help);
  enter_value(console, "ENTER GHA (MIN) ", sight.gha_min, help);
  end_line(console);
  enter_dr_longitude(console, sight, help);
}
