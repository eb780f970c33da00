// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log screen. Row 1 names the file and row 2 the columns; rows 3-24 show the
// sights and the lines that cannot be read, in file order, scrolled with the page and
// cursor keys when there are more; row 25 says which rows are in view, row 26 why the log
// cannot be written (or was not written), row 27 the answer to the last command (or where
// the UT of a stopwatch mark came from, while its line is typed), rows 28-29 the commands,
// and row 30 the prompt. The log in memory is what the screen shows: each change is made
// there first and then written whole, so that when the disk refuses it nothing typed is
// lost, and S FILE can save it elsewhere.
#include "sightlog/sight_log_screen.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "almanac/body_names.h"
#include "almanac/echoed_text.h"
#include "console/char_classes.h"
#include "console/entry.h"
#include "console/key_names.h"
#include "console/run_status.h"
#include "console/text_columns.h"
#include "navigation/fix.h"
#include "navigation/fix_check_rows.h"
#include "navigation/fix_rows.h"
#include "navigation/log_changes.h"
#include "navigation/one_line_sight.h"
#include "navigation/sight_figures.h"
#include "navigation/sight_log.h"
#include "navigation/sight_work.h"
#include "sight/sight_reduction_screen.h"
#include "sightlog/compass_check_screen.h"
#include "sightlog/fix_screen.h"
#include "sightlog/log_command.h"
#include "sightlog/log_texts.h"
#include "sightlog/logged_sight_entry.h"
#include "sightlog/plan_screen.h"
#include "sightlog/plotting_sheet_screen.h"
#include "sightlog/sight_working_page.h"

namespace {

constexpr int LIST_TOP = 3;
constexpr int LIST_ROWS = 22;  // rows 3-24
constexpr int ENTRY_TOP = 3;   // the prompts of a sight scroll under its heading
// Under the list's count and the state: the answer to the last command, or how far its work
// has come.
constexpr int NOTE_ROW = LIST_TOP + LIST_ROWS + 2;
constexpr std::string_view KEYS_1 =
    "N NEW SIGHT   E n EDIT   D n DELETE   X n LEAVE OUT OF THE FIX OR PUT BACK";
constexpr std::string_view KEYS_2 =
    "W n WORKED  F FIX  P PLOT  T PLAN  C COMPASS  S FILE SAVE AS  Q OR ESC LEAVE";
constexpr std::string_view ELSEWHERE = "S FILE SAVES THE SIGHTS ELSEWHERE";
constexpr std::string_view COMMAND_PROMPT = "COMMAND ? ";
// Work that takes longer than this shows how far it has come.
constexpr std::chrono::milliseconds PROGRESS_AFTER{300};

// The workings of the sights worked so far, by the sight's line: a sight is worked once
// (the almanac's frame of its instant is most of the cost) and worked again only when it
// changes, which gives it another line. Bounded: past its size it starts again empty.
class WorkingStore {
 public:
  static constexpr std::size_t MOST = 4096;
  const SightWorking& of(const LoggedSight& sight) {
    std::string key = sight_line(sight);
    if (auto found = workings_.find(key); found != workings_.end()) return found->second;
    if (workings_.size() >= MOST) workings_.clear();
    // The one place the screen has a sight worked.
    return workings_.emplace(std::move(key), work_logged_sight(sight)).first->second;
  }
  bool has(const LoggedSight& sight) const { return workings_.contains(sight_line(sight)); }

