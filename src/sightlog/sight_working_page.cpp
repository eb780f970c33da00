// SPDX-License-Identifier: GPL-3.0-or-later
// The page of a sight's working: labels on the left, each value ending in one column so
// that the corrections stand under the minutes of the altitudes they correct.
#include "sightlog/sight_working_page.h"

#include <cmath>
#include <string>

#include "console/entry.h"
#include "console/number_display.h"
#include "navigation/fix_check_rows.h"
#include "navigation/latitude_sight.h"
#include "navigation/sight_figures.h"
#include "reduction/angle_names.h"
#include "sightlog/log_texts.h"

namespace {

constexpr int VALUE_COLUMN = 34;  // where an angle's text begins
// A correction in minutes ends where the angle's minutes end: three cells further on.
constexpr int CORRECTION_COLUMN = VALUE_COLUMN + 3;

// Signed minutes to the tenth, the sign as applied: "+ 1.5'", "-16.3'".
std::string minutes_text(double minutes) {
  // The sign is chosen from the number and the digits from its magnitude, so the sign keeps the
  // first cell and the padding falls between it and the digits. Zero takes "+", and so does a
  // negated zero, since -0.0 < 0 is false: a dip of 0 passed as -0 still shows a plus.
  return (minutes < 0 ? "-" : "+") + format_number(std::fabs(minutes), "##.#") + "'";
}

// The column is left to the caller because the two kinds of value start in different places:
// angles at VALUE_COLUMN, bare minutes three cells later.
void value_line(Console& console, std::string_view label, int column, const std::string& value) {
  print_text(console, label);
  tab_to_column(console, column);
  print_line(console, value);
}

// Whatever is not the upper limb comes back as the lower, Limb::centre included, so callers must
// rule out centre first, as both the heading and the semi-diameter row do.
std::string_view limb_words(Limb limb) {
  return limb == Limb::upper ? "UPPER LIMB" : "LOWER LIMB";
}

// The sign goes into the name alone; the figure is printed from the magnitude, so that the two
// never both carry it.
std::string declination_text(double dec_deg) {
  return angle_tenths_2_text(std::fabs(dec_deg)) + " " +
         latitude_name_text(latitude_name_of(dec_deg));
}

void print_heading(Console& console, std::string_view title, const LoggedSight& sight) {
  std::string heading = std::string(title) + "   " + utc_text(sight.utc) + " UT   " + sight.body;
  if (sight.limb != Limb::centre) heading += " " + std::string(limb_words(sight.limb));
  print_line(console, fit_row(heading));
  end_line(console);
}

}  // namespace

