// Start-up banner, the main menu and its dispatch, and the ways the run ends.
#pragma once

#include "console/console.h"
#include "console/program_state.h"

// The screen a menu entry runs: the entry rounded to the nearest whole number (a half
// to the even one), 1 to 6, or 0 when the menu is simply drawn again.
double menu_action(double menu_choice);

// The menu loop; returns when the navigator chooses 6.
void main_menu(Console& console, ProgramState& state);

// The whole run on an opened console: blank screen, banner, menu. Returns the exit
// status: 0 for choice 6, 130 after Ctrl+C ("*Break*" shown at the cursor), 1 when the
// keyboard input ended.
int run_program(Console& console, ProgramState& state);
