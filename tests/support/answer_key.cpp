// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an answer key back: the value at the end of each step's row, in typed form.
#include "support/answer_key.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "practice/practice_rows.h"

std::string typed_answer(std::string value) {
  const std::string deg = "\u00B0";
  // A name after the value is the sight's own, not typed.
  if (value.size() > 2 && value[value.size() - 2] == ' ' &&
      std::string_view("NSEW").find(value.back()) != std::string_view::npos) {
    value.resize(value.size() - 2);
  }
  if (std::size_t nm = value.find(" NM"); nm != std::string::npos) {
    return value.substr(0, nm) + (value.find("Toward") != std::string::npos ? " T" : " A");
  }
  std::string sign;
  if (std::size_t of_f = value.find("  ("); of_f != std::string::npos) {
    sign = value.substr(of_f + 3, 1);
    value.erase(of_f);
  }
  // Degrees and minutes part at the degree sign (built anew: GCC 12 warns falsely of
  // overlap in std::string::replace here).
  if (std::size_t d = value.find(deg); d != std::string::npos) {
    value = value.substr(0, d) + " " + value.substr(d + deg.size());
  }
  while (!value.empty() && (value.back() == '\'' || value.back() == ' ')) value.pop_back();
  return sign + value;
}

std::vector<std::string> key_answers(const std::string& page, std::span<const Step> form) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::string> answers;
  auto line = lines.begin();
  for (Step step : form) {
    const std::string start = step_row_start(form_number(form, step), step);
    line = std::find_if(line, lines.end(),
                        [&start](const std::string& l) { return l.starts_with(start); });
    if (line == lines.end()) break;
    answers.push_back(typed_answer(line->substr(start.size())));
  }
  return answers;
}

std::vector<std::string> key_answers(const std::string& page) {
  return key_answers(page, PRACTICE_STEPS);
}
