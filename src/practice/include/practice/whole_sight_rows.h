// SPDX-License-Identifier: GPL-3.0-or-later
// A whole sight as the student is given it, in rows of at most 80 columns that the
// practice screen and the printed pages share: the instant, the body and Hs, the DR; the
// index error, the height of eye and the air; then the extract of the daily page, the
// body's GHA (a star's, Aries's), v, declination and d at the hour and the next, and its
// SD and HP, or a star's SHA and declination, in the almanac's own printed forms.
#pragma once

#include <string>
#include <vector>

#include "practice/whole_sight.h"

std::vector<std::string> whole_sight_rows(const WholeSight& sight);
