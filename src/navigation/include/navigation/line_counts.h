// SPDX-License-Identifier: GPL-3.0-or-later
// A count over the lines of a log (which lines are sights, say), kept as a Fenwick tree:
// how many counted lines stand before a line, and which line is the n-th counted one, each
// in O(log n); a line counted or no longer counted, or one more line at the end, the same.
// So a log of a million lines numbers its sights without a pass over them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class LineCounts {
 public:
  // One count a line, 0 or 1, made in one pass.
  void assign(const std::vector<std::uint8_t>& counted);
  void push_back(bool counted);
  // The line's count from 0 to 1 (delta +1) or from 1 to 0 (delta -1).
  void change(std::size_t line, int delta);
  // How many lines before `line` (0-based) are counted.
  std::size_t before(std::size_t line) const;
  std::size_t total() const { return total_; }
  // The line that is the n-th counted one (0-based), n < total().
  std::size_t nth(std::size_t n) const;
  void reserve(std::size_t lines) { tree_.reserve(lines + 1); }

 private:
  // tree_[i] (1-based) counts the lines (i - lowbit(i), i]; tree_[0] is unused.
  std::vector<std::uint32_t> tree_ = {0};
  std::size_t total_ = 0;
};
