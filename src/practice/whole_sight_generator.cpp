// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a whole sight: the body, the date, the DR and the sextant's conditions in whole
// numbers from the seed's sequence; the time of a twilight sight from the Sun's hour angle
// (rounded to ten minutes, then a drawn offset); where the bodies stand from the almanac,
// refused near every limit; the extract's figures from the almanac at the two hours, each
// refused near a rounding edge; Hs made backwards from the altitude at the DR and a drawn
// intercept through the practice's own corrections, and those corrections refused near an
// edge too. The generator draws again until a sight passes every test.
#include "practice/whole_sight_generator.h"

#include <array>
#include <cctype>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "almanac/almanac_entry.h"
#include "practice/increments.h"
#include "practice/sight_corrections.h"
#include "reduction/angle_names.h"
#include "reduction/constants.h"
#include "reduction/direct_check.h"
#include "seeded_draws.h"
#include "whole_sight_drawing.h"

namespace {

// Keeps a whole sight's sequence apart from the concise sight of the same seed.
constexpr std::uint64_t WHOLE_SIGHT_STREAM = 0x51A7D0C0FFEE2B1DULL;

constexpr int FIRST_YEAR_DRAWN = 2000;
constexpr std::int64_t DAYS_DRAWN = 18262;  // 2000-01-01 to 2049-12-31
constexpr std::int64_t MINUTES_PER_DEGREE = 60;
constexpr std::int64_t LAT_MINUTES = 61 * MINUTES_PER_DEGREE;  // 0°00'..60°59'
// 1°00'..178°59': the AP keeps the DR's name of longitude.
constexpr std::int64_t LOWEST_LON_MINUTES = MINUTES_PER_DEGREE;
constexpr std::int64_t LON_MINUTES = 178 * MINUTES_PER_DEGREE;
constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr std::int64_t MINUTES_PER_DAY = 1440;
constexpr std::int64_t SECONDS_PER_MINUTE = 60;

// The twilight drawn: the Sun 4.0° to 9.0° below the horizon aimed at, then up to 20
// minutes either way of the ten minutes nearest.
constexpr std::int64_t TWILIGHT_AIMS = 51;  // -4.0° .. -9.0° in tenths
constexpr double TWILIGHT_HIGHEST_AIM_DEG = -4.0;
constexpr std::int64_t TWILIGHT_STEP_MINUTES = 10;
constexpr std::int64_t TWILIGHT_SPREAD_MINUTES = 20;

// The sextant and the conditions.
constexpr std::int64_t INDEX_ERRORS = 61;  // -3.0' .. +3.0'
constexpr std::int64_t LARGEST_INDEX_ERROR = 30;
constexpr int LOWEST_EYE_DM = 15;  // 1.5 m .. 15.0 m
constexpr std::int64_t EYE_HEIGHTS = 136;
constexpr int LOWEST_TEMPERATURE_C = -5;
constexpr std::int64_t TEMPERATURES = 36;  // -5 .. 30 °C
constexpr int LOWEST_PRESSURE_HPA = 990;
constexpr std::int64_t PRESSURES = 46;  // 990 .. 1035 hPa
// Ho up to 25.0' either side of the altitude at the DR.
constexpr std::int64_t LARGEST_OFFSET = 250;

// The DR's LHA is kept 1' off the half degree, so that its nearest whole degree is the
// same from the GHA to the tenth as from the GHA to the minute.
constexpr ArcTenths HALF_DEGREE = ARC_TENTHS_PER_DEGREE / 2;
constexpr ArcTenths LHA_MARGIN = ARC_TENTHS_PER_MINUTE;
// A declination kept 1' off the equator over the hour.
constexpr ArcTenths LEAST_DEC = ARC_TENTHS_PER_MINUTE;

constexpr double MOON_RATE_MIN = 14 * 60 + 19.0;
constexpr double SUN_RATE_MIN = 15 * 60;
constexpr double FULL_CIRCLE_DEG = 360;
constexpr double HOURS_PER_DEGREE = 1.0 / 15.0;
constexpr int SAMPLE_ITERATIONS = 6;  // Ha from Ho, backwards through the corrections

constexpr std::string_view GROUP_NAMES[] = {"sun", "moon", "planet", "star"};

bool same_word(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != lower[i]) return false;
  }
  return true;
}

