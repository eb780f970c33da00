// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a sight line, found by the heading's names and read one by one in the
// order of the log's table; the first that cannot be read gives the line's reason. Blanks
// around a column are ignored; the names (body, limb, N/S, W/E, yes/no) are taken in
// either case.
#include "sight_line_reading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "almanac/almanac_input.h"
#include "almanac/bodies.h"
#include "almanac/body_names.h"
#include "almanac/echoed_text.h"
#include "almanac/plain_number.h"
#include "log_number.h"
#include "navigation/sight_limits.h"
#include "ship_track.h"

namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The parts of a text between separators, without a copy: up to N of them kept, and how
// many there are.
template <std::size_t N>
struct Parts {
  std::array<std::string_view, N> part;
  std::size_t count = 0;
};

template <std::size_t N>
Parts<N> split(std::string_view text, char separator) {
  Parts<N> parts;
  std::size_t start = 0;
  // A byte at a time: the parts are a few characters long, shorter than a call to memchr.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != separator) continue;
    if (parts.count < N) parts.part[parts.count] = text.substr(start, i - start);
    ++parts.count;
    start = i + 1;
  }
  return parts;
}

// The words between runs of blanks (up to four kept: no column has more).
Parts<4> words(std::string_view text) {
  Parts<4> found;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ') continue;
    if (i > start) {
      if (found.count < found.part.size()) found.part[found.count] = text.substr(start, i - start);
      ++found.count;
    }
    start = i + 1;
  }
  return found;
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool same_word(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upper(text[i]) != upper(word[i])) return false;
  }
  return true;
}

// A limit as the reasons quote it: 1000, -80, 0.
std::string limit_text(double value) {
  return log_number_text(value, 1, 0);
}

bool within(double value, double low, double high) {
  return value >= low && value <= high;
}

