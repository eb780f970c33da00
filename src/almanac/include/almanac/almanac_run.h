// SPDX-License-Identifier: GPL-3.0-or-later
// What `quillor --almanac WHEN [BODY ...]` (with an optional --dut1 SECONDS and --page
// PART) answers: the figures of its page, or one line for standard error, and the exit
// status; and the same answer as text for standard output. Pure: the caller prints.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "almanac/almanac_figures.h"

// The bodies at an instant, the page of the Sun and the Moon, or the whole daily page.
using AlmanacFigures = std::variant<InstantFigures, DayFigures, DailyFigures>;

struct AlmanacAnswer {
  std::optional<AlmanacFigures> figures;  // none on a refusal
  std::string err;  // on a refusal: what is wrong, one line without newline, else empty
  int status = 0;   // 0, or 2 on a refusal
};

// when: an instant (2011-01-13T12:00:00, seconds and trailing Z optional) for the bodies
// (all of them when none is named), or a date alone for the whole daily page (no bodies).
// dut1_text: the value given with --dut1, if any (refused before 1972). page: the part of
// the daily page given with --page (PAGE_SUN_MOON, its head), for a date alone.
inline constexpr std::string_view PAGE_SUN_MOON = "sun-moon";
AlmanacAnswer almanac_answer(std::string_view when, std::span<const std::string_view> bodies,
                             std::optional<std::string_view> dut1_text,
                             std::optional<std::string_view> page = std::nullopt);

// The page as the navigator reads it.
std::string almanac_text(const AlmanacFigures& figures);

struct AlmanacRun {
  std::string out;  // the printout (lines ending in "\n"), empty on a refusal
  std::string err;  // on a refusal: what is wrong, one line without newline, else empty
  int status = 0;   // 0, or 2 on a refusal
};

// The answer with its page as text.
AlmanacRun run_almanac(std::string_view when, std::span<const std::string_view> bodies,
                       std::optional<std::string_view> dut1_text,
                       std::optional<std::string_view> page = std::nullopt);
