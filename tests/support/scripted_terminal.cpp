// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted terminal of the tests: key bursts released at blocks or fake times.
#include "support/scripted_terminal.h"

#include <algorithm>

void ScriptedTerminal::type(std::string keys) {
  bursts_.push_back(Burst{.keys = std::move(keys)});
}

void ScriptedTerminal::type_at(Nanos at, std::string keys) {
  Burst burst{.timed = true, .at = at, .keys = std::move(keys)};
  auto pos = std::upper_bound(timed_.begin(), timed_.end(), at,
                              [](Nanos t, const Burst& b) { return t < b.at; });
  timed_.insert(pos, std::move(burst));
}

void ScriptedTerminal::break_at_next_block() {
  bursts_.push_back(Burst{.is_break = true, .keys = {}});
}

void ScriptedTerminal::break_at(Nanos at) {
  Burst burst{.timed = true, .at = at, .is_break = true, .keys = {}};
  auto pos = std::upper_bound(timed_.begin(), timed_.end(), at,
                              [](Nanos t, const Burst& b) { return t < b.at; });
  timed_.insert(pos, std::move(burst));
}

void ScriptedTerminal::present(Screen& screen) {
  ++presents;
  screen.scrolls.clear();
  screen.scrolls_dropped = false;
  shown = screen;
}

// Keys of a burst: a two-character key is written as '\0' and its scan code.
static void push_keys(std::deque<std::string>& waiting, const std::string& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '\0' && i + 1 < keys.size()) {
      waiting.push_back(keys.substr(i, 2));
      ++i;
    } else {
      waiting.push_back(keys.substr(i, 1));
    }
  }
}

void ScriptedTerminal::release_due() {
  while (!timed_.empty() && timed_.front().at <= clock) {
    if (timed_.front().is_break) break_pending_ = true;
    push_keys(waiting_, timed_.front().keys);
    timed_.pop_front();
  }
}

std::string ScriptedTerminal::wait_key() {
  ++key_waits;
  release_due();
  if (break_pending_) {
    break_pending_ = false;
    throw BreakRequested{};
  }
  while (waiting_.empty()) {
    if (!bursts_.empty()) {
      Burst burst = std::move(bursts_.front());
      bursts_.pop_front();
      if (burst.is_break) throw BreakRequested{};
      push_keys(waiting_, burst.keys);
    } else if (!timed_.empty()) {
      // Nothing typed now: the navigator's next key comes at its time.
      clock = std::max(clock, timed_.front().at);
      release_due();
      if (break_pending_) {
        break_pending_ = false;
        throw BreakRequested{};
      }
    } else {
      throw EndOfInput{};
    }
  }
  std::string key = waiting_.front();
  waiting_.pop_front();
  return key;
}

std::string ScriptedTerminal::poll_key() {
  release_due();
  if (break_pending_) {
    break_pending_ = false;
    throw BreakRequested{};
  }
  if (waiting_.empty()) return "";
  std::string key = waiting_.front();
  waiting_.pop_front();
  return key;
}

std::string ScriptedTerminal::wait_key_for(Nanos timeout) {
  std::string key = poll_key();
  if (!key.empty()) return key;
  const Nanos end = clock + timeout;
  if (!timed_.empty() && timed_.front().at <= end) {
    clock = std::max(clock, timed_.front().at);
    return poll_key();
  }
  clock = end;
  return "";
}

void ScriptedTerminal::sleep_for(Nanos duration) {
  sleeps.push_back(duration);
  Nanos end = clock + duration;
  // A break during the sleep ends it at once.
  if (!timed_.empty() && timed_.front().is_break && timed_.front().at <= end) {
    clock = std::max(clock, timed_.front().at);
    release_due();
    break_pending_ = false;
    throw BreakRequested{};
  }
  clock = end;
}
