// SPDX-License-Identifier: GPL-3.0-or-later
// Row 27 of the printout: the line-of-position end point, named from its signs, and its
// distance from the body's circle of equal altitude.
#pragma once

#include "console/console.h"
#include "records/lop_end_point.h"

// "LOP EP Lat = ... ,  Lon = ..., LOP to body error = ... NM", line ended; the names from
// the signs (0 is north and east).
void print_lop_end_point(Console& console, const LopEndPoint& ep);
