// Placeholder until the screen is built: returns to the menu at once.
#include "help/help_screen.h"

void help_screen(Console& console, ProgramState&) {
  reset_scroll_region(console);
  clear_screen(console);
}
