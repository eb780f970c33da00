// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the cases and the table of the pairs no sight can have. A pair is
// impossible by the rules themselves: a latitude is north or south, a body east or west,
// an intercept toward or away; each Zn rule names the latitude and the side of the
// meridian; F = B + Dec is over 90° only with B and Dec both (+), so never with contrary
// names nor for 90° < LHA < 270°; and a body of contrary name with 90° < LHA < 270° is
// below the horizon, where no drawn sight is.
#include "practice/sight_cases.h"

#include <array>

namespace {

// The reduction's notes on this sight, which most of the tests in CASES read instead of working
// the rules out again.
const ReductionNotes& notes(const SightKey& key) {
  return key.reduction.notes;
}

bool zn_rule_is(const SightKey& key, SignRule rule) {
  return key.azimuth.rule == rule;
}

// The right figure of the intercept, which is already rounded to whole nautical miles. A sight
// with Hc and Ho 0.4' apart therefore has a value of 0 here.
const StepFigure& intercept(const SightKey& key) {
  return key.right[step_index(Step::intercept)];
}

// The rows stand in the order of the enumerators, because row_of uses the enumerator as an index.
// The order is also the one in which cases_text writes the names. Most cases come as opposites of
// which a sight has exactly one, such as north and south, but toward and away both need an
// intercept other than 0, so a sight of 0 NM has neither. For corr1, whatever rule is not
// Corr1Rule::positive counts as negative.
constexpr SightCaseRow CASES[] = {
    {SightCase::same, "same", "Lat and Dec of the same name",
     [](const SightKey& key) { return !notes(key).contrary_names; }},
    {SightCase::contrary, "contrary", "Lat and Dec of contrary names",
     [](const SightKey& key) { return notes(key).contrary_names; }},
    {SightCase::north, "north", "north latitude",
     [](const SightKey& key) { return key.sight.dr_lat_name == LatitudeName::north; }},
    {SightCase::south, "south", "south latitude",
     [](const SightKey& key) { return key.sight.dr_lat_name != LatitudeName::north; }},
    {SightCase::east, "east", "the body east of the meridian (LHA over 180)",
     [](const SightKey& key) { return key.azimuth.east; }},
    {SightCase::west, "west", "the body west of it (LHA up to 180)",
     [](const SightKey& key) { return !key.azimuth.east; }},
    {SightCase::b_negative, "b-negative", "B (-): LHA between 90 and 270",
     [](const SightKey& key) { return notes(key).b_negated; }},
    {SightCase::f_over_90, "f-over-90", "F over 90",
     [](const SightKey& key) { return notes(key).f_above_90; }},
    {SightCase::corr1_negative, "corr1-negative", "corr1 (-)",
     [](const SightKey& key) { return notes(key).corr1_rule != Corr1Rule::positive; }},
    {SightCase::corr2_negative, "corr2-negative", "corr2 (-)",
     [](const SightKey& key) { return notes(key).corr2_negated; }},
    {SightCase::zn_z, "zn-z", "Zn = Z (N Lat, LHA over 180)",
     [](const SightKey& key) { return zn_rule_is(key, SignRule::zn_north_lha_above_180); }},
    {SightCase::zn_360_minus_z, "zn-360-minus-z", "Zn = 360 - Z (N Lat, LHA up to 180)",
     [](const SightKey& key) { return zn_rule_is(key, SignRule::zn_north_lha_below_180); }},
    {SightCase::zn_180_minus_z, "zn-180-minus-z", "Zn = 180 - Z (S Lat, LHA over 180)",
     [](const SightKey& key) { return zn_rule_is(key, SignRule::zn_south_lha_above_180); }},
    {SightCase::zn_180_plus_z, "zn-180-plus-z", "Zn = 180 + Z (S Lat, LHA up to 180)",
     [](const SightKey& key) { return zn_rule_is(key, SignRule::zn_south_lha_below_180); }},
    {SightCase::toward, "toward", "the intercept toward",
     [](const SightKey& key) { return intercept(key).value != 0 && intercept(key).toward; }},
    {SightCase::away, "away", "the intercept away",
     [](const SightKey& key) { return intercept(key).value != 0 && !intercept(key).toward; }},
};

// Stops the build when a row stands out of its enumerator's place, since row_of would then return
// the name and test of another case without any sign of it.
static_assert([] {
  for (std::size_t i = 0; i < std::size(CASES); ++i) {
    if (static_cast<std::size_t>(CASES[i].sight_case) != i) return false;
  }
  return true;
}());

// The pairs no sight can have.
struct Apart {
  // The two members are interchangeable in the test, so a pair is listed once; their order decides
  // which name comes first in the message.
  SightCase a;
  SightCase b;
};
// The first pair found in a set is the one reported, so the order matters for the message. A set
// of f-over-90, contrary and b-negative breaks three of these pairs and is reported as "f-over-90
// and contrary".
constexpr Apart APART[] = {
    {SightCase::same, SightCase::contrary},
    {SightCase::north, SightCase::south},
    {SightCase::east, SightCase::west},
    {SightCase::toward, SightCase::away},
    {SightCase::f_over_90, SightCase::contrary},
    {SightCase::f_over_90, SightCase::b_negative},
    {SightCase::contrary, SightCase::b_negative},
    {SightCase::zn_z, SightCase::south},
    {SightCase::zn_z, SightCase::west},
    {SightCase::zn_360_minus_z, SightCase::south},
    {SightCase::zn_360_minus_z, SightCase::east},
    {SightCase::zn_180_minus_z, SightCase::north},
    {SightCase::zn_180_minus_z, SightCase::west},
    {SightCase::zn_180_plus_z, SightCase::north},
    {SightCase::zn_180_plus_z, SightCase::east},
    {SightCase::zn_z, SightCase::zn_360_minus_z},
    {SightCase::zn_z, SightCase::zn_180_minus_z},
    {SightCase::zn_z, SightCase::zn_180_plus_z},
    {SightCase::zn_360_minus_z, SightCase::zn_180_minus_z},
    {SightCase::zn_360_minus_z, SightCase::zn_180_plus_z},
    {SightCase::zn_180_minus_z, SightCase::zn_180_plus_z},
};

// Indexes without a search or a bounds check; the assertion on CASES makes the index and the row
// agree.
const SightCaseRow& row_of(SightCase c) {
  return CASES[static_cast<std::size_t>(c)];
}

}  // namespace