// Prints the whole page from figures already worked out in the sight and its WorkedSight; the only
// arithmetic here is turning signs. The rows run in the order of the working, from HS through the
// corrections to HO, then the almanac's figures, the DR and the reduction. It returns without
// waiting for a key, unlike sight_latitude_page.
void print_sight_working(Console& console, std::string_view title, const LoggedSight& sight,
                         const WorkedSight& worked) {
  reset_scroll_region(console);
  clear_screen(console);
  print_heading(console, title, sight);

  const AltitudeSteps& steps = worked.altitude;
  value_line(console, "HS", VALUE_COLUMN, typed_angle_text(sight.hs));
  value_line(console, "INDEX CORRECTION", CORRECTION_COLUMN,
             minutes_text(steps.index_correction_min));
  // Dip and, below, refraction are held as amounts to take away, so they are negated to show the
  // sign as applied: a dip_min of 2.9 prints as "- 2.9'". The index correction, semi-diameter and
  // parallax carry their own sign and go in unchanged.
  value_line(console, "DIP, HEIGHT OF EYE " + plain_text(sight.height_m) + " M", CORRECTION_COLUMN,
             minutes_text(-steps.dip_min));
  value_line(console, "HA", VALUE_COLUMN, angle_tenths_2_text(steps.ha_deg));
  value_line(
      console,
      "REFRACTION, " + plain_text(sight.temp_c) + " C " + plain_text(sight.pressure_hpa) + " HPA",
      CORRECTION_COLUMN, minutes_text(-steps.refraction_min));
  if (sight.limb != Limb::centre) {
    value_line(console, "SEMI-DIAMETER, " + std::string(limb_words(sight.limb)), CORRECTION_COLUMN,
               minutes_text(steps.semidiameter_min));
  }
  // Without an hp_min from the almanac the row is left out altogether, not shown as a zero
  // correction.
  if (worked.almanac.hp_min) {
    value_line(console, "PARALLAX AND EARTH'S FIGURE", CORRECTION_COLUMN,
               minutes_text(steps.parallax_and_figure_min));
  }
  value_line(console, "HO", VALUE_COLUMN, angle_tenths_2_text(worked.reduction.position.ho));
  end_line(console);

  // One column to the left makes room for a third digit of degrees: the minutes then start at 33 +
  // 4 = 37, the same cell as 34 + 3 for a two-digit angle.
  value_line(console, "GHA, ALMANAC", VALUE_COLUMN - 1,
             angle_tenths_3_text(worked.almanac.gha_deg));
  value_line(console, "DEC, ALMANAC", VALUE_COLUMN,
             declination_text(worked.almanac.dec_deg.value_or(0)));
  end_line(console);
  value_line(console, "DR", VALUE_COLUMN,
             position_angle_text({dr_lat_deg(sight), dr_lon_deg(sight)}));
  end_line(console);

  const SightReduction& reduction = worked.reduction;
  value_line(console, "HC, CONCISE TABLES", VALUE_COLUMN, angle_tenths_2_text(reduction.worked.hc));
  // The intercept's and Zn's points under the minutes' points of the altitudes.
  value_line(console, "INTERCEPT", VALUE_COLUMN + 3, intercept_text(reduction));
  value_line(console, "ZN", VALUE_COLUMN + 3, zn_angle_text(reduction));
  end_line(console);
  // The call does the printing as well as the test; the blank line follows only if there was a
  // latitude to show.
  if (print_sight_latitude(console, sight, worked)) end_line(console);
}

// Returns false, with nothing printed, when the sight yields no latitude. Negative latitude is
// named S and negative longitude W; zero falls to N and E.
bool print_sight_latitude(Console& console, const LoggedSight& sight, const WorkedSight& worked) {
  const std::optional<LatitudeSight> latitude = latitude_sight(sight, worked);
  if (!latitude) return false;
  const bool polaris = latitude->rule == LatitudeRule::polaris;
  value_line(
      console, polaris ? "LATITUDE BY POLARIS" : "LATITUDE BY MERIDIAN ALTITUDE", VALUE_COLUMN,
      angle_tenths_2_text(std::fabs(latitude->lat_deg)) + (latitude->lat_deg < 0 ? " S" : " N") +
          "  AT " + angle_tenths_3_text(std::fabs(latitude->lon_deg)) +
          (latitude->lon_deg < 0 ? " W" : " E"));
  // The rule's rows as --fix words them (their first row is --fix's heading).
  const std::vector<std::string> rows = latitude_rows(0, *latitude);
  // Starting at 1 skips the heading row, already replaced by the line above, and an empty list
  // simply prints nothing.
  for (std::size_t i = 1; i < rows.size(); ++i) print_line(console, fit_row(rows[i]));
  return true;
}

void sight_latitude_page(Console& console, std::string_view title, const LoggedSight& sight,
                         const WorkedSight& worked) {
  // Tested before the screen is touched, so a sight without a latitude leaves the display as it
  // was and asks for no key. Past this point print_sight_latitude repeats the same call on the
  // same sight, which is why its result is not checked.
  if (!latitude_sight(sight, worked)) return;
  reset_scroll_region(console);
  clear_screen(console);
  print_heading(console, title, sight);
  print_sight_latitude(console, sight, worked);
  end_line(console);
  press_enter_then_clear(console);
}
