# SPDX-License-Identifier: GPL-3.0-or-later
# The program's link script: the linker's own default, with the functions the menu runs
# (cmake/menu_layout.ld, written by tools/menu-layout) placed first in the code. Taken from
# the linker at configure time, so that everything else is laid out as the linker would;
# the list goes into the one .text, where debuggers and valgrind look for the code.
# Sets QUILLOR_LINK_SCRIPT, or leaves it empty (with a warning) when the linker's script
# has no .text where it is looked for.
set(QUILLOR_MENU_LAYOUT ${CMAKE_CURRENT_LIST_DIR}/menu_layout.ld)
set(QUILLOR_LINK_SCRIPT "")
set(probe_dir ${PROJECT_BINARY_DIR}/link_script_probe)
file(WRITE ${probe_dir}/main.cpp "int main() { return 0; }\n")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${probe_dir}/main.cpp -o ${probe_dir}/main
                        -Wl,--verbose
                OUTPUT_VARIABLE verbose ERROR_QUIET RESULT_VARIABLE failed)
# The script stands between two lines of "=" in what the linker prints.
string(REGEX MATCH "\n=+\n(.*)\n=+\n" script "${verbose}")
set(script "${CMAKE_MATCH_1}")
set(text_start "\n  .text           :\n  {\n")
string(FIND "${script}" "${text_start}" at)
if(failed OR at LESS 0)
  message(WARNING "The linker's default script has no .text where it is expected: the menu's"
                  " functions keep the link's own order")
else()
  # The C runtime's start files come first: their code (the entry point, the frame
  # registration) runs at every start, and has no section per function to be listed by.
  string(REPLACE "${text_start}"
                 "${text_start}    *crt1.o(.text)\n    *crtbegin*.o(.text)\n    INCLUDE ${QUILLOR_MENU_LAYOUT}\n"
                 script "${script}")
  # The code that only the exit runs (.fini) goes before .text, beside the start's (.init),
  # instead of alone in a block at the far end of the code.
  set(fini "  .fini           :\n  {\n    KEEP (*(SORT_NONE(.fini)))\n  }\n")
  string(FIND "${script}" "${fini}" fini_at)
  if(fini_at GREATER_EQUAL 0)
    string(REPLACE "${fini}" "" script "${script}")
    string(REPLACE "${text_start}" "\n${fini}${text_start}" script "${script}")
  endif()
  set(QUILLOR_LINK_SCRIPT ${PROJECT_BINARY_DIR}/quillor.ld)
  file(CONFIGURE OUTPUT ${QUILLOR_LINK_SCRIPT} CONTENT "${script}\n" @ONLY)
endif()
