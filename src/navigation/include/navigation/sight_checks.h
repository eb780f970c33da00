// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the sights in a fix, as a careful navigator makes them before believing
// it. With four or more LOPs each sight is left out in turn: one whose residual at the fix
// from the others exceeds 3 NM and three times the RMS of the others' residuals there is
// flagged CHECK (the worst first, then the rest again without it), with the bodies whose
// altitude there fits its Ho (a star taken for another) and the slips of the log that
// would make it fit (a latitude or longitude name, the date, a degree of Hs). Three LOPs
// cannot tell which of them is wrong, as their residuals move together: the round is
// flagged instead, and a round of three whose azimuths lie within 45 degrees of each other
// (modulo 180) is said to be one where a wrong sight may not show at all. A sight whose
// Ho is over 85 degrees, where the straight LOP is a poor stand-in for the small circle,
// gets a caution of its own. A sight outside the fix's window that a day more or less on
// its date would bring into it, where it fits, is named too: a wrong date puts a sight a day
// away from its round, out of any window of a fix.
//
// A sight's residual here is the larger of two: Ho - Hc by the direct formulas at the fix,
// and the distance from the fix to its LOP as the table method plots it (through its AP),
// which alone shows a DR with a wrong name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/position.h"

inline constexpr double CHECK_RESIDUAL_NM = 3;
inline constexpr double CHECK_RMS_FACTOR = 3;
inline constexpr double WEAK_ROUND_DEG = 45;
inline constexpr double HIGH_ALTITUDE_DEG = 85;
inline constexpr double FITS_WITHIN_MIN = 30;
// Sights in the fix beyond this many are not checked one by one.
inline constexpr std::size_t MOST_SIGHTS_CHECKED = 100;

enum class SlipKind { latitude_name, longitude_name, date, hs_degrees };

struct LikelySlip {
  SlipKind kind = SlipKind::latitude_name;
  std::string as_logged;   // "N", "2026-12-24", "33"
  std::string instead;     // "S", "2026-12-25", "34"
  double residual_nm = 0;  // of the sight so mended, at the fix from the others
};

struct FlaggedSight {
  int number = 0;
  double residual_nm = 0;  // at the fix from the others
  bool plotted = false;    // the residual is its plotted LOP's (its own Ho - Hc is small)
  Position fix_from_others;
  std::vector<std::string_view> fits;  // bodies, nearest first
  std::vector<LikelySlip> slips;
};

// A sight outside the fix's window that a date a day out would bring into it, where it then
// fits the fix.
struct DatedOut {
  int number = 0;
  std::string as_logged;  // "2026-12-23"
  std::string instead;    // "2026-12-24"
  double residual_nm = 0;
};

struct SightChecks {
  std::vector<FlaggedSight> flagged;           // four or more LOPs
  std::vector<int> wrong_round;                // three LOPs whose residuals exceed 3 NM
  std::vector<std::array<int, 2>> weak_pairs;  // three LOPs: Zn within 45 degrees
  std::vector<int> high_altitude;              // Ho over 85 degrees
  std::optional<Position> without_flagged;     // the computed fix without the flagged sights
  bool too_many = false;                       // over MOST_SIGHTS_CHECKED: not checked
  std::vector<DatedOut> dated_out;             // sights outside the window that fit a day out
};
