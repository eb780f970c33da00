// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd's lines: LF-ended, CR-LF as gpsd sends them, each at most GPSD_REPORT_MAX_BYTES.
#include "gps/gpsd_lines.h"

#include "gps/gpsd_reports.h"

// Gathers bytes into lines across calls, dropping a line that grows too long. Once too_long_ is
// set, further bytes are ignored until an LF or clear() resets it, so an overlong line takes no
// more memory.
void GpsdLines::append(std::string_view bytes) {
  if (too_long_) return;
  if (line_.size() + bytes.size() > GPSD_REPORT_MAX_BYTES - 1) {  // its LF still to come
    too_long_ = true;
    line_.clear();
    return;
  }
  line_.append(bytes);
}

std::string GpsdLines::end_line() {
  std::string line = too_long_ ? std::string() : std::move(line_);
  line_.clear();
  too_long_ = false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::vector<std::string> GpsdLines::take(std::string_view bytes) {
  std::vector<std::string> lines;
  for (std::size_t lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n')) {
    append(bytes.substr(0, lf));
    // Read before end_line resets the flag; an overlong line would otherwise pass for an empty
    // one.
    const bool dropped = too_long_;
    std::string line = end_line();
    if (!dropped) lines.push_back(std::move(line));
    bytes.remove_prefix(lf + 1);
  }
  append(bytes);
  return lines;
}

void GpsdLines::skip(std::string_view bytes) {
  // Only what follows the last LF can belong to a line still unfinished.
  const std::size_t lf = bytes.rfind('\n');
  if (lf != std::string_view::npos) {
    clear();
    bytes.remove_prefix(lf + 1);
  }
  append(bytes);
}

void GpsdLines::clear() {
  line_.clear();
  too_long_ = false;
}
