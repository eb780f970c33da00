// SPDX-License-Identifier: GPL-3.0-or-later
// UTC, UT1 and TT for an instant of the almanac, through ERFA's leap-second table from
// 1972 and through the historical Delta T before.
#include "almanac/time_scales.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "almanac/delta_t.h"

namespace {

constexpr double TT_MINUS_TAI_S = 32.184;

double seconds_of_day(const CivilInstant& t) {
  return t.hour * 3600.0 + t.minute * 60.0 + t.second;
}

TimeScales from_utc(const CivilInstant& t, double dut1_s) {
  TimeScales scales;
  double utc1 = 0;
  double utc2 = 0;
  eraDtf2d("UTC", t.year, t.month, t.day, t.hour, t.minute, t.second, &utc1, &utc2);
  double tai1 = 0;
  double tai2 = 0;
  eraUtctai(utc1, utc2, &tai1, &tai2);
  eraTaitt(tai1, tai2, &scales.tt_jd1, &scales.tt_jd2);
  eraUtcut1(utc1, utc2, dut1_s, &scales.ut1_jd1, &scales.ut1_jd2);
  double tai_minus_utc_s = 0;
  // Status +1: a year later than the table can know; its last value stands.
  const int status =
      eraDat(t.year, t.month, t.day, seconds_of_day(t) / ERFA_DAYSEC, &tai_minus_utc_s);
  scales.predicted = status == 1;
  scales.delta_t_s = TT_MINUS_TAI_S + tai_minus_utc_s - dut1_s;
  scales.utc = true;
  return scales;
}

TimeScales from_ut1(const CivilInstant& t) {
  TimeScales scales;
  double jd1 = 0;
  double jd2 = 0;
  eraCal2jd(t.year, t.month, t.day, &jd1, &jd2);
  scales.ut1_jd1 = jd1;
  scales.ut1_jd2 = jd2 + seconds_of_day(t) / ERFA_DAYSEC;
  // The decimal year runs through the whole year (the polynomials' y).
  const double decimal_year =
      2000.0 + ((scales.ut1_jd1 - ERFA_DJ00) + (scales.ut1_jd2 + 0.5)) / ERFA_DTY;
  scales.delta_t_s = historical_delta_t_s(decimal_year);
  scales.tt_jd1 = scales.ut1_jd1;
  scales.tt_jd2 = scales.ut1_jd2 + scales.delta_t_s / ERFA_DAYSEC;
  scales.utc = false;
  return scales;
}

}  // namespace

TimeScales time_scales(const CivilInstant& instant, double dut1_s) {
  if (instant.year >= FIRST_UTC_YEAR) return from_utc(instant, dut1_s);
  return from_ut1(instant);
}

CivilInstant add_days(const CivilInstant& instant, int days) {
  double jd1 = 0;
  double jd2 = 0;
  eraCal2jd(instant.year, instant.month, instant.day, &jd1, &jd2);
  CivilInstant later = instant;
  double fraction = 0;
  eraJd2cal(jd1, jd2 + days, &later.year, &later.month, &later.day, &fraction);
  return later;
}

CivilInstant add_hours(const CivilInstant& instant, double hours) {
  constexpr long long SECONDS_PER_DAY = 86400;
  const long long seconds = static_cast<long long>(seconds_of_day(instant)) +
                            static_cast<long long>(std::llround(hours * 3600.0));
  const long long days = seconds >= 0 ? seconds / SECONDS_PER_DAY
                                      : -((-seconds + SECONDS_PER_DAY - 1) / SECONDS_PER_DAY);
  const long long of_day = seconds - days * SECONDS_PER_DAY;
  CivilInstant later = add_days(instant, static_cast<int>(days));
  later.hour = static_cast<int>(of_day / 3600);
  later.minute = static_cast<int>(of_day / 60 % 60);
  later.second = static_cast<int>(of_day % 60);
  return later;
}

double hours_between(const CivilInstant& from, const CivilInstant& to) {
  double from1 = 0;
  double from2 = 0;
  double to1 = 0;
  double to2 = 0;
  eraCal2jd(from.year, from.month, from.day, &from1, &from2);
  eraCal2jd(to.year, to.month, to.day, &to1, &to2);
  const double days = (to1 - from1) + (to2 - from2);
  return days * 24.0 + (seconds_of_day(to) - seconds_of_day(from)) / 3600.0;
}
