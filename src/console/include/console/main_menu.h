// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up banner, the main menu and its dispatch, and the ways the run ends. The menu knows
// nothing of the screens behind its choices: the program hands it the table of them.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "console/console.h"

// One choice of the menu: its number, its line as the menu shows it, and the screen
// routine it runs; the choice without a routine ends the run.
struct MenuAction {
  double choice = 0;
  std::string_view title;
  std::function<void(Console&)> run;
};

// The choice a menu entry picks: the entry rounded to the nearest whole number (a half
// to the even one), 1 to last_choice, or 0 when the menu is simply drawn again.
double menu_action(double menu_choice, double last_choice);

// The menu loop on menu_choice (its bracketed default): the titles of the table in its
// order, then the entry; returns when the navigator picks the choice without a routine.
// A number that names no choice draws the menu again.
void main_menu(Console& console, double& menu_choice, std::span<const MenuAction> actions);

// The whole run on an opened console: blank screen, banner, menu. Returns the exit
// status: 0 for the choice that ends the run, 130 after Ctrl+C ("*Break*" shown at the cursor), 1
// when the keyboard input ended.
int run_main_menu(Console& console, double& menu_choice, std::span<const MenuAction> actions);
