// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log through a long run of changes, against a plain list of its lines: sights
// added, replaced and deleted in a random order among comments, a blank line, a line that
// cannot be read, a line ended by CR LF and a last line without its newline. After each
// change the whole file, the numbers of the sights and rows, the file line of the line that
// cannot be read, and the sights by their instant (newest in the fix first, those since an
// instant, the newest) are those of the list; the file is written as a few pieces, the runs
// of unchanged text and the changed lines, however long the log.
#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigation/sight_log.h"

namespace {

LoggedSight sight_at(int day, int hour, int minute, bool in_fix, double hs_minutes) {
  LoggedSight s;
  s.utc = {2026, 12, day, hour, minute, 0};
  s.body = "SIRIUS";
  s.hs = {31, hs_minutes};
  s.ic_min = 1.5;
  s.height_m = 2;
  s.dr_lat = {{41, 19.6}, LatitudeName::north};
  s.dr_lon = {{70, 6.1}, {"W"}};
  s.course_deg = 90;
  s.speed_kn = 6;
  s.in_fix = in_fix;
  return s;
}

// Seconds of an instant, counted here apart from the log's own count.
long long seconds_of(const CivilInstant& t) {
  using namespace std::chrono;
  const sys_days day{year{t.year} / t.month / t.day};
  return duration_cast<seconds>(day.time_since_epoch()).count() + t.hour * 3600LL +
         t.minute * 60LL + t.second;
}

struct ModelLine {
  std::string text;  // as written
  LogLineKind kind = LogLineKind::comment;
  LoggedSight sight;  // a sight's
  bool removed = false;
};

struct Model {
  std::vector<ModelLine> lines;
  std::string file() const {
    std::string text = log_heading();
    for (const ModelLine& line : lines) {
      if (!line.removed) text += line.text + "\n";
    }
    return text;
  }
  bool is_sight(std::size_t i) const {
    return !lines[i].removed && lines[i].kind == LogLineKind::sight;
  }
};

// Every question the log answers, against the list.
void expect_as_listed(const SightLog& log, const Model& model) {
  ASSERT_EQ(write_sight_log(log), model.file());
  std::vector<std::size_t> sights;
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < model.lines.size(); ++i) {
    if (model.is_sight(i)) sights.push_back(i);
    if (!model.lines[i].removed && model.lines[i].kind != LogLineKind::comment) rows.push_back(i);
  }
  ASSERT_EQ(log.sight_count(), sights.size());
  for (std::size_t n = 1; n <= sights.size(); ++n) {
    ASSERT_EQ(log.line_of(n), sights[n - 1]);
    ASSERT_EQ(log.number_of(sights[n - 1]), n);
    EXPECT_EQ(sight_line(log.sight(sights[n - 1])), sight_line(model.lines[sights[n - 1]].sight));
  }
  ASSERT_EQ(log.row_count(), rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) ASSERT_EQ(log.row_line(r), rows[r]);
  for (std::size_t line : log.unreadable_lines()) {
    int present_before = 0;
    for (std::size_t i = 0; i < line; ++i) present_before += model.lines[i].removed ? 0 : 1;
    EXPECT_EQ(log.file_line_number(line), 3 + present_before);
  }

  // By instant, the later line first among sights of one instant.
  const auto later = [&](std::size_t a, std::size_t b) {
    const long long ta = seconds_of(model.lines[a].sight.utc);
    const long long tb = seconds_of(model.lines[b].sight.utc);
    return ta != tb ? ta > tb : a > b;
  };
  std::vector<std::size_t> marked;
  for (std::size_t i : sights) {
    if (model.lines[i].sight.in_fix) marked.push_back(i);
  }
  std::sort(marked.begin(), marked.end(), later);
  std::vector<std::size_t> visited;
  log.visit_marked_newest_first([&](std::size_t index) {
    visited.push_back(index);
    return false;
  });
  EXPECT_EQ(visited, marked);
  std::vector<std::size_t> by_time = sights;
  std::sort(by_time.begin(), by_time.end(), later);
  if (by_time.empty()) {
    EXPECT_EQ(log.newest_sight(), std::nullopt);
    return;
  }
  EXPECT_EQ(log.newest_sight(), by_time.front());
  // Since the instant of each sight in turn.
  for (std::size_t from : sights) {
    const long long start = seconds_of(model.lines[from].sight.utc);
    std::vector<std::size_t> since;
    for (std::size_t i : sights) {
      if (seconds_of(model.lines[i].sight.utc) >= start) since.push_back(i);
    }
    EXPECT_EQ(log.sights_since(log.line(from).utc_s), since) << "since line " << from;
  }
}

