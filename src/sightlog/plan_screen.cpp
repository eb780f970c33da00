// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's pages: the newest sight found, its plan made and laid out as --plan lays it
// out, and the page drawn again at each key that moves it.
#include "sightlog/plan_screen.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/keys.h"
#include "planning/day_plan.h"
#include "planning/plan_text.h"
#include "sightlog/log_texts.h"

namespace {

constexpr std::size_t PAGE_ROWS = SCREEN_ROWS - 2;

// The sight with the latest UT; of two at the same instant, the later in the file.
std::optional<LoggedSight> newest_sight(const SightLog& log) {
  const std::optional<std::size_t> line = log.newest_sight();
  if (!line) return std::nullopt;
  return log.sight(*line);
}

void draw(Console& console, const std::vector<std::string>& lines, std::size_t first) {
  reset_scroll_region(console);
  clear_screen(console);
  for (std::size_t i = first; i < first + PAGE_ROWS; ++i) {
    if (i < lines.size()) print_text(console, fit_row(lines[i]));
    end_line(console);
  }
  const std::size_t last = std::min(first + PAGE_ROWS, lines.size());
  print_line(console, "ROWS " + std::to_string(first + 1) + "-" + std::to_string(last) + " OF " +
                          std::to_string(lines.size()) + "   PGUP PGDN UP DOWN HOME END SCROLL");
  print_text(console, "ESC OR ENTER: BACK TO THE LOG");
}

}  // namespace

std::string plan_screen(Console& console, const SightLog& log) {
  const std::optional<LoggedSight> sight = newest_sight(log);
  if (!sight) return "NO PLAN: THE LOG HAS NO SIGHTS YET";
  const std::vector<std::string> lines = plan_lines(day_plan(plan_request_for(*sight)));
  const std::size_t last_first = lines.size() > PAGE_ROWS ? lines.size() - PAGE_ROWS : 0;
  std::size_t first = 0;
  draw(console, lines, first);
  for (;;) {
    const std::string key = wait_key(console);
    if (key == "\x1b" || key == "\r") break;
    const std::size_t before = first;
    if (key == std::string_view("\0I", 2)) first = first > PAGE_ROWS ? first - PAGE_ROWS : 0;
    if (key == std::string_view("\0Q", 2)) first = std::min(first + PAGE_ROWS, last_first);
    if (key == std::string_view("\0H", 2) && first > 0) --first;
    if (key == std::string_view("\0P", 2) && first < last_first) ++first;
    if (key == std::string_view("\0G", 2)) first = 0;
    if (key == std::string_view("\0O", 2)) first = last_first;
    if (first != before) draw(console, lines, first);
  }
  reset_scroll_region(console);
  clear_screen(console);
  return "";
}