// The bodies of each group, in the almanac's order: the 57 stars leave Polaris out (it
// is taken only by its name).
std::vector<Body> group_bodies(BodyGroup group) {
  std::vector<Body> bodies;
  for (const Body& body : almanac_bodies()) {
    const BodyKind kind = body.kind;
    const bool planet = kind == BodyKind::venus || kind == BodyKind::mars ||
                        kind == BodyKind::jupiter || kind == BodyKind::saturn;
    if ((group == BodyGroup::sun && kind == BodyKind::sun) ||
        (group == BodyGroup::moon && kind == BodyKind::moon) ||
        (group == BodyGroup::planet && planet) ||
        (group == BodyGroup::star && kind == BodyKind::star && body.name != "POLARIS")) {
      bodies.push_back(body);
    }
  }
  return bodies;
}

Body draw_body(Splitmix64& random, const BodyChoice& choice) {
  static constexpr BodyGroup GROUPS[] = {BodyGroup::sun, BodyGroup::moon, BodyGroup::planet,
                                         BodyGroup::star};
  if (choice.group == BodyGroup::one) return *choice.body;
  BodyGroup group = choice.group;
  if (group == BodyGroup::any) {
    group = GROUPS[draw_below(random, static_cast<std::int64_t>(std::size(GROUPS)))];
  }
  const std::vector<Body> bodies = group_bodies(group);
  return bodies[static_cast<std::size_t>(
      draw_below(random, static_cast<std::int64_t>(bodies.size())))];
}

}  // namespace

bool needs_twilight(const Body& body) {
  return body.kind != BodyKind::sun && body.kind != BodyKind::moon;
}

namespace {

CivilInstant at_hour(CivilInstant date, int hour) {
  if (hour >= 24) {
    date = add_days(date, 1);
    hour -= 24;
  }
  date.hour = hour;
  date.minute = 0;
  date.second = 0;
  return date;
}

}  // namespace

Place place_at(const CivilInstant& instant, const Body& body) {
  const std::array<Body, 3> bodies = {*find_body("ARIES"), *find_body("SUN"), body};
  const std::vector<AlmanacEntry> entries =
      almanac_entries(time_scales(instant, 0.0), std::span<const Body>(bodies));
  return {entries[2], entries[0].gha_deg, entries[1]};
}

namespace {

// The altitude of a body of that GHA and declination (degrees, north +) at the DR.
}  // namespace

double altitude_deg(double gha_deg, double dec_deg, double lat_deg, double lon_east_deg) {
  double lha = std::fmod(gha_deg + lon_east_deg, FULL_CIRCLE_DEG);
  if (lha < 0) lha += FULL_CIRCLE_DEG;
  return direct_check(std::fabs(lat_deg), latitude_name_of(lat_deg), std::fabs(dec_deg),
                      latitude_name_of(dec_deg), lha)
      .hc;
}

