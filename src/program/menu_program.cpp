// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the menu's choices, in the order the menu shows them: each with its title and
// the screen routine it runs on the program state; the last, without one, ends the run.
// A new screen of the menu is one row here.
#include "program/menu_program.h"

#include "help/help_screen.h"
#include "sight/sight_reduction_screen.h"
#include "sight/z2_interpolation_screen.h"
#include "tables/auxiliary_table_screen.h"
#include "tables/reduction_table_screen.h"

std::vector<MenuAction> menu_actions(ProgramState& state) {
  auto on_state = [&state](void (*screen)(Console&, ProgramState&)) {
    return [&state, screen](Console& console) { screen(console, state); };
  };
  return {
      {.choice = 1, .title = " 1 = REDUCTION TABLE", .run = on_state(reduction_table_screen)},
      {.choice = 2, .title = " 2 = AUXILIARY TABLE", .run = on_state(auxiliary_table_screen)},
      {.choice = 3, .title = " 3 = LOP SIGHT REDUCTION", .run = on_state(sight_reduction_screen)},
      // The title's spelling is the screen's own.
      {.choice = 4,
       .title = " 4 = INPTERPOLATE Z2 ANGLE",
       .run = on_state(z2_interpolation_screen)},
      {.choice = 5, .title = " 5 = HELP", .run = on_state(help_screen)},
      {.choice = 6, .title = " 6 = EXIT", .run = nullptr},
  };
}

int run_program(Console& console, ProgramState& state) {
  const std::vector<MenuAction> actions = menu_actions(state);
  return run_main_menu(console, state.menu_choice, actions);
}
