// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log screen. Row 1 names the file and row 2 the columns; rows 3-24 show the
// sights and the lines that cannot be read, in file order, scrolled with the page and
// cursor keys when there are more; row 25 says which rows are in view, row 26 why the log
// cannot be written (or was not written), row 27 the answer to the last command, rows
// 28-29 the commands, and row 30 the prompt. The log in memory is what the screen shows:
// each change is made there first and then written whole, so that when the disk refuses
// it nothing typed is lost, and S FILE can save it elsewhere.
#include "sightlog/sight_log_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/char_classes.h"
#include "console/entry.h"
#include "console/run_status.h"
#include "console/text_columns.h"
#include "navigation/fix.h"
#include "navigation/sight_figures.h"
#include "navigation/sight_log.h"
#include "navigation/sight_work.h"
#include "sight/sight_reduction_screen.h"
#include "sightlog/fix_screen.h"
#include "sightlog/log_command.h"
#include "sightlog/log_texts.h"
#include "sightlog/logged_sight_entry.h"
#include "sightlog/plotting_sheet_screen.h"
#include "sightlog/sight_working_page.h"

namespace {

constexpr int LIST_TOP = 3;
constexpr int LIST_ROWS = 22;  // rows 3-24
constexpr int ENTRY_TOP = 3;   // the prompts of a sight scroll under its heading
constexpr std::string_view KEYS_1 =
    "N NEW SIGHT   E n EDIT   D n DELETE   X n LEAVE OUT OF THE FIX OR PUT BACK";
constexpr std::string_view KEYS_2 =
    "W n WORKED   F FIX   P PLOTTING SHEET   S FILE SAVE AS FILE   Q OR ESC LEAVE";
constexpr std::string_view ELSEWHERE = "S FILE SAVES THE SIGHTS ELSEWHERE";
constexpr std::string_view COMMAND_PROMPT = "COMMAND ? ";
// The reason a file whose first line is not the log's is never written (the file store
// gives it too, as its read-only reason).
constexpr std::string_view NOT_A_LOG = "not a QUILLOR sight log";

struct Session {
  SightLogStore* store = nullptr;
  std::unique_ptr<SightLogStore> other;  // the store S FILE went on in
  bool is_log = true;                    // false: the file is not a sight log
  SightLog log;
  FixResult fix;
  std::vector<SightWorking> working;     // of each sight, by its number - 1
  std::optional<std::string> not_saved;  // why the log on the screen is not on disk
  std::size_t first = 0;                 // the row of the list shown first
  std::string answer;                    // to the last command
};

// Why nothing may be written to the log, or nullopt.
std::optional<std::string> read_only_reason(const Session& s) {
  if (std::optional<std::string> reason = s.store->read_only_reason()) return reason;
  if (!s.is_log) return std::string(NOT_A_LOG);
  return std::nullopt;
}

// The fix and the working of every sight, after each change of the log: the fix works
// each sight, and only one it could not work is worked again, for the reason.
void refresh(Session& s) {
  s.fix = compute_fix(s.log);
  s.working.clear();
  const std::vector<std::size_t> indexes = sight_indexes(s.log);
  for (std::size_t n = 0; n < indexes.size(); ++n) {
    const FixSight& sight = s.fix.sights[n];
    s.working.push_back(sight.worked ? SightWorking{sight.worked, ""}
                                     : work_logged_sight(s.log.lines[indexes[n]].sight));
  }
}

// The rows of the list: each sight and each line that cannot be read, in file order.
std::vector<std::string> list_rows(const Session& s) {
  std::vector<std::string> rows;
  std::size_t number = 0;
  for (std::size_t i = 0; i < s.log.lines.size(); ++i) {
    const LogLine& line = s.log.lines[i];
    if (line.kind == LogLineKind::sight) {
      ++number;
      rows.push_back(sight_row(static_cast<int>(number), line.sight, s.working[number - 1],
                               s.fix.sights[number - 1].use));
    } else if (line.kind == LogLineKind::unreadable) {
      rows.push_back(unreadable_log_row(i, line));
    }
  }
  return rows;
}

// The row of the list that shows a line of the log.
std::size_t list_row_of(const Session& s, std::size_t line_index) {
  std::size_t row = 0;
  for (std::size_t i = 0; i < line_index && i < s.log.lines.size(); ++i) {
    if (s.log.lines[i].kind != LogLineKind::comment) ++row;
  }
  return row;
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
void draw_list(Console& console, const Session& s) {
  set_scroll_region(console, LIST_TOP, SCREEN_ROWS);
  const std::vector<std::string> rows = list_rows(s);
  for (std::size_t i = 0; i < LIST_ROWS; ++i) {
    const std::size_t row = s.first + i;
    if (rows.empty() && i == 0) {
      print_row(console, "    NO SIGHTS YET: N ENTERS THE FIRST");
    } else {
      print_row(console, row < rows.size() ? rows[row] : "");
    }
  }
  if (rows.size() > LIST_ROWS) {
    const std::size_t last = std::min(s.first + LIST_ROWS, rows.size());
    print_row(console, "ROWS " + std::to_string(s.first + 1) + "-" + std::to_string(last) + " OF " +
                           std::to_string(rows.size()) + "   PGUP PGDN UP DOWN HOME END SCROLL");
  } else {
    print_row(console, "");
  }
}

// The whole screen, with the prompt (the command's, or a question) on row 30.
void draw(Console& console, const Session& s, std::string_view prompt) {
  set_scroll_region(console, 1, SCREEN_ROWS);
  print_row(console, "SIGHT LOG  " + s.store->name());
  print_row(console, log_columns_row());
  draw_list(console, s);
  std::string state;
  if (s.not_saved) {
    state = "NOT SAVED: " + *s.not_saved;
  } else if (std::optional<std::string> reason = read_only_reason(s)) {
    state = "READ-ONLY: " + *reason;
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
  const std::size_t rows = list_rows(s).size();
  const std::size_t before = s.first;
  const std::size_t last = last_first(rows);
  if (key == std::string_view("\0I", 2)) s.first = s.first > LIST_ROWS ? s.first - LIST_ROWS : 0;
  if (key == std::string_view("\0Q", 2)) s.first = std::min(s.first + LIST_ROWS, last);
  if (key == std::string_view("\0H", 2) && s.first > 0) --s.first;
  if (key == std::string_view("\0P", 2) && s.first < last) ++s.first;
  if (key == std::string_view("\0G", 2)) s.first = 0;
  if (key == std::string_view("\0O", 2)) s.first = last;
  return s.first != before;
}

// A line read at the prompt on row 30, the list scrolling meanwhile; nullopt for Esc.
std::optional<std::string> read_prompt(Console& console, Session& s, std::string_view prompt) {
  draw(console, s, prompt);
  return read_line_or_escape(console, [&](std::string_view key) {
    if (scroll(s, key)) draw_list(console, s);
  });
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

// Writes the whole log; the reason when the store refused it (the log stays on the screen).
std::optional<std::string> keep(Session& s) {
  s.not_saved = s.store->save(write_sight_log(s.log));
  return s.not_saved;
}

// The answer to a change of a log that cannot be written (row 26 says why).
std::string refused_as_read_only() {
  return "THE LOG IS READ-ONLY: " + std::string(ELSEWHERE);
}

// The answer to a change made on the screen: as kept, or why it is not on disk.
std::string change_answer(const std::string& done, const std::optional<std::string>& failed) {
  if (!failed) return done;
  return done + " ON THE SCREEN ONLY: NOT SAVED";
}

// The index in the log of the line that holds sight number n, or nullopt with the answer
// set.
std::optional<std::size_t> line_index_of_sight(Session& s, double number) {
  const std::vector<std::size_t> indexes = sight_indexes(s.log);
  if (number <= static_cast<double>(indexes.size())) {
    return indexes[static_cast<std::size_t>(number) - 1];
  }
  s.answer = "THERE IS NO SIGHT " + plain_text(number) +
             (indexes.empty() ? std::string(": THE LOG HAS NO SIGHTS YET")
                              : ": THE SIGHTS ARE 1 TO " + std::to_string(indexes.size()));
  return std::nullopt;
}

// The number (1, 2, ...) of the sight on that line of the log.
std::size_t number_of_line(const Session& s, std::size_t line_index) {
  const std::vector<std::size_t> indexes = sight_indexes(s.log);
  return static_cast<std::size_t>(std::find(indexes.begin(), indexes.end(), line_index) -
                                  indexes.begin()) +
         1;
}

// The entry of a sight, its working and its keeping: a new one (replaces empty) or an
// edit of the sight on that line. The sight goes into the log in memory before the store
// is asked to write it, and stays there and on the working page when the store refuses.
void enter_and_keep(Console& console, Session& s, LoggedSight sight,
                    std::optional<std::size_t> replaces) {
  const std::size_t number =
      replaces ? number_of_line(s, *replaces) : sight_indexes(s.log).size() + 1;
  const std::string title = "SIGHT " + std::to_string(number);
  std::optional<WorkedSight> worked;
  while (!worked) {
    reset_scroll_region(console);
    clear_screen(console);
    print_line(console, fit_row((replaces ? "EDIT " : "NEW ") + title + "   " + s.store->name()));
    set_scroll_region(console, ENTRY_TOP, SCREEN_ROWS);
    enter_logged_sight(console, sight);
    SightWorking working = work_logged_sight(sight);
    worked = std::move(working.worked);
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

  LogLine line;
  line.kind = LogLineKind::sight;
  line.sight = sight;
  if (replaces) {
    s.log.lines[*replaces] = std::move(line);
  } else {
    s.log.lines.push_back(std::move(line));
  }
  refresh(s);
  show_list_row(s, list_row_of(s, replaces ? *replaces : s.log.lines.size() - 1));

  print_sight_working(console, title, sight, *worked);
  if (const std::optional<std::string> failed = keep(s)) {
    print_line(console, fit_row("NOT KEPT IN " + s.store->name() + ": " + *failed));
    print_line(console, "THE SIGHT STAYS IN THE LOG ON THE SCREEN; " + std::string(ELSEWHERE));
    s.answer = title + " ON THE SCREEN ONLY: NOT SAVED";
  } else {
    print_line(console, fit_row("KEPT AS " + title + " IN " + s.store->name()));
    s.answer = title + " KEPT";
  }
  end_line(console);
  press_enter_to_continue(console);
}

void new_sight(Console& console, Session& s) {
  const std::vector<std::size_t> indexes = sight_indexes(s.log);
  LoggedSight sight = indexes.empty() ? first_sight_defaults() : s.log.lines[indexes.back()].sight;
  sight.in_fix = true;
  enter_and_keep(console, s, sight, std::nullopt);
}

void delete_sight(Console& console, Session& s, std::size_t line_index) {
  const std::size_t number = number_of_line(s, line_index);
  const LoggedSight& sight = s.log.lines[line_index].sight;
  const std::string name = "SIGHT " + std::to_string(number);
  if (!ask_yes(console, s, "DELETE " + name + ", " + sight.body + " AT " + utc_text(sight.utc))) {
    s.answer = name + " NOT DELETED";
    return;
  }
  s.log.lines.erase(s.log.lines.begin() + static_cast<std::ptrdiff_t>(line_index));
  refresh(s);
  s.first = std::min(s.first, last_first(list_rows(s).size()));
  s.answer = change_answer(name + " DELETED", keep(s));
}

void toggle_in_fix(Session& s, std::size_t line_index) {
  LoggedSight& sight = s.log.lines[line_index].sight;
  sight.in_fix = !sight.in_fix;
  const std::string name = "SIGHT " + std::to_string(number_of_line(s, line_index));
  const std::string done = sight.in_fix ? name + " BACK IN THE FIX" : name + " LEFT OUT OF THE FIX";
  refresh(s);
  s.answer = change_answer(done, keep(s));
}

void show_worked(Console& console, Session& s, std::size_t line_index) {
  const std::size_t number = number_of_line(s, line_index);
  const SightWorking& working = s.working[number - 1];
  if (!working.worked) {
    s.answer = fit_row("SIGHT " + std::to_string(number) + " CANNOT BE WORKED: " + working.error);
    return;
  }
  reset_scroll_region(console);
  print_sight_reduction(console, working.worked->record);
  close_sight_reduction(console);
}

// The sheet of the fix, or of the lines of position about the DR when there is no fix; of
// a log without sights there is none.
void show_plot(Console& console, Session& s) {
  if (s.fix.sights.empty()) {
    s.answer = "NO PLOTTING SHEET: THE LOG HAS NO SIGHTS YET";
    return;
  }
  plotting_sheet_screen(console, s.fix);
}

// S FILE: the log written whole into the other file, which the screen then goes on in. A
// file that already holds sights is replaced only when the navigator says so.
void save_as(Console& console, Session& s, const std::string& path) {
  std::string reason;
  std::unique_ptr<SightLogStore> other = s.store->open_other(path, reason);
  if (!other) {
    s.answer = "CANNOT OPEN " + path + ": " + reason;
    return;
  }
  if (std::optional<std::string> read_only = other->read_only_reason()) {
    s.answer = "CANNOT SAVE IN " + other->name() + ": " + *read_only;
    return;
  }
  const LogReading there = read_sight_log(other->text());
  if (!there.is_log) {
    s.answer = "CANNOT SAVE IN " + other->name() + ": " + std::string(NOT_A_LOG);
    return;
  }
  const std::size_t sights = sight_indexes(there.log).size();
  if (!there.log.lines.empty() &&
      !ask_yes(console, s,
               other->name() + " HOLDS A LOG OF " + std::to_string(sights) +
                   (sights == 1 ? " SIGHT" : " SIGHTS") + ": REPLACE IT")) {
    s.answer = "NOTHING SAVED IN " + other->name();
    return;
  }
  if (std::optional<std::string> failed = other->save(write_sight_log(s.log))) {
    s.answer = "NOT SAVED IN " + other->name() + ": " + *failed;
    return;
  }
  s.other = std::move(other);
  s.store = s.other.get();
  s.is_log = true;
  s.not_saved.reset();
  s.answer = "SAVED AS " + s.store->name() + "; THE LOG GOES ON THERE";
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

void sight_log_screen(Console& console, SightLogStore& store) {
  Session s;
  s.store = &store;
  LogReading reading = read_sight_log(store.text());
  s.is_log = reading.is_log;
  s.log = std::move(reading.log);
  refresh(s);
  s.first = last_first(list_rows(s).size());  // the newest sights in view

  for (;;) {
    const std::optional<std::string> line = read_prompt(console, s, COMMAND_PROMPT);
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
          enter_and_keep(console, s, s.log.lines[*at].sight, at);
        }
        break;
      case LogCommandKind::remove:
        if (std::optional<std::size_t> at = changed_sight(s, command.number)) {
          delete_sight(console, s, *at);
        }
        break;
      case LogCommandKind::toggle_in_fix:
        if (std::optional<std::size_t> at = changed_sight(s, command.number)) {
          toggle_in_fix(s, *at);
        }
        break;
      case LogCommandKind::worked:
        if (std::optional<std::size_t> at = line_index_of_sight(s, command.number)) {
          show_worked(console, s, *at);
        }
        break;
      case LogCommandKind::fix:
        fix_screen(console, s.log, s.fix, s.store->name());
        break;
      case LogCommandKind::plot:
        show_plot(console, s);
        break;
      case LogCommandKind::save_as:
        save_as(console, s, command.file);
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

int run_sight_log(Console& console, SightLogStore& store) {
  return run_to_exit_status(console, [&] { sight_log_screen(console, store); });
}