namespace {

bool inside(double value, double low, double high) {
  return value >= low + MARGIN_DEG && value <= high - MARGIN_DEG;
}

// A printed figure in minutes to its tenths, or nullopt when it lies near a rounding edge.
std::optional<ArcTenths> printed(double minutes) {
  if (near_tenths_edge(minutes)) return std::nullopt;
  return tenths_of_minutes(minutes);
}

std::optional<ArcTenths> printed_hour_angle(double deg) {
  double turned = std::fmod(deg, FULL_CIRCLE_DEG);
  if (turned < 0) turned += FULL_CIRCLE_DEG;
  const std::optional<ArcTenths> tenths = printed(turned * MINUTES_PER_DEGREE);
  if (!tenths) return std::nullopt;
  return in_circle(*tenths);
}

// The change of an hour angle over the hour in minutes, 0..360°.
double hourly_change_min(double from_deg, double to_deg) {
  double change = std::fmod(to_deg - from_deg, FULL_CIRCLE_DEG);
  if (change < 0) change += FULL_CIRCLE_DEG;
  return change * MINUTES_PER_DEGREE;
}

// The time of day, in whole minutes, when the Sun stands aim_deg at the DR on the date,
// rounded to ten minutes; nullopt when it never does, or when the time lies near the
// rounding's edge.
std::optional<std::int64_t> twilight_minutes(const CivilInstant& date, double lat_deg,
                                             double lon_east_deg, double aim_deg, bool morning) {
  const AlmanacEntry sun = place_at(at_hour(date, 12), *find_body("SUN")).sun;
  const double dec = *sun.dec_deg;
  const double cos_t = (std::sin(aim_deg / DEG_PER_RAD) -
                        std::sin(lat_deg / DEG_PER_RAD) * std::sin(dec / DEG_PER_RAD)) /
                       (std::cos(lat_deg / DEG_PER_RAD) * std::cos(dec / DEG_PER_RAD));
  if (!(cos_t > -1 && cos_t < 1)) return std::nullopt;
  const double t_deg = std::acos(cos_t) * DEG_PER_RAD;
  const double lha = morning ? FULL_CIRCLE_DEG - t_deg : t_deg;
  double hours_from_noon = std::fmod(lha - lon_east_deg - sun.gha_deg, FULL_CIRCLE_DEG);
  if (hours_from_noon < -FULL_CIRCLE_DEG / 2) hours_from_noon += FULL_CIRCLE_DEG;
  if (hours_from_noon >= FULL_CIRCLE_DEG / 2) hours_from_noon -= FULL_CIRCLE_DEG;
  const double minutes = (12 + hours_from_noon * HOURS_PER_DEGREE) * 60;
  const double steps = minutes / TWILIGHT_STEP_MINUTES;
  if (std::fabs(steps - std::floor(steps) - 0.5) < 0.01) return std::nullopt;
  const auto nearest = static_cast<std::int64_t>(std::floor(steps + 0.5)) * TWILIGHT_STEP_MINUTES;
  return ((nearest % MINUTES_PER_DAY) + MINUTES_PER_DAY) % MINUTES_PER_DAY;
}

// The extract of the daily page at the sight's hour and the next; nullopt when a figure
// lies near a rounding edge or the declination crosses the equator.
std::optional<AlmanacExtract> extract_at(const SextantSight& s) {
  AlmanacExtract extract;
  extract.hour = s.utc.hour;
  const Place first = place_at(at_hour(s.utc, s.utc.hour), s.body);
  const Place next = place_at(at_hour(s.utc, s.utc.hour + 1), s.body);
  const bool star = s.body.kind == BodyKind::star;
  const double gha0 = star ? first.aries_gha_deg : first.body.gha_deg;
  const double gha1 = star ? next.aries_gha_deg : next.body.gha_deg;
  const std::optional<ArcTenths> g0 = printed_hour_angle(gha0);
  const std::optional<ArcTenths> g1 = printed_hour_angle(gha1);
  if (!g0 || !g1) return std::nullopt;
  extract.gha[0] = *g0;
  extract.gha[1] = *g1;
  const double dec0 = *first.body.dec_deg;
  const double dec1 = star ? dec0 : *next.body.dec_deg;
  if ((dec0 < 0) != (dec1 < 0)) return std::nullopt;
  const std::optional<ArcTenths> d0 = printed(std::fabs(dec0) * MINUTES_PER_DEGREE);
  const std::optional<ArcTenths> d1 = printed(std::fabs(dec1) * MINUTES_PER_DEGREE);
  if (!d0 || !d1 || *d0 < LEAST_DEC || *d1 < LEAST_DEC) return std::nullopt;
  extract.dec[0] = *d0;
  extract.dec[1] = *d1;
  extract.dec_south = dec0 < 0;
  if (star) {
    const std::optional<ArcTenths> sha = printed_hour_angle(*first.body.sha_deg);
    if (!sha) return std::nullopt;
    extract.sha = *sha;
  } else {
    const double growth = (std::fabs(dec1) - std::fabs(dec0)) * MINUTES_PER_DEGREE;
    const std::optional<ArcTenths> d = printed(growth);
    if (!d) return std::nullopt;
    extract.d = *d;
  }
  const BodyKind kind = s.body.kind;
  if (kind != BodyKind::sun && !star) {
    const double rate = kind == BodyKind::moon ? MOON_RATE_MIN : SUN_RATE_MIN;
    const std::optional<ArcTenths> v = printed(hourly_change_min(gha0, gha1) - rate);
    if (!v) return std::nullopt;
    extract.v = *v;
  }
  if (first.body.sd_min) {
    extract.sd = printed(*first.body.sd_min);
    if (!extract.sd) return std::nullopt;
  }
  if (first.body.hp_min &&
      (kind == BodyKind::moon || kind == BodyKind::venus || kind == BodyKind::mars)) {
    extract.hp = printed(*first.body.hp_min);
    if (!extract.hp) return std::nullopt;
  }
  return extract;
}

// Hs to the tenth for an Ho of ho_minutes, backwards through the practice's corrections;
// nullopt when Hs, or a correction worked from it, lies near a rounding edge.
std::optional<ArcTenths> sextant_altitude(WholeSight& sight, double ho_minutes) {
  const double ic = static_cast<double>(index_correction(sight)) / ARC_TENTHS_PER_MINUTE;
  double ha = ho_minutes;
  for (int i = 0; i < SAMPLE_ITERATIONS; ++i) {
    const auto ha_tenths = static_cast<ArcTenths>(std::floor(ha * ARC_TENTHS_PER_MINUTE + 0.5));
    const double r = refraction_minutes(sight, ha_tenths);
    const double sd = semidiameter_minutes(sight, ha_tenths);
    const auto centre =
        static_cast<ArcTenths>(std::floor((ha + r + sd) * ARC_TENTHS_PER_MINUTE + 0.5));
    ha = ho_minutes - r - sd - parallax_minutes(sight, centre);
  }
  const double hs = ha - ic - dip_minutes(sight);
  const std::optional<ArcTenths> hs_tenths = printed(hs);
  if (!hs_tenths) return std::nullopt;
  // The corrections as the key works them from this Hs, each away from an edge.
  sight.sextant.hs = *hs_tenths;
  if (near_tenths_edge(dip_minutes(sight))) return std::nullopt;
  const ArcTenths ha_key = *hs_tenths + index_correction(sight) + dip(sight);
  const double r = refraction_minutes(sight, ha_key);
  const double sd = semidiameter_minutes(sight, ha_key);
  if (near_tenths_edge(r) || near_tenths_edge(sd)) return std::nullopt;
  const ArcTenths centre = ha_key + tenths_of_minutes(r) + tenths_of_minutes(sd);
  if (near_tenths_edge(parallax_minutes(sight, centre))) return std::nullopt;
  return hs_tenths;
}

// A whole degree of the DR's LHA the same from the GHA to the tenth and to the minute,
// and a GHA and declination whose minutes are not a half.
bool rounds_alike(const WholeSight& sight) {
  const SextantSight& s = sight.sextant;
  const AlmanacExtract& e = sight.extract;
  const int minutes = s.utc.minute;
  const HourlyRate rate = hourly_rate(sight);
  ArcTenths gha = e.gha[0] + increment(rate, minutes, s.utc.second);
  if (is_star(sight)) gha += e.sha;
  if (has_v(sight)) gha += hourly_correction(e.v, minutes);
  gha = in_circle(gha);
  const ArcTenths dec = is_star(sight) ? e.dec[0] : e.dec[0] + hourly_correction(e.d, minutes);
  const ArcTenths lon = s.dr_lon_minutes * ARC_TENTHS_PER_MINUTE;
  const ArcTenths lha = in_circle(gha + (s.dr_lon_west ? -lon : lon));
  const ArcTenths from_half = lha % ARC_TENTHS_PER_DEGREE - HALF_DEGREE;
  const bool half = gha % ARC_TENTHS_PER_MINUTE == ARC_TENTHS_PER_MINUTE / 2 ||
                    dec % ARC_TENTHS_PER_MINUTE == ARC_TENTHS_PER_MINUTE / 2;
  return !half && (from_half < -LHA_MARGIN || from_half > LHA_MARGIN) && dec >= LEAST_DEC;
}

}  // namespace

