// SPDX-License-Identifier: GPL-3.0-or-later
// The plotting sheet as rows of text: north up, centred on the computed fix, at a scale that
// shows every AP and LOP (zoom steps in and out of it), with ticks of latitude and longitude
// on the border labelled in minutes, each LOP with its body's short label, the azimuth line
// from each AP, the APs, the DR and both fixes marked, and the computed fix's 95 % error
// ellipse dotted around it. Drawn with braille dots (U+2800
// to U+28FF, 2 x 4 dots a cell) for a UTF-8 terminal, or with plain "/ \ | - + ." elsewhere.
// Pure: a fix in, text rows out.
#pragma once

#include <string>
#include <vector>

#include "navigation/fix.h"

enum class SheetGlyphs { braille, plain };

struct PlottingSheet {
  std::vector<std::string> rows;  // exactly `rows` rows of at most `cols` cells each (UTF-8)
  double scale_nm_per_col = 0;    // the scale the rows are drawn at, for the line under them
};

// zoom 0 fits everything; each step in (+1) halves the miles a column holds, out (-1)
// doubles them.
PlottingSheet draw_plotting_sheet(const FixResult& fix, int zoom, SheetGlyphs glyphs, int rows,
                                  int cols);
