// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd's JSON reports (gpsd_json(5), protocol 3), one a line: what QUILLOR asks for, and
// the position a line gives. The receiver's own sentences are gpsd's to read, never ours.
// Pure: text in, a fix out. A line may come from any program listening on the port, so
// every field is checked and nothing of a line is ever shown.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "gps/gps_fix.h"

// gpsd's own limit for one report, its CR-LF included (gpsd_json(5)); a longer line is
// not gpsd's and is never read.
inline constexpr std::size_t GPSD_REPORT_MAX_BYTES = 10240;

// Sent on connecting: the reports as JSON from now on, and at once the last fix of each
// receiver (?POLL), which a report streamed only at the receiver's next fix would not give
// within the bound.
inline constexpr std::string_view GPSD_WATCH_REQUEST =
    "?WATCH={\"enable\":true,\"json\":true};?POLL;\n";
// Sent on a connection already watching: the last fix again.
inline constexpr std::string_view GPSD_POLL_REQUEST = "?POLL;\n";

enum class GpsdReportKind {
  other,   // not a position report (VERSION, DEVICES, WATCH, SKY, ...) or not gpsd's JSON
  fix,     // a TPV (or a POLL's) with a 2D or 3D fix and a valid time and position
  no_fix,  // a TPV or POLL that reports no usable fix: the receiver has none now
};

struct GpsdReport {
  GpsdReportKind kind = GpsdReportKind::other;
  GpsFix fix;  // for a fix
};

// One line as gpsd sends it (the CR-LF already cut off). A TPV gives its fix when its mode
// is 2 or 3 and its time, lat and lon are all there and valid; a TPV with anything less is
// no fix. A POLL gives the first of its TPVs with a fix, else no fix.
GpsdReport read_gpsd_report(std::string_view line);

// gpsd's time: "2026-12-24T17:30:05.250Z", UTC, its fraction optional (up to 9 digits,
// read to the millisecond). Nothing for any other form, a date that does not exist or a
// leap second.
std::optional<UtcTime> parse_gpsd_time(std::string_view text);
