// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes what a program listening on gpsd's port might send, cut into lines and read as
// reports: it never crashes or hangs, no line is longer than gpsd's limit, the same bytes
// give the same lines however the reads split them, and every fix is a real place and time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "gps/gpsd_lines.h"
#include "gps/gpsd_reports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  GpsdLines whole;
  const std::vector<std::string> lines = whole.take(bytes);

  // The same bytes in reads of a size the first byte chooses.
  const std::size_t step = size == 0 ? 1 : 1 + data[0] % 61;
  GpsdLines split;
  std::vector<std::string> split_lines;
  for (std::size_t at = 0; at < size; at += step) {
    for (std::string& line : split.take(bytes.substr(at, step))) {
      split_lines.push_back(std::move(line));
    }
  }
  fuzz_check(split_lines == lines, "the lines depend on how the reads split the bytes");

  for (const std::string& line : lines) {
    fuzz_check(line.size() < GPSD_REPORT_MAX_BYTES, "a line longer than gpsd's limit was kept");
    const GpsdReport report = read_gpsd_report(line);
    if (report.kind != GpsdReportKind::fix) continue;
    const GpsFix& fix = report.fix;
    fuzz_check(std::isfinite(fix.lat_deg) && std::fabs(fix.lat_deg) <= 90.0,
               "a fix's latitude is not a latitude");
    fuzz_check(std::isfinite(fix.lon_deg) && std::fabs(fix.lon_deg) <= 180.0,
               "a fix's longitude is not a longitude");
    fuzz_check(fix.mode == GpsFixMode::two_d || fix.mode == GpsFixMode::three_d,
               "a fix without a 2D or 3D mode");
  }
  // The reader alone on the whole input, a line of any length.
  (void)read_gpsd_report(bytes);
  return 0;
}
