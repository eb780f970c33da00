// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log on disk, where nothing typed may be lost.
// - The lock: flock on the sibling FILE.lock (never renamed, never removed), held from the
//   open to the end; a second program that finds it held opens the log read-only.
// - A save: the whole text to .FILE.PID.tmp in the same folder (created O_EXCL|O_NOFOLLOW,
//   so a planted link is never followed), fsynced, renamed over FILE, then the folder
//   fsynced; the existing file's mode is kept (read from the file itself, never through a
//   link); a new file is 0600 in folders made 0700, each folder made fsynced with its
//   parent. Any failure removes the temporary file and leaves FILE as it was.
// - Before every save: the lock file at the path must still be the one held (deleted or
//   replaced, it is locked again), and the file on disk the one last read or saved (its
//   device, inode, size and times); when it is not, it is read again and the save refused
//   with CHANGED_ON_DISK_REASON, for the screen to apply its changes to what is there now.
// - At the open, the temporary files of programs that are gone (their PID dead) are
//   removed, by the program that holds the lock.
// - Read-only, with the reason: a file that is not a log, a file with more than one name (a
//   hard link: a save would part the names, and a writer through the other name cannot be
//   seen), a file without its owner's write bit (even for root, who may write it anyway), a
//   file or a folder this user cannot write, the lock held elsewhere. The lock file is
//   made only for a log that can be written.
// - The recovery file: FILE.recovery beside the log, or, when the log's folder cannot be
//   written, the log's whole path with '%' for '/' and ".recovery" in the data folder.
// A log reached through a symbolic link is kept where the link points; the link stays.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logfile/posix_file.h"
#include "sightlog/sight_log_store.h"

inline constexpr std::string_view LOCKED_REASON = "the log is locked by another QUILLOR";
inline constexpr std::string_view READ_ONLY_FILE_REASON = "the file is read-only";
inline constexpr std::string_view HARD_LINK_REASON =
    "the file has another name (a hard link), which a save would part from it";
inline constexpr std::string_view RECOVERY_SUFFIX = ".recovery";

class FileSightLogStore final : public SightLogStore {
 public:
  // Opens the log at path (a file that does not exist yet is a new, empty log, made at the
  // first save). nullptr and the reason when it cannot be read at all: a folder in its
  // place, a file this user cannot read, a path through a file.
  static std::unique_ptr<FileSightLogStore> open(const std::string& path, std::string& reason);

  std::string name() const override { return name_; }
  std::string text() const override { return text_; }
  std::string take_text() override { return std::move(text_); }
  std::optional<std::string> read_only_reason() const override { return read_only_; }
  using SightLogStore::save;
  std::optional<std::string> save(std::span<const std::string_view> pieces,
                                  const std::function<bool(double done)>& stop = {}) override;
  bool is_this_log(std::string_view path) const override;
  std::unique_ptr<SightLogStore> open_other(std::string_view path, std::string& reason) override;
  std::optional<std::string> write_recovery(std::string_view text, std::string& reason) override;
  std::optional<RecoveryFile> recovery() const override;
  void remove_recovery() override;

  // What identifies the file on disk as the one last read or saved.
  struct FileIdentity {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long mtime_ns = 0, ctime_ns = 0;
    bool operator==(const FileIdentity&) const = default;
  };

 private:
  FileSightLogStore() = default;
  // Takes the lock on FILE.lock: nullopt, or the reason the log must stay read-only.
  std::optional<std::string> take_lock();
  // Before a save: the lock file at the path is the one held, or is locked again.
  std::optional<std::string> keep_lock();
  // Before a save, under the lock: nullopt when the file is the one last read or saved;
  // else it is read again and the reason is given.
  std::optional<std::string> check_file();
  // Reads the file at the path into text_ and identity_: 0 (also when there is none yet),
  // the errno, or -1 for a file that is not a regular one.
  int read_file();
  std::string path() const;
  std::string lock_path() const;
  // The recovery files' places: beside the log, then in the data folder.
  std::vector<std::string> recovery_paths() const;
  // At the first save of a new log: the folder made, the lock taken.
  std::optional<std::string> prepare_new_log();
  void remove_stale_temporary_files() const;
  std::string temporary_name() const;

  std::string name_;    // as given
  std::string folder_;  // where the file is (through a link, where the link points)
  std::string base_;    // the file's name in folder_
  std::string text_;
  FileIdentity identity_;  // of the file as last read or saved
  std::optional<std::string> read_only_;
  FileDescriptor lock_;
};

// The text of the log at path for `quillor --fix`, read as it is: no lock, nothing written
// or removed. nullopt and the reason ("cannot read sights.tsv: No such file or directory")
// when it cannot be read.
std::optional<std::string> read_log_file(const std::string& path, std::string& reason);