double dr_lat_deg(const SextantSight& s) {
  return static_cast<double>(s.dr_lat_south ? -s.dr_lat_minutes : s.dr_lat_minutes) /
         MINUTES_PER_DEGREE;
}

double dr_lon_deg(const SextantSight& s) {
  return static_cast<double>(s.dr_lon_west ? -s.dr_lon_minutes : s.dr_lon_minutes) /
         MINUTES_PER_DEGREE;
}

CivilInstant draw_date(Splitmix64& random) {
  const CivilInstant epoch{.year = FIRST_YEAR_DRAWN, .month = 1, .day = 1};
  return add_days(epoch, static_cast<int>(draw_below(random, DAYS_DRAWN)));
}

void draw_dr(Splitmix64& random, SextantSight& s) {
  s.dr_lat_minutes = draw_below(random, LAT_MINUTES);
  s.dr_lat_south = draw_coin(random);
  s.dr_lon_minutes = LOWEST_LON_MINUTES + draw_below(random, LON_MINUTES);
  s.dr_lon_west = draw_coin(random);
}

std::optional<std::int64_t> draw_twilight_second(Splitmix64& random, const CivilInstant& date,
                                                 const SextantSight& s) {
  const bool morning = draw_coin(random);
  const double aim =
      TWILIGHT_HIGHEST_AIM_DEG - static_cast<double>(draw_below(random, TWILIGHT_AIMS)) / 10;
  const std::int64_t offset =
      draw_below(random, 2 * TWILIGHT_SPREAD_MINUTES + 1) - TWILIGHT_SPREAD_MINUTES;
  const std::int64_t seconds = draw_below(random, SECONDS_PER_MINUTE);
  const std::optional<std::int64_t> minutes =
      twilight_minutes(date, dr_lat_deg(s), dr_lon_deg(s), aim, morning);
  if (!minutes) return std::nullopt;
  const std::int64_t minute_of_day =
      ((*minutes + offset) % MINUTES_PER_DAY + MINUTES_PER_DAY) % MINUTES_PER_DAY;
  return minute_of_day * SECONDS_PER_MINUTE + seconds;
}

