// SPDX-License-Identifier: GPL-3.0-or-later
// C on the sight log: the compass checked by a body. The UT, the body and the DR are asked
// as a sight's are (each offering the last sight's), then the compass bearing of the body
// and the variation, either left out with Enter; the answer is the body's true azimuth and
// altitude there and then, the compass error, the deviation and, for the Sun at the
// horizon, the amplitude form. Enter goes back to the log.
#pragma once

#include <string_view>

#include "console/console.h"
#include "navigation/logged_sight.h"

void compass_check_screen(Console& console, const LoggedSight& defaults, std::string_view file);
