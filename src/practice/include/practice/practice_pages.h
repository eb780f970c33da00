// SPDX-License-Identifier: GPL-3.0-or-later
// The practice on paper, for a teacher: the worksheet of a seed's sight (the heading as
// the practice screen shows it, the position block or a whole sight's data and extract,
// the empty work form with room to write) and its answer key (the same form filled in,
// each step with its rules), as plain UTF-8 text within 80 columns and 66 lines for a
// printer. Pure: the caller prints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "navigation/fix.h"
#include "practice/drawn_sight.h"
#include "practice/worked_form.h"

enum class PracticePage { sheet, answers };

// One page, its lines each ended by a newline.
std::string practice_page(std::uint64_t seed, PracticePage page, const SightChoice& choice = {});

// A fix exercise's page (SightChoice::fix_exercise) holds its sights' rows, their forms in
// a table of a column for each sight, the fix and a plotting sheet.

// A page for each seed from low to high (low <= high), separated by form feeds, with none
// after the last.
std::string practice_pages(std::uint64_t low, std::uint64_t high, PracticePage page,
                           const SightChoice& choice = {});

// The compact key of seeds low to high: a heading line, then one line a seed with no form
// feed: the seed, Hc, the intercept and Zn, and for a whole sight first its GHA,
// declination and Ho (a fix exercise's: its fix); within 80 columns, so that 30 seeds
// fill one printed page. Its figures are each seed's key, worked once (BriefKey), from which
// the text and the machine-readable formats are written.
struct BriefKeySight {
  std::uint64_t seed = 0;
  SightKey key;                                // of a sight
  std::optional<Position> fix = std::nullopt;  // of a fix exercise: its plotted fix
};
struct BriefKey {
  bool whole = false;         // the columns of whole sights
  bool fix_exercise = false;  // the columns of fix exercises
  std::vector<BriefKeySight> sights;
};
BriefKey brief_key_figures(std::uint64_t low, std::uint64_t high, const SightChoice& choice = {});
std::string brief_key(const BriefKey& figures);
std::string brief_key(std::uint64_t low, std::uint64_t high, const SightChoice& choice = {});
