// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd's JSON lines read with nlohmann-json, never letting it throw: a line that is not
// JSON, or has a field of the wrong type, is simply not a fix.
#include "gps/gpsd_reports.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Digits text[at .. at + count) as a number, or -1 when any is not a digit.
int digits_at(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The member of an object, or nullptr when it is absent.
const json* member(const json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

std::optional<double> number_in(const json& object, const char* name, double limit) {
  const json* value = member(object, name);
  if (value == nullptr || !value->is_number()) return std::nullopt;
  const auto number = value->get<double>();
  if (!std::isfinite(number) || std::fabs(number) > limit) return std::nullopt;
  return number;
}

bool has_class(const json& object, std::string_view name) {
  const json* value = member(object, "class");
  return value != nullptr && value->is_string() && value->get_ref<const std::string&>() == name;
}

// A TPV object's fix, or nothing when it has none that can be used.
std::optional<GpsFix> tpv_fix(const json& tpv) {
  if (!tpv.is_object() || !has_class(tpv, "TPV")) return std::nullopt;
  const json* mode = member(tpv, "mode");
  if (mode == nullptr || !mode->is_number_integer()) return std::nullopt;
  const auto mode_value = mode->get<long long>();
  if (mode_value != 2 && mode_value != 3) return std::nullopt;
  const json* time = member(tpv, "time");
  if (time == nullptr || !time->is_string()) return std::nullopt;
  const std::optional<UtcTime> utc = parse_gpsd_time(time->get_ref<const std::string&>());
  const std::optional<double> lat = number_in(tpv, "lat", 90.0);
  const std::optional<double> lon = number_in(tpv, "lon", 180.0);
  if (!utc || !lat || !lon) return std::nullopt;
  return GpsFix{*utc, *lat, *lon, mode_value == 3 ? GpsFixMode::three_d : GpsFixMode::two_d};
}

}  // namespace

std::optional<UtcTime> parse_gpsd_time(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS, then an optional fraction, then Z.
  constexpr std::size_t seconds_end = 19;
  if (text.size() < seconds_end + 1 || text.back() != 'Z') return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const int year = digits_at(text, 0, 4);
  const int month = digits_at(text, 5, 2);
  const int day = digits_at(text, 8, 2);
  const int hour = digits_at(text, 11, 2);
  const int minute = digits_at(text, 14, 2);
  const int second = digits_at(text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;

  int millis = 0;
  const std::string_view fraction = text.substr(seconds_end, text.size() - 1 - seconds_end);
  if (!fraction.empty()) {
    constexpr std::size_t max_fraction_digits = 9;
    if (fraction[0] != '.' || fraction.size() < 2 || fraction.size() > max_fraction_digits + 1 ||
        digits_at(fraction, 1, fraction.size() - 1) < 0) {
      return std::nullopt;
    }
    for (std::size_t i = 1; i <= 3; ++i) {
      millis = millis * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
  }
  return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
         std::chrono::seconds{second} + std::chrono::milliseconds{millis};
}

GpsdReport read_gpsd_report(std::string_view line) {
  if (line.size() > GPSD_REPORT_MAX_BYTES) return {};
  const json report = json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (!report.is_object()) return {};  // not JSON (a discarded parse), or not an object

  if (has_class(report, "TPV")) {
    const std::optional<GpsFix> fix = tpv_fix(report);
    if (!fix) return {GpsdReportKind::no_fix, {}};
    return {GpsdReportKind::fix, *fix};
  }
  if (has_class(report, "POLL")) {
    const json* tpvs = member(report, "tpv");
    if (tpvs != nullptr && tpvs->is_array()) {
      for (const json& tpv : *tpvs) {
        if (const std::optional<GpsFix> fix = tpv_fix(tpv)) return {GpsdReportKind::fix, *fix};
      }
    }
    return {GpsdReportKind::no_fix, {}};
  }
  return {};
}
