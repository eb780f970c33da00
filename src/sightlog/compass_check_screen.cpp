// SPDX-License-Identifier: GPL-3.0-or-later
// The compass check's prompts and answer, the rows --azimuth prints.
#include "sightlog/compass_check_screen.h"

#include <optional>
#include <string>

#include "console/entry.h"
#include "navigation/compass_check.h"
#include "navigation/sight_figures.h"
#include "navigation/sky_commands.h"
#include "navigation/sky_input.h"
#include "navigation/sky_position.h"
#include "sightlog/log_texts.h"
#include "sightlog/logged_sight_entry.h"

namespace {

// An angle that may be left out: Enter alone for none; one that cannot be read is
// answered and asked again.
template <typename Read>
std::optional<double> enter_optional(Console& console, std::string_view prompt, Read read) {
  for (;;) {
    std::string typed;
    enter_text_value(console, prompt, typed);
    if (typed.empty()) return std::nullopt;
    const AngleReading reading = read(typed);
    if (reading.deg) return reading.deg;
    print_line(console, fit_row(reading.error));
  }
}

}  // namespace

void compass_check_screen(Console& console, const LoggedSight& defaults, std::string_view file) {
  reset_scroll_region(console);
  clear_screen(console);
  print_line(console, fit_row("COMPASS CHECK   " + std::string(file)));
  set_scroll_region(console, 3, SCREEN_ROWS);
  LoggedSight at = defaults;
  enter_sight_instant(console, at.utc);
  const std::optional<Body> body = enter_sight_body(console, at, at.body);
  enter_sight_dr(console, at);
  const std::optional<double> bearing =
      enter_optional(console, "COMPASS BEARING (DEG, ENTER FOR NONE) ",
                     [](std::string_view t) { return read_degrees(t, "bearing", 0, 360); });
  std::optional<double> variation;
  if (bearing) {
    variation = enter_optional(console, "VARIATION (5.2 W, ENTER FOR NONE) ",
                               [](std::string_view t) { return read_east_west(t, "variation"); });
  }
  const Position place{dr_lat_deg(at), dr_lon_deg(at)};
  const CompassCheck check = compass_check(body_at(*body, at.utc), place, bearing, variation);

  reset_scroll_region(console);
  clear_screen(console);
  print_line(console, fit_row("COMPASS CHECK   " + std::string(body->name) + "   " +
                              utc_text(at.utc) + " UT   " + position_angle_text(place)));
  end_line(console);
  for (const std::string& row : compass_rows(check, bearing, variation)) print_line(console, row);
  end_line(console);
  press_enter_then_clear(console);
}
