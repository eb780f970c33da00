// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's table of columns: one row a column, with the name the heading line gives
// it, whether a log may do without it, how its text is read into a sight and how a sight is
// written in it. Every other part of the log (the heading, the reader, the writer, the
// canonical line) is made from this table, so a new column is one row here.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "navigation/logged_sight.h"

// What a column's reader says of its text: empty when it was read, else what is wrong with
// it ("is not a date"), which the log's reader puts after the column's name and its text.
using ColumnRefusal = std::string;

struct LogColumn {
  std::string_view name;
  // Required: a log whose heading lacks it opens read-only, with the reason. Optional: a log
  // without it is read all the same (the sight's field keeps LoggedSight's own default), and
  // a program that does not know it keeps it word for word; either way the version of the
  // log's first line stays.
  bool required = true;
  // The column's text, blanks around it taken off, into its field of the sight. The rows
  // are read in the table's order, so a reader may look at the fields of the rows above
  // (the limb at the body).
  ColumnRefusal (*read)(std::string_view text, LoggedSight& sight) = nullptr;
  // The field in the log's form, so that read gives back the same value; empty for an
  // optional column's "no value".
  std::string (*write)(const LoggedSight& sight) = nullptr;
  // A column this one goes with: a heading that has one of the two has the other.
  std::string_view together_with{};
  // Its reader looks at its text alone and no other row's reader looks at its fields, and
  // the reading of a whole log keeps none of them (it keeps the instant and in_fix): the
  // same text is taken or refused alike, so the check of many lines may skip a text that
  // repeats the last one this column took.
  bool alone = false;
};

// How many rows the table has.
inline constexpr std::size_t LOG_COLUMN_ROWS = 15;

// The table, in the order of the heading of a new log (the required columns) and of the
// optional columns a log is given as a sight has values for them.
std::span<const LogColumn> log_column_table();
