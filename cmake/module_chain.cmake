# SPDX-License-Identifier: GPL-3.0-or-later
# The chain of modules, declared once: one row per folder of src/, each module with the
# modules it builds on (links) directly. A module sees its own headers and those of every
# module it reaches through these links, and no others. CMakeLists.txt makes each
# module's links from this table; the test module_chain (tests/walls/) refuses an include
# under src/ that the table does not allow, a relative include that leaves its module and
# a link made outside the table, and checks that ARCHITECTURE.md draws this table.
set(QUILLOR_MODULE_CHAIN
  # module     builds on
  # The bottom: the concise method's mathematics, pure; beside it the almanac (which also
  # links ERFA and libnova, src/almanac/CMakeLists.txt).
  "reduction"
  "almanac"
  # The screen model, the terminal interface, entry routines, number display and the menu.
  "console     reduction"
  # What the navigator enters and the values that live for the whole run.
  "records     reduction"
  # The sight log's text, the working of a logged sight, the fix and the plotting sheet: pure.
  "navigation  records almanac"
  # The navigator's day planned at the DR: events, star time, presets and the round; pure.
  "planning    navigation"
  # The screens.
  "tables      console records"
  "sight       console records"
  "help        console records"
  # gpsd's reports read over its socket: the fix, the stopwatch mark's arithmetic.
  "gps         almanac"
  # The practice mode, built on the sight screens, the almanac and the fix; the sight log's
  # screens.
  "practice    sight help almanac navigation"
  "sightlog    navigation sight planning gps"
  # The sight log's file on disk (where it is, its lock, the atomic replace) behind the
  # screens' store, and --fix's reading of it.
  "logfile     sightlog navigation"
  # The printing modes' reports in the forms other programs read: JSON, TSV and GPX (which
  # also links nlohmann-json, CMakeLists.txt).
  "formats     navigation planning practice"
    # On top: the command line, the menu's wiring, the ncursesw terminal.
  "program     tables sight help practice logfile gps formats"
)

# One row of the table: the module's name into `name_var`, the modules it links into
# `links_var` (a list, empty at the bottom).
function(quillor_chain_row row name_var links_var)
  string(STRIP "${row}" row)
  string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
  list(POP_FRONT fields name)
  set(${name_var} ${name} PARENT_SCOPE)
  set(${links_var} ${fields} PARENT_SCOPE)
endfunction()

# The table as the module_chain test reads it, one line per module: "chain NAME: LINKS".
function(quillor_chain_text out_var)
  set(text "")
  foreach(row IN LISTS QUILLOR_MODULE_CHAIN)
    quillor_chain_row("${row}" name links)
    list(JOIN links " " joined)
    string(APPEND text "chain ${name}: ${joined}\n")
  endforeach()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()
