// SPDX-License-Identifier: GPL-3.0-or-later
// The Fenwick tree of LineCounts: node i holds the count of the lowbit(i) lines that end at
// line i (1-based), so a prefix is the sum of one node per bit of its length.
#include "navigation/line_counts.h"

namespace {

std::size_t lowbit(std::size_t i) {
  return i & (~i + 1);
}

}  // namespace

void LineCounts::assign(const std::vector<std::uint8_t>& counted) {
  tree_.assign(counted.size() + 1, 0);
  total_ = 0;
  for (std::size_t i = 1; i < tree_.size(); ++i) {
    tree_[i] += counted[i - 1];
    total_ += counted[i - 1];
    if (const std::size_t parent = i + lowbit(i); parent < tree_.size()) tree_[parent] += tree_[i];
  }
}

void LineCounts::push_back(bool counted) {
  // The new node covers (i - lowbit(i), i]: the lines before it in that span, and itself.
  const std::size_t i = tree_.size();
  const std::size_t first = i - lowbit(i);  // the lines 0 .. first - 1 are not in the node
  tree_.push_back(static_cast<std::uint32_t>(before(i - 1) - before(first) + (counted ? 1 : 0)));
  if (counted) ++total_;
}

void LineCounts::change(std::size_t line, int delta) {
  for (std::size_t i = line + 1; i < tree_.size(); i += lowbit(i)) {
    tree_[i] = static_cast<std::uint32_t>(static_cast<std::int64_t>(tree_[i]) + delta);
  }
  total_ = static_cast<std::size_t>(static_cast<std::int64_t>(total_) + delta);
}

std::size_t LineCounts::before(std::size_t line) const {
  std::size_t sum = 0;
  for (std::size_t i = line; i > 0; i -= lowbit(i)) sum += tree_[i];
  return sum;
}

std::size_t LineCounts::nth(std::size_t n) const {
  // Down from the highest power of two: the longest prefix that counts at most n lines.
  std::size_t step = 1;
  while (step * 2 < tree_.size()) step *= 2;
  std::size_t at = 0;
  std::size_t left = n;
  for (; step > 0; step /= 2) {
    if (at + step < tree_.size() && tree_[at + step] <= left) {
      at += step;
      left -= tree_[at];
    }
  }
  return at;  // the lines 0 .. at - 1 count n: line `at` is the n-th
}
