// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the names and the sign of an entered angle.
#include "reduction/angle_names.h"

std::string latitude_name_text(LatitudeName name) {
  return name == LatitudeName::south ? "S" : "N";
}

std::optional<LatitudeName> latitude_name_from_text(std::string_view text) {
  if (text == "N" || text == "n") return LatitudeName::north;
  if (text == "S" || text == "s") return LatitudeName::south;
  return std::nullopt;
}

LatitudeName latitude_name_of(double signed_deg) {
  return signed_deg < 0 ? LatitudeName::south : LatitudeName::north;
}

double with_sign(double magnitude, LatitudeName name) {
  return name == LatitudeName::south ? -magnitude : magnitude;
}

bool is_west(const LongitudeName& name) {
  return name.text == "W";
}

LongitudeName longitude_name_of(double signed_deg) {
  return {signed_deg < 0 ? "W" : "E"};
}

std::optional<LongitudeName> west_or_east(std::string_view text) {
  if (text == "W" || text == "w") return LongitudeName{"W"};
  if (text == "E" || text == "e") return LongitudeName{"E"};
  return std::nullopt;
}

double with_sign(double magnitude, const LongitudeName& name) {
  return is_west(name) ? -magnitude : magnitude;
}

bool is_minus(std::string_view sign_text) {
  return sign_text == "-";
}

AngleSign sign_of(double value) {
  return {value < 0 ? "-" : "+"};
}

double with_sign(double magnitude, const AngleSign& sign) {
  return is_minus(sign.text) ? -magnitude : magnitude;
}
