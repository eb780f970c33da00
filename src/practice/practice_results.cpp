// SPDX-License-Identifier: GPL-3.0-or-later
// Writing an attempt's line and reading a results file back into the teacher's summary.
// A step is NAME=TYPED=MARK, the steps apart by ";": the typed lines are in the steps'
// forms (digits, blanks, signs, a point, T or A), which hold no "=", ";" or tab.
#include "practice/practice_results.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

#include "console/text_columns.h"
#include "practice/step_table.h"

namespace {

// results_figures skips both of these rows wherever they stand, by the "#" and by the "time"
// field, so results files joined end to end still read.
constexpr std::string_view HEADING =
    "# QUILLOR practice results 1\n"
    "time\tstudent\tseed\tmode\toptions\tsteps\tresult\tmethod\tof\n";
// The number of column names in HEADING. read_line takes its fields by position and refuses a line
// with more or fewer, so a new column means changing HEADING, results_line and read_line together.
constexpr std::size_t FIELDS = 9;
// Counted in bytes, not characters: an accented letter in UTF-8 takes two or more of them.
constexpr std::size_t MOST_NAME = 40;
constexpr int NAME_COLUMNS = 24;
constexpr int STEP_COLUMNS = 12;
constexpr int SIGHT_COLUMNS = 44;
constexpr std::size_t SIGHTS_SHOWN = 5;
constexpr int PERCENT = 100;

struct MarkName {
  StepMark mark;
  std::string_view name;
};
// The same words are written and read back, so changing one makes lines already saved with the old
// word unreadable.
constexpr MarkName MARK_NAMES[] = {{StepMark::right, "ok"},
                                   {StepMark::from_own, "own"},
                                   {StepMark::wrong_sign, "sign"},
                                   {StepMark::wrong_size, "size"},
                                   {StepMark::wrong_both, "both"}};

std::string_view mark_name(StepMark mark) {
  for (const MarkName& m : MARK_NAMES) {
    if (m.mark == mark) return m.name;
  }
  return "";
}

std::optional<StepMark> mark_of(std::string_view name) {
  for (const MarkName& m : MARK_NAMES) {
    if (m.name == name) return m.mark;
  }
  return std::nullopt;
}

bool is_control(char ch) {
  // Where char is signed, a UTF-8 byte such as 0xC3 would be negative without the cast and would
  // pass for one below 0x20.
  const auto byte = static_cast<unsigned char>(ch);
  return byte < 0x20 || byte == 0x7F;
}

// Empty parts are kept, so n separators give n + 1 parts and an empty text gives one empty part.
// The parts are views into the text and last no longer than it does.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::optional<long long> whole_number(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12x" stops short of the end, a figure too large sets the
  // error, and a minus sign is read by from_chars but refused here.
  if (text.empty() || error != std::errc{} || stop != end || value < 0) return std::nullopt;
  return value;
}

// A field of the file as the summary shows it: control characters as "?", cut to its
// columns (a character never cut in two) with "..." where it was cut.
std::string shown(std::string_view text, int columns) {
  std::string out;
  int used = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so they stay with the byte that leads
    // it.
    while (i + length < text.size() &&
           (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
      ++length;
    }
    // The last three columns are kept for "..." unless the rest of the text fits in them. With 23
    // columns, a name of 23 letters is shown whole; one of 24 is cut after 20 letters and the dots
    // fill the row.
    if (used + 1 > columns - 3 && text_columns(text.substr(i)) > columns - used) {
      return out + "...";
    }
    out += is_control(text[i]) ? std::string("?") : std::string(text.substr(i, length));
    ++used;
    i += length;
  }
  return out;
}

// Text wider than its column comes back uncut: the row grows rather than lose a digit.
std::string right_aligned(const std::string& text, int width) {
  const int columns = text_columns(text);
  return columns >= width ? text
                          : std::string(static_cast<std::size_t>(width - columns), ' ') + text;
}

