// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --fix [FILE]`: the log read as it is (no lock, never written, nothing removed)
// and its fix report, for standard output and standard error, with the exit status.
#pragma once

#include <optional>
#include <string>

#include "navigation/fix_report.h"

// The figures of the log at file (the default log when none is given), or, for a log that
// cannot be read (missing, unreadable, not a log), none and its reason: one line without
// "quillor: " and without its newline.
struct FixReading {
  std::optional<FixFigures> figures;
  std::string reason;
};
FixReading read_fix(const std::optional<std::string>& file, const FixReportOptions& options = {});

// The report as text. A log that cannot be read gives only its reason, in err, and
// status 1.
FixReport fix_command(const std::optional<std::string>& file, const FixReportOptions& options = {});
