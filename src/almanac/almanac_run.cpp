// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the almanac's arguments in order (the instant, DUT1, the page, the bodies) and
// working the figures of the page; the first fault found is the one reported.
#include "almanac/almanac_run.h"

#include "almanac/echoed_text.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "almanac/almanac_input.h"
#include "almanac/almanac_pages.h"
#include "almanac/body_names.h"

namespace {

AlmanacAnswer refusal(const std::string& message) {
  return {std::nullopt, message, 2};
}

}  // namespace

AlmanacAnswer almanac_answer(std::string_view when, std::span<const std::string_view> bodies,
                             std::optional<std::string_view> dut1_text,
                             std::optional<std::string_view> page) {
  const WhenParse parsed = parse_almanac_when(when);
  if (!parsed.when) return refusal(parsed.error);
  const AlmanacWhen& at = *parsed.when;
  std::optional<double> dut1_s;
  if (dut1_text) {
    const Dut1Parse dut1 = parse_dut1(*dut1_text);
    if (!dut1.dut1_s) return refusal(dut1.error);
    if (at.instant.year < FIRST_UTC_YEAR) {
      return refusal("--dut1 applies from 1972 on: before 1972 the time is taken as UT1");
    }
    dut1_s = dut1.dut1_s;
  }
  if (page && *page != PAGE_SUN_MOON) {
    return refusal("--page takes " + std::string(PAGE_SUN_MOON) + ", not '" + std::string(*page) +
                   "'");
  }
  if (at.date_only) {
    if (!bodies.empty()) {
      return refusal("a date alone is the day's page: to name a body, give a time, as " +
                     echoed_text(when) + "T12:00");
    }
    if (page) return {day_figures(at.instant, dut1_s), "", 0};
    return {daily_figures(at.instant, dut1_s), "", 0};
  }
  if (page) return refusal("--page is a part of the daily page: give a date alone");
  std::vector<Body> chosen;
  for (std::string_view name : bodies) {
    const std::optional<Body> body = find_body(name);
    if (!body) return refusal("body '" + echoed_text(name) + "' " + unknown_body_reason(name));
    chosen.push_back(*body);
  }
  if (bodies.empty()) {
    const std::span<const Body> all = almanac_bodies();
    chosen.assign(all.begin(), all.end());
  }
  return {instant_figures(at.instant, dut1_s, chosen), "", 0};
}

std::string almanac_text(const AlmanacFigures& figures) {
  return std::visit(
      [](const auto& page) {
        using Page = std::decay_t<decltype(page)>;
        if constexpr (std::is_same_v<Page, InstantFigures>) {
          return instant_page(page);
        } else if constexpr (std::is_same_v<Page, DayFigures>) {
          return sun_moon_page(page);
        } else {
          return daily_page(page);
        }
      },
      figures);
}

AlmanacRun run_almanac(std::string_view when, std::span<const std::string_view> bodies,
                       std::optional<std::string_view> dut1_text,
                       std::optional<std::string_view> page) {
  AlmanacAnswer answer = almanac_answer(when, bodies, dut1_text, page);
  if (!answer.figures) return {"", std::move(answer.err), answer.status};
  return {almanac_text(*answer.figures), "", 0};
}
