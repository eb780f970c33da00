// SPDX-License-Identifier: GPL-3.0-or-later
// Menu choice 2: a page of the auxiliary table. For an entered minute m (F' for corr1, A'
// for corr2) and m + 1, each whole P from 1 to 80 gives sin P times the columns'
// multipliers, to the whole minute; each row is also labelled Z2 = 90 - P, since
// cos Z2 = sin P. The rows scroll in rows 5..25 under a four-row header, one every
// 0.2 s, until Esc. Magnitudes only: the signs belong to the sight reduction.
#include "tables/auxiliary_table_screen.h"

#include <cmath>

#include "console/entry.h"
#include "console/glyphs.h"
#include "console/number_display.h"
#include "reduction/concise.h"
#include "tables/table_page.h"

namespace {

// The entered minutes made a page minute: whole minutes toward zero, the magnitude, and
// 60 or more held at 59, so the second column (m + 1) is at most 60.
double page_minutes(double entered) {
  double m = std::fabs(std::trunc(entered));
  if (m >= 60) m = 59;
  return m;
}

double ask_minutes(Console& console) {
  end_line(console);
  double entered = 0;
  ask_number(console, "ENTER F'/A' (MIN) ", entered);
  return entered;
}

// A column label: minutes with "##" and the minute mark.
void print_minutes_label(Console& console, double minutes) {
  print_text(console, format_number(minutes, "##"));
  print_text(console, "' ");
}

// The header in a four-row region. Line 1 labels the columns with the multipliers (minutes
// from the top of the table, 0..30), line 2 with 60 less them (from the bottom, 30..60);
// line 1 is left open and the move to column 11 ends it. Line 4 stays open: the row region
// that follows starts below it, so nothing scrolls.
void print_header(Console& console, double k1, double k2) {
  clear_screen(console);
  set_scroll_region(console, 1, 4);

  print_text(console, " F'/A' =");
  tab_to_column(console, 11);
  print_minutes_label(console, k1);
  tab_to_column(console, 17);
  print_minutes_label(console, k2);

  tab_to_column(console, 11);
  print_minutes_label(console, 60 - k1);
  tab_to_column(console, 17);
  print_minutes_label(console, 60 - k2);
  end_line(console);

  print_text(console, "    P  |");
  tab_to_column(console, 21);
  print_text(console, "|  Z2");
  end_line(console);

  print_text(console, "    ");
  print_text(console, DEGREE);
  tab_to_column(console, 8);
  print_text(console, "|");
  tab_to_column(console, 11);
  print_text(console, " '     '");
  tab_to_column(console, 21);
  print_text(console, "|   ");
  print_text(console, DEGREE);
}

// The row for one P: the two products, unrounded until "##" shows them.
void print_row(Console& console, double k1, double k2, double p) {
  print_text(console, format_number(p, "   ##"));
  tab_to_column(console, 8);
  print_text(console, "| ");
  double c1 = aux_sine(p) * k1;
  tab_to_column(console, 11);
  print_text(console, format_number(c1, "##"));
  double c2 = aux_sine(p) * k2;
  tab_to_column(console, 17);
  print_text(console, format_number(c2, "##"));
  print_text(console, "  |  ");
  print_text(console, format_number(90 - p, "##"));
}

}  // namespace

void auxiliary_table_screen(Console& console, ProgramState&) {
  double m = page_minutes(ask_minutes(console));
  double k1 = aux_minutes(m);
  double k2 = aux_minutes(m + 1);
  print_header(console, k1, k2);
  set_scroll_region(console, 5, 25);
  run_table_rows(console, 1, 80, [k1, k2](Console& c, double p) { print_row(c, k1, k2, p); });
  press_enter_then_clear(console);
}
