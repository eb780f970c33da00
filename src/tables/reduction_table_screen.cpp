// Placeholder until the screen is built: returns to the menu at once.
#include "tables/reduction_table_screen.h"

void reduction_table_screen(Console& console, ProgramState&) {
  reset_scroll_region(console);
  clear_screen(console);
}
