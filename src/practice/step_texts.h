// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the steps' values and rules: angles and minutes as the screen prints them,
// a sum with the sign of each term, the openings of the tables named with the sight's
// arguments, and the figures a sign rule's hint is filled with. Shared by the step table
// and the rules' readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice/worked_form.h"
#include "reduction/sign_rules.h"

std::string degrees_text(double degrees);  // "50°"
std::string minutes_text(double minutes);  // "34'", "-11'"
std::string tenths_text(double value);     // "71.7°"
// An angle in degrees and whole minutes, "-" before it when it is negative.
std::string angle_text(double angle);
// The same with "+" before a positive one, for the values whose sign is a step's question.
std::string signed_angle_text(double angle);
std::string without_leading_blanks(std::string text);
// A whole sight's figures, exactly from their tenths of a minute: "253°14.3'"; "-3.3'",
// "+1.2'", "0.0'".
std::string arc_tenths_text(ArcTenths angle);
std::string signed_minutes_tenths_text(ArcTenths minutes);
// "45°14.3' W", "42° N".
std::string named_arc_tenths_text(ArcTenths angle, bool west);

// A sum as the hint writes it, each term with its sign: "-24°43' + 51°49'".
struct Term {
  double value;
  std::string size;  // the term's text without its sign
};
std::string sum_text(const std::vector<Term>& terms);

// "Reduction table, Lat 15° and LHA 308°: A to the nearest minute".
std::string first_opening_text(const SightKey& key, std::string_view value,
                               std::string_view rounding);
// "Reduction table, A° 50° and F° 28°: H to the nearest minute".
std::string second_opening_text(const SightKey& key, std::string_view value,
                                std::string_view rounding);
// A° or F° from A or F: the whole degrees, and the minutes of the degree below.
std::string whole_degree_text(std::string_view name, double angle);
std::string whole_minutes_text(std::string_view name, double angle);

inline constexpr std::string_view TO_THE_MINUTE = "minute";
inline constexpr std::string_view TO_THE_TENTH = "0.1\u00B0";
inline constexpr std::string_view TO_THE_DEGREE = "whole degree";

// Ho as the sight gives it: a whole sight's to the tenth of a minute ("11°12.2'").
std::string ho_text(const SightKey& key);

// The intercept rounds to 0 NM: Ho and Hc are the same to the minute.
bool zero_intercept(const SightKey& key);
// Toward or Away, by the reduction's notes.
SignRule intercept_rule(const ReductionNotes& notes);