void draw_conditions(Splitmix64& random, SextantSight& s) {
  s.index_error = draw_below(random, INDEX_ERRORS) - LARGEST_INDEX_ERROR;
  s.height_of_eye_dm = LOWEST_EYE_DM + static_cast<int>(draw_below(random, EYE_HEIGHTS));
  s.temperature_c = LOWEST_TEMPERATURE_C + static_cast<int>(draw_below(random, TEMPERATURES));
  s.pressure_hpa = LOWEST_PRESSURE_HPA + static_cast<int>(draw_below(random, PRESSURES));
}

CivilInstant at_second(CivilInstant date, std::int64_t second_of_day) {
  date.hour = static_cast<int>(second_of_day / 3600);
  date.minute = static_cast<int>(second_of_day / SECONDS_PER_MINUTE % 60);
  date.second = static_cast<int>(second_of_day % SECONDS_PER_MINUTE);
  return date;
}

std::optional<double> visible_altitude(const SextantSight& s) {
  const Place at = place_at(s.utc, s.body);
  const double lat = dr_lat_deg(s);
  const double lon = dr_lon_deg(s);
  const double altitude = altitude_deg(at.body.gha_deg, *at.body.dec_deg, lat, lon);
  if (!inside(altitude, LOWEST_SIGHT_DEG, HIGHEST_SIGHT_DEG)) return std::nullopt;
  if (needs_twilight(s.body)) {
    const double sun = altitude_deg(at.sun.gha_deg, *at.sun.dec_deg, lat, lon);
    if (!inside(sun, TWILIGHT_LOWEST_SUN_DEG, TWILIGHT_HIGHEST_SUN_DEG)) return std::nullopt;
  }
  if (s.body.kind == BodyKind::moon) {
    // The Moon's distance from the Sun is 90° less the Sun's altitude where the Moon is
    // overhead.
    const double elongation =
        90 - altitude_deg(at.sun.gha_deg, *at.sun.dec_deg, *at.body.dec_deg, -at.body.gha_deg);
    if (elongation < LEAST_MOON_ELONGATION_DEG + MARGIN_DEG) return std::nullopt;
  }
  return altitude;
}

