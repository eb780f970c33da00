// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up banner, the main menu with its bracketed default and dispatch, and the three
// ways a run ends: choice 6, Ctrl+C and the end of keyboard input.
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

// "INPTERPOLATE" is the screen's own spelling, kept as it stands: not a slip to mend.
constexpr std::string_view CHOICES[] = {
    " 1 = REDUCTION TABLE",
    " 2 = AUXILIARY TABLE",
    " 3 = LOP SIGHT REDUCTION",
    " 4 = INPTERPOLATE Z2 ANGLE",
    " 5 = HELP",
    " 6 = EXIT",
};

constexpr double EXIT_CHOICE = 6;

}  // namespace

double menu_action(double menu_choice) {
  // nearbyint in the default rounding mode: a half goes to the even neighbour, and no
  // value, however large, is cast to an integer.
  double rounded = std::nearbyint(menu_choice);
  return rounded >= 1 && rounded <= EXIT_CHOICE ? rounded : 0;
}

void main_menu(Console& console, double& menu_choice, std::span<const MenuAction> actions) {
  while (true) {
    end_line(console);
    print_lines(console, CHOICES);
    end_line(console);
    print_text(console, "ENTER CHOICE ");
    enter_number(console, menu_choice);
    clear_screen(console);
    double action = menu_action(menu_choice);
    if (action == EXIT_CHOICE) return;
    for (const MenuAction& entry : actions) {
      if (entry.choice == action) entry.run(console);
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
