// SPDX-License-Identifier: GPL-3.0-or-later
// The answer to `quillor --fix [FILE]`.
#include "logfile/fix_command.h"

#include "almanac/echoed_text.h"

#include <utility>
#include "logfile/sight_log_file.h"
#include "logfile/sight_log_path.h"

#include "navigation/sight_log.h"

FixReading read_fix(const std::optional<std::string>& file, const FixReportOptions& options) {
  FixReading refused;
  const std::optional<std::string> path = sight_log_path(file, refused.reason);
  if (!path) return refused;
  std::optional<std::string> text = read_log_file(*path, refused.reason);
  if (!text) return refused;
  const LogReading reading = read_sight_log(std::move(*text));
  if (reading.refusal) {
    refused.reason = echoed_text(*path) + ": " + *reading.refusal;
    return refused;
  }
  return {fix_figures(reading.log, *path, options), ""};
}

FixReport fix_command(const std::optional<std::string>& file, const FixReportOptions& options) {
  FixReading reading = read_fix(file, options);
  if (!reading.figures) return {.out = "", .err = std::move(reading.reason), .status = 1};
  return fix_report(*reading.figures);
}
