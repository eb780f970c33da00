// SPDX-License-Identifier: GPL-3.0-or-later
// What says which way an entered angle lies, each with its one rule: the name of a latitude
// or a declination (N or S), the name of a longitude (as typed: any name but W is east)
// and a sign (as typed: only "-" is minus). Entries turn what is typed into these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The name of a latitude or of a declination: north or south and nothing else, so that
// every rule (same or contrary names, the Zn rules, the AP and the end point) reads it
// alike.
enum class LatitudeName { north, south };

// "N" or "S".
std::string latitude_name_text(LatitudeName name);
// The name a typed text gives: N or S, either case; nullopt for any other text.
std::optional<LatitudeName> latitude_name_from_text(std::string_view text);
// The name of a signed latitude or declination: south below 0 (-0 too is north).
LatitudeName latitude_name_of(double signed_deg);
// A magnitude given the name's sign: negative for south.
double with_sign(double magnitude, LatitudeName name);

// The name of a longitude, kept as typed, because the position block shows it as typed.
// Any name but "W" counts as east.
struct LongitudeName {
  std::string text;
};

bool is_west(const LongitudeName& name);
// "W" below 0, else "E" (-0 too is east).
LongitudeName longitude_name_of(double signed_deg);
// W or E in either case, the only longitude names a sight log keeps, as its capital;
// nullopt for any other text.
std::optional<LongitudeName> west_or_east(std::string_view text);
// A magnitude given the name's sign: negative for west.
double with_sign(double magnitude, const LongitudeName& name);

// A sign kept as typed, because its entry offers it again as typed ("+" or "-" asked).
struct AngleSign {
  std::string text;
};

// The one rule of a sign's text: only "-" is minus.
bool is_minus(std::string_view sign_text);
// "-" below 0, else "+" (-0 too is plus).
AngleSign sign_of(double value);
// A magnitude given the sign: negative for "-".
double with_sign(double magnitude, const AngleSign& sign);