// Rounded to the nearest whole percent, a half going up: 1 of 8 is (100 + 4) / 8 = 13%. A whole of
// 0 has no percentage and shows "-".
std::string percent(long long part, long long whole) {
  if (whole == 0) return "-";
  return std::to_string((part * PERCENT + whole / 2) / whole) + "%";
}

// A line of the file, read; nullopt when it is not one.
struct ReadLine {
  std::string student;
  std::string sight;  // "SEED 73 --whole"; empty for one's own
  std::vector<std::pair<std::string, StepMark>> steps;
  long long result = 0;
  long long method = 0;
  long long of = 0;
};

// A line is taken whole or not at all: one bad number, mark or step refuses it, so no half-read
// attempt reaches the tallies. The time, the mode and the typed answers are not kept.
std::optional<ReadLine> read_line(std::string_view line) {
  const std::vector<std::string_view> fields = split(line, '\t');
  if (fields.size() != FIELDS || fields[1].empty()) return std::nullopt;
  ReadLine read;
  read.student = std::string(fields[1]);
  const std::optional<long long> result = whole_number(fields[6]);
  const std::optional<long long> method = whole_number(fields[7]);
  const std::optional<long long> of = whole_number(fields[8]);
  if (!result || !method || !of || *result > *of || *method > *of) return std::nullopt;
  read.result = *result;
  read.method = *method;
  read.of = *of;
  if (fields[2] != "-") {
    if (!whole_number(fields[2])) return std::nullopt;
    // The options are part of the sight's name, so one seed drawn with different options counts as
    // different sights.
    read.sight =
        "SEED " + std::string(fields[2]) + (fields[4].empty() ? "" : " ") + std::string(fields[4]);
  }
  // split would give one empty step for an empty field, and that would refuse the line.
  if (!fields[5].empty()) {
    for (std::string_view step : split(fields[5], ';')) {
      const std::vector<std::string_view> parts = split(step, '=');
      if (parts.size() != 3 || parts[0].empty()) return std::nullopt;
      const std::optional<StepMark> mark = mark_of(parts[2]);
      if (!mark) return std::nullopt;
      read.steps.emplace_back(std::string(parts[0]), *mark);
    }
  }
  return read;
}

// An answer marked from_own counts as answered and not as wrong.
bool is_wrong(StepMark mark) {
  return mark == StepMark::wrong_sign || mark == StepMark::wrong_size ||
         mark == StepMark::wrong_both;
}

struct StudentTally {
  long long attempts = 0;
  // Each attempt adds its share on its own scale, so a short form weighs as much as a long one: 13
  // right of 18 adds 130000 / 18 = 7222.
  long long result = 0;  // in ten-thousandths of the steps, summed over the attempts
  long long method = 0;
};

struct StepTally {
  long long answered = 0;
  long long wrong = 0;
  // An answer wrong in both counts under sign and under size, so the two can add up to more than
  // wrong.
  long long sign = 0;
  long long size = 0;
};

struct SightTally {
  long long attempts = 0;
  long long with_a_wrong_step = 0;
  long long wrong_steps = 0;
};

// The steps in the order of a whole form, then the concise ones: the summary's order.
std::vector<std::string_view> step_order() {
  std::vector<std::string_view> names;
  for (FormPart part :
       {FormPart::almanac, FormPart::position, FormPart::altitude, FormPart::concise}) {
    for (const StepRow& row : step_table()) {
      if (row.part == part) names.push_back(row.name);
    }
  }
  return names;
}

}  // namespace

std::string_view results_heading() {
  return HEADING;
}

bool is_results_text(std::string_view text) {
  // The newline is part of the comparison, so a first line that merely begins like this one is not
  // accepted. Empty text passes, as a file with nothing in it yet.
  const std::string_view first = HEADING.substr(0, HEADING.find('\n') + 1);
  return text.empty() || text.starts_with(first);
}

