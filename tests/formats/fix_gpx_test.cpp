// SPDX-License-Identifier: GPL-3.0-or-later
// The GPX writer's own rules: a text from the log or the command line made safe for XML
// (markup escaped; control characters, bytes that are not UTF-8 and the two code points
// XML forbids written visibly; its length bounded), and a longitude of 180° written as
// GPX's -180. Well-formedness and the positions read back are checked on the real program
// with xmllint and gpsbabel (gpx_through_gpsbabel.py).
#include "formats/fix_gpx.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct XmlCase {
  std::string text;
  std::string xml;
};

void PrintTo(const XmlCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.text);
}

class XmlText : public testing::TestWithParam<XmlCase> {};

TEST_P(XmlText, IsSafeCharacterData) {
  EXPECT_EQ(xml_text(GetParam().text), GetParam().xml);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XmlText,
    testing::Values(XmlCase{"SIRIUS", "SIRIUS"}, XmlCase{"AL NA'IR", "AL NA&apos;IR"},
                    XmlCase{"a <b> & \"c\" ]]>", "a &lt;b&gt; &amp; &quot;c&quot; ]]&gt;"},
                    XmlCase{"&amp;", "&amp;amp;"}, XmlCase{"\x1b[2J\x01\x7f", "\\x1B[2J\\x01\\x7F"},
                    XmlCase{"tab\tline\n", "tab\\x09line\\x0A"},
                    // Not UTF-8, and U+FFFE and U+FFFF, which XML does not allow.
                    XmlCase{"\xff\xc3", "\\xFF\\xC3"},
                    XmlCase{"a\xEF\xBF\xBE"
                            "b\xEF\xBF\xBF",
                            "a\\xEF\\xBF\\xBEb\\xEF\\xBF\\xBF"},
                    // Other characters beyond ASCII stay as they are.
                    XmlCase{"\xC3\xA9toile \xEF\xBF\xBD", "\xC3\xA9toile \xEF\xBF\xBD"}));

// As long as any echoed text at most, however long its escapes make it.
TEST(XmlText, BoundedAsAnEchoedText) {
  std::string escaped;
  for (int i = 0; i < 60; ++i) escaped += "&lt;";
  EXPECT_EQ(xml_text(std::string(61, '<')), escaped + "...");
}

TEST(FixGpx, ALongitudeOf180IsWrittenAsMinus180) {
  FixFigures figures;
  figures.file_name = "dateline.tsv";
  figures.fix.outcome = FixOutcome::fix;
  figures.fix.computed = {-16.5, 180.0};
  figures.fix.plotted = {-16.5, -179.75};
  const std::string gpx = fix_gpx(figures);
  EXPECT_NE(gpx.find("<wpt lat=\"-16.5\" lon=\"-180\">"), std::string::npos) << gpx;
  EXPECT_NE(gpx.find("<wpt lat=\"-16.5\" lon=\"-179.75\">"), std::string::npos) << gpx;
}

}  // namespace