// One whole number of 1 to 4 digits.
std::optional<int> whole_digits(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// find_body's answer, looked up by name: a log of a million lines names a body in each.
// The table is the almanac's names, made at its first use, open-addressed by a hash of the
// name in capitals; a name is matched as find_body matches it, in either case (the
// almanac's names are ASCII).
class BodyTable {
 public:
  BodyTable() {
    for (const Body& body : almanac_bodies()) {
      std::size_t slot = hash(body.name) % SLOTS;
      while (slots_[slot] != nullptr) slot = (slot + 1) % SLOTS;
      slots_[slot] = &body;
    }
  }

  // The body, or nullptr when no name of the almanac is this one in capitals.
  [[nodiscard]] const Body* find(std::string_view upper_name) const {
    for (std::size_t slot = hash(upper_name) % SLOTS; slots_[slot] != nullptr;
         slot = (slot + 1) % SLOTS) {
      if (slots_[slot]->name == upper_name) return slots_[slot];
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t SLOTS = 256;  // over three times the almanac's bodies
  static std::size_t hash(std::string_view name) {
    std::uint32_t h = 2166136261U;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    return h;
  }
  std::array<const Body*, SLOTS> slots_{};
};

// The almanac's body of that name, in either case, as find_body finds it: one of the
// almanac's own bodies, or nullptr.
const Body* body_named(std::string_view name) {
  static const BodyTable table;
  std::array<char, 24> upper_name{};
  if (name.size() > upper_name.size()) {
    const std::optional<Body> found = find_body(name);
    return found ? table.find(found->name) : nullptr;
  }
  for (std::size_t i = 0; i < name.size(); ++i) upper_name[i] = upper(name[i]);
  return table.find(std::string_view(upper_name.data(), name.size()));
}

bool has_limbs(std::string_view body) {
  const Body* found = body_named(body);
  return found != nullptr && found->limbs;
}

// Whole degrees and minutes under 60, both from 0; the degrees at most max_deg and the
// angle not beyond it. `what` names the angle in the refusal ("an angle", "a latitude").
ColumnRefusal read_degrees_minutes(std::string_view degrees_text, std::string_view minutes_text,
                                   double max_deg, std::string_view what, DegreesMinutes& angle) {
  const std::optional<double> degrees = read_plain_number(degrees_text);
  const std::optional<double> minutes = read_plain_number(minutes_text);
  if (!degrees || !minutes || *degrees < 0 || *minutes < 0 || std::floor(*degrees) != *degrees) {
    return "is not " + std::string(what);
  }
  if (*minutes >= MINUTES_PER_DEGREE) return "has minutes of 60 or more";
  if (!within_degrees(*degrees, *minutes, max_deg)) {
    return "is over " + limit_text(max_deg) + " degrees";
  }
  angle = DegreesMinutes{*degrees, *minutes};
  return {};
}

}  // namespace

namespace {

constexpr std::string_view NOT_A_DATE = "is not a date";
constexpr std::string_view NOT_A_TIME = "is not a time";

// The date of utc, once its fields are read as numbers.
ColumnRefusal dated(int year, int month, int day, CivilInstant& utc) {
  if (!is_calendar_date(year, month, day)) return std::string(NOT_A_DATE);
  if (year < FIRST_YEAR || year > LAST_YEAR) {
    return "is outside the almanac's years " + std::to_string(FIRST_YEAR) + " to " +
           std::to_string(LAST_YEAR);
  }
  utc.year = year;
  utc.month = month;
  utc.day = day;
  return {};
}

// The time of day of utc, once its fields are read as numbers.
ColumnRefusal timed(int hour, int minute, int second, CivilInstant& utc) {
  if (hour > 23 || minute > 59 || second > 59) return "is not a time of day";
  utc.hour = hour;
  utc.minute = minute;
  utc.second = second;
  return {};
}

}  // namespace

// YYYY-MM-DD, fields of one to four digits.
ColumnRefusal read_date(std::string_view text, CivilInstant& utc) {
  const Parts<3> parts = split<3>(text, '-');
  if (parts.count != 3) return std::string(NOT_A_DATE);
  const std::optional<int> year = whole_digits(parts.part[0]);
  const std::optional<int> month = whole_digits(parts.part[1]);
  const std::optional<int> day = whole_digits(parts.part[2]);
  if (!year || !month || !day) return std::string(NOT_A_DATE);
  return dated(*year, *month, *day, utc);
}

// HH:MM:SS, fields of one to four digits.
ColumnRefusal read_time(std::string_view text, CivilInstant& utc) {
  const Parts<3> parts = split<3>(text, ':');
  if (parts.count != 3) return std::string(NOT_A_TIME);
  const std::optional<int> hour = whole_digits(parts.part[0]);
  const std::optional<int> minute = whole_digits(parts.part[1]);
  const std::string_view second_text = parts.part[2];
  std::optional<int> second = whole_digits(second_text);
  // Seconds with a point are taken when they are whole ("30.0"); a fraction is refused.
  const std::size_t point = second_text.find('.');
  if (!second && point != std::string_view::npos && second_text.front() != '+' &&
      second_text.front() != '-') {
    const std::optional<double> seconds = read_plain_number(second_text);
    if (seconds && std::floor(*seconds) != *seconds) {
      return "has a fraction of a second; seconds are whole";
    }
    if (seconds) second = whole_digits(second_text.substr(0, point));
  }
  if (!hour || !minute || !second) return std::string(NOT_A_TIME);
  return timed(*hour, *minute, *second, utc);
}

namespace {

// The instant in the form the log writes it, YYYY-MM-DDTHH:MM:SSZ, read at once: nullopt
// for any other form of it, which read_utc reads field by field.
std::optional<CivilInstant> written_instant(std::string_view text) {
  constexpr std::size_t LENGTH = 20;  // "1901-01-01T05:00:00Z"
  if (text.size() != LENGTH || text[4] != '-' || text[7] != '-' || upper(text[10]) != 'T' ||
      text[13] != ':' || text[16] != ':' || upper(text[19]) != 'Z') {
    return std::nullopt;
  }
  constexpr std::array<std::size_t, 14> DIGITS = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
  bool digits = true;
  for (const std::size_t at : DIGITS) digits &= text[at] >= '0' && text[at] <= '9';
  if (!digits) return std::nullopt;
  const auto number = [text](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  return CivilInstant{.year = number(0, 4),
                      .month = number(5, 2),
                      .day = number(8, 2),
                      .hour = number(11, 2),
                      .minute = number(14, 2),
                      .second = number(17, 2)};
}

}  // namespace

// utc: YYYY-MM-DDTHH:MM:SSZ, T and Z in either case.
ColumnRefusal read_utc(std::string_view text, CivilInstant& utc) {
  CivilInstant read;
  if (const std::optional<CivilInstant> written = written_instant(text)) {
    // The same checks as below, of the same numbers, without splitting the text.
    if (ColumnRefusal refusal = dated(written->year, written->month, written->day, read);
        !refusal.empty()) {
      return refusal;
    }
    if (ColumnRefusal refusal = timed(written->hour, written->minute, written->second, read);
        !refusal.empty()) {
      return refusal;
    }
    utc = read;
    return {};
  }
  const std::size_t t = static_cast<std::size_t>(
      std::find_if(text.begin(), text.end(), [](char c) { return upper(c) == 'T'; }) -
      text.begin());
  if (t == text.size() || upper(text.back()) != 'Z') return std::string(NOT_A_DATE);
  if (ColumnRefusal refusal = read_date(text.substr(0, t), read); !refusal.empty()) {
    return refusal;
  }
  ColumnRefusal refusal = read_time(text.substr(t + 1, text.size() - t - 2), read);
  if (refusal == NOT_A_TIME) return std::string(NOT_A_DATE);  // the column is one date and time
  if (!refusal.empty()) return refusal;
  utc = read;
  return {};
}

ColumnRefusal read_body(std::string_view text, std::string& body) {
  // The almanac's own names by the quick table; any other name, and the reason of a name
  // that is not a body to observe, by the table of the bodies' names.
  if (const Body* named = body_named(text); named != nullptr && named->kind != BodyKind::aries) {
    body = std::string(named->name);
    return {};
  }
  const SightBody found = find_sight_body(text);
  if (!found.body) return found.reason;
  body = std::string(found.body->name);
  return {};
}

ColumnRefusal read_limb(std::string_view text, std::string_view body, Limb& limb) {
  const bool lower = same_word(text, "L");
  const bool upper_limb = same_word(text, "U");
  if (!lower && !upper_limb && text != "-") return "is not L, U or -";
  if (has_limbs(body)) {
    if (text == "-") return "must be L or U for the " + std::string(body);
    limb = lower ? Limb::lower : Limb::upper;
    return {};
  }
  if (text != "-") return "must be - for " + std::string(body);
  limb = Limb::centre;
  return {};
}

// hs: DD MM.M.
ColumnRefusal read_hs(std::string_view text, DegreesMinutes& hs) {
  const Parts<4> parts = words(text);
  if (parts.count != 2) return "is not an angle";
  return read_degrees_minutes(parts.part[0], parts.part[1], MAX_HS_DEG, "an angle", hs);
}

namespace {

// dr_lat: DD MM.M N, dr_lon: DDD MM.M W; name_of reads the name (N or S, W or E).
template <typename Name>
ColumnRefusal read_position_angle(std::string_view text, double max_deg,
                                  std::optional<Name> (*name_of)(std::string_view),
                                  std::string_view what, NamedAngle<Name>& angle) {
  const Parts<4> parts = words(text);
  const std::optional<Name> name = parts.count == 3 ? name_of(parts.part[2]) : std::nullopt;
  if (!name) return "is not " + std::string(what);
  ColumnRefusal refusal = read_degrees_minutes(parts.part[0], parts.part[1], max_deg, what, angle);
  if (refusal.empty()) angle.name = *name;
  return refusal;
}

}  // namespace

ColumnRefusal read_latitude(std::string_view text, Latitude& latitude) {
  return read_position_angle(text, MAX_LAT_DEG, latitude_name_from_text, "a latitude", latitude);
}

ColumnRefusal read_longitude(std::string_view text, Longitude& longitude) {
  return read_position_angle(text, MAX_LON_DEG, west_or_east, "a longitude", longitude);
}

ColumnRefusal read_gps_latitude(std::string_view text, std::optional<Latitude>& latitude) {
  if (text.empty()) return {};
  Latitude read;
  ColumnRefusal refusal = read_latitude(text, read);
  if (refusal.empty()) latitude = read;
  return refusal;
}

ColumnRefusal read_gps_longitude(std::string_view text, const std::optional<Latitude>& latitude,
                                 std::optional<Longitude>& longitude) {
  if (text.empty()) {
    if (latitude) return "is empty beside a gps_lat";
    return {};
  }
  if (!latitude) return "has no gps_lat beside it";
  Longitude read;
  ColumnRefusal refusal = read_longitude(text, read);
  if (refusal.empty()) longitude = read;
  return refusal;
}

ColumnRefusal read_ranged(std::string_view text, double low, double high, std::string_view unit,
                          double& value) {
  const std::optional<double> number = read_plain_number(text);
  if (!number) return "is not a number";
  if (!within(*number, low, high)) {
    return "is not from " + limit_text(low) + " to " + limit_text(high) + std::string(unit);
  }
  value = *number;
  return {};
}

ColumnRefusal read_course(std::string_view text, double& course) {
  const std::optional<double> number = read_plain_number(text);
  if (!number) return "is not a number";
  if (!within(*number, 0, MAX_COURSE_DEG)) return "is not from 000 to 360";
  course = *number;
  return {};
}

ColumnRefusal read_in_fix(std::string_view text, bool& in_fix) {
  if (same_word(text, "yes") || same_word(text, "no")) {
    in_fix = same_word(text, "yes");
    return {};
  }
  return "is not yes or no";
}

namespace {

// The bytes of a word that are tabs, each as the high bit of its byte: a byte of word ^ TABS
// is zero only for a tab, and only a zero byte keeps its high bit clear below (no carry
// crosses a byte).
std::uint64_t tab_bytes(std::uint64_t word) {
  constexpr std::uint64_t TABS = 0x0909090909090909U;
  constexpr std::uint64_t LOW_SEVEN = 0x7F7F7F7F7F7F7F7FU;
  const std::uint64_t x = word ^ TABS;
  return ~(((x & LOW_SEVEN) + LOW_SEVEN) | x | LOW_SEVEN);
}

// at(i) for each tab of the text, in order: eight bytes at a time, so that the columns'
// lengths do not steer a branch a byte.
template <typename At>
void for_each_tab(std::string_view text, At&& at) {
  constexpr std::size_t WORD = sizeof(std::uint64_t);
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + WORD <= text.size(); i += WORD) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + i, WORD);
      for (std::uint64_t tabs = tab_bytes(word); tabs != 0; tabs &= tabs - 1) {
        at(i + static_cast<std::size_t>(std::countr_zero(tabs)) / 8);
      }
    }
  }
  for (; i < text.size(); ++i) {
    if (text[i] == '\t') at(i);
  }
}