bool is_student_name(std::string_view name) {
  if (name.empty() || name.size() > MOST_NAME) return false;
  // A tab or a newline in the name would break the line into the wrong fields.
  return std::none_of(name.begin(), name.end(), is_control);
}

// The fields stand in the order read_line expects. The name, mode and options are written as they
// come, so a tab in one would shift the fields after it.
std::string results_line(const PracticeAttempt& attempt, std::string_view time_utc) {
  std::string steps;
  for (const AnsweredStepRecord& step : attempt.steps) {
    if (!steps.empty()) steps += ';';
    steps += step.name + "=" + step.typed + "=" + std::string(mark_name(step.mark));
  }
  // read_line puts its own blank between the seed and the options, so leading ones are dropped
  // here.
  std::string_view options = attempt.options;
  while (options.starts_with(' ')) options.remove_prefix(1);
  return std::string(time_utc) + "\t" + attempt.student + "\t" +
         (attempt.seed ? std::to_string(*attempt.seed) : "-") + "\t" + attempt.mode + "\t" +
         std::string(options) + "\t" + steps + "\t" + std::to_string(attempt.result) + "\t" +
         std::to_string(attempt.method) + "\t" + std::to_string(attempt.steps.size()) + "\n";
}

ResultsSummary results_figures(std::string_view text) {
  std::map<std::string, StudentTally> students;
  std::map<std::string, StepTally> steps;
  std::map<std::string, SightTally> sights;
  ResultsSummary summary;
  for (std::string_view line : split(text, '\n')) {
    if (line.empty() || line.front() == '#' || line.starts_with("time\t")) continue;
    const std::optional<ReadLine> read = read_line(line);
    // An attempt of 0 steps has no share to work out, and the divisions below would divide by
    // zero.
    if (!read || read->of == 0) {
      ++summary.unread_lines;
      continue;
    }
    ++summary.attempts;
    StudentTally& student = students[read->student];
    ++student.attempts;
    student.result += read->result * PERCENT * PERCENT / read->of;
    student.method += read->method * PERCENT * PERCENT / read->of;
    long long wrong_steps = 0;
    for (const auto& [name, mark] : read->steps) {
      StepTally& step = steps[name];
      ++step.answered;
      if (!is_wrong(mark)) continue;
      ++wrong_steps;
      ++step.wrong;
      // Each test leaves out the one mark that does not belong, so wrong_both passes both.
      if (mark != StepMark::wrong_size) ++step.sign;
      if (mark != StepMark::wrong_sign) ++step.size;
    }
    // A sight of the student's own has no seed to name it by and stays out of the ranking.
    if (!read->sight.empty()) {
      SightTally& sight = sights[read->sight];
      ++sight.attempts;
      sight.wrong_steps += wrong_steps;
      if (wrong_steps > 0) ++sight.with_a_wrong_step;
    }
  }
  for (const auto& [name, tally] : students) {
    summary.students.push_back({name, tally.attempts, tally.result, tally.method});
  }
  // The step table sets the order, not the map's alphabet. A name the table lacks gets no row
  // here, though its wrong answers still count towards its sight.
  for (std::string_view name : step_order()) {
    const auto found = steps.find(std::string(name));
    if (found == steps.end()) continue;
    const StepTally& tally = found->second;
    WrongMost most = WrongMost::none;
    if (tally.wrong > 0) {
      // Equal counts, such as 3 of sign and 3 of size, name both.
      most = tally.sign > tally.size   ? WrongMost::sign
             : tally.size > tally.sign ? WrongMost::size
                                       : WrongMost::sign_and_size;
    }
    summary.steps.push_back(
        {std::string(name), tally.answered, tally.wrong, tally.sign, tally.size, most});
  }
  std::vector<std::pair<std::string, SightTally>> ranked(sights.begin(), sights.end());
  std::erase_if(ranked, [](const auto& sight) { return sight.second.with_a_wrong_step == 0; });
  // Ranked by the practices with a wrong step, then by the wrong steps in them. Ties keep the
  // map's order, which is that of text: "SEED 10" comes before "SEED 9".
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.second.with_a_wrong_step != b.second.with_a_wrong_step) {
      return a.second.with_a_wrong_step > b.second.with_a_wrong_step;
    }
    return a.second.wrong_steps > b.second.wrong_steps;
  });
  if (ranked.size() > SIGHTS_SHOWN) ranked.resize(SIGHTS_SHOWN);
  for (const auto& [sight, tally] : ranked) {
    summary.sights.push_back({sight, tally.attempts, tally.with_a_wrong_step, tally.wrong_steps});
  }
  return summary;
}

