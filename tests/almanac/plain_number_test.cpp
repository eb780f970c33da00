// SPDX-License-Identifier: GPL-3.0-or-later
// The plain number of the arguments and the sight log: the forms a navigator writes are
// read exactly, anything else is refused, and -0 is 0.
#include "almanac/plain_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace {

struct PlainCase {
  std::string text;
  std::optional<double> value;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
  *os << '"' << c.text.substr(0, 20) << '"';
}

class PlainNumber : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumber, ReadsOrRefuses) {
  const std::optional<double> read = read_plain_number(GetParam().text);
  ASSERT_EQ(read.has_value(), GetParam().value.has_value()) << GetParam().text;
  if (read) {
    EXPECT_EQ(*read, *GetParam().value) << GetParam().text;
    if (*read == 0) {
      EXPECT_FALSE(std::signbit(*read)) << "a zero read as negative";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainNumber,
    testing::Values(PlainCase{"1.5", 1.5}, PlainCase{"+1.5", 1.5}, PlainCase{"-.3", -0.3},
                    PlainCase{"07", 7}, PlainCase{"7.", 7}, PlainCase{"0.1", 0.1},
                    PlainCase{"-0", 0.0}, PlainCase{"-0.0", 0.0},
                    PlainCase{"31.999999999999998", 31.999999999999998},
                    // not a plain number
                    PlainCase{"", std::nullopt}, PlainCase{"+", std::nullopt},
                    PlainCase{".", std::nullopt}, PlainCase{"1e3", std::nullopt},
                    PlainCase{" 1", std::nullopt}, PlainCase{"1 ", std::nullopt},
                    PlainCase{"1.2.3", std::nullopt}, PlainCase{"--1", std::nullopt},
                    PlainCase{"inf", std::nullopt}, PlainCase{"nan", std::nullopt},
                    PlainCase{"0x10", std::nullopt}, PlainCase{"1,5", std::nullopt},
                    // too large for a double
                    PlainCase{"1" + std::string(400, '0'), std::nullopt}));

// Short decimals are read by a division of two exact doubles; every text, short or long,
// must give the double that std::from_chars gives, the nearest one. Decimals of every length
// up to 17 digits, the point anywhere, and leading zeros, from a fixed seed.
TEST(PlainNumber, EveryDecimalIsTheNearestDouble) {
  std::mt19937_64 random(20261224);
  for (int i = 0; i < 200000; ++i) {
    const int length = 1 + static_cast<int>(random() % 17);
    std::string text;
    for (int d = 0; d < length; ++d) text += static_cast<char>('0' + random() % 10);
    text.insert(random() % (text.size() + 1), ".");
    if (random() % 4 == 0) text.insert(0, std::string(random() % 5, '0'));
    double nearest = 0;
    std::from_chars(text.data(), text.data() + text.size(), nearest, std::chars_format::fixed);
    if (text == ".") continue;
    const std::optional<double> read = read_plain_number(text);
    ASSERT_TRUE(read) << text;
    ASSERT_EQ(*read, nearest) << text;
  }
}

}  // namespace
