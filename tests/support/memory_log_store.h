// SPDX-License-Identifier: GPL-3.0-or-later
// A sight log store in memory for the tests of the sight log screens: files are texts in a
// shared map, any of which can be made read-only (refused before anything is typed) or
// failing (each write refused, as on a full disk), so that each way the program's file
// store answers can be played without a disk.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "sightlog/sight_log_store.h"

struct MemoryDisk {
  std::map<std::string, std::string, std::less<>> files;      // path -> text; absent: no file
  std::map<std::string, std::string, std::less<>> read_only;  // path -> the reason given
  std::set<std::string, std::less<>> unopenable;              // open_other refuses these
  std::map<std::string, std::string, std::less<>> failing;    // path -> why each save fails
  int saves = 0;                                              // saves that reached the disk
  // A long save: each save asks its stop this many times, once after each piece, with the
  // fraction written, and calls after_piece before it asks (a test moves its clock there).
  int pieces_a_save = 0;
  std::function<void()> after_piece;
};

class MemoryLogStore : public SightLogStore {
 public:
  MemoryLogStore(MemoryDisk& disk, std::string path);

  std::string name() const override { return path_; }
  // The text as last read (at the store's making, or when a save found it changed) or saved.
  std::string text() const override { return seen_; }
  std::optional<std::string> read_only_reason() const override;
  using SightLogStore::save;
  std::optional<std::string> save(std::span<const std::string_view> pieces,
                                  const std::function<bool(double done)>& stop = {}) override;
  bool is_this_log(std::string_view path) const override { return path == path_; }
  std::unique_ptr<SightLogStore> open_other(std::string_view path, std::string& reason) override;
  // The recovery file is the log's path and ".recovery" on the same disk.
  std::optional<std::string> write_recovery(std::string_view text, std::string& reason) override;
  std::optional<RecoveryFile> recovery() const override;
  void remove_recovery() override;

 private:
  std::string disk_text() const;
  MemoryDisk& disk_;
  std::string path_;
  std::string seen_;
};