// Whether two short texts are the same, without a call to memcmp.
bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Where a line failed: the column count (row NO_COLUMN), or the row whose text was refused.
struct LineFailure {
  std::size_t count = 0;
  std::size_t row = NO_COLUMN;
  std::string_view text;
  ColumnRefusal refusal;
};

// The line's columns read into s, in the order of the table: nullopt when all were read.
std::optional<LineFailure> read_columns_of(const LogColumns& columns, std::string_view line,
                                           LoggedSight& s, SightLineMemory* memory = nullptr) {
  // The text of each row's column, found in one pass over the line's tabs; the columns
  // this program does not know are only counted.
  std::array<std::string_view, LOG_COLUMN_ROWS> row_text{};
  const std::size_t wanted = columns.names.size();
  std::size_t count = 0;
  std::size_t start = 0;
  const auto column_ends_at = [&](std::size_t end) {
    if (count < wanted && columns.rows[count] != NO_COLUMN) {
      row_text[columns.rows[count]] = line.substr(start, end - start);
    }
    ++count;
    start = end + 1;
  };
  for_each_tab(line, column_ends_at);
  column_ends_at(line.size());
  if (count != wanted)
    return LineFailure{.count = count, .row = NO_COLUMN, .text = {}, .refusal = {}};
  const std::span<const LogColumn> table = log_column_table();
  // In the order of the table, so the reason names the first column that fails, and a
  // column read after another may look at it.
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (columns.places[row] == NO_COLUMN) continue;  // an optional column the log does without
    const std::string_view text = trimmed(row_text[row]);
    const bool remembered = memory != nullptr && table[row].alone;
    if (remembered && memory->held[row] && same_text(memory->taken[row], text)) continue;
    ColumnRefusal refusal = table[row].read(text, s);
    if (!refusal.empty()) {
      return LineFailure{.count = count, .row = row, .text = text, .refusal = std::move(refusal)};
    }
    if (remembered) {
      memory->taken[row] = text;
      memory->held[row] = true;
    }
  }
  return std::nullopt;
}

}  // namespace

