// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out the plan. Times are rounded to the minute; angles are the sight log's figures
// (navigation/sight_figures.h), rounded half up to the tenth shown.
#include "planning/plan_text.h"

#include <cmath>
#include <cstdio>

#include "almanac/almanac_fields.h"
#include "navigation/sight_figures.h"

namespace {

// Columns count from 1. "HH:MM UT" takes 8 of them, 27 to 34, and "HH:MM ZT +12" takes 12, 37 to
// 48, so a blank is left before each next field. A longer text in either needs the later columns
// moved.
constexpr int TIME_COLUMN = 27;    // the UT after the event's name
constexpr int ZT_COLUMN = 37;      // the zone time
constexpr int FIGURE_COLUMN = 50;  // Zn, or Hc and Hs
constexpr int MINUTES_PER_DAY = 24 * 60;

// text followed by blanks up to the column before `column` (1-based); the plan's texts are
// ASCII, one column a byte.
std::string padded_to_column(std::string text, int column) {
  // The padding is one short of the column, so what is appended next starts on it. A text already
  // that long is kept whole and pushes the rest of its line to the right.
  const auto width = static_cast<std::size_t>(column - 1);
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// Two is the least width, not a limit: 5 gives "05" and 24 stays "24". The buffer has room for the
// longest long long with its sign.
std::string two_digits(long long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

std::string date_text(const CivilInstant& t) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buffer;
}

// The sign is that of the hours added to zone time to get UT, which zt_text takes off again: in
// zone +5, 17:00 UT is 12:00 ZT.
std::string zone_text(int zone) {
  if (zone == 0) return "0";
  return (zone > 0 ? "+" : "-") + std::to_string(std::abs(zone));
}

// The minute nearest t_h (hours from 00:00 UT of the date).
long long whole_minutes(double t_h) {
  // The result can be negative or pass 1440, since a ship's day may reach into the dates on either
  // side: -0.51 hours is -30.6 minutes and gives -31.
  return std::llround(t_h * 60.0);
}

// "HH:MM UT": the clock's time of day, whichever date it falls on.
std::string ut_text(double t_h) {
  // The remainder keeps the sign of a negative time, so a day is added back: -31 becomes 1409,
  // printed as 23:29.
  long long m = whole_minutes(t_h) % MINUTES_PER_DAY;
  if (m < 0) m += MINUTES_PER_DAY;
  return two_digits(m / 60) + ":" + two_digits(m % 60) + " UT";
}

// "HH:MM ZT +2": the ship's day runs from 00:00 to 24:00 zone time.
std::string zt_text(double t_h, int zone) {
  // Nothing is wrapped to a day here, so that the day's end prints as 24:00: 29 hours in zone +5
  // is 1740 - 300 = 1440 minutes. The time must therefore lie within the ship's day.
  const long long m = whole_minutes(t_h) - 60LL * zone;
  return two_digits(m / 60) + ":" + two_digits(m % 60) + " ZT " + zone_text(zone);
}

// From 359.95 up the tenth would round to 360.0, so north is shown as zero.
std::string zn_figure(double zn_deg) {
  return zn_text(zn_deg >= 359.95 ? 0.0 : zn_deg);
}

// A course as navigators write it, in three figures: "045", "270.5".
std::string course_text(double course_deg) {
  // The tenth is dropped only when it is zero, and the zeros in front are counted from the digits
  // before the point: 45 goes from "45.0" to "45" to "045", and 5.5 becomes "005.5".
  std::string text = tenths_text(course_deg, 0);
  if (text.size() >= 2 && text.substr(text.size() - 2) == ".0") text.resize(text.size() - 2);
  const std::size_t whole = text.find('.') == std::string::npos ? text.size() : text.find('.');
  if (whole < 3) text.insert(0, 3 - whole, '0');
  return text;
}

std::string position_text(GeoPoint at) {
  return latitude_text(at.lat_deg) + " " + longitude_text(at.lon_deg);
}

// "2026-06-21 02:00 UT", with the seconds when there are any ("19:35:10").
std::string ut_instant_text(const CivilInstant& epoch, double t_h) {
  // The date is taken after the hours are added, so an instant before 0h UT or past 24h shows the
  // neighbouring date.
  const CivilInstant at = add_hours(epoch, t_h);
  std::string text = date_text(at) + " " + two_digits(at.hour) + ":" + two_digits(at.minute);
  if (at.second != 0) text += ":" + two_digits(at.second);
  return text + " UT";
}

// An event with no figure and no mark would otherwise end in the blanks that pad it to the figure
// column.
std::string without_trailing_blanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string event_line(const PlanEvent& e, int zone) {
  std::string line = padded_to_column(e.name, TIME_COLUMN) + ut_text(e.t_h);
  line = padded_to_column(std::move(line), ZT_COLUMN) + zt_text(e.t_h, zone);
  line = padded_to_column(std::move(line), FIGURE_COLUMN);
  // Zn and Hc both start at the figure column with no blank between them, so the layout counts on
  // an event carrying one or the other.
  if (e.azimuth_deg) line += "Zn " + zn_figure(*e.azimuth_deg);
  if (e.altitude_deg) line += "Hc " + ho_text(*e.altitude_deg);
  if (e.preset_deg) line += "  Hs " + ho_text(*e.preset_deg);
  // The unrounded altitude decides, and exactly zero counts as below.
  if (e.altitude_deg && *e.altitude_deg <= 0) line += "  BELOW THE HORIZON";
  if (e.uncertain) line += "  UNCERTAIN";
  return without_trailing_blanks(line);
}

void heading(std::vector<std::string>& lines, const DayPlan& plan) {
  const PlanRequest& r = plan.request;
  const CivilInstant epoch = r.date;
  std::string zone = "UT = ZT";
  // The number is written without its sign because the operator carries it: zone -3 gives "UT = ZT
  // - 3".
  if (plan.zone != 0) zone += (plan.zone < 0 ? " - " : " + ") + std::to_string(std::abs(plan.zone));
  lines.push_back("QUILLOR PLAN  " + date_text(r.date) + "  ZONE " + zone_text(plan.zone) + "  (" +
                  zone + ")  DELTA T " + tenths_text(plan.delta_t_s, 0) + " S");
  std::string dr = "DR " + position_text(r.dr) + " AT " + ut_instant_text(epoch, plan.from_h);
  if (r.speed_kn > 0) {
    dr += ", COURSE " + course_text(r.course_deg) + ", SPEED " + tenths_text(r.speed_kn, 0) + " KN";
  }
  lines.push_back(dr);
  // A ship at rest has the same DR all day, and a DR given for 00:00 ZT is already on the line
  // above, so neither needs this second position.
  if (r.speed_kn > 0 && plan.from_h != plan.start_h) {
    lines.push_back("DR " + position_text(plan.start_dr) + " AT 00:00 ZT");
  }
  lines.push_back("THE SHIP'S DAY 00:00 TO 24:00 ZT: " + ut_instant_text(epoch, plan.start_h) +
                  " TO " + ut_instant_text(epoch, plan.start_h + 24.0));
  lines.push_back("HS: SEXTANT ALTITUDE TO EXPECT, HEIGHT OF EYE " + tenths_text(r.height_m, 0) +
                  " M; SUN, MOON: LOWER LIMB");
}

void star_time_lines(std::vector<std::string>& lines, const DayPlan& plan, const StarTime& star) {
  const std::string which = star.morning ? "MORNING" : "EVENING";
  lines.emplace_back();
  // Without a time there is nothing to list, so the reason stands in place of the whole table.
  if (!star.t_h) {
    lines.push_back("NO " + which + " STAR TIME: " + star.none_reason);
    return;
  }
  std::string head = which + " STAR TIME  " + ut_text(*star.t_h) + "  " +
                     zt_text(*star.t_h, plan.zone) + "  SUN " +
                     signed_tenths_text(star.sun_altitude_deg, 0);
  if (star.uncertain) head += "  UNCERTAIN";
  lines.push_back(head);
  lines.push_back("DR " + position_text(star.dr) + "; BODIES 10 TO 75 DEGREES UP, BY ZN");
  lines.push_back("BODY                 HC        ZN    MAG         HS");
  for (const VisibleBody& b : star.bodies) {
    std::string line = padded_to_column(b.name, 17) + ho_text(b.hc_deg) + "   " +
                       zn_figure(b.zn_deg) + "  " + tenths_text(b.magnitude, 5);
    // A body without a preset ends its line at the magnitude.
    if (b.hs_deg) line += "   " + ho_text(*b.hs_deg);
    lines.push_back(line);
  }
  if (star.round.empty()) {
    lines.push_back("NO ROUND: FEWER THAN THREE BODIES 15 TO 70 DEGREES UP");
    return;
  }
  lines.push_back("SUGGESTED ROUND, BRIGHTEST FIRST");
  int n = 0;
  for (const RoundBody& r : star.round) {
    // The round holds indexes into the list of bodies, for the body itself and for its best
    // partner, so that list must keep the order it had when the round was chosen.
    const VisibleBody& b = star.bodies[r.body];
    const VisibleBody& cut = star.bodies[r.best_cut];
    ++n;
    std::string line = " " + std::to_string(n) + "  " + padded_to_column(b.name, 17) + "Zn " +
                       zn_figure(b.zn_deg) + "  BEST CUT WITH " + cut.name + " (" +
                       std::to_string(std::lround(r.cut_deg)) + " DEG)";
    lines.push_back(line);
  }
}

}  // namespace

std::vector<std::string> plan_lines(const DayPlan& plan) {
  std::vector<std::string> lines;
  heading(lines, plan);
  lines.emplace_back();
  // The 8 blanks after the two letters of "UT" (37 - 27 - 2) bring "ZONE TIME" to column 37, above
  // the zone times.
  lines.push_back(padded_to_column("EVENT", TIME_COLUMN) + "UT" +
                  std::string(static_cast<std::size_t>(ZT_COLUMN - TIME_COLUMN - 2), ' ') +
                  "ZONE TIME");
  // Gathered over the events so that the explanation is printed once, after the table, and only if
  // an event line carries the mark.
  bool uncertain = false;
  for (const PlanEvent& e : plan.events) {
    lines.push_back(event_line(e, plan.zone));
    uncertain = uncertain || e.uncertain;
  }
  for (const std::string& note : plan.notes) lines.push_back(note);
  lines.push_back("MOON AGE " + tenths_text(plan.moon.age_days, 0) + " DAYS, " +
                  std::to_string(std::lround(plan.moon.illuminated_fraction * 100)) +
                  "% ILLUMINATED, AT 12:00 ZT");
  if (uncertain) {
    lines.push_back("UNCERTAIN: A CHANGE OF 2' IN THE HORIZON MOVES THE TIME BY OVER 2 MINUTES");
    lines.push_back("OR REMOVES THE EVENT");
  }
  for (const StarTime& star : plan.star_times) star_time_lines(lines, plan, star);
  return lines;
}

std::string plan_text(const DayPlan& plan) {
  std::string text;
  for (const std::string& line : plan_lines(plan)) text += line + "\n";
  return text;
}
