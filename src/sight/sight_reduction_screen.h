// Menu choice 3: the LOP sight reduction, from entry to the worked printout.
#pragma once

#include "console/console.h"
#include "console/program_state.h"

void sight_reduction_screen(Console& console, ProgramState& state);