std::span<const SightCaseRow> sight_case_table() {
  return CASES;
}

// Reads names joined by commas, such as "north,east", into a set of bits. One unknown name makes
// the whole list fail. Names must match exactly, so blanks around a comma are not accepted, nor is
// an empty list or an empty piece. A name given twice sets the same bit again and does no harm.
std::optional<CaseSet> read_cases(std::string_view list) {
  CaseSet cases = 0;
  for (;;) {
    const std::size_t comma = list.find(',');
    // At the last name comma is npos, and substr then takes all that is left.
    const std::string_view name = list.substr(0, comma);
    bool known = false;
    for (const SightCaseRow& row : CASES) {
      if (row.name == name) {
        cases |= case_bit(row.sight_case);
        known = true;
      }
    }
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) return cases;
    // Drops the name and its comma. After a trailing comma nothing remains, and the next pass
    // rejects the empty name.
    list.remove_prefix(comma + 1);
  }
}

// Writes the set in table order, not in the order it was typed: "east,north" comes back as
// "north,east". An empty set gives an empty text, which read_cases does not accept.
std::string cases_text(CaseSet cases) {
  std::string text;
  for (const SightCaseRow& row : CASES) {
    if ((cases & case_bit(row.sight_case)) == 0) continue;
    if (!text.empty()) text += ",";
    text += row.name;
  }
  return text;
}

// Looks for a pair of APART with both bits in the set and returns their names for the message, or
// nothing when no listed pair is present.
std::optional<std::string> incompatible_cases(CaseSet cases) {
  for (const Apart& pair : APART) {
    if ((cases & case_bit(pair.a)) != 0 && (cases & case_bit(pair.b)) != 0) {
      return std::string(row_of(pair.a).name) + " and " + std::string(row_of(pair.b).name);
    }
  }
  return std::nullopt;
}

// The sight must pass the test of each case in the set. An empty set asks for nothing, so it is
// true for any sight.
bool has_cases(const SightKey& key, CaseSet cases) {
  for (const SightCaseRow& row : CASES) {
    if ((cases & case_bit(row.sight_case)) != 0 && !row.has(key)) return false;
  }
  return true;
}
