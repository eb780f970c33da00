// SPDX-License-Identifier: GPL-3.0-or-later
// The plotting sheet screen: the sheet drawn again at each zoom, the key read without echo.
#include "sightlog/plotting_sheet_screen.h"

#include <string>

#include "console/key_names.h"
#include "console/keys.h"
#include "console/number_display.h"
#include "navigation/gps_offset.h"
#include "navigation/plotting_sheet.h"
#include "sightlog/log_texts.h"

namespace {

// Far enough either way for any sheet a log can make: a mile is then a few metres or
// half a world.
constexpr int MAX_ZOOM = 12;

// The miles a column holds, with as many decimals as it needs (up to four): 0.25, 2, 0.0625.
std::string scale_text(double nm_per_col) {
  std::string text = format_number(nm_per_col, "#####.####");
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text.substr(text.find_first_not_of(' '));
}

// Under the sheet: both fixes, or the DR the sheet is centred on and why there is no fix.
std::string fixes_line(const FixResult& fix) {
  switch (fix.outcome) {
    case FixOutcome::fix:
      return "COMPUTED FIX" + position_angle_text(fix.computed) + "   PLOTTED FIX" +
             position_angle_text(fix.plotted);
    case FixOutcome::too_few_sights:
      return "DR" + position_angle_text(fix.dr) + "   " + std::string(TOO_FEW_SIGHTS);
    case FixOutcome::too_nearly_parallel:
      return "DR" + position_angle_text(fix.dr) + "   " + std::string(TOO_NEARLY_PARALLEL);
  }
  return "";
}

// Beside the scale: the fix's distance and bearing from the GPS, when the sights have its
// position.
std::string gps_text(const FixResult& fix) {
  const std::optional<GpsOffset> gps = gps_offset(fix);
  return gps ? "   " + gps_offset_row(*gps) : std::string();
}

void draw(Console& console, const FixResult& fix, int zoom) {
  const SheetGlyphs glyphs =
      console.terminal.shows_unicode() ? SheetGlyphs::braille : SheetGlyphs::plain;
  const PlottingSheet sheet = draw_plotting_sheet(fix, zoom, glyphs, SHEET_ROWS, SCREEN_COLS);
  reset_scroll_region(console);
  clear_screen(console);
  for (const std::string& row : sheet.rows) {
    print_text(console, fit_row(row));
    end_line(console);
  }
  print_line(console, fit_row(fixes_line(fix)));
  print_line(console,
             "SCALE  1 COLUMN = " + scale_text(sheet.scale_nm_per_col) + " NM" + gps_text(fix));
  print_text(console, "+ ZOOM IN   - ZOOM OUT   ESC OR ENTER: BACK TO THE LOG");
}

}  // namespace

void plotting_sheet_screen(Console& console, const FixResult& fix) {
  int zoom = 0;
  draw(console, fix, zoom);
  for (;;) {
    const std::string key = wait_key(console);
    if (key == KEY_ESCAPE_TEXT || key == KEY_ENTER_TEXT) break;
    const int before = zoom;
    if ((key == "+" || key == "=") && zoom < MAX_ZOOM) ++zoom;
    if (key == "-" && zoom > -MAX_ZOOM) --zoom;
    if (zoom != before) draw(console, fix, zoom);
  }
  reset_scroll_region(console);
  clear_screen(console);
}
