// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch mark: the GPS's time when it has a fix, else the system clock's with the
// watch error; the whole second nearest, across a day's and a year's end.
#include "gps/stopwatch_mark.h"

#include <chrono>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// Checks two functions by value, with fixed instants and no real clock or receiver.
// stopwatch_reading is called once with a fix and then, through a parameterized suite, with
// nullopt and a range of watch errors; both the time and its reported source are compared.
// whole_second_instant is run over a table of instants near rounding and calendar boundaries. Most
// instants are offsets from the constants here, so changing one means changing the expected fields
// in the table too.
const UtcTime EVENING = sys_days{year{2026} / December / 24} + hours{17} + minutes{30};

GpsFix fix_at(UtcTime utc) {
  return {utc, -33.85, -18.42, GpsFixMode::three_d};
}

// The system clock is three hours ahead and the watch error is 12.5 s, so a reading that used
// either would miss the GPS time.
TEST(AStopwatchReading, TakesTheGpsTimeWithoutTheWatchError) {
  const UtcTime gps = EVENING + milliseconds{700};
  const UtcReading reading = stopwatch_reading(fix_at(gps), EVENING + hours{3}, 12.5);
  EXPECT_EQ(reading.utc, gps);
  EXPECT_EQ(reading.source, UtcSource::gps);
}

// The sign carries through: an error of -2.5 s moves the system time back by 2500 ms.
struct WatchErrorCase {
  double watch_error_s;
  milliseconds added;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's own namespace.
void PrintTo(const WatchErrorCase& c, std::ostream* os) {
  *os << c.watch_error_s << " s";
}

class WithoutAFix : public ::testing::TestWithParam<WatchErrorCase> {};

TEST_P(WithoutAFix, TheSystemClockGetsTheWatchErrorAdded) {
  const UtcReading reading = stopwatch_reading(std::nullopt, EVENING, GetParam().watch_error_s);
  EXPECT_EQ(reading.utc, EVENING + GetParam().added);
  EXPECT_EQ(reading.source, UtcSource::system_clock);
}

// The error is rounded to the nearest millisecond, not cut off: -0.0006 s is -0.6 ms and gives -1,
// while 0.0004 s gives 0.
INSTANTIATE_TEST_SUITE_P(Errors, WithoutAFix,
                         ::testing::Values(WatchErrorCase{0.0, milliseconds{0}},
                                           WatchErrorCase{3.0, milliseconds{3000}},
                                           WatchErrorCase{-2.5, milliseconds{-2500}},
                                           WatchErrorCase{0.0004, milliseconds{0}},
                                           WatchErrorCase{-0.0006, milliseconds{-1}},
                                           WatchErrorCase{-3600.25, milliseconds{-3600250}}));

struct SecondCase {
  UtcTime utc;
  CivilInstant whole;
};

void PrintTo(const SecondCase& c, std::ostream* os) {
  *os << c.whole.year << '-' << c.whole.month << '-' << c.whole.day << ' ' << c.whole.hour << ':'
      << c.whole.minute << ':' << c.whole.second;
}

class TheWholeSecond : public ::testing::TestWithParam<SecondCase> {};

TEST_P(TheWholeSecond, IsTheNearest) {
  const CivilInstant got = whole_second_instant(GetParam().utc);
  const CivilInstant& want = GetParam().whole;
  EXPECT_EQ(got.year, want.year);
  EXPECT_EQ(got.month, want.month);
  EXPECT_EQ(got.day, want.day);
  EXPECT_EQ(got.hour, want.hour);
  EXPECT_EQ(got.minute, want.minute);
  EXPECT_EQ(got.second, want.second);
}

const UtcTime NEW_YEAR = sys_days{year{2027} / January / 1};
const UtcTime LEAP_DAY = sys_days{year{2028} / February / 29};

INSTANTIATE_TEST_SUITE_P(
    Instants, TheWholeSecond,
    ::testing::Values(
        SecondCase{EVENING, {2026, 12, 24, 17, 30, 0}},
        SecondCase{EVENING + milliseconds{499}, {2026, 12, 24, 17, 30, 0}},
        SecondCase{EVENING + milliseconds{500}, {2026, 12, 24, 17, 30, 1}},
        SecondCase{EVENING + seconds{59} + milliseconds{600}, {2026, 12, 24, 17, 31, 0}},
        SecondCase{NEW_YEAR - milliseconds{400}, {2027, 1, 1, 0, 0, 0}},
        SecondCase{NEW_YEAR - milliseconds{501}, {2026, 12, 31, 23, 59, 59}},
        SecondCase{LEAP_DAY - seconds{1}, {2028, 2, 28, 23, 59, 59}},
        SecondCase{LEAP_DAY + hours{12}, {2028, 2, 29, 12, 0, 0}},
        SecondCase{sys_days{year{1999} / August / 22} - milliseconds{1}, {1999, 8, 22, 0, 0, 0}}));

}  // namespace