TEST(SightLogChanges, AreThoseOfAPlainListOfItsLines) {
  std::mt19937 random(1224);
  Model model;
  model.lines.push_back({"# round of 24 December", LogLineKind::comment, {}});
  for (int k = 0; k < 8; ++k) {
    const LoggedSight s = sight_at(24, 6, k * 3 % 10, k % 3 != 0, k);
    model.lines.push_back({sight_line(s), LogLineKind::sight, s});
    if (k == 2) model.lines.push_back({"", LogLineKind::comment, {}});
    if (k == 4) {
      std::string bad = sight_line(s);
      bad.replace(bad.find("31 04.0"), 7, "31 7x.4");
      model.lines.push_back({bad, LogLineKind::unreadable, {}});
    }
    if (k == 5) model.lines.back().text += "\r";  // kept as it was, read without it
  }
  // The text read ends without a newline, which the file then gets.
  std::string text = model.file();
  text.pop_back();
  LogReading reading = read_sight_log(text);
  ASSERT_FALSE(reading.refusal);
  SightLog& log = reading.log;
  ASSERT_NO_FATAL_FAILURE(expect_as_listed(log, model));

  int changes = 0;
  for (int step = 0; step < 80; ++step) {
    std::vector<std::size_t> present;
    for (std::size_t i = 0; i < model.lines.size(); ++i) {
      if (model.is_sight(i)) present.push_back(i);
    }
    const int kind = present.empty() ? 0 : static_cast<int>(random() % 3);
    const LoggedSight s = sight_at(23 + static_cast<int>(random() % 3),
                                   static_cast<int>(random() % 24), static_cast<int>(random() % 4),
                                   random() % 4 != 0, static_cast<double>(random() % 60));
    if (kind == 0) {
      EXPECT_EQ(log.add_sight(s), model.lines.size());
      model.lines.push_back({sight_line(s), LogLineKind::sight, s});
    } else {
      const std::size_t at = present[random() % present.size()];
      if (kind == 1) {
        log.replace_sight(at, s);
        model.lines[at] = {sight_line(s), LogLineKind::sight, s};
      } else {
        log.remove_sight(at);
        model.lines[at].removed = true;
      }
    }
    ++changes;
    ASSERT_NO_FATAL_FAILURE(expect_as_listed(log, model)) << "after change " << changes;
    // The heading, the runs of lines as read and the changed lines with their newlines.
    EXPECT_LE(log.pieces().size(), 3U + 3U * static_cast<std::size_t>(changes));
  }
}

// A sight made or changed that the reader would refuse (the Moon without a limb) is read
// back from its line at once: it is the line that cannot be read it will be at the next
// opening, kept word for word with its reason, and no sight.
TEST(SightLogChanges, ASightThatDoesNotReadBackIsALineThatCannotBeRead) {
  LogReading reading = read_sight_log(log_heading() + sight_line(sight_at(24, 6, 0, true, 1)) +
                                      "\n" + sight_line(sight_at(24, 6, 3, true, 2)) + "\n");
  SightLog& log = reading.log;
  LoggedSight moon = sight_at(24, 7, 0, true, 3);
  moon.body = "MOON";
  const std::size_t added = log.add_sight(moon);
  log.replace_sight(0, moon);
  EXPECT_EQ(log.sight_count(), 1U);
  EXPECT_EQ(log.line_of(1), 1U);
  EXPECT_EQ(log.row_count(), 3U);
  EXPECT_EQ(log.unreadable_lines(), (std::vector<std::size_t>{0, added}));
  EXPECT_EQ(log.reason(added), "limb '-' must be L or U for the MOON");
  EXPECT_EQ(log.newest_sight(), 1U);
  EXPECT_EQ(write_sight_log(log), log_heading() + sight_line(moon) + "\n" +
                                      sight_line(sight_at(24, 6, 3, true, 2)) + "\n" +
                                      sight_line(moon) + "\n");
}

}  // namespace
