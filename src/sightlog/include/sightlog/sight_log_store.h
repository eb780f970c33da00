// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sight log screen keeps the log: a small interface the program implements with
// the real file (lock, atomic replace) and the tests with a store in memory. The screen
// never touches the disk itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The reason save() gives when the log on disk is no longer the text last read or saved:
// text() then holds what is on disk now, for the screen to apply its changes to.
inline constexpr std::string_view CHANGED_ON_DISK_REASON = "the log was changed on disk";

// A recovery file of an earlier run: where it is and the changes it holds.
struct RecoveryFile {
  std::string path;
  std::string text;
};

class SightLogStore {
 public:
  virtual ~SightLogStore() = default;

  // The file as the heading row names it.
  virtual std::string name() const = 0;
  // The text of the log as it is now ("" for a log that does not exist yet).
  virtual std::string text() const = 0;
  // The same text handed over whole: a store that keeps a copy for nothing else gives it
  // up, so that a large log is not held twice.
  virtual std::string take_text() { return text(); }
  // Why the log cannot be written ("the log is locked by another QUILLOR", "not a QUILLOR
  // sight log", "the file is read-only", ...), or nullopt when it can.
  virtual std::optional<std::string> read_only_reason() const = 0;
  // Replaces the whole log with the text of the pieces, one after another, atomically:
  // either the new text is on disk when this returns nullopt, or the old log is as it was
  // and the reason is returned. Before it writes, it checks that it still holds the log's
  // lock and that the log on disk is the text last read or saved; when it is not, nothing is
  // written, text() is what is there now and the reason is CHANGED_ON_DISK_REASON. `stop` is
  // asked between the pieces of a long write, with the fraction of the text written so far:
  // true gives the save up (its temporary file removed, the log as it was).
  virtual std::optional<std::string> save(std::span<const std::string_view> pieces,
                                          const std::function<bool(double done)>& stop = {}) = 0;
  // The same for a text in one piece.
  std::optional<std::string> save(std::string_view text,
                                  const std::function<bool(double done)>& stop = {}) {
    return save(std::span<const std::string_view>(&text, 1), stop);
  }
  // True when path names this same log (S FILE naming the log that is open).
  virtual bool is_this_log(std::string_view path) const = 0;
  // Another log, for "S FILE": opened as this one was (nullptr and the reason when it
  // cannot be opened at all).
  virtual std::unique_ptr<SightLogStore> open_other(std::string_view path, std::string& reason) = 0;

  // The changes on the screen that are not on disk, kept in a recovery file when the program
  // is ended (beside the log, or in the data folder when the log's folder cannot be
  // written): its path, or nullopt and the reason.
  virtual std::optional<std::string> write_recovery(std::string_view text, std::string& reason) = 0;
  // The recovery file an earlier run left for this log, if there is one.
  virtual std::optional<RecoveryFile> recovery() const = 0;
  // Once its changes are in the log on disk.
  virtual void remove_recovery() = 0;
};
