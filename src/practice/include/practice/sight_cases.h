// SPDX-License-Identifier: GPL-3.0-or-later
// The cases a practice sight may be drawn to have (--case): each by its name, what it
// means, and whether a sight's key has it; and the one table of the cases no sight can
// have together. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "practice/worked_form.h"

enum class SightCase {
  same,            // Lat and Dec of the same name
  contrary,        // contrary names
  north,           // north latitude
  south,           // south latitude
  east,            // the body east of the meridian (LHA over 180°)
  west,            // west of it (LHA 180° and under)
  b_negative,      // 90° < LHA < 270°
  f_over_90,       // F over 90°
  corr1_negative,  // corr1 (-)
  corr2_negative,  // corr2 (-)
  zn_z,            // Zn = Z
  zn_360_minus_z,  // Zn = 360° - Z
  zn_180_minus_z,  // Zn = 180° - Z
  zn_180_plus_z,   // Zn = 180° + Z
  toward,          // the intercept toward
  away,            // away
};

struct SightCaseRow {
  SightCase sight_case;
  std::string_view name;  // as --case takes it: "f-over-90"
  std::string_view what;  // for --help and the manual: "F over 90°"
  bool (*has)(const SightKey& key);
};

// Every case, in the order of the enumerators.
std::span<const SightCaseRow> sight_case_table();

// A set of cases, one bit each.
using CaseSet = std::uint32_t;
inline constexpr CaseSet case_bit(SightCase c) {
  return CaseSet{1} << static_cast<unsigned>(c);
}

// The cases of a list as typed, "f-over-90,contrary" (no blanks); nullopt when a name is
// not a case, or the list is empty or has an empty item.
std::optional<CaseSet> read_cases(std::string_view list);
// The names, comma-separated, in the order of the table: "contrary,f-over-90".
std::string cases_text(CaseSet cases);

// The first two cases of the set that no sight can have together ("contrary and same"),
// or nullopt when the set can be drawn.
std::optional<std::string> incompatible_cases(CaseSet cases);

// Whether the key's sight has every case of the set.
bool has_cases(const SightKey& key, CaseSet cases);
