// SPDX-License-Identifier: GPL-3.0-or-later
// A GPS for the tests: gives the fixes it was scripted with, one a call (the last one
// again once they run out; none when it has none), and counts the calls.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "gps/gps_source.h"

class FakeGpsSource final : public GpsSource {
 public:
  explicit FakeGpsSource(std::vector<std::optional<GpsFix>> fixes = {})
      : fixes_(std::move(fixes)) {}

  std::optional<GpsFix> current_fix() override {
    const std::size_t call = calls_++;
    if (fixes_.empty()) return std::nullopt;
    return fixes_[call < fixes_.size() ? call : fixes_.size() - 1];
  }

  std::size_t calls() const { return calls_; }

 private:
  std::vector<std::optional<GpsFix>> fixes_;
  std::size_t calls_ = 0;
};
