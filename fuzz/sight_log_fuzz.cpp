// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the sight log's reader on any bytes: it never crashes, keeps every line, keeps
// each comment and unreadable line word for word (in a log of CRLF line ends, without the
// carriage return that ends it), and a log written and read again is the same log (the
// same byte-order mark, line ends, lines, sights, texts and reasons), so a rewrite loses
// nothing; given the GPS's columns by a sight with a position, it reads back as it stands.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "navigation/sight_log.h"

namespace {

// The lines of the text as the reader splits them (a last line needs no newline).
std::size_t line_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t start = 0; start < text.size(); ++count) {
    const std::size_t end = text.find('\n', start);
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  return count;
}

// The start of the text's line number `number` (1-based).
std::string_view nth_line(std::string_view text, std::size_t number) {
  std::size_t start = 0;
  for (std::size_t n = 1; n < number; ++n) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const LogReading first = read_sight_log(text);
  const SightLog& log = first.log;
  if (first.refusal) {
    fuzz_check(log.line_count() == 0, "a text that is not a log gave lines");
    return 0;
  }
  const std::size_t lines = line_count(text);
  fuzz_check(log.line_count() == (lines < 2 ? 0 : lines - 2), "a line was lost or made");
  for (std::size_t i = 0; i < log.line_count(); ++i) {
    const LogLineKind kind = log.line(i).kind;
    const auto number = static_cast<std::size_t>(log.file_line_number(i));
    std::string_view read = nth_line(text, number);
    if (log.line_ends() == LineEnds::crlf && read.ends_with('\r')) read.remove_suffix(1);
    fuzz_check(log.text(i) == read,
               "line " + std::to_string(number) + " is not kept word for word");
    if (kind != LogLineKind::comment) {
      fuzz_check((kind == LogLineKind::unreadable) == !log.reason(i).empty(),
                 "a reason without an unreadable line, or the other way round");
    }
  }

  const std::string written = write_sight_log(log);
  const LogReading second = read_sight_log(written);
  fuzz_check(!second.refusal, "the written log is not a log");
  fuzz_check(second.log.byte_order_mark() == log.byte_order_mark() &&
                 second.log.line_ends() == log.line_ends(),
             "the rewrite changed the byte-order mark or the line ends");
  fuzz_check(second.log.line_count() == log.line_count(), "the rewrite changed the lines");
  for (std::size_t i = 0; i < log.line_count(); ++i) {
    const LogLineKind kind = log.line(i).kind;
    const std::string where = "line " + std::to_string(log.file_line_number(i));
    fuzz_check(kind == second.log.line(i).kind, where + " changed its kind");
    fuzz_check(log.text(i) == second.log.text(i), where + " changed its text");
    if (kind == LogLineKind::sight) {
      fuzz_check(sight_line(log.sight(i)) == sight_line(second.log.sight(i)),
                 where + " changed its sight");
    }
  }
  fuzz_check(write_sight_log(second.log) == written, "a second rewrite differs from the first");

  // Given the GPS's columns by a sight with a position, the log reads back as it stands:
  // the same lines, kinds, sights and reasons, and the same text written again.
  SightLog widened = second.log;
  LoggedSight with_gps;
  with_gps.body = "SIRIUS";
  with_gps.utc = {2026, 3, 15, 19, 30, 0};
  set_gps_position(with_gps, {36.75, -14.5});
  widened.add_sight(with_gps);
  const std::string widened_text = write_sight_log(widened);
  const LogReading third = read_sight_log(widened_text);
  fuzz_check(!third.refusal, "the log given the GPS's columns is not a log");
  fuzz_check(third.log.line_count() == widened.line_count(),
             "the GPS's columns changed the lines");
  for (std::size_t i = 0; i < widened.line_count(); ++i) {
    const LogLineKind kind = widened.line(i).kind;
    const std::string where = "line " + std::to_string(widened.file_line_number(i));
    fuzz_check(kind == third.log.line(i).kind, where + " read back as another kind");
    if (kind == LogLineKind::sight) {
      fuzz_check(sight_line(widened.sight(i)) == sight_line(third.log.sight(i)) &&
                     gps_position(widened.sight(i)).has_value() ==
                         gps_position(third.log.sight(i)).has_value(),
                 where + " read back as another sight");
    } else if (kind == LogLineKind::unreadable) {
      fuzz_check(widened.reason(i) == third.log.reason(i), where + " read back another reason");
    }
  }
  fuzz_check(write_sight_log(third.log) == widened_text,
             "the log given the GPS's columns is written otherwise when read again");
  return 0;
}