 private:
  std::unordered_map<std::string, SightWorking> workings_;
};

// The stopwatch mark at the command prompt: M as the line's first key took the moment, and
// the line begins with it; the navigator types the body and Hs after it.
struct PromptMark {
  StopwatchMark mark;
  LoggedSight sight;  // what the sight offers with the mark: its UT, and the GPS's DR
  std::string text;   // as the line shows it, "2026-03-15 19:37:35 "
};

struct Session {
  SightLogStore* store = nullptr;
  SightLogOptions options;
  std::unique_ptr<SightLogStore> other;  // the store S FILE went on in
  // Why the text is not a log this program may write (its first line, its columns): the
  // file store gives the same reason as its own.
  std::optional<std::string> not_a_log;
  SightLog log;
  WorkingStore workings;
  WindowFix window;  // the fix, of the sights of its window only
  FixOptions fix_options;
  std::optional<std::string> not_saved;  // why the log on the screen is not on disk
  std::vector<LogChange> pending;        // the changes not on disk yet, in order
  std::size_t first = 0;                 // the row of the list shown first
  std::size_t ahead = 0;                 // of the rows worked ahead (work_ahead), those done
  std::string answer;                    // to the last command
  std::optional<PromptMark> mark;        // a stopwatch mark standing in the prompt's line
};

// Why nothing may be written to the log, or nullopt.
std::optional<std::string> read_only_reason(const Session& s) {
  if (std::optional<std::string> reason = s.store->read_only_reason()) return reason;
  return s.not_a_log;
}

const SightWorking& working_of(Session& s, const LoggedSight& sight) {
  return s.workings.of(sight);
}

bool is_flagged(const FixResult& fix, int number) {
  for (const FlaggedSight& f : fix.checks.flagged) {
    if (f.number == number) return true;
  }
  return false;
}

// What the checks of the fix found, in one row: the first finding, and how many more F
// shows.
std::string checks_row(const FixResult& fix) {
  if (fix.outcome != FixOutcome::fix) return {};
  std::vector<std::string> rows = check_rows(fix, fix_position_row);
  if (rows.empty()) return {};
  std::string row = rows.front();
  if (rows.size() > 1) row += "  (F: " + std::to_string(rows.size() - 1) + " MORE)";
  return row;
}

// After each change of the log: the fix of its window, which works only the window's
// sights not worked before. The log numbers its sights and rows itself.
void refresh(Session& s) {
  s.window = compute_window_fix(s.log, s.fix_options,
                                [&](const LoggedSight& sight) { return working_of(s, sight); });
}

std::size_t row_count(const Session& s) {
  return s.log.row_count();
}

// The number (1, 2, ...) of the sight on that line of the log.
std::size_t number_of_line(const Session& s, std::size_t line_index) {
  return s.log.number_of(line_index);
}

// One row of the list, made when it comes into view: a sight, or a line that cannot be read.
std::string list_row(Session& s, std::size_t row) {
  const std::size_t line_index = s.log.row_line(row);
  if (s.log.line(line_index).kind != LogLineKind::sight) {
    return unreadable_log_row(s.log.file_line_number(line_index), s.log.reason(line_index));
  }
  const LoggedSight sight = s.log.sight(line_index);
  const SightWorking& working = working_of(s, sight);
  const int number = static_cast<int>(number_of_line(s, line_index));
  std::string text =
      sight_row(number, sight, working, sight_use(sight, working.worked.has_value(), s.window));
  if (is_flagged(s.window.fix, number)) text = marked_row(std::move(text), "CHK");
  return text;
}

// The row of the list that shows a line of the log.
std::size_t list_row_of(const Session& s, std::size_t line_index) {
  return s.log.row_of(line_index);
}

// The rows worked ahead while no key is waiting: the page above the rows in view, the page
// below, then the first page and the last, which PgUp, PgDn, Home and End show next.
constexpr std::size_t AHEAD_ROWS = 4 * static_cast<std::size_t>(LIST_ROWS);

// One sight of those rows worked, if one is left: false when all of them are.
bool work_ahead(Session& s) {
  const auto page = static_cast<std::size_t>(LIST_ROWS);
  const std::size_t rows = row_count(s);
  while (s.ahead < AHEAD_ROWS) {
    const std::size_t k = s.ahead % page;
    const std::size_t which = s.ahead / page;
    ++s.ahead;
    std::size_t row = 0;
    if (which == 0) {  // above, nearest first
      if (s.first < k + 1) continue;
      row = s.first - k - 1;
    } else if (which == 1) {  // below
      row = s.first + page + k;
    } else if (which == 2) {  // the first page
      row = k;
    } else {  // the last page
      if (rows < k + 1) continue;
      row = rows - k - 1;
    }
    if (row >= rows) continue;
    const std::size_t line_index = s.log.row_line(row);
    if (s.log.line(line_index).kind != LogLineKind::sight) continue;
    const LoggedSight sight = s.log.sight(line_index);
    if (s.workings.has(sight)) continue;
    working_of(s, sight);
    return true;
  }
  return false;
}

std::size_t last_first(std::size_t rows) {
  return rows > LIST_ROWS ? rows - LIST_ROWS : 0;
}

void show_list_row(Session& s, std::size_t row) {
  if (row < s.first) s.first = row;
  if (row >= s.first + LIST_ROWS) s.first = row + 1 - LIST_ROWS;
}

// A whole row: the text, then blanks to column 80, then the next row.
void print_row(Console& console, std::string_view text) {
  std::string row = fit_row(text);
  row = padded_to_column(std::move(row), SCREEN_COLS + 1);
  print_text(console, row);
  end_line(console);
}

// Rows 3-25: the rows of the list in view and the row that says which they are.
void draw_list(Console& console, Session& s) {
  set_scroll_region(console, LIST_TOP, SCREEN_ROWS);
  s.ahead = 0;  // the rows around those in view, to work again when there is time
  const std::size_t rows = row_count(s);
  for (std::size_t i = 0; i < LIST_ROWS; ++i) {
    const std::size_t row = s.first + i;
    if (rows == 0 && i == 0) {
      print_row(console, "    NO SIGHTS YET: N ENTERS THE FIRST");
    } else {
      print_row(console, row < rows ? list_row(s, row) : "");
    }
  }
  if (rows > LIST_ROWS) {
    const std::size_t last = std::min(s.first + LIST_ROWS, rows);
    print_row(console, "ROWS " + std::to_string(s.first + 1) + "-" + std::to_string(last) + " OF " +
                           std::to_string(rows) + "   PGUP PGDN UP DOWN HOME END SCROLL");
  } else {
    print_row(console, "");
  }
}

// The whole screen, with the prompt (the command's, or a question) on row 30.
void draw(Console& console, Session& s, std::string_view prompt) {
  set_scroll_region(console, 1, SCREEN_ROWS);
  print_row(console, "SIGHT LOG  " + s.store->name());
  print_row(console, log_columns_row());
  draw_list(console, s);
  std::string state;
  if (s.not_saved) {
    state = "NOT SAVED: " + *s.not_saved;
  } else if (std::optional<std::string> reason = read_only_reason(s)) {
    state = "READ-ONLY: " + *reason;
  } else {
    state = checks_row(s.window.fix);
  }
  print_row(console, state);
  print_row(console, s.answer);
  print_row(console, KEYS_1);
  print_row(console, KEYS_2);
  // The prompt scrolls on its own row when a long line wraps, the rest stays.
  set_scroll_region(console, SCREEN_ROWS, SCREEN_ROWS);
  print_text(console, std::string(SCREEN_COLS, ' '));
  set_scroll_region(console, SCREEN_ROWS, SCREEN_ROWS);
  print_text(console, prompt);
}

// The page and cursor keys move the list; any other key is left alone.
bool scroll(Session& s, std::string_view key) {
  const std::size_t rows = row_count(s);
  const std::size_t before = s.first;
  const std::size_t last = last_first(rows);
  if (is_scan_key(key, ScanCode::page_up)) s.first = s.first > LIST_ROWS ? s.first - LIST_ROWS : 0;
  if (is_scan_key(key, ScanCode::page_down)) s.first = std::min(s.first + LIST_ROWS, last);
  if (is_scan_key(key, ScanCode::up) && s.first > 0) --s.first;
  if (is_scan_key(key, ScanCode::down) && s.first < last) ++s.first;
  if (is_scan_key(key, ScanCode::home)) s.first = 0;
  if (is_scan_key(key, ScanCode::end)) s.first = last;
  return s.first != before;
}

// A line read at the prompt on row 30, the list scrolling meanwhile; nullopt for Esc. With
// a mark, its key begins the line (the command prompt's stopwatch mark).
std::optional<std::string> read_prompt(Console& console, Session& s, std::string_view prompt,
                                       const LineMark* mark = nullptr) {
  draw(console, s, prompt);
  const auto on_key = [&](std::string_view key) {
    if (scroll(s, key)) draw_list(console, s);
  };
  const auto on_idle = [&] { return work_ahead(s); };
  return mark != nullptr ? read_line_or_escape(console, on_key, on_idle, *mark)
                         : read_line_or_escape(console, on_key, on_idle);
}

void show_answer_row(Console& console, std::string_view text) {
  set_scroll_region(console, NOTE_ROW, SCREEN_ROWS);
  print_row(console, text);
}

bool is_yes(std::string_view line) {
  while (!line.empty() && is_line_blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && is_line_blank(line.back())) line.remove_suffix(1);
  return line == "Y" || line == "y" || line == "YES" || line == "yes";
}

bool ask_yes(Console& console, Session& s, const std::string& question) {
  const std::optional<std::string> line = read_prompt(console, s, question + " (Y/N) ? ");
  return line && is_yes(*line);
}

// The progress of reading a large log, shown once it takes longer than PROGRESS_AFTER, and
// the way out of it at once on Ctrl+C or an ending signal.
std::function<void(double)> reading_progress(Console& console, const std::string& name) {
  const std::chrono::nanoseconds started = console.terminal.now();
  return [&console, name, started](double done) {
    if (console.terminal.interrupt_pending()) console.terminal.sleep_for({});  // throws
    if (console.terminal.now() - started < PROGRESS_AFTER) return;
    reset_scroll_region(console);
    clear_screen(console);
    print_line(console, fit_row("SIGHT LOG  " + name));
    end_line(console);
    print_line(console, "READING THE LOG: " + std::to_string(static_cast<int>(done * 100)) + " %");
    present(console);
  };
}

// A note on row 27 while work goes on, the rest of the screen and its cursor as they stand.
void show_note(Console& console, const std::string& note) {
  Screen& screen = console.screen;
  const Screen before = screen;
  set_scroll_region(console, NOTE_ROW, NOTE_ROW);
  print_text(console, padded_to_column(fit_row(note), SCREEN_COLS + 1));
  present(console);
  set_scroll_region(console, before.top, before.bottom);
  screen.row = before.row;
  screen.col = before.col;
}

// The log as it is on disk now, with the changes not on disk yet applied to it again.
void read_again(Console& console, Session& s) {
  LogReading reading =
      read_sight_log(s.store->take_text(), reading_progress(console, s.store->name()));
  s.not_a_log = std::move(reading.refusal);
  s.log = std::move(reading.log);
  for (const LogChange& change : s.pending) apply_log_change(s.log, change);
  refresh(s);
  s.first = std::min(s.first, last_first(row_count(s)));
}

struct Kept {
  std::optional<std::string> failed;  // why the log is not on disk
  bool read_again = false;            // the log on disk had changed and was read again
};

// Writes the whole log; the reason when the store refused it (the log stays on the screen
// and its changes are kept for the next save). A log changed on disk meanwhile is read
// again and the changes applied to it before it is written.
Kept keep(Console& console, Session& s) {
  Kept kept;
  // A long save says how far it has come, and gives way at once to Ctrl+C or a signal.
  const std::chrono::nanoseconds started = console.terminal.now();
  const auto stop = [&](double done) {
    if (console.terminal.interrupt_pending()) return true;
    if (console.terminal.now() - started >= PROGRESS_AFTER) {
      show_note(console, "SAVING THE LOG: " + std::to_string(static_cast<int>(done * 100)) + " %");
    }
    return false;
  };
  // A second program could change it again between the reading and the save; a third
  // change in a row is left to the next save.
  for (int attempt = 0; attempt < 3; ++attempt) {
    s.not_saved = s.store->save(s.log.pieces(), stop);
    if (s.not_saved != CHANGED_ON_DISK_REASON) break;
    read_again(console, s);
    kept.read_again = true;
  }
  if (!s.not_saved) s.pending.clear();
  kept.failed = s.not_saved;
  return kept;
}

// A change made on the screen: applied to the log in memory and kept for the save.
void change_log(Session& s, LogChange change) {
  apply_log_change(s.log, change);
  s.pending.push_back(std::move(change));
  refresh(s);
}

constexpr std::string_view READ_AGAIN = "THE LOG WAS CHANGED ON DISK; READ AGAIN";

// The answer to a change of a log that cannot be written (row 26 says why).
std::string refused_as_read_only() {
  return "THE LOG IS READ-ONLY: " + std::string(ELSEWHERE);
}

// The answer to a change made on the screen: as kept, or why it is not on disk.
std::string change_answer(const std::string& done, const Kept& kept) {
  std::string answer = kept.read_again ? std::string(READ_AGAIN) + "; " + done : done;
  if (!kept.failed) return answer;
  return answer + " ON THE SCREEN ONLY: NOT SAVED; S SAVES AGAIN";
}

// The index in the log of the line that holds sight number n, or nullopt with the answer
// set.
std::optional<std::size_t> line_index_of_sight(Session& s, double number) {
  const std::size_t count = s.log.sight_count();
  if (number <= static_cast<double>(count)) return s.log.line_of(static_cast<std::size_t>(number));
  s.answer = "THERE IS NO SIGHT " + plain_text(number) +
             (count == 0 ? std::string(": THE LOG HAS NO SIGHTS YET")
                         : ": THE SIGHTS ARE 1 TO " + std::to_string(count));
  return std::nullopt;
}

// How the values of a sight are asked the first time: every prompt, or fewer (a sight
// typed in one line, one value of an edit). A sight that cannot be worked is asked again
// at every prompt.
// With on_the_page, the first entry goes on below what the entry page already shows (the
// list of E n).
using SightEntry = std::function<void(Console& console, LoggedSight& sight)>;

// The heading of the entry page of a new sight or of an edit, the prompts to scroll under it.
void begin_entry_page(Console& console, Session& s, const std::string& title, bool edit,
                      std::string_view note = {}) {
  reset_scroll_region(console);
  clear_screen(console);
  print_line(console, fit_row((edit ? "EDIT " : "NEW ") + title + "   " + s.store->name()));
  print_text(console, note);
  set_scroll_region(console, ENTRY_TOP, SCREEN_ROWS);
}

// The entry of a sight, its working and its keeping: a new one (replaces empty) or an
// edit of the sight on that line. The sight goes into the log in memory before the store
// is asked to write it, and stays there and on the working page when the store refuses.
void enter_and_keep(Console& console, Session& s, LoggedSight sight,
                    std::optional<std::size_t> replaces, SightEntry entry = nullptr,
                    bool on_the_page = false, const NewSightEntry& fresh = {}) {
  const std::size_t number = replaces ? number_of_line(s, *replaces) : s.log.sight_count() + 1;
  const std::string title = "SIGHT " + std::to_string(number);
  std::optional<WorkedSight> worked;
  while (!worked) {
    if (!on_the_page) begin_entry_page(console, s, title, replaces.has_value(), fresh.note);
    on_the_page = false;
    if (entry) {
      entry(console, sight);
    } else {
      enter_logged_sight(console, sight, fresh.mark);
    }
    entry = nullptr;
    const SightWorking& working = working_of(s, sight);
    worked = working.worked;
    if (worked) break;
    // Nothing typed is lost: Enter offers every value again as typed.
    print_line(console, fit_row("THE SIGHT CANNOT BE WORKED: " + working.error));
    print_text(console, replaces ? "ENTER: CORRECT IT   ESC: KEEP " + title + " AS IT WAS ? "
                                 : std::string("ENTER: CORRECT IT   ESC: DROP IT ? "));
    if (!read_line_or_escape(console)) {
      s.answer = (replaces ? title + " KEPT AS IT WAS" : "THE NEW SIGHT DROPPED") +
                 "; THE LOG IS AS IT WAS";
      return;
    }
  }

  LogChange change;
  change.kind = replaces ? LogChangeKind::replace : LogChangeKind::add;
  if (replaces) {
    change.was = s.log.sight(*replaces);
    change.line_index = *replaces;
  }
  if (!replaces) take_gps_position(fresh, sight);
  change.sight = sight;
  if (fresh.marked != nullptr)
    change.comment_above = watch_error_comment_for(*fresh.marked, sight, s.log);
  change_log(s, std::move(change));

  print_sight_working(console, title, sight, *worked);
  const Kept kept = keep(console, s);
  // A reading of the log changed on disk may have given the sight another number.
  const std::size_t lines = s.log.line_count();
  const std::size_t at = line_of_sight(s.log, sight, replaces ? *replaces : lines);
  const std::string now = at < lines ? "SIGHT " + std::to_string(number_of_line(s, at)) : title;
  if (at < lines) show_list_row(s, list_row_of(s, at));
  if (kept.read_again) print_line(console, fit_row(std::string(READ_AGAIN) + ": IT IS " + now));
  if (kept.failed) {
    print_line(console, fit_row("NOT KEPT IN " + s.store->name() + ": " + *kept.failed));
    print_line(console, "THE SIGHT STAYS IN THE LOG ON THE SCREEN; " + std::string(ELSEWHERE));
  } else {
    print_line(console, fit_row("KEPT AS " + now + " IN " + s.store->name()));
  }
  s.answer = change_answer(kept.failed ? now : now + " KEPT", kept);
  end_line(console);
  press_enter_to_continue(console);
}

// What a new sight offers: the values of the last sight of the log, in the fix; nullopt
// in a log without sights.
std::optional<LoggedSight> offered_sight(const Session& s) {
  const std::size_t count = s.log.sight_count();
  if (count == 0) return std::nullopt;
  LoggedSight sight = s.log.sight(s.log.line_of(count));
  sight.in_fix = true;
  sight.gps_lat.reset();  // the GPS's position of that sight is no one else's
  sight.gps_lon.reset();
  return sight;
}

void new_sight(Console& console, Session& s) {
  LoggedSight sight = offered_sight(s).value_or(first_sight_defaults());
  std::optional<GpsFix> fix;
  const std::string_view note = offer_gps_fix(s.options.gps, sight, fix);  // the GPS wins
  std::optional<StopwatchMark> marked;
  const StopwatchKey mark = [&](LoggedSight& entered) {
    return mark_stopwatch(console.terminal, s.options, entered, marked);
  };
  enter_and_keep(console, s, sight, std::nullopt, nullptr, false, {note, mark, &marked, &fix});
}

void no_more_values(Console& /*console*/, LoggedSight& /*sight*/) {}

// A sight typed in one line at the prompt: refused with the word that failed and nothing
// kept, or worked and kept as N keeps it, the limb of the Sun or the Moon asked when the
// line has none. With a stopwatch mark, the line is what follows the mark's time (BODY
// [L|U] DD MM.M), and the sight offers what the mark took. True when the line was refused
// for what it says, in a log that could have kept it.
bool one_line_sight(Console& console, Session& s, std::string_view line,
                    const PromptMark* mark = nullptr) {
  if (read_only_reason(s)) {
    s.answer = refused_as_read_only();
    return false;
  }
  std::optional<LoggedSight> offered = offered_sight(s);
  // The GPS's date and position win over the last sight's, as at N; a mark's own (its GPS
  // fix, when it took one, goes with it to the sight's GPS columns).
  std::optional<GpsFix> fix;
  if (offered && mark != nullptr) {
    offered = mark->sight;
  } else if (offered) {
    offer_gps_fix(s.options.gps, *offered, fix);
  }
  const OneLineSight read = mark != nullptr ? read_marked_sight(line, mark->mark.utc, offered)
                                            : read_one_line_sight(line, offered);
  if (!read.sight) {
    s.answer = fit_row("NOT KEPT: " + in_capitals(read.reason));
    return offered.has_value();
  }
  const std::optional<StopwatchMark> marked =
      mark != nullptr ? std::optional(mark->mark) : std::nullopt;
  enter_and_keep(console, s, *read.sight, std::nullopt,
                 read.limb_missing ? enter_logged_limb : no_more_values, false,
                 {{}, {}, &marked, &fix});
  return false;
}

// M as the first key of the command prompt's line: the moment marked as at YEAR (the same
// clocks and watch error), the answer row saying where it came from or why it was refused,
// and the line begun with the mark's date and time, as a dated sight in one line begins.
std::optional<std::string> take_prompt_mark(Console& console, Session& s) {
  LoggedSight sight = offered_sight(s).value_or(first_sight_defaults());
  std::optional<StopwatchMark> mark;
  const MarkAnswer answer = mark_stopwatch(console.terminal, s.options, sight, mark);
  show_answer_row(console, fit_row(answer.line));
  if (!answer.taken) return std::nullopt;
  s.mark = PromptMark{*mark, sight, utc_text(mark->utc) + " "};
  return s.mark->text;
}

// The command prompt's line, where M as the first key is the stopwatch mark; Backspace
// right after it takes it back whole, and the answer row is again the last command's.
std::optional<std::string> read_command_line(Console& console, Session& s) {
  LineMark mark;
  mark.letter = STOPWATCH_LETTER;
  mark.take = [&] { return take_prompt_mark(console, s); };
  mark.dropped = [&] {
    s.mark.reset();
    show_answer_row(console, s.answer);
  };
  if (s.mark) mark.standing = s.mark->text;
  return read_prompt(console, s, COMMAND_PROMPT, &mark);
}

// The line the mark began, at Enter: the sight in one line at the mark's instant. When what
// follows the mark is refused, the mark stands at the next prompt, so that the moment is
// not lost; else it is spent.
void marked_sight(Console& console, Session& s, std::string_view line) {
  const PromptMark mark = *s.mark;
  s.mark.reset();
  const std::string_view rest = line.substr(std::min(line.size(), mark.text.size()));
  if (one_line_sight(console, s, rest, &mark)) s.mark = mark;
}

// The value chosen for E n: its number, 0 for Enter alone (every value), nullopt for
// anything else.
std::optional<int> chosen_value(std::string_view typed) {
  while (!typed.empty() && is_line_blank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && is_line_blank(typed.back())) typed.remove_suffix(1);
  if (typed.empty()) return 0;
  int value = 0;
  for (char ch : typed) {
    if (!is_digit(ch) || value > SIGHT_VALUE_COUNT) return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  if (value < 1 || value > SIGHT_VALUE_COUNT) return std::nullopt;
  return value;
}

// E n: the sight's values as a numbered list, then the one chosen asked alone, offering its
// value, or Enter for every prompt as N asks them. Esc leaves the sight as it was.
void edit_sight(Console& console, Session& s, std::size_t line_index) {
  const LoggedSight sight = s.log.sight(line_index);
  const std::string title = "SIGHT " + std::to_string(number_of_line(s, line_index));
  begin_entry_page(console, s, title, true);
  for (const std::string& row : sight_value_rows(sight)) print_line(console, row);
  end_line(console);
  for (;;) {
    print_text(console,
               "CHANGE WHICH (1-" + std::to_string(SIGHT_VALUE_COUNT) + ", ENTER: ALL) ? ");
    const std::optional<std::string> typed = read_line_or_escape(console);
    if (!typed) {
      s.answer = title + " AS IT WAS";
      return;
    }
    end_line(console);
    const std::optional<int> value = chosen_value(*typed);
    if (value == 0) {
      enter_and_keep(console, s, sight, line_index);
      return;
    }
    if (value) {
      enter_and_keep(
          console, s, sight, line_index,
          [value](Console& c, LoggedSight& changed) { enter_sight_value(c, changed, *value); },
          true);
      return;
    }
    print_line(console, "THE VALUES ARE 1 TO " + std::to_string(SIGHT_VALUE_COUNT) +
                            "; ENTER ASKS THEM ALL");
  }
}

void delete_sight(Console& console, Session& s, std::size_t line_index) {
  const std::size_t number = number_of_line(s, line_index);
  const LoggedSight sight = s.log.sight(line_index);
  const std::string name = "SIGHT " + std::to_string(number);
  if (!ask_yes(console, s, "DELETE " + name + ", " + sight.body + " AT " + utc_text(sight.utc))) {
    s.answer = name + " NOT DELETED";
    return;
  }
  LogChange change;
  change.kind = LogChangeKind::remove;
  change.was = sight;
  change.line_index = line_index;
  change_log(s, std::move(change));
  s.first = std::min(s.first, last_first(row_count(s)));
  s.answer = change_answer(name + " DELETED", keep(console, s));
}

void toggle_in_fix(Console& console, Session& s, std::size_t line_index) {
  LogChange change;
  change.kind = LogChangeKind::replace;
  change.was = s.log.sight(line_index);
  change.line_index = line_index;
  change.sight = change.was;
  change.sight.in_fix = !change.was.in_fix;
  const LoggedSight sight = change.sight;
  change_log(s, std::move(change));
  const Kept kept = keep(console, s);
  // Named by its number in the log as it is now, which a reading may have changed.
  const std::size_t at = line_of_sight(s.log, sight, line_index);
  const std::string name =
      "SIGHT " + std::to_string(number_of_line(s, at < s.log.line_count() ? at : line_index));
  s.answer =
      change_answer(sight.in_fix ? name + " BACK IN THE FIX" : name + " LEFT OUT OF THE FIX", kept);
}

void show_worked(Console& console, Session& s, std::size_t line_index) {
  const std::size_t number = number_of_line(s, line_index);
  const SightWorking& working = working_of(s, s.log.sight(line_index));
  if (!working.worked) {
    s.answer = fit_row("SIGHT " + std::to_string(number) + " CANNOT BE WORKED: " + working.error);
    return;
  }
  reset_scroll_region(console);
  print_sight_reduction(console, working.worked->record);
  close_sight_reduction(console);
  sight_latitude_page(console, "SIGHT " + std::to_string(number), s.log.sight(line_index),
                      *working.worked);
}

// The sheet of the fix, or of the lines of position about the DR when there is no fix; of
// a log without sights there is none.
void show_plot(Console& console, Session& s) {
  if (s.log.sight_count() == 0) {
    s.answer = "NO PLOTTING SHEET: THE LOG HAS NO SIGHTS YET";
    return;
  }
  plotting_sheet_screen(console, s.window.fix);
}

// S FILE: the log written whole into the other file, which the screen then goes on in. A
// file that already holds sights is replaced only when the navigator says so.
// S alone, or S naming the log that is open: the log on the screen written again.
void save_again(Console& console, Session& s) {
  if (read_only_reason(s)) {
    s.answer = refused_as_read_only();
    return;
  }
  const Kept kept = keep(console, s);
  const std::string done = kept.read_again ? std::string(READ_AGAIN) + "; " : std::string();
  s.answer = fit_row(kept.failed ? done + "STILL NOT SAVED: " + *kept.failed
                                 : done + "SAVED IN " + s.store->name());
}

void save_as(Console& console, Session& s, const std::string& path) {
  if (s.store->is_this_log(path)) {
    save_again(console, s);
    return;
  }
  std::string reason;
  std::unique_ptr<SightLogStore> other = s.store->open_other(path, reason);
  if (!other) {
    s.answer = fit_row("CANNOT OPEN " + echoed_text(path) + ": " + reason);
    return;
  }
  if (std::optional<std::string> read_only = other->read_only_reason()) {
    s.answer = "CANNOT SAVE IN " + other->name() + ": " + *read_only;
    return;
  }
  const LogReading there = read_sight_log(other->text());
  if (there.refusal) {
    s.answer = fit_row("CANNOT SAVE IN " + other->name() + ": " + *there.refusal);
    return;
  }
  const std::size_t sights = there.log.sight_count();
  if (there.log.line_count() > 0 &&
      !ask_yes(console, s,
               other->name() + " HOLDS A LOG OF " + std::to_string(sights) +
                   (sights == 1 ? " SIGHT" : " SIGHTS") + ": REPLACE IT")) {
    s.answer = "NOTHING SAVED IN " + other->name();
    return;
  }
  if (std::optional<std::string> failed = other->save(s.log.pieces())) {
    s.answer = "NOT SAVED IN " + other->name() + ": " + *failed;
    return;
  }
  s.other = std::move(other);
  s.store = s.other.get();
  s.not_a_log.reset();
  s.not_saved.reset();
  s.pending.clear();
  s.answer = fit_row("SAVED AS " + s.store->name() + "; THE LOG GOES ON THERE");
}

// Leaving: at once, or after a question when the log on the screen is not on disk.
bool may_leave(Console& console, Session& s) {
  if (!s.not_saved) return true;
  return ask_yes(console, s, "THE LOG ON THE SCREEN IS NOT SAVED: LEAVE ANYWAY");
}

// A command that changes the log: refused when the log cannot be written, and the line of
// its sight (nullopt with the answer set when there is none).
std::optional<std::size_t> changed_sight(Session& s, double number) {
  if (read_only_reason(s)) {
    s.answer = refused_as_read_only();
    return std::nullopt;
  }
  return line_index_of_sight(s, number);
}

void command_loop(Console& console, Session& s);

// The changes an earlier run could not save, offered at the open of a log that can be
// written: applied and saved on Y, left in their file on N.
void offer_recovery(Console& console, Session& s) {
  if (read_only_reason(s)) return;
  const std::optional<RecoveryFile> recovery = s.store->recovery();
  if (!recovery) return;
  const std::vector<LogChange> changes = read_recovery(recovery->text);
  if (changes.empty()) return;
  const std::string count =
      std::to_string(changes.size()) + (changes.size() == 1 ? " CHANGE" : " CHANGES");
  s.answer = fit_row("NOT SAVED LAST TIME, IN " + echoed_text(recovery->path) + ": " + count);
  if (!ask_yes(console, s, "APPLY THE " + count + " NOT SAVED LAST TIME")) {
    s.answer = fit_row("THE CHANGES STAY IN " + echoed_text(recovery->path));
    return;
  }
  for (const LogChange& change : changes) change_log(s, change);
  const Kept kept = keep(console, s);
  if (!kept.failed) s.store->remove_recovery();
  s.answer = fit_row(change_answer(count + " APPLIED", kept));
}

// The changes not on disk when the run is ended (a signal, Ctrl+C, the keyboard gone) go
// to the recovery file, which the line for standard error names.
void keep_for_recovery(const Session& s, std::string* note) {
  if (s.pending.empty()) return;
  std::string reason;
  const std::optional<std::string> path =
      s.store->write_recovery(recovery_text(s.pending, s.store->name()), reason);
  if (note == nullptr) return;
  *note = path ? "the changes not saved in " + echoed_text(s.store->name()) + " are in " +
                     echoed_text(*path) + "; the next --sights offers them"
               : "the changes not saved in " + echoed_text(s.store->name()) +
                     " are lost: no recovery file could be written: " + reason;
}

void sight_log_screen(Console& console, SightLogStore& store, std::string* note,
                      const SightLogOptions& options) {
  Session s;
  s.store = &store;
  s.options = options;
  // Asked once now, so that a gpsd which opens its receiver only for a client has a fix by N.
  if (options.gps != nullptr) options.gps->current_fix();
  LogReading reading = read_sight_log(store.take_text(), reading_progress(console, store.name()));
  s.not_a_log = std::move(reading.refusal);
  s.log = std::move(reading.log);
  refresh(s);
  s.first = last_first(row_count(s));  // the newest sights in view
  try {
    offer_recovery(console, s);
    command_loop(console, s);
  } catch (...) {
    keep_for_recovery(s, note);
    throw;
  }
}

void command_loop(Console& console, Session& s) {
  for (;;) {
    const std::optional<std::string> line = read_command_line(console, s);
    if (line && s.mark) {
      s.answer.clear();
      marked_sight(console, s, *line);
      continue;
    }
    s.mark.reset();  // Esc took the line back, and the mark with it
    // Esc at the prompt is Q.
    const LogCommand command = read_log_command(line ? *line : "Q");
    s.answer.clear();
    switch (command.kind) {
      case LogCommandKind::new_sight:
        if (read_only_reason(s)) {
          s.answer = refused_as_read_only();
        } else {
          new_sight(console, s);
        }
        break;
      case LogCommandKind::edit:
        if (std::optional<std::size_t> at = changed_sight(s, command.number)) {
          edit_sight(console, s, *at);
        }
        break;
      case LogCommandKind::remove:
        if (std::optional<std::size_t> at = changed_sight(s, command.number)) {
          delete_sight(console, s, *at);
        }
        break;
      case LogCommandKind::toggle_in_fix:
        if (std::optional<std::size_t> at = changed_sight(s, command.number)) {
          toggle_in_fix(console, s, *at);
        }
        break;
      case LogCommandKind::worked:
        if (std::optional<std::size_t> at = line_index_of_sight(s, command.number)) {
          show_worked(console, s, *at);
        }
        break;
      case LogCommandKind::fix:
        fix_screen(console, s.log, s.window.fix, s.store->name());
        break;
      case LogCommandKind::plot:
        show_plot(console, s);
        break;
      case LogCommandKind::compass: {
        compass_check_screen(console,
                             s.log.sight_count() == 0
                                 ? first_sight_defaults()
                                 : s.log.sight(s.log.line_of(s.log.sight_count())),
                             s.store->name());
        break;
      }
      case LogCommandKind::plan:
        s.answer = plan_screen(console, s.log);
        break;
      case LogCommandKind::save_as:
        save_as(console, s, command.file);
        break;
      case LogCommandKind::save_again:
        save_again(console, s);
        break;
      case LogCommandKind::one_line:
        one_line_sight(console, s, command.line);
        break;
      case LogCommandKind::leave:
        if (may_leave(console, s)) return;
        break;
      case LogCommandKind::nothing:
        break;
      case LogCommandKind::refused:
        s.answer = fit_row(command.answer);
        break;
    }
  }
}

}  // namespace

int run_sight_log(Console& console, SightLogStore& store, std::string* note,
                  const SightLogOptions& options) {
  return run_to_exit_status(console, [&] { sight_log_screen(console, store, note, options); });
}
