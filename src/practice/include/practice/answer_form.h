// SPDX-License-Identifier: GPL-3.0-or-later
// The forms in which a student types the answer to a practice step, and the reading of
// one typed line in a given form. Pure: no console.
#pragma once

#include <optional>
#include <string_view>

// Every form is one line; blanks separate its parts. A sign, where one may be given, is
// "+" or "-" before the first number (a blank may follow it); what no sign means is the
// step's question (for most steps "+").
enum class AnswerForm {
  degrees_minutes,         // "49 34": whole degrees, then whole minutes 0..59 (may be left off)
  signed_degrees_minutes,  // "-27 12"
  degrees,                 // "50": whole degrees
  minutes,                 // "34": whole minutes 0..59
  signed_minutes,          // "-11": the same with a sign
  tenths,                  // "71.7": degrees with at most one decimal (and zeros)
  signed_tenths,           // "-49.4"
  intercept,               // "33 A": whole nautical miles, then T (toward) or A (away)
  // A whole sight's almanac and altitude figures, to the tenth of a minute:
  degrees_minutes_tenths,  // "253 14.3": whole degrees, then minutes 0..59.9
  signed_minutes_tenths,   // "-3.3": minutes to a tenth, any size, with a sign
  // A fix exercise's position, north and east positive:
  latitude,   // "41 20.3 N": degrees, minutes 0..59.9, N or S
  longitude,  // "70 10.2 W": the same with E or W
};

// A line read in its form. units: minutes of arc for the degree-and-minute and minute
// forms, whole degrees, tenths of a degree, tenths of a minute for the forms to the tenth
// of a minute, or nautical miles; signed. sign_typed: the
// line gave a sign. toward: the T of an intercept.
struct Answer {
  double units = 0;
  bool sign_typed = false;
  bool toward = false;
};

// nullopt when the line is not in the form: empty, another character, a decimal where
// whole numbers are asked, minutes of 60 or more, more than six digits in a number.
// A sign is read in every form but the intercept's; whether it is right is the step's
// question, not the form's.
std::optional<Answer> read_answer(AnswerForm form, std::string_view line);

// The form as the prompt names it ("DEG MIN", "+/-DEG MIN", ... "NM T/A").
std::string_view form_text(AnswerForm form);
// An example line of the form ("12 05", "-12 05", ... "12 T").
std::string_view form_example(AnswerForm form);
