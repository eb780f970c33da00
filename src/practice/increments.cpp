// SPDX-License-Identifier: GPL-3.0-or-later
// The increments and the v and d corrections in whole tenths of a minute: a rate in
// hundredths of a minute an hour times the seconds, over the 36 000 that turn it into
// tenths, rounded half up by integer division.
#include "practice/increments.h"

#include <cstdint>

namespace {

constexpr std::int64_t SECONDS_PER_HOUR = 3600;
constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t MINUTES_PER_HOUR = 60;
// Hundredths of a minute to tenths of a minute.
constexpr std::int64_t HUNDREDTHS_PER_TENTH = 10;

// The rates in hundredths of a minute of arc an hour.
constexpr std::int64_t HUNDREDTHS_PER_DEGREE = 6000;
constexpr std::int64_t SUN_RATE = 15 * HUNDREDTHS_PER_DEGREE;          // 15°00.00'
constexpr std::int64_t ARIES_RATE = 15 * HUNDREDTHS_PER_DEGREE + 246;  // 15°02.46'
constexpr std::int64_t MOON_RATE =
    14 * HUNDREDTHS_PER_DEGREE + std::int64_t{19} * 100;  // 14°19.00'

std::int64_t rate_hundredths(HourlyRate rate) {
  switch (rate) {
    case HourlyRate::aries:
      return ARIES_RATE;
    case HourlyRate::moon:
      return MOON_RATE;
    case HourlyRate::sun_and_planets:
      break;
  }
  return SUN_RATE;
}

// numerator / denominator to the nearest whole number, a half going up; both >= 0.
std::int64_t half_up(std::int64_t numerator, std::int64_t denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

}  // namespace

HourlyRate hourly_rate(const WholeSight& sight) {
  switch (sight.sextant.body.kind) {
    case BodyKind::star:
    case BodyKind::aries:
      return HourlyRate::aries;
    case BodyKind::moon:
      return HourlyRate::moon;
    default:
      return HourlyRate::sun_and_planets;
  }
}

std::string_view rate_text(HourlyRate rate) {
  switch (rate) {
    case HourlyRate::aries:
      return "15\u00B002.46'";
    case HourlyRate::moon:
      return "14\u00B019.0'";
    case HourlyRate::sun_and_planets:
      break;
  }
  return "15\u00B000.0'";
}

std::string_view rate_column(HourlyRate rate) {
  switch (rate) {
    case HourlyRate::aries:
      return "Aries";
    case HourlyRate::moon:
      return "the Moon";
    case HourlyRate::sun_and_planets:
      break;
  }
  return "the Sun and planets";
}

ArcTenths increment(HourlyRate rate, int minutes, int seconds) {
  const std::int64_t past = minutes * SECONDS_PER_MINUTE + seconds;
  return half_up(rate_hundredths(rate) * past, SECONDS_PER_HOUR * HUNDREDTHS_PER_TENTH);
}

ArcTenths hourly_correction(ArcTenths per_hour, int minutes) {
  const ArcTenths size = half_up((per_hour < 0 ? -per_hour : per_hour) * minutes, MINUTES_PER_HOUR);
  return per_hour < 0 ? -size : size;
}

ArcTenths in_circle(ArcTenths angle) {
  const ArcTenths turned = angle % ARC_TENTHS_PER_CIRCLE;
  return turned < 0 ? turned + ARC_TENTHS_PER_CIRCLE : turned;
}
