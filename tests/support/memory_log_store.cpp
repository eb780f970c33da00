// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory sight log store of the tests.
#include "support/memory_log_store.h"

MemoryLogStore::MemoryLogStore(MemoryDisk& disk, std::string path)
    : disk_(disk), path_(std::move(path)), seen_(disk_text()) {}

std::string MemoryLogStore::disk_text() const {
  auto file = disk_.files.find(path_);
  return file == disk_.files.end() ? std::string() : file->second;
}

std::optional<std::string> MemoryLogStore::read_only_reason() const {
  auto reason = disk_.read_only.find(path_);
  if (reason == disk_.read_only.end()) return std::nullopt;
  return reason->second;
}

std::optional<std::string> MemoryLogStore::save(std::span<const std::string_view> pieces,
                                                const std::function<bool(double done)>& stop) {
  if (std::optional<std::string> reason = read_only_reason()) return reason;
  if (auto failing = disk_.failing.find(path_); failing != disk_.failing.end()) {
    return failing->second;
  }
  if (disk_text() != seen_) {
    seen_ = disk_text();
    return std::string(CHANGED_ON_DISK_REASON);
  }
  for (int piece = 0; piece < disk_.pieces_a_save; ++piece) {
    if (disk_.after_piece) disk_.after_piece();
    if (stop && stop(static_cast<double>(piece) / disk_.pieces_a_save)) {
      return std::string("the save was given up");
    }
  }
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  seen_ = text;
  disk_.files[path_] = std::move(text);
  ++disk_.saves;
  return std::nullopt;
}

std::unique_ptr<SightLogStore> MemoryLogStore::open_other(std::string_view path,
                                                          std::string& reason) {
  if (disk_.unopenable.contains(path)) {
    reason = "no such folder";
    return nullptr;
  }
  return std::make_unique<MemoryLogStore>(disk_, std::string(path));
}

std::optional<std::string> MemoryLogStore::write_recovery(std::string_view text,
                                                          std::string& /*reason*/) {
  disk_.files[path_ + ".recovery"] = std::string(text);
  return path_ + ".recovery";
}

std::optional<RecoveryFile> MemoryLogStore::recovery() const {
  auto file = disk_.files.find(path_ + ".recovery");
  if (file == disk_.files.end()) return std::nullopt;
  return RecoveryFile{file->first, file->second};
}

void MemoryLogStore::remove_recovery() {
  disk_.files.erase(path_ + ".recovery");
}
