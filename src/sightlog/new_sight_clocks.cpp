// SPDX-License-Identifier: GPL-3.0-or-later
// A new sight's defaults from the GPS, the stopwatch mark and the watch error's comment.
#include "sightlog/new_sight_clocks.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "almanac/time_scales.h"
#include "navigation/sight_figures.h"
#include "navigation/sight_limits.h"
#include "navigation/watch_error_note.h"

namespace {

bool is_log_year(int year) {
  return year >= FIRST_YEAR && year <= LAST_YEAR;
}

bool same_instant(const CivilInstant& a, const CivilInstant& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

// Signed degrees as the log's DR takes them: whole degrees and minutes to the tenth; true
// for the negative side (south, west).
bool take_angle(double signed_deg, DegreesMinutes& angle) {
  constexpr double TENTHS_PER_DEGREE = MINUTES_PER_DEGREE * 10;
  const long long tenths = std::llround(std::fabs(signed_deg) * TENTHS_PER_DEGREE);
  const auto per_degree = static_cast<long long>(TENTHS_PER_DEGREE);
  const long long whole_deg = tenths / per_degree;
  angle.degrees = static_cast<double>(whole_deg);
  angle.minutes = static_cast<double>(tenths % per_degree) / 10;
  return signed_deg < 0;
}

}  // namespace

bool take_gps_fix(const GpsFix& fix, LoggedSight& sight) {
  const CivilInstant utc = whole_second_instant(fix.utc);
  if (!is_log_year(utc.year)) return false;
  sight.utc = utc;
  sight.dr_lat.name = take_angle(fix.lat_deg, sight.dr_lat) ? LatitudeName::south
                                                            : LatitudeName::north;
  sight.dr_lon.name = {take_angle(fix.lon_deg, sight.dr_lon) ? "W" : "E"};
  return true;
}

std::string_view offer_gps_fix(GpsSource* gps, LoggedSight& sight) {
  if (gps == nullptr) return {};
  const std::optional<GpsFix> fix = gps->current_fix();
  return fix && take_gps_fix(*fix, sight) ? GPS_DEFAULTS_NOTE : std::string_view();
}

MarkAnswer mark_stopwatch(Terminal& terminal, const SightLogOptions& options, LoggedSight& sight,
                          std::optional<StopwatchMark>& mark) {
  // The moment of the key, before the GPS is asked (which may take its whole bound).
  const auto computer = std::chrono::floor<std::chrono::milliseconds>(terminal.clock_of_day());
  std::optional<GpsFix> fix = options.gps != nullptr ? options.gps->current_fix() : std::nullopt;
  if (fix && !is_log_year(whole_second_instant(fix->utc).year)) fix.reset();  // a wrong GPS
  const UtcReading reading = stopwatch_reading(fix, computer, options.watch_error_s);
  const CivilInstant utc = whole_second_instant(reading.utc);
  if (reading.source == UtcSource::gps) {
    take_gps_fix(*fix, sight);
    mark = StopwatchMark{utc, reading.source, 0};
    return {true, "UT " + utc_text(utc) + " AND DR FROM THE GPS"};
  }
  if (!is_log_year(utc.year)) {
    return {false, "THE COMPUTER'S CLOCK SAYS " + utc_text(utc) + ": SET IT RIGHT OR TYPE THE UT"};
  }
  sight.utc = utc;
  mark = StopwatchMark{utc, reading.source, options.watch_error_s};
  std::string line = "UT " + utc_text(utc) + " FROM THE COMPUTER'S CLOCK";
  if (!same_watch_error(options.watch_error_s, 0)) {
    line += ", WATCH ERROR " + watch_error_text(options.watch_error_s) + " S";
  }
  return {true, line};
}

std::string watch_error_comment_for(const std::optional<StopwatchMark>& mark,
                                    const LoggedSight& sight, const SightLog& log) {
  if (!mark || mark->source != UtcSource::system_clock || !same_instant(mark->utc, sight.utc)) {
    return {};
  }
  const double noted_s = noted_watch_error(log).value_or(0);
  if (same_watch_error(noted_s, mark->watch_error_s)) return {};
  return watch_error_comment(mark->watch_error_s);
}
