// SPDX-License-Identifier: GPL-3.0-or-later
// The answer to `quillor --fix [FILE]`.
#include "logfile/fix_command.h"

#include "almanac/echoed_text.h"

#include <utility>
#include "logfile/sight_log_file.h"
#include "logfile/sight_log_path.h"

#include "navigation/sight_log.h"

FixReport fix_command(const std::optional<std::string>& file, const FixReportOptions& options) {
  FixReport refused{.out = "", .err = "", .status = 1};
  const std::optional<std::string> path = sight_log_path(file, refused.err);
  if (!path) return refused;
  std::optional<std::string> text = read_log_file(*path, refused.err);
  if (!text) return refused;
  const LogReading reading = read_sight_log(std::move(*text));
  if (reading.refusal) {
    refused.err = echoed_text(*path) + ": " + *reading.refusal;
    return refused;
  }
  return fix_report(reading.log, *path, options);
}
