// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the arguments of --azimuth and --identify in order (the instant, the place, then
// the rest), the first fault refused, and the rows of their answers.
#include "navigation/sky_commands.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "almanac/almanac_fields.h"
#include "almanac/almanac_input.h"
#include "navigation/sight_figures.h"
#include "navigation/sky_input.h"
#include "navigation/sky_position.h"

namespace {

// Two bytes in UTF-8 but one character on screen, so text holding it must not be measured with
// size() to line up columns; padded() is used here on names only.
constexpr std::string_view DEGREE = "\u00b0";
constexpr std::size_t NAME_WIDTH = 17;  // RIGIL KENTAURUS and two blanks

// An answer without figures and with status 2, which sky_text turns into an error and no output.
// Status 1 is kept for a well-formed question that finds no body.
SkyAnswer refused(std::string error) {
  return {std::nullopt, std::move(error), 2};
}

// The instant and position count only while error is empty: a refused longitude leaves utc already
// filled but at still unset, so callers test error first.
struct Place {
  CivilInstant utc;
  Position at;
  std::string error;
};

// Stops at the first argument that fails, so a bad latitude hides a bad longitude and just one
// message comes back.
Place place_of(std::string_view when, std::string_view lat, std::string_view lon) {
  Place place;
  const WhenParse parsed = parse_almanac_when(when);
  if (!parsed.when) {
    place.error = parsed.error;
    return place;
  }
  if (parsed.when->date_only) {
    // The suggestion is built from the typed text, so 2024-05-01 is answered with
    // 2024-05-01T12:00.
    place.error =
        "a date alone is not an instant: give the time too, as " + std::string(when) + "T12:00";
    return place;
  }
  place.utc = parsed.when->instant;
  const AngleReading latitude = read_latitude(lat);
  if (!latitude.deg) {
    place.error = latitude.error;
    return place;
  }
  const AngleReading longitude = read_longitude(lon);
  if (!longitude.deg) {
    place.error = longitude.error;
    return place;
  }
  place.at = {*latitude.deg, *longitude.deg};
  return place;
}

// "3.4° E", "0.0°": a signed angle by its name.
std::string east_west_text(double deg) {
  std::string magnitude = tenths_text(std::abs(deg), 0) + std::string(DEGREE);
  // The test is on the formatted text, not on deg, so a tiny angle that prints as 0.0 gets no E or
  // W. An angle of -3.4 gives "3.4° W".
  if (magnitude == "0.0" + std::string(DEGREE)) return magnitude;
  return magnitude + (deg < 0 ? " W" : " E");
}

std::string padded(std::string text, std::size_t width) {
  // A text already at or over the width comes back whole, never cut, and simply pushes the rest of
  // its row to the right.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

std::vector<std::string> compass_rows(const CompassCheck& check, std::optional<double> bearing_deg,
                                      std::optional<double> variation_deg) {
  std::vector<std::string> rows = {"ZN  " + zn_text(check.zn_deg), "HC " + ho_text(check.hc_deg)};
  if (bearing_deg && check.compass_error_deg) {
    rows.push_back("COMPASS  " + zn_text(*bearing_deg) + "   COMPASS ERROR  " +
                   east_west_text(*check.compass_error_deg));
    // Nested under the compass error, so a DEVIATION row never appears without the COMPASS row
    // above it.
    if (variation_deg && check.deviation_deg) {
      rows.push_back("VARIATION  " + east_west_text(*variation_deg) + "   DEVIATION  " +
                     east_west_text(*check.deviation_deg));
    }
  }
  // Independent of the bearing: the amplitude row can follow ZN and HC directly.
  if (check.amplitude) {
    const Amplitude& a = *check.amplitude;
    rows.push_back("AMPLITUDE  " + std::string(1, a.from) + " " + tenths_text(a.angle_deg, 0) +
                   std::string(DEGREE) + " " + std::string(1, a.toward));
  }
  return rows;
}

std::string candidate_row(const Candidate& c) {
  return padded(std::string(c.name), NAME_WIDTH) + "ALT " + tenths_text(c.altitude_deg, 5) +
         "  ZN " + tenths_text(c.zn_deg, 5) + "  OFF " + signed_tenths_text(c.off_altitude_deg, 5) +
         " " + signed_tenths_text(c.off_bearing_deg, 5);
}

SkyAnswer azimuth_answer(std::string_view when, std::span<const std::string> positionals,
                         std::optional<std::string_view> bearing,
                         std::optional<std::string_view> variation) {
  // The exact count is checked first because positionals is indexed without bounds checks below.
  if (positionals.size() != 3) return refused("--azimuth takes LAT LON BODY after WHEN");
  const Place place = place_of(when, positionals[0], positionals[1]);
  if (!place.error.empty()) return refused(place.error);
  const BodyReading body = read_body(positionals[2]);
  if (!body.body) return refused(body.error);
  std::optional<double> bearing_deg;
  if (bearing) {
    // Both ends are accepted and nothing is wrapped, so a bearing of 360 stays 360 in the figures
    // and is not turned into 0.
    const AngleReading b = read_degrees(*bearing, "bearing", 0, 360);
    if (!b.deg) return refused(b.error);
    bearing_deg = b.deg;
  }
  std::optional<double> variation_deg;
  if (variation) {
    // Checked before the variation is parsed, so without a bearing even an unreadable variation
    // gets this message.
    if (!bearing)
      return refused("--variation gives the deviation of a compass bearing: give --bearing too");
    // West comes back negative: "5.2 W" is read as -5.2, the sign east_west_text later turns back
    // into a name.
    const AngleReading v = read_east_west(*variation, "variation");
    if (!v.deg) return refused(v.error);
    variation_deg = v.deg;
  }
  const CompassCheck check =
      compass_check(body_at(*body.body, place.utc), place.at, bearing_deg, variation_deg);
  // The inputs travel with the result, so sky_text can print the heading and rows without parsing
  // anything again.
  return {AzimuthFigures{body.body->name, place.utc, place.at, bearing_deg, variation_deg, check},
          "", 0};
}

SkyAnswer identify_answer(std::string_view when, std::span<const std::string> positionals) {
  if (positionals.size() != 4) return refused("--identify takes LAT LON ALT BEARING after WHEN");
  const Place place = place_of(when, positionals[0], positionals[1]);
  if (!place.error.empty()) return refused(place.error);
  // Altitudes below the horizon are refused here, unlike azimuth_answer, which takes no altitude
  // at all.
  const AngleReading altitude = read_degrees(positionals[2], "altitude", 0, 90);
  if (!altitude.deg) return refused(altitude.error);
  const AngleReading bearing = read_degrees(positionals[3], "bearing", 0, 360);
  if (!bearing.deg) return refused(bearing.error);
  IdentifyFigures figures{place.utc, place.at, *altitude.deg, *bearing.deg,
                          identify_body(place.utc, place.at, *altitude.deg, *bearing.deg)};
  SkyAnswer answer{std::move(figures), "", 0};
  // Looks inside the answer because figures has been moved from. An empty list keeps its figures
  // but sets status 1 and a message, so sky_text prints no rows and still passes the error on.
  if (std::get<IdentifyFigures>(*answer.figures).candidates.empty()) {
    answer.err = "no body within 3 degrees of altitude and 10 of bearing of that";
    answer.status = 1;
  }
  return answer;
}

SkyRun sky_text(const SkyAnswer& answer) {
  SkyRun run{"", answer.err, answer.status};
  if (!answer.figures) return run;
  if (const auto* azimuth = std::get_if<AzimuthFigures>(&*answer.figures)) {
    run.out = "QUILLOR AZIMUTH  " + std::string(azimuth->body) + "  " + utc_text(azimuth->utc) +
              " UT  " + latitude_text(azimuth->at.lat_deg) + "  " +
              longitude_text(azimuth->at.lon_deg) + "\n";
    for (const std::string& row :
         compass_rows(azimuth->check, azimuth->bearing_deg, azimuth->variation_deg)) {
      run.out += row + "\n";
    }
    return run;
  }
  // Any figures that are not azimuth figures are taken as identify figures; another alternative in
  // the variant would make std::get throw here unless handled above.
  for (const Candidate& c : std::get<IdentifyFigures>(*answer.figures).candidates) {
    run.out += candidate_row(c) + "\n";
  }
  return run;
}

SkyRun run_azimuth(std::string_view when, std::span<const std::string> positionals,
                   std::optional<std::string_view> bearing,
                   std::optional<std::string_view> variation) {
  return sky_text(azimuth_answer(when, positionals, bearing, variation));
}

SkyRun run_identify(std::string_view when, std::span<const std::string> positionals) {
  return sky_text(identify_answer(when, positionals));
}
