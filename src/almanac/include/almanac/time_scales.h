// SPDX-License-Identifier: GPL-3.0-or-later
// The instant of the almanac and its time scales: the civil date and time as given, UT1
// (for the Earth's rotation) and TT (for the ephemerides), as two-part Julian dates.
#pragma once

// A date and time of day as the navigator writes it: from 1972 on it is UTC, before 1972
// it is taken as UT1. Only valid dates and times (seconds 0 to 59) are given here.
struct CivilInstant {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The almanac's years.
inline constexpr int FIRST_YEAR = 1900;
inline constexpr int LAST_YEAR = 2100;
// UTC with whole leap seconds, and so DUT1, begins here.
inline constexpr int FIRST_UTC_YEAR = 1972;
// |DUT1| never exceeds this (seconds).
inline constexpr double MAX_DUT1_S = 0.9;

struct TimeScales {
  double ut1_jd1 = 0, ut1_jd2 = 0;  // UT1, Julian date in two parts
  double tt_jd1 = 0, tt_jd2 = 0;    // TT, Julian date in two parts
  double delta_t_s = 0;             // TT - UT1 (seconds)
  bool utc = true;                  // the instant is UTC (from 1972); else it was UT1
  bool predicted = false;           // past the leap-second table: its last TAI-UTC kept
};

// From 1972 on: UT1 = UTC + dut1_s and TT = TAI + 32.184 s through the leap-second table;
// before 1972 the instant is UT1 (dut1_s is not used) and TT = UT1 + Delta T.
TimeScales time_scales(const CivilInstant& instant, double dut1_s);

// The same instant of the day so many days later (negative: earlier), by the calendar.
CivilInstant add_days(const CivilInstant& instant, int days);

// The instant so many hours later (negative: earlier) on the clock, to the nearest second;
// a leap second in between is not counted.
CivilInstant add_hours(const CivilInstant& instant, double hours);

// The clock's hours from one instant to another (negative when `to` is earlier), a leap
// second in between not counted.
double hours_between(const CivilInstant& from, const CivilInstant& to);
