// SPDX-License-Identifier: GPL-3.0-or-later
// A test-only tool for the check of the table of bodies against an independent source:
// prints each body's name, its spellings and its magnitude, one body a line, fields
// between '|' (the spellings between ';').
#include <cstdio>
#include <string>

#include "almanac/bodies.h"

int main() {
  for (const Body& body : almanac_bodies()) {
    std::string spellings;
    for (std::string_view spelling : body.spellings) {
      if (spelling.empty()) continue;
      if (!spellings.empty()) spellings += ';';
      spellings += spelling;
    }
    std::printf("%s|%s|", std::string(body.name).c_str(), spellings.c_str());
    if (body.magnitude) std::printf("%.2f", *body.magnitude);
    std::printf("\n");
  }
  return 0;
}
