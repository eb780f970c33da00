// SPDX-License-Identifier: GPL-3.0-or-later
// What the navigator types on the command line for a place, an angle and a body: a
// latitude or longitude in the log's form ("24 31.4 S", "070 05.0 W"), with or without the
// blank before the name or a degree sign ("24°31.4'S", "24.5S"), or as signed decimal
// degrees, north and east positive ("-24.5"); a body by any name the almanac knows, and for
// one it does not, the names nearest it. A refusal is one line, without the program's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/bodies.h"

struct AngleReading {
  std::optional<double> deg;  // signed, north and east positive
  std::string error;          // when there is none
};

// what: "latitude" or "longitude" (names N/S or E/W, at most 90 or 180 degrees).
AngleReading read_latitude(std::string_view text);
AngleReading read_longitude(std::string_view text);
// A variation or another angle east or west: "5.2 W", "5.2W", "3 E", "-5.2" (west
// negative), at most 180 degrees.
AngleReading read_east_west(std::string_view text, std::string_view what);
// A plain number of degrees from low to high ("123.4", "+12"); `what` names it in the
// refusal.
AngleReading read_degrees(std::string_view text, std::string_view what, double low, double high);

struct BodyReading {
  std::optional<Body> body;
  std::string error;  // "body 'VEGAA' is not in the almanac: did you mean VEGA?"
};

// A body that can be observed (not Aries), by the body table's names; an unknown one gets
// the table's suggestions.
BodyReading read_body(std::string_view text);
