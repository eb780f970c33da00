// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed answer: an optional sign, one or two whole numbers or a number with
// tenths, and for the intercept the letter of its direction. Digits are counted into an
// exact double (at most six digits, so no value is large).
#include "practice/answer_form.h"

#include <cctype>
#include <string>
#include <vector>

#include "console/char_classes.h"

namespace {

constexpr std::size_t MAX_DIGITS = 6;
constexpr double MINUTES_PER_DEGREE = 60;

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_line_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_line_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The parts of a line between blanks.
std::vector<std::string_view> parts_of(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_line_blank(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !is_line_blank(text[i])) ++i;
    if (i > start) parts.push_back(text.substr(start, i - start));
  }
  return parts;
}

// A whole number of one to six digits.
std::optional<double> whole_number(std::string_view digits) {
  if (digits.empty() || digits.size() > MAX_DIGITS) return std::nullopt;
  double value = 0;
  for (char ch : digits) {
    if (!is_digit(ch)) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

// A number with at most one decimal other than zero ("71.7", "71", "71.", ".5", "71.70")
// as tenths of its unit.
std::optional<double> tenths_number(std::string_view text) {
  std::size_t point = text.find('.');
  if (point == std::string_view::npos) {
    std::optional<double> degrees = whole_number(text);
    if (!degrees) return std::nullopt;
    return *degrees * 10;
  }
  std::string_view before = text.substr(0, point);
  std::string_view after = text.substr(point + 1);
  // Zeros after the tenths change nothing: 71.70 is 71.7.
  while (after.size() > 1 && after.back() == '0') after.remove_suffix(1);
  if (after.size() > 1 || (before.empty() && after.empty())) return std::nullopt;
  std::optional<double> degrees = before.empty() ? 0.0 : whole_number(before);
  std::optional<double> tenth = after.empty() ? 0.0 : whole_number(after);
  if (!degrees || !tenth) return std::nullopt;
  return *degrees * 10 + *tenth;
}

// The units of the numbers after the sign, in the form's arrangement.
std::optional<double> unsigned_units(AnswerForm form, const std::vector<std::string_view>& parts) {
  switch (form) {
    case AnswerForm::degrees_minutes:
    case AnswerForm::signed_degrees_minutes: {
      if (parts.empty() || parts.size() > 2) return std::nullopt;
      std::optional<double> degrees = whole_number(parts[0]);
      std::optional<double> minutes = parts.size() == 2 ? whole_number(parts[1]) : 0.0;
      if (!degrees || !minutes || *minutes >= MINUTES_PER_DEGREE) return std::nullopt;
      return *degrees * MINUTES_PER_DEGREE + *minutes;
    }
    case AnswerForm::degrees:
      if (parts.size() != 1) return std::nullopt;
      return whole_number(parts[0]);
    case AnswerForm::minutes:
    case AnswerForm::signed_minutes: {
      // Minutes of 60 or more are a degree and more, as at a degree-and-minute step.
      if (parts.size() != 1) return std::nullopt;
      std::optional<double> minutes = whole_number(parts[0]);
      if (!minutes || *minutes >= MINUTES_PER_DEGREE) return std::nullopt;
      return minutes;
    }
    case AnswerForm::tenths:
    case AnswerForm::signed_tenths:
    case AnswerForm::signed_minutes_tenths:
      if (parts.size() != 1) return std::nullopt;
      return tenths_number(parts[0]);
    case AnswerForm::degrees_minutes_tenths: {
      if (parts.empty() || parts.size() > 2) return std::nullopt;
      std::optional<double> degrees = whole_number(parts[0]);
      std::optional<double> tenths = parts.size() == 2 ? tenths_number(parts[1]) : 0.0;
      if (!degrees || !tenths || *tenths >= MINUTES_PER_DEGREE * 10) return std::nullopt;
      return *degrees * MINUTES_PER_DEGREE * 10 + *tenths;
    }
    case AnswerForm::intercept:
    case AnswerForm::latitude:
    case AnswerForm::longitude:
      break;
  }
  return std::nullopt;
}

bool same_word(std::string_view text, std::string_view upper_word) {
  if (text.size() != upper_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != upper_word[i]) return false;
  }
  return true;
}

// "33 A", "33A", "53 t", "53 TOWARD", "0 away".
std::optional<Answer> intercept_answer(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && is_digit(line[end])) ++end;
  std::optional<double> miles = whole_number(line.substr(0, end));
  if (!miles) return std::nullopt;
  std::string_view word = trim(line.substr(end));
  if (same_word(word, "T") || same_word(word, "TOWARD")) {
    return Answer{.units = *miles, .toward = true};
  }
  if (same_word(word, "A") || same_word(word, "AWAY")) return Answer{.units = *miles};
  return std::nullopt;
}

