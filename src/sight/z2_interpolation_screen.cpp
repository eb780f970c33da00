// Placeholder until the screen is built: returns to the menu at once.
#include "sight/z2_interpolation_screen.h"

void z2_interpolation_screen(Console& console, ProgramState&) {
  reset_scroll_region(console);
  clear_screen(console);
}
