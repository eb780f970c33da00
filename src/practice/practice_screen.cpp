// SPDX-License-Identifier: GPL-3.0-or-later
// The practice screen. Row 1 names the sight (its seed, or the student's own), rows 2-5
// hold its position block and row 6 the keys; rows 7-30 are a scroll region in which
// each step takes one row (prompt, answer, verdict), a wrong one a row more for each of
// its rules, so the sight stays in view however far the work scrolls. The summary lists
// every wrong step; after the worked printout the student takes a new sight, the same one
// again, or ends. "?" at any prompt of the practice shows the help page and comes back.
#include "practice/practice_screen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "console/char_classes.h"
#include "console/entry.h"
#include "console/keys.h"
#include "console/run_status.h"
#include "help/help_screen.h"
#include "navigation/plotting_sheet.h"
#include "practice/drawn_sight.h"
#include "practice/fix_exercise.h"
#include "practice/practice_rows.h"
#include "practice/sight_generator.h"
#include "practice/step_checker.h"
#include "practice/whole_sight_rows.h"
#include "records/program_state.h"
#include "sight/position_block.h"
#include "sight/sight_entry.h"
#include "sight/sight_reduction_screen.h"

namespace {

constexpr int HEADER_ROW = 1;
constexpr int VERDICT_COLUMN = 48;
// The summary's rows of the wrong steps: what was typed, then the right value.
constexpr int TYPED_COLUMN = 15;
constexpr int RIGHT_COLUMN = VERDICT_COLUMN;
constexpr std::string_view TYPED = "TYPED ";
constexpr std::string_view RIGHT = "RIGHT ";
constexpr std::string_view CUT = "...";

std::string keys_row_text(bool whole) {
  return std::string(work_in_order(whole)) + "; ? SHOWS THE HELP PAGE, ESC ENDS.";
}
constexpr std::string_view WRONG_STEPS = "WRONG STEPS: ";

// The sight being worked, the heading that names it, the steps of its form, and the seed
// and options that drew it (none for one's own).
struct PracticeSight {
  SightKey key;
  std::string heading;
  std::vector<Step> form;
  std::optional<std::uint64_t> seed;
  std::string options;
};

PracticeSight practice_sight(SightKey key, std::string heading,
                             std::optional<std::uint64_t> seed = std::nullopt,
                             std::string options = "") {
  std::vector<Step> form = form_steps(key);
  return PracticeSight{std::move(key), std::move(heading), std::move(form), seed,
                       std::move(options)};
}

enum class FirstChoice { generated = 1, own = 2, whole = 3 };

// The help page in place of the screen; once it is left, the screen as it stood at the
// prompt (screen) comes back, for the prompt to be asked again.
void show_help_page(Console& console, Screen screen) {
  reset_scroll_region(console);
  clear_screen(console);
  ProgramState state;  // the page reads nothing of it
  help_screen(console, state);
  // The terminal has shown the page since: what it must show now is the cells as they
  // were, not the scrolls that made them.
  screen.scrolls.clear();
  screen.scrolls_dropped = false;
  console.screen = std::move(screen);
}

// A key at a prompt that waits for one; "?" shows the help page and waits again.
std::string prompt_key(Console& console) {
  for (;;) {
    const Screen screen = console.screen;
    std::string key = wait_key(console);
    if (key != "?") return key;
    show_help_page(console, screen);
  }
}

std::string trimmed(std::string_view line) {
  while (!line.empty() && is_line_blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && is_line_blank(line.back())) line.remove_suffix(1);
  return std::string(line);
}

// 1 works the seed's sight, 2 the student's own, 3 the seed's whole sight from the
// sextant; asked again until it is one of them. nullopt: Esc, which ends the practice.
std::optional<FirstChoice> choose_first(Console& console, FirstChoice offered) {
  print_line(console, "");
  print_line(console, " 1 = WORK THE GENERATED SIGHT");
  print_line(console, " 2 = ENTER YOUR OWN SIGHT");
  print_line(console, " 3 = A WHOLE SIGHT FROM THE SEXTANT");
  print_line(console, "");
  for (;;) {
    const Screen screen = console.screen;
    double choice = static_cast<double>(offered);
    print_text(console, "ENTER CHOICE ");
    const EntryEnd end = enter_number_or_escape(console, choice);
    if (end == EntryEnd::escape) return std::nullopt;
    if (end == EntryEnd::question) {
      show_help_page(console, screen);
      continue;
    }
    const double rounded = std::nearbyint(choice);
    if (rounded == 1 || rounded == 2 || rounded == 3) return static_cast<FirstChoice>(rounded);
  }
}

// The first screen: the seed's sight, one's own (typed with the entries of choice 3,
// offered with the last one typed) or the seed's whole sight (offered first when the
// options ask for one). nullopt when Esc ends the practice there.
std::optional<PracticeSight> choose_sight(Console& console, std::uint64_t seed,
                                          const SightChoice& options, SightRecord& own_sight) {
  reset_scroll_region(console);
  clear_screen(console);
  SightChoice whole = options;
  whole.whole = true;
  SightChoice concise = options;
  concise.whole = false;
  print_line(console, seed_heading(seed, choice_arguments(options)));
  const std::optional<FirstChoice> first =
      choose_first(console, options.whole ? FirstChoice::whole : FirstChoice::generated);
  if (!first) return std::nullopt;
  if (*first != FirstChoice::own) {
    const SightChoice& drawn = *first == FirstChoice::whole ? whole : concise;
    try {
      const std::string arguments = choice_arguments(drawn);
      return practice_sight(drawn_sight(seed, drawn), seed_heading(seed, arguments), seed,
                            arguments.empty() ? "" : arguments.substr(1));
    } catch (const NoSightWithCases&) {
      // Cases so rare that this seed found none: the practice ends there.
      print_line(console, "NO SIGHT OF THESE CASES FOUND FOR THIS SEED");
      return std::nullopt;
    }
  }
  const std::string heading(own_sight_heading());
  clear_screen(console);
  print_line(console, heading);
  enter_sight(console, own_sight, show_help_page);
  return practice_sight(sight_key(own_sight), heading);
}

// The fixed rows above the region: the name of the sight, its position block (rows 2-5;
// more when a long name moves a right half down) or a whole sight's data and extract
// (rows 2-6), the keys; the region starts below them.
void print_fixed_rows(Console& console, const PracticeSight& sight) {
  set_scroll_region(console, HEADER_ROW + 1, SCREEN_ROWS);
  const bool whole = sight.key.whole.has_value();
  if (whole) {
    clear_screen(console);
    for (const std::string& row : whole_sight_rows(*sight.key.whole)) print_line(console, row);
  } else {
    print_position_block(console, sight.key.sight, sight.key.reduction.position);
  }
  const int keys_row = console.screen.row;
  set_scroll_region(console, HEADER_ROW, SCREEN_ROWS);
  print_text(console, sight.heading);
  set_scroll_region(console, keys_row, SCREEN_ROWS);
  print_text(console, keys_row_text(whole));
  set_scroll_region(console, keys_row + 1, SCREEN_ROWS);
}

// A step as it was answered, for the summary and the results: its name, its label in
// the summary ("5 B"; "2:5 B" in a fix exercise), the start of its row.
struct AnsweredStep {
  std::string name;
  std::string label;
  std::string row_start;
  std::string typed;
  Mark mark;
  std::string expected;
  StepMark kept_mark;
};

StepMark kept_mark(const Verdict& verdict) {
  switch (verdict.mark) {
    case Mark::right:
      return StepMark::right;
    case Mark::right_from_own:
      return StepMark::from_own;
    default:
      break;
  }
  if (verdict.wrong_sign && verdict.wrong_size) return StepMark::wrong_both;
  return verdict.wrong_sign ? StepMark::wrong_sign : StepMark::wrong_size;
}

struct Tally {
  std::vector<AnsweredStep> answered;
  Figures own;  // the figures as answered; the right ones where none was yet
  std::optional<std::string> ended_at;  // the label of the step Esc ended the practice at
};

std::string verdict_text(const Verdict& verdict) {
  switch (verdict.mark) {
    case Mark::right:
      return "OK";
    case Mark::right_from_own: {
      // A fix follows the student's own LOPs, which no one step names.
      if (verdict.own_inputs.empty()) return "OK FROM YOUR LOPS";
      std::string text = "OK FROM YOUR ";
      for (std::size_t i = 0; i < verdict.own_inputs.size(); ++i) {
        if (i > 0) text += ", ";
        text += step_name(verdict.own_inputs[i]);
      }
      return text;
    }
    case Mark::wrong:
      return "WRONG: " + verdict.expected;
    case Mark::unreadable:
      break;
  }
  return "";
}

// A step asked at its row until the line is in its form, marked by check, the verdict and
// its rules shown. nullopt on Esc.
std::optional<AnsweredStep> ask_step(Console& console, AnsweredStep step, AnswerForm form,
                                     const std::function<Verdict(std::string_view)>& check,
                                     Verdict& verdict) {
  for (;;) {
    const Screen screen = console.screen;
    print_text(console, step.row_start + "? ");
    std::optional<std::string> line = read_line_or_escape(console);
    if (!line) {
      end_line(console);
      return std::nullopt;
    }
    if (trimmed(*line) == "?") {
      show_help_page(console, screen);
      continue;
    }
    verdict = check(*line);
    tab_to_column(console, VERDICT_COLUMN);
    if (verdict.mark == Mark::unreadable) {
      print_line(console, "TYPE " + std::string(form_text(form)) + ", AS " +
                              std::string(form_example(form)));
      continue;
    }
    print_line(console, verdict_text(verdict));
    for (const std::string& rule : verdict.rules) {
      tab_to_column(console, RULE_COLUMN);
      print_line(console, rule);
    }
    step.typed = trimmed(*line);
    step.mark = verdict.mark;
    step.expected = verdict.expected;
    step.kept_mark = kept_mark(verdict);
    return step;
  }
}

std::string step_label(std::span<const Step> form, Step step) {
  return std::to_string(form_number(form, step)) + " " + std::string(step_name(step));
}

// One step of the sight's form. Returns false on Esc.
bool work_step(Console& console, const PracticeSight& sight, Step step, Tally& tally,
               const std::string& label_prefix = "") {
  const AnsweredStep asked{.name = std::string(step_name(step)),
                           .label = label_prefix + step_label(sight.form, step),
                           .row_start = step_row_start(form_number(sight.form, step), step),
                           .typed = {},
                           .mark = Mark::unreadable,
                           .expected = {},
                           .kept_mark = StepMark::right};
  Verdict verdict;
  const std::optional<AnsweredStep> answered = ask_step(
      console, asked, step_form(step),
      [&](std::string_view line) { return check_step(sight.key, step, line, tally.own); }, verdict);
  if (!answered) {
    tally.ended_at = asked.label;
    return false;
  }
  tally.own[step_index(step)] = verdict.figure;
  tally.answered.push_back(*answered);
  return true;
}

Tally work_steps(Console& console, const PracticeSight& sight,
                 const std::string& label_prefix = "") {
  Tally tally{.answered = {}, .own = sight.key.right, .ended_at = std::nullopt};
  for (Step step : sight.form) {
    if (!work_step(console, sight, step, tally, label_prefix)) break;
  }
  return tally;
}

// "WRONG STEPS: 2 A°, 5 B, 13 corr1": the rows of the list, broken between steps, a row
// that goes on standing under the first step.
std::vector<std::string> wrong_steps_rows(const std::vector<const AnsweredStep*>& wrong) {
  std::vector<std::string> rows{std::string(WRONG_STEPS)};
  const std::string under(WRONG_STEPS.size(), ' ');
  for (std::size_t i = 0; i < wrong.size(); ++i) {
    std::string item = wrong[i]->label + (i + 1 < wrong.size() ? "," : "");
    std::string& last = rows.back();
    const bool first_on_row = last.size() == WRONG_STEPS.size();
    if (!first_on_row && text_columns(last) + 1 + text_columns(item) > SCREEN_COLS) {
      rows.push_back(under + item);
    } else {
      last += (first_on_row ? "" : " ") + item;
    }
  }
  return rows;
}

// A wrong step in the summary: its number and name, what was typed (cut to its room) and
// the right value, within the row.
std::string wrong_step_row(const AnsweredStep& answered) {
  // The number and the name stand as on the step's own row.
  std::string row = answered.row_start;
  row = padded_to_column(row.substr(0, row.find('(')), TYPED_COLUMN) + std::string(TYPED);
  const std::size_t room = static_cast<std::size_t>(RIGHT_COLUMN - TYPED_COLUMN) - TYPED.size() - 1;
  std::string typed = answered.typed;
  if (typed.size() > room) typed = typed.substr(0, room - CUT.size()) + std::string(CUT);
  return padded_to_column(row + typed, RIGHT_COLUMN) + std::string(RIGHT) + answered.expected;
}

int right_count(const Tally& tally) {
  return static_cast<int>(
      std::count_if(tally.answered.begin(), tally.answered.end(),
                    [](const AnsweredStep& a) { return a.mark == Mark::right; }));
}
int method_count(const Tally& tally) {
  return static_cast<int>(
      std::count_if(tally.answered.begin(), tally.answered.end(),
                    [](const AnsweredStep& a) { return a.mark != Mark::wrong; }));
}

// The practice kept in the results, or why not, as the summary's line says it; nothing
// when there is no store or nothing was answered.
std::optional<std::string> keep_results(const Tally& tally, const PracticeOptions& options,
                                        std::optional<std::uint64_t> seed, std::string mode,
                                        std::string chosen_by) {
  if (options.results == nullptr || tally.answered.empty()) return std::nullopt;
  PracticeAttempt attempt{.student = options.student,
                          .seed = seed,
                          .mode = std::move(mode),
                          .options = std::move(chosen_by),
                          .steps = {},
                          .result = right_count(tally),
                          .method = method_count(tally)};
  for (const AnsweredStep& answered : tally.answered) {
    attempt.steps.push_back({answered.name, answered.typed, answered.kept_mark});
  }
  if (std::optional<std::string> refusal = options.results->keep(attempt)) {
    return "RESULTS NOT KEPT: " + *refusal;
  }
  return std::string("RESULTS KEPT");
}

void print_summary(
    Console& console, const Tally& tally, const std::optional<std::string>& kept,
    std::string_view closing = "PRESS 'Y' FOR THE WORKED REDUCTION, ANY OTHER KEY TO END ") {
  const int right = right_count(tally);
  const int method = method_count(tally);
  std::vector<const AnsweredStep*> wrong;
  for (const AnsweredStep& answered : tally.answered) {
    if (answered.mark == Mark::wrong) wrong.push_back(&answered);
  }
  const std::string of = " OF " + std::to_string(tally.answered.size()) + " STEPS RIGHT";
  print_line(console, "");
  if (tally.ended_at) print_line(console, "PRACTICE ENDED AT STEP " + *tally.ended_at);
  print_line(console, "RESULT: " + std::to_string(right) + of);
  print_line(console, "METHOD: " + std::to_string(method) + of + " FROM YOUR OWN FIGURES");
  if (wrong.empty()) {
    print_line(console, "NO STEP WRONG");
  } else {
    for (const std::string& row : wrong_steps_rows(wrong)) print_line(console, row);
    for (const AnsweredStep* answered : wrong) print_line(console, wrong_step_row(*answered));
  }
  if (kept) print_line(console, kept->substr(0, SCREEN_COLS - 1));
  print_text(console, closing);
}

enum class Next { new_sight, same_sight, end };

// After the summary: any key but Y ends; Y shows the printout, and after its Y the
// student chooses what comes next.
Next after_summary(Console& console, const PracticeSight& sight) {
  discard_pending_keys(console);
  if (!is_y_key(prompt_key(console))) return Next::end;
  reset_scroll_region(console);
  print_sight_reduction(console, sight.key.sight);
  while (!is_y_key(prompt_key(console))) {
  }
  reset_scroll_region(console);
  clear_screen(console);
  print_line(console, sight.heading);
  print_line(console, "");
  print_text(console, "N = NEW SIGHT, R = THE SAME SIGHT AGAIN, Q = END ");
  discard_pending_keys(console);
  for (;;) {
    const std::string key = prompt_key(console);
    if (key == "N" || key == "n") return Next::new_sight;
    if (key == "R" || key == "r") return Next::same_sight;
    if (key == "Q" || key == "q" || key == "\x1b") return Next::end;
  }
}

// The practice, from the first seed's choice to the end; a new sight takes the next seed.
void practice_screen(Console& console, std::uint64_t seed, const PracticeOptions& options) {
  SightRecord own_sight = example_sight();
  for (;; ++seed) {
    std::optional<PracticeSight> sight = choose_sight(console, seed, options.choice, own_sight);
    if (!sight) return;
    Next next = Next::same_sight;
    while (next == Next::same_sight) {
      print_fixed_rows(console, *sight);
      const Tally tally = work_steps(console, *sight);
      const std::string mode = !sight->seed ? "own" : (sight->key.whole ? "whole" : "sight");
      print_summary(console, tally,
                    keep_results(tally, options, sight->seed, mode, sight->options));
      next = after_summary(console, *sight);
    }
    if (next == Next::end) return;
  }
}

// A fix exercise's fixed rows: its heading, which sight of how many (or the fix), the
// sight's rows, the keys; the region starts below them.
void print_exercise_rows(Console& console, const std::string& heading, const std::string& which,
                         const std::vector<std::string>& rows) {
  reset_scroll_region(console);
  clear_screen(console);
  print_line(console, heading);
  print_line(console, which);
  for (const std::string& row : rows) print_line(console, row);
  print_text(console, keys_row_text(true));
  const int keys_row = console.screen.row;
  end_line(console);
  set_scroll_region(console, keys_row + 1, SCREEN_ROWS);
}

// The fix's latitude or longitude asked and marked. Returns false on Esc.
bool work_fix_step(Console& console, const FixKey& key, FixStep step,
                   const std::vector<Figures>& own, Tally& tally) {
  std::string start = padded_to_column("", 5) + std::string(fix_step_name(step));
  start = padded_to_column(start, 15) + "(" + std::string(form_text(fix_step_form(step))) + ")";
  const AnsweredStep asked{.name = std::string(fix_step_name(step)),
                           .label = std::string(fix_step_name(step)),
                           .row_start = padded_to_column(start, ANSWER_COLUMN),
                           .typed = {},
                           .mark = Mark::unreadable,
                           .expected = {},
                           .kept_mark = StepMark::right};
  Verdict verdict;
  const std::optional<AnsweredStep> answered = ask_step(
      console, asked, fix_step_form(step),
      [&](std::string_view line) { return check_fix_step(key, step, line, own); }, verdict);
  if (!answered) {
    tally.ended_at = asked.label;
    return false;
  }
  tally.answered.push_back(*answered);
  return true;
}

// The program's plotting sheet of the exercise, until a key is pressed.
void show_plotting_sheet(Console& console, const FixKey& key) {
  reset_scroll_region(console);
  clear_screen(console);
  const SheetGlyphs glyphs =
      console.terminal.shows_unicode() ? SheetGlyphs::braille : SheetGlyphs::plain;
  for (const std::string& row :
       draw_plotting_sheet(key.plot, 0, glyphs, SCREEN_ROWS - 2, SCREEN_COLS).rows) {
    print_line(console, row);
  }
  print_text(console, "THE PROGRAM'S PLOTTING SHEET; PRESS ANY KEY TO END ");
  prompt_key(console);
}

// A fix exercise: each sight's form in turn, then the fix, the summary of every step, and
// on Y the program's plotting sheet.
void fix_exercise_screen(Console& console, std::uint64_t seed, const PracticeOptions& options) {
  const FixKey key = fix_key(generate_fix_exercise(seed));
  const std::string heading = seed_heading(seed, " --fix-exercise");
  const std::size_t count = key.keys.size();
  Tally all{.answered = {}, .own = {}, .ended_at = std::nullopt};
  std::vector<Figures> own;
  for (const SightKey& sight : key.keys) own.push_back(sight.right);
  bool ended = false;
  for (std::size_t i = 0; i < count && !ended; ++i) {
    const std::string number = std::to_string(i + 1);
    print_exercise_rows(console, heading, "SIGHT " + number + " OF " + std::to_string(count),
                        whole_sight_rows(*key.keys[i].whole));
    const PracticeSight sight = practice_sight(key.keys[i], heading, seed, "--fix-exercise");
    Tally tally = work_steps(console, sight, number + ":");
    own[i] = tally.own;
    all.answered.insert(all.answered.end(), tally.answered.begin(), tally.answered.end());
    if (tally.ended_at) {
      all.ended_at = tally.ended_at;
      ended = true;
    }
  }
  if (!ended) {
    print_exercise_rows(
        console, heading,
        "THE FIX BY THE LOPS OF THE " + std::to_string(count) + " SIGHTS, TO WITHIN 0.5 NM", {});
    for (FixStep step : {FixStep::lat, FixStep::lon}) {
      if (!work_fix_step(console, key, step, own, all)) break;
    }
  }
  print_summary(console, all, keep_results(all, options, seed, "fix", "--fix-exercise"),
                "PRESS 'Y' FOR THE PLOTTING SHEET, ANY OTHER KEY TO END ");
  discard_pending_keys(console);
  if (is_y_key(prompt_key(console))) show_plotting_sheet(console, key);
}

}  // namespace

int run_practice(Console& console, const PracticeOptions& options) {
  std::uint64_t seed = options.seed ? *options.seed : fresh_seed();
  return run_to_exit_status(console, [&] {
    if (options.choice.fix_exercise) {
      fix_exercise_screen(console, seed, options);
    } else {
      practice_screen(console, seed, options);
    }
  });
}
