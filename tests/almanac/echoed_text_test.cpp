// SPDX-License-Identifier: GPL-3.0-or-later
// Echoed texts: controls and broken UTF-8 written as \xHH, printable UTF-8 kept, and a long
// text cut at its limit with a mark.
#include "almanac/echoed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EchoCase {
  std::string text;
  std::string echoed;
};

class EchoedText : public testing::TestWithParam<EchoCase> {};

TEST_P(EchoedText, WritesControlsVisibly) {
  EXPECT_EQ(echoed_text(GetParam().text), GetParam().echoed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EchoedText,
    testing::Values(EchoCase{"evening.tsv", "evening.tsv"},
                    EchoCase{"\x1b]0;PWNED\a\x1b[2J", "\\x1B]0;PWNED\\x07\\x1B[2J"},
                    EchoCase{"two\nlines\r", "two\\x0Alines\\x0D"}, EchoCase{"del\x7f", "del\\x7F"},
                    // U+009B, the one-byte CSI, in UTF-8; a lone continuation byte; a
                    // three-byte form cut short; an overlong slash.
                    EchoCase{"\xc2\x9b"
                             "2J",
                             "\\xC2\\x9B2J"},
                    EchoCase{"a\x80z", "a\\x80z"}, EchoCase{"\xe2\x82", "\\xE2\\x82"},
                    EchoCase{"\xc0\xaf", "\\xC0\\xAF"}, EchoCase{"36°45′ N ⠑", "36°45′ N ⠑"}));

TEST(EchoedText, CutsALongTextAtItsLimitWithAMark) {
  EXPECT_EQ(echoed_text(std::string(100000, 'x')), std::string(ECHOED_TEXT_CHARS, 'x') + "...");
  EXPECT_EQ(echoed_text(std::string(ECHOED_TEXT_CHARS, 'x')), std::string(ECHOED_TEXT_CHARS, 'x'));
  // Characters are counted, not bytes: a degree sign is one.
  EXPECT_EQ(echoed_text("°°°°", 3), "°°°...");
}

}  // namespace
