// SPDX-License-Identifier: GPL-3.0-or-later
// The class results file: one line for each practice that ended, under a heading that
// names the file's kind and its columns, and the teacher's summary of such a file. Lines
// are fields apart by tabs: the time (UTC), the student, the seed (- for a sight of one's
// own), the mode (sight, whole, own), the options that chose the sight, every step typed
// with its mark, the result, the method and the number of steps. The file may have been
// written by anyone: its text is read as hostile, nothing of it is echoed but printable
// characters, each field cut to its room. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A step as it was answered: its name, the line typed, its mark.
enum class StepMark { right, from_own, wrong_sign, wrong_size, wrong_both };

struct AnsweredStepRecord {
  std::string name;
  std::string typed;
  StepMark mark = StepMark::right;
};

struct PracticeAttempt {
  std::string student;
  std::optional<std::uint64_t> seed;  // none for a sight of one's own
  std::string mode;                   // "sight", "whole", "own"
  std::string options;                // "--whole --case f-over-90", as typed
  std::vector<AnsweredStepRecord> steps;
  int result = 0;  // steps right
  int method = 0;  // steps right from the student's own figures, these included
};

// The first two lines of a results file: "# QUILLOR practice results 1" and the columns.
std::string_view results_heading();

// Whether text is a results file: empty, or it begins with the heading's first line.
bool is_results_text(std::string_view text);

// The line of an attempt at the time (UTC, "2026-12-22T10:15:07Z"), ended by a newline.
std::string results_line(const PracticeAttempt& attempt, std::string_view time_utc);

// Whether a student's name can be kept: 1 to 40 characters, none of them a control
// character or a tab.
bool is_student_name(std::string_view name);

// The figures of the teacher's summary of a results file's text, worked once: for each
// student the attempts and the mean result and method; for each step how often it was
// wrong, and whether its sign or its size was wrong most; the five sights most often got
// wrong; and how many lines could not be read. The names and the sights are as the file
// has them (hostile text: whoever shows them makes them safe).
struct StudentResults {
  std::string name;
  long long attempts = 0;
  long long result_points = 0;  // each attempt's share of its steps right, in ten-thousandths,
  long long method_points = 0;  //   summed over the attempts
};
enum class WrongMost { none, sign, size, sign_and_size };
struct StepResults {
  std::string name;
  long long answered = 0;
  long long wrong = 0;
  long long wrong_sign = 0;  // of them, the sign wrong (with the size or alone)
  long long wrong_size = 0;  // the size wrong
  WrongMost most = WrongMost::none;
};
struct SightResults {
  std::string sight;  // "SEED 73 --whole"
  long long attempts = 0;
  long long with_a_wrong_step = 0;
  long long wrong_steps = 0;
};
struct ResultsSummary {
  long long attempts = 0;
  long long unread_lines = 0;
  std::vector<StudentResults> students;  // by name
  std::vector<StepResults> steps;        // in the order of a whole form, then the concise
  std::vector<SightResults> sights;      // the five most often got wrong, most first
};
ResultsSummary results_figures(std::string_view text);

// A student's mean result or method in per cent, exactly (the summary rounds it half up).
double mean_percent(long long points, long long attempts);

// The summary as text.
std::string results_summary(const ResultsSummary& summary, std::string_view file_name);
std::string results_summary(std::string_view text, std::string_view file_name);

// Where the practice keeps its results: an interface the program gives with the real file
// (the lock, the atomic replace) and the tests with one in memory. The screen never
// touches the disk itself.
class ResultsStore {
 public:
  virtual ~ResultsStore() = default;
  // Keeps the attempt, the time its own: nullopt once it is kept, or the reason it is not.
  virtual std::optional<std::string> keep(const PracticeAttempt& attempt) = 0;
};
