// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up banner, the main menu with its bracketed default and dispatch, and the three
// ways a run ends: the menu's exit choice, Ctrl+C and the end of keyboard input. The
// choices themselves, their titles and their screens, are the program's table.
#include "console/main_menu.h"

#include <cmath>
#include <string_view>

#include "console/entry.h"
#include "console/release.h"
#include "console/run_status.h"

namespace {

// The version and the release date come from the build (console/release.h).
constexpr std::string_view BANNER[] = {
    "",
    BANNER_TITLE,
    BANNER_RELEASE,
    "Free software for navigators and their teachers",
};

double last_choice(std::span<const MenuAction> actions) {
  double last = 0;
  for (const MenuAction& entry : actions) last = entry.choice > last ? entry.choice : last;
  return last;
}

}  // namespace

double menu_action(double menu_choice, double last_choice) {
  // nearbyint in the default rounding mode: a half goes to the even neighbour, and no
  // value, however large, is cast to an integer.
  double rounded = std::nearbyint(menu_choice);
  return rounded >= 1 && rounded <= last_choice ? rounded : 0;
}

void main_menu(Console& console, double& menu_choice, std::span<const MenuAction> actions) {
  const double last = last_choice(actions);
  while (true) {
    end_line(console);
    for (const MenuAction& entry : actions) print_line(console, entry.title);
    end_line(console);
    print_text(console, "ENTER CHOICE ");
    enter_number(console, menu_choice);
    clear_screen(console);
    const double action = menu_action(menu_choice, last);
    for (const MenuAction& entry : actions) {
      if (entry.choice != action) continue;
      if (!entry.run) return;
      entry.run(console);
    }
  }
}

int run_main_menu(Console& console, double& menu_choice, std::span<const MenuAction> actions) {
  return run_to_exit_status(console, [&] {
    reset_scroll_region(console);
    clear_screen(console);
    print_lines(console, BANNER);
    main_menu(console, menu_choice, actions);
  });
}