// "41 20.3 N", "70 10.2w": degrees and minutes to the tenth, then the name, which signs it.
std::optional<Answer> position_answer(AnswerForm form, std::string_view line) {
  if (line.empty()) return std::nullopt;
  const char name = static_cast<char>(std::toupper(static_cast<unsigned char>(line.back())));
  const bool latitude = form == AnswerForm::latitude;
  const bool positive = name == (latitude ? 'N' : 'E');
  if (!positive && name != (latitude ? 'S' : 'W')) return std::nullopt;
  line.remove_suffix(1);
  std::optional<double> units =
      unsigned_units(AnswerForm::degrees_minutes_tenths, parts_of(trim(line)));
  if (!units) return std::nullopt;
  return Answer{.units = positive ? *units : -*units};
}

}  // namespace

std::optional<Answer> read_answer(AnswerForm form, std::string_view line) {
  std::string_view text = trim(line);
  if (form == AnswerForm::intercept) return intercept_answer(text);
  if (form == AnswerForm::latitude || form == AnswerForm::longitude) {
    return position_answer(form, text);
  }
  const bool sign_typed = !text.empty() && (text.front() == '+' || text.front() == '-');
  const bool negative = sign_typed && text.front() == '-';
  if (sign_typed) text.remove_prefix(1);
  std::optional<double> units = unsigned_units(form, parts_of(text));
  if (!units) return std::nullopt;
  return Answer{.units = negative ? -*units : *units, .sign_typed = sign_typed};
}

std::string_view form_text(AnswerForm form) {
  switch (form) {
    case AnswerForm::degrees_minutes:
      return "DEG MIN";
    case AnswerForm::signed_degrees_minutes:
      return "+/-DEG MIN";
    case AnswerForm::degrees:
      return "DEG";
    case AnswerForm::minutes:
      return "MIN";
    case AnswerForm::signed_minutes:
      return "+/-MIN";
    case AnswerForm::tenths:
      return "DEG.TENTHS";
    case AnswerForm::signed_tenths:
      return "+/-DEG.TENTHS";
    case AnswerForm::intercept:
      return "NM T/A";
    case AnswerForm::degrees_minutes_tenths:
      return "DEG MIN.T";
    case AnswerForm::signed_minutes_tenths:
      return "+/-MIN.T";
    case AnswerForm::latitude:
      return "DEG MIN.T N/S";
    case AnswerForm::longitude:
      return "DEG MIN.T E/W";
  }
  return "";
}

std::string_view form_example(AnswerForm form) {
  switch (form) {
    case AnswerForm::degrees_minutes:
      return "12 05";
    case AnswerForm::signed_degrees_minutes:
      return "-12 05";
    case AnswerForm::degrees:
      return "12";
    case AnswerForm::minutes:
      return "5";
    case AnswerForm::signed_minutes:
      return "-5";
    case AnswerForm::tenths:
      return "12.5";
    case AnswerForm::signed_tenths:
      return "-12.5";
    case AnswerForm::intercept:
      return "12 T";
    case AnswerForm::degrees_minutes_tenths:
      return "12 05.3";
    case AnswerForm::signed_minutes_tenths:
      return "-5.3";
    case AnswerForm::latitude:
      return "41 20.3 N";
    case AnswerForm::longitude:
      return "70 10.2 W";
  }
  return "";
}