// The points are ten-thousandths summed over the attempts: 5000 and 10000 from two attempts give
// 1500000 / 20000 = 75. attempts must be above 0, as it is for each student in the summary.
double mean_percent(long long points, long long attempts) {
  return static_cast<double>(points * PERCENT) / static_cast<double>(attempts * PERCENT * PERCENT);
}

std::string results_summary(const ResultsSummary& summary, std::string_view file_name) {
  const long long attempts = summary.attempts;
  std::string out = "QUILLOR PRACTICE RESULTS  " + shown(file_name, 40) + "  " +
                    std::to_string(attempts) + (attempts == 1 ? " PRACTICE" : " PRACTICES") + "\n";
  out +=
      "\n" + std::string("STUDENT").append(NAME_COLUMNS - 7, ' ') + "PRACTICES   RESULT   METHOD\n";
  for (const StudentResults& student : summary.students) {
    // Cut one column short of the name's width, so that a blank always parts it from the figures.
    std::string row = shown(student.name, NAME_COLUMNS - 1);
    row = padded_to_column(row, NAME_COLUMNS + 1);
    const long long whole = student.attempts * PERCENT * PERCENT;
    // These widths match the headings above with their leading blanks; change them together. The
    // tables of steps and sights below are laid out in the same way.
    row += right_aligned(std::to_string(student.attempts), 9) +
           right_aligned(percent(student.result_points, whole), 9) +
           right_aligned(percent(student.method_points, whole), 9);
    out += row + "\n";
  }
  out += "\nSTEP" + std::string(STEP_COLUMNS - 4, ' ') + "ANSWERED   WRONG   WRONG MOST IN\n";
  for (const StepResults& step : summary.steps) {
    const char* most = "-";
    switch (step.most) {
      case WrongMost::sign:
        most = "SIGN";
        break;
      case WrongMost::size:
        most = "SIZE";
        break;
      case WrongMost::sign_and_size:
        most = "SIGN AND SIZE";
        break;
      case WrongMost::none:
        break;
    }
    out += padded_to_column(step.name, STEP_COLUMNS + 1) +
           right_aligned(std::to_string(step.answered), 8) +
           right_aligned(std::to_string(step.wrong), 8) + "   " + most + "\n";
  }
  out += "\nSIGHTS MOST OFTEN GOT WRONG" + std::string(SIGHT_COLUMNS - 27, ' ') +
         "PRACTICES  GOT WRONG  WRONG STEPS\n";
  // Sights without a wrong step were left out of the ranking, so the table can be empty even when
  // there are practices.
  if (summary.sights.empty()) out += "NONE\n";
  for (const SightResults& sight : summary.sights) {
    out += padded_to_column(shown(sight.sight, SIGHT_COLUMNS - 1), SIGHT_COLUMNS + 1) +
           right_aligned(std::to_string(sight.attempts), 9) +
           right_aligned(std::to_string(sight.with_a_wrong_step), 11) +
           right_aligned(std::to_string(sight.wrong_steps), 13) + "\n";
  }
  const long long unread = summary.unread_lines;
  if (unread > 0) {
    out += "\n" + std::to_string(unread) + (unread == 1 ? " LINE" : " LINES") +
           " OF THE FILE COULD NOT BE READ\n";
  }
  return out;
}

std::string results_summary(std::string_view text, std::string_view file_name) {
  return results_summary(results_figures(text), file_name);
}