std::optional<WholeSight> finish_sight(const SextantSight& s, double ho_minutes) {
  WholeSight sight{.sextant = s, .extract = {}};
  std::optional<AlmanacExtract> extract = extract_at(s);
  if (!extract) return std::nullopt;
  sight.extract = *extract;
  if (!sextant_altitude(sight, ho_minutes)) return std::nullopt;
  if (!rounds_alike(sight)) return std::nullopt;
  return sight;
}

namespace {

std::optional<WholeSight> draw_once(Splitmix64& random, const BodyChoice& choice) {
  SextantSight s;
  s.body = draw_body(random, choice);
  const bool limbs = s.body.kind == BodyKind::sun || s.body.kind == BodyKind::moon;
  if (limbs) s.limb = draw_coin(random) ? Limb::upper : Limb::lower;
  const CivilInstant date = draw_date(random);
  draw_dr(random, s);
  std::optional<std::int64_t> second_of_day;
  if (needs_twilight(s.body)) {
    second_of_day = draw_twilight_second(random, date, s);
  } else {
    second_of_day = draw_below(random, SECONDS_PER_DAY);
  }
  if (!second_of_day) return std::nullopt;
  draw_conditions(random, s);
  const std::int64_t offset = draw_below(random, 2 * LARGEST_OFFSET + 1) - LARGEST_OFFSET;
  s.utc = at_second(date, *second_of_day);
  const std::optional<double> altitude = visible_altitude(s);
  if (!altitude) return std::nullopt;
  return finish_sight(
      s, *altitude * MINUTES_PER_DEGREE + static_cast<double>(offset) / ARC_TENTHS_PER_MINUTE);
}

}  // namespace

std::optional<BodyChoice> body_choice(std::string_view text) {
  static constexpr BodyGroup GROUPS[] = {BodyGroup::sun, BodyGroup::moon, BodyGroup::planet,
                                         BodyGroup::star};
  for (std::size_t i = 0; i < std::size(GROUP_NAMES); ++i) {
    if (same_word(text, GROUP_NAMES[i])) return BodyChoice{GROUPS[i], std::nullopt};
  }
  std::optional<Body> body = find_body(text);
  if (!body || body->kind == BodyKind::aries) return std::nullopt;
  return BodyChoice{BodyGroup::one, body};
}

WholeSight generate_whole_sight(std::uint64_t seed, const BodyChoice& choice) {
  Splitmix64 random{seed ^ WHOLE_SIGHT_STREAM};
  for (;;) {
    if (std::optional<WholeSight> sight = draw_once(random, choice)) return *sight;
  }
}
