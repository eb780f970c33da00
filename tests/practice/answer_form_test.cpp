// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed answer in its form: the units it stands for, or no reading at all.
#include "practice/answer_form.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

struct ReadCase {
  AnswerForm form;
  const char* line;
  bool read;
  double units = 0;
  bool toward = false;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << form_text(c.form) << " '" << c.line << "'";
}

class ReadAnswer : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAnswer, GivesTheUnits) {
  const ReadCase& c = GetParam();
  std::optional<Answer> answer = read_answer(c.form, c.line);
  ASSERT_EQ(answer.has_value(), c.read);
  if (!c.read) return;
  EXPECT_EQ(answer->units, c.units);
  EXPECT_EQ(answer->toward, c.toward);
}

constexpr AnswerForm DM = AnswerForm::degrees_minutes;
constexpr AnswerForm SDM = AnswerForm::signed_degrees_minutes;
constexpr AnswerForm TENTHS = AnswerForm::tenths;
constexpr AnswerForm WHOLE_MIN = AnswerForm::minutes;
constexpr AnswerForm MIN = AnswerForm::signed_minutes;
constexpr AnswerForm NM = AnswerForm::intercept;

INSTANTIATE_TEST_SUITE_P(
    DegreesAndMinutes, ReadAnswer,
    ::testing::Values(ReadCase{DM, "49 34", true, 2974}, ReadCase{DM, "49", true, 2940},
                      ReadCase{DM, "0 0", true, 0}, ReadCase{SDM, "-27 12", true, -1632},
                      ReadCase{SDM, "- 7 3", true, -423}, ReadCase{SDM, "+66 29", true, 3989},
                      ReadCase{SDM, "\t-1 59 ", true, -119}, ReadCase{DM, "49 60", false},
                      ReadCase{DM, "49 34.5", false}, ReadCase{DM, "49°34'", false},
                      ReadCase{DM, "-", false}, ReadCase{DM, "+-5", false},
                      ReadCase{DM, "1234567 0", false},  // seven digits
                      ReadCase{DM, "123456 0", true, 7407360}));

INSTANTIATE_TEST_SUITE_P(
    TenthsAndMinutes, ReadAnswer,
    ::testing::Values(ReadCase{TENTHS, "71.7", true, 717}, ReadCase{TENTHS, "71", true, 710},
                      ReadCase{TENTHS, "71.", true, 710}, ReadCase{TENTHS, ".5", true, 5},
                      ReadCase{AnswerForm::signed_tenths, "-49.4", true, -494},
                      ReadCase{TENTHS, ".", false}, ReadCase{TENTHS, "71.75", false},
                      ReadCase{TENTHS, "7 1.7", false}, ReadCase{TENTHS, "1.2.3", false},
                      ReadCase{MIN, "-11", true, -11}, ReadCase{MIN, "+0", true, 0},
                      ReadCase{MIN, "11 0", false}, ReadCase{MIN, "1e1", false}));

// Minutes of 60 or more are a degree and more: not in the form, as at DEG MIN.
INSTANTIATE_TEST_SUITE_P(
    MinutesBelowSixty, ReadAnswer,
    ::testing::Values(ReadCase{WHOLE_MIN, "59", true, 59}, ReadCase{WHOLE_MIN, "0", true, 0},
                      ReadCase{WHOLE_MIN, "60", false}, ReadCase{WHOLE_MIN, "075", false},
                      ReadCase{WHOLE_MIN, "123456", false}, ReadCase{MIN, "-59", true, -59},
                      ReadCase{MIN, "60", false}, ReadCase{MIN, "-60", false},
                      ReadCase{MIN, "+ 61", false}));

INSTANTIATE_TEST_SUITE_P(Intercept, ReadAnswer,
                         ::testing::Values(ReadCase{NM, "33 A", true, 33, false},
                                           ReadCase{NM, "53 t", true, 53, true},
                                           ReadCase{NM, "53T", true, 53, true},
                                           ReadCase{NM, " 0  away ", true, 0, false},
                                           ReadCase{NM, "12 Toward", true, 12, true},
                                           ReadCase{NM, "12 TO", false}, ReadCase{NM, "12", false},
                                           ReadCase{NM, "T", false}, ReadCase{NM, "+12 A", false},
                                           ReadCase{NM, "12.5 A", false}));

}  // namespace
