// SPDX-License-Identifier: GPL-3.0-or-later
// The log of a thousand sights that the screens' tests share (tests/fixtures/
// sightlog-thousand*.txt): the evening of the fixture logs, SIRIUS, DUBHE and HAMAL, as
// sights 1, 999 and 1000, and between them the SIRIUS line again and again, left out of the
// fix, so that the fix is the evening's.
#pragma once

#include <string>

#include "support/screen_text.h"

inline std::string thousand_sights_log() {
  std::string text = fixture_text("sight-logs/evening-three-stars.tsv");
  const std::size_t sirius = text.find("2026-03-15T19:30:00Z");
  const std::size_t dubhe = text.find("2026-03-15T19:32:30Z");
  std::string left_out = text.substr(sirius, dubhe - sirius);
  left_out.replace(left_out.rfind("yes\n"), 4, "no\n");
  std::string copies;
  for (int n = 2; n <= 998; ++n) copies += left_out;
  return text.insert(dubhe, copies);
}
