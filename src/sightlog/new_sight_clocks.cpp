// SPDX-License-Identifier: GPL-3.0-or-later
// A new sight's defaults from the GPS, the stopwatch mark and the watch error's comment.
#include "sightlog/new_sight_clocks.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "almanac/time_scales.h"
#include "navigation/gps_offset.h"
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

// The log's DR keeps its minutes to the tenth.
constexpr int DR_MINUTE_DECIMALS = 1;

// A sight's whole-second UT as the GPS's clock counts.
UtcTime utc_time_of(const CivilInstant& t) {
  using namespace std::chrono;
  // The date becomes a day count before the time is added, so differences hold across midnight and
  // a month's end: 23:59:50 to 00:00:10 the next day is 20 s.
  return sys_days{year{t.year} / month{static_cast<unsigned>(t.month)} /
                  day{static_cast<unsigned>(t.day)}} +
         hours{t.hour} + minutes{t.minute} + seconds{t.second};
}

}  // namespace

// The year is checked before anything is assigned, so a refused fix leaves the sight as it was.
bool take_gps_fix(const GpsFix& fix, LoggedSight& sight) {
  const CivilInstant utc = whole_second_instant(fix.utc);
  if (!is_log_year(utc.year)) return false;
  sight.utc = utc;
  sight.dr_lat = Latitude(rounded_degrees_minutes(fix.lat_deg, DR_MINUTE_DECIMALS),
                          latitude_name_of(fix.lat_deg));
  sight.dr_lon = Longitude(rounded_degrees_minutes(fix.lon_deg, DR_MINUTE_DECIMALS),
                           longitude_name_of(fix.lon_deg));
  return true;
}

// Sets taken only when the sight really took the fix; otherwise the note is empty and the sight
// keeps its offered values.
std::string_view offer_gps_fix(GpsSource* gps, LoggedSight& sight, std::optional<GpsFix>& taken) {
  if (gps == nullptr) return {};
  const std::optional<GpsFix> fix = gps->current_fix();
  if (!fix || !take_gps_fix(*fix, sight)) return {};
  taken = fix;
  return GPS_DEFAULTS_NOTE;
}

void take_gps_position(const GpsFix& fix, LoggedSight& sight) {
  // Positive when the sight is later than the fix: a fix at 12:00:00 and a sight at 12:00:30 give
  // 30.
  const double sight_after_gps_s =
      std::chrono::duration<double>(utc_time_of(sight.utc) - fix.utc).count();
  const std::optional<Position> at_sight =
      gps_position_at_sight({fix.lat_deg, fix.lon_deg}, sight_after_gps_s, sight);
  if (at_sight) {
    set_gps_position(sight, *at_sight);
  } else {
    // Both are cleared together, so that no position from another instant stays with this UT.
    sight.gps_lat.reset();
    sight.gps_lon.reset();
  }
}

// A fix held by the stopwatch mark wins over the one offered when the entry began. With neither,
// the sight's GPS position is not touched.
void take_gps_position(const NewSightEntry& entry, LoggedSight& sight) {
  const GpsFix* fix = nullptr;
  if (entry.gps != nullptr && *entry.gps) fix = &**entry.gps;
  if (entry.marked != nullptr && *entry.marked && (*entry.marked)->fix) {
    fix = &*(*entry.marked)->fix;
  }
  if (fix != nullptr) take_gps_position(*fix, sight);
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
    // The result can be ignored because the fix's year was checked above. Dereferencing the fix
    // relies on the source being gps only when a fix was passed in.
    take_gps_fix(*fix, sight);
    mark = StopwatchMark{utc, reading.source, 0, fix};
    return {true, "UT " + utc_text(utc) + " AND DR FROM THE GPS"};
  }
  // Refused before the sight or the mark is changed, so an earlier mark stands.
  if (!is_log_year(utc.year)) {
    return {false, "THE COMPUTER'S CLOCK SAYS " + utc_text(utc) + ": SET IT RIGHT OR TYPE THE UT"};
  }
  sight.utc = utc;
  mark = StopwatchMark{utc, reading.source, options.watch_error_s, std::nullopt};
  std::string line = "UT " + utc_text(utc) + " FROM THE COMPUTER'S CLOCK";
  if (!same_watch_error(options.watch_error_s, 0)) {
    line += ", WATCH ERROR " + watch_error_text(options.watch_error_s) + " S";
  }
  return {true, line};
}

// Empty unless the sight still has the UT of a computer clock mark: a UT retyped afterwards owes
// nothing to the watch error.
std::string watch_error_comment_for(const std::optional<StopwatchMark>& mark,
                                    const LoggedSight& sight, const SightLog& log) {
  if (!mark || mark->source != UtcSource::system_clock || !same_instant(mark->utc, sight.utc)) {
    return {};
  }
  // A log with no noted error counts as 0, so a first mark with no error adds no comment, while
  // going from a noted 2 back to 0 does.
  const double noted_s = noted_watch_error(log).value_or(0);
  if (same_watch_error(noted_s, mark->watch_error_s)) return {};
  return watch_error_comment(mark->watch_error_s);
}
