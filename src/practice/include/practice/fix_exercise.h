// SPDX-License-Identifier: GPL-3.0-or-later
// Fix exercises: a round of two or three stars at one time, or a running fix of two Sun
// sights some hours apart, each a whole sight from the sextant from its DR; then the fix
// where their LOPs cross as the navigator plots them (each through the foot of its
// intercept from the AP, at right angles to Zn, the earlier advanced by the run), typed as
// a latitude and a longitude and marked within 0.5 NM of the program's plotted fix, or of
// the fix of the student's own LOPs. Drawn, like every whole sight, the same on every
// machine. Pure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/fix.h"
#include "practice/step_checker.h"
#include "practice/worked_form.h"

enum class FixKind { star_round, sun_running };

struct FixExercise {
  FixKind kind = FixKind::star_round;
  std::vector<WholeSight> sights;  // in the order of time, each from its DR
  int course_deg = 0;              // the ship's course and speed between the sights
  int speed_kn = 0;                // (0 kn for a round of stars at one time)
  // Where the ship truly was at the last sight, which the sights were made from: the
  // student never sees it; the tests check the fix against it.
  Position truly;
};

FixExercise generate_fix_exercise(std::uint64_t seed);

// The exercise worked: each sight's key, its LOPs as the program plots them, the fix.
struct FixKey {
  FixExercise exercise;
  std::vector<SightKey> keys;
  FixResult plot;  // the LOPs and the plotted fix, for the plotting sheet
};
FixKey fix_key(const FixExercise& exercise);

// The LOPs plotted from figures of each sight's form (its AP Lat and AP Lon, intercept and
// Zn) and where they cross.
FixResult plotted_lops(const FixKey& key, const std::vector<Figures>& figures);

// How far off a fix is allowed.
inline constexpr double FIX_ALLOWED_NM = 0.5;

enum class FixStep { lat, lon };
std::string_view fix_step_name(FixStep step);  // "Fix Lat", "Fix Lon"
AnswerForm fix_step_form(FixStep step);
// The fix's latitude or longitude as the key shows it: "41°20.3' N", "70°10.2' W".
std::string fix_value_text(const Position& fix, FixStep step);

// Marks the fix's latitude or longitude typed: right within 0.5 NM of the plotted fix;
// right from the student's own figures within 0.5 NM of the fix of their own LOPs (own,
// one for each sight); else wrong, with where the LOPs cross. The verdict's figure value
// is the typed coordinate in tenths of a minute, signed north and east.
Verdict check_fix_step(const FixKey& key, FixStep step, std::string_view line,
                       const std::vector<Figures>& own);
