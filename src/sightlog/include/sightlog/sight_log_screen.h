// SPDX-License-Identifier: GPL-3.0-or-later
// `quillor --sights [FILE]`: the sight log on the 80 x 30 screen, its commands (a new sight,
// edit, delete, leave out of the fix, the worked reduction of a sight, the fix, the plotting
// sheet, save as another file, leave), each change kept in the store at once.
#pragma once

#include <string>

#include "console/console.h"
#include "sightlog/new_sight_clocks.h"
#include "sightlog/sight_log_store.h"

// The whole sight log on an opened console. Returns the exit status: 0 on Q or Esc, 130
// after Ctrl+C ("*Break*" shown at the cursor), 1 when the keyboard input ended. A run
// ended (Ctrl+C, a signal, the keyboard gone) with changes not on disk writes them to the
// store's recovery file first, and note, when given, gets the line for standard error
// that names it. The GPS of the options is asked once as the log opens (a gpsd that opens
// its receiver only for a client then has it open by the first new sight), then at each N.
int run_sight_log(Console& console, SightLogStore& store, std::string* note = nullptr,
                  const SightLogOptions& options = {});