SightLineReading read_sight_line(const LogColumns& columns, std::string_view line) {
  SightLineReading reading;
  LoggedSight& s = reading.sight.emplace();
  const std::optional<LineFailure> failure = read_columns_of(columns, line, s);
  if (!failure) return reading;
  reading.sight.reset();
  const std::size_t wanted = columns.names.size();
  if (failure->row == NO_COLUMN) {
    reading.reason = std::to_string(failure->count) +
                     (failure->count == 1 ? " column, not " : " columns, not ") +
                     std::to_string(wanted);
  } else {
    reading.reason = std::string(log_column_table()[failure->row].name) + " '" +
                     echoed_text(failure->text) + "' " + failure->refusal;
  }
  return reading;
}

std::optional<SightFigures> sight_figures(const LogColumns& columns, std::string_view line) {
  LoggedSight s;
  if (read_columns_of(columns, line, s)) return std::nullopt;
  return SightFigures{utc_seconds(s.utc), s.in_fix};
}

std::optional<SightFigures> sight_figures(const LogColumns& columns, std::string_view line,
                                          SightLineMemory& memory) {
  LoggedSight s;
  if (read_columns_of(columns, line, s, &memory)) return std::nullopt;
  return SightFigures{utc_seconds(s.utc), s.in_fix};
}
