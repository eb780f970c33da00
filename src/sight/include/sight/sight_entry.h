// SPDX-License-Identifier: GPL-3.0-or-later
// The entry dialogue of a sight: the fourteen values of SightRecord, each offered with
// its current value, the DR's entries on their own, and the mapping of a single lower-case
// name letter to upper case.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/entry.h"
#include "records/sight_record.h"

// Runs the twenty entry lines from the cursor (the screen just cleared) and updates the
// record in place; an empty line keeps a value. A latitude or declination name is N or S
// (n and s taken as their capitals); any other is refused as a bad line is, "Redo from
// start", and asked again. With a help page, "?" alone at an entry shows it and asks the
// entry again (the practice's own sight); without one, as at choice 3, "?" is an item
// like any other.
void enter_sight(Console& console, SightRecord& sight, HelpPage help = nullptr);

// The three entry lines of the DR latitude (degrees, minutes, N/S) and of the DR longitude
// (degrees, minutes, W/E), from the cursor, with enter_sight's prompts (help as there).
// These are for a caller that checks the DR as a whole and says what it takes, as the
// sight log does: no name is refused at its line, and each returns whether the name typed
// says its side in so many words (N or S; W or E, a lone lower-case letter made its
// capital). A latitude name that does not is not kept; a longitude name is kept as typed.
bool enter_dr_latitude(Console& console, SightRecord& sight, HelpPage help = nullptr);
bool enter_dr_longitude(Console& console, SightRecord& sight, HelpPage help = nullptr);

// A name that is exactly one of the lower-case letters becomes that letter in upper case
// ("n" -> "N" for letters "ns"); any other text stays as typed.
void upper_case_single_letter(std::string& name, std::string_view letters);
