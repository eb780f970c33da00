// Placeholder until the screen is built: returns to the menu at once.
#include "sight/sight_reduction_screen.h"

void sight_reduction_screen(Console& console, ProgramState&) {
  reset_scroll_region(console);
  clear_screen(console);
}
