// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's file: the open (lock, text, read-only reasons, stale temporary files),
// the atomic save and the plain read of --fix.
#include "logfile/sight_log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "kept_file.h"
#include "navigation/sight_log.h"

namespace {

// Why this user cannot write the file or its folder, or nullopt. The owner's write bit
// is read from the mode itself: root passes every access check.
std::optional<std::string> write_refusal(const std::string& folder, const std::string& path,
                                         bool exists) {
  if (exists) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) {
      return std::string(READ_ONLY_FILE_REASON);
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
      return "the file cannot be written: " + errno_text(errno);
    }
  }
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && errno != ENOENT) {
    return "the folder cannot be written: " + errno_text(errno);
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<FileSightLogStore> FileSightLogStore::open(const std::string& path,
                                                           std::string& reason) {
  const std::optional<std::string> file = resolved_path(path);
  if (!file) {
    reason = "cannot follow the link " + path + ": " + errno_text(errno);
    return nullptr;
  }
  SplitPath split = split_path(*file);
  struct stat st {};
  if (split.base.empty() || (::stat(file->c_str(), &st) == 0 && !S_ISREG(st.st_mode))) {
    reason = path + " is not a regular file";
    return nullptr;
  }
  auto store = std::unique_ptr<FileSightLogStore>(new FileSightLogStore());
  store->name_ = path;
  store->folder_ = std::move(split.folder);
  store->base_ = std::move(split.base);

  // The lock before the text: what is read is then what no other program is changing.
  std::optional<std::string> locked = store->take_lock();

  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;  // a FIFO must not hang us
  FileDescriptor in(open_retrying(file->c_str(), flags));
  if (in.is_open()) {
    if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
      reason = path + " is not a regular file";
      return nullptr;
    }
    if (const int error = read_whole(in.get(), store->text_); error != 0) {
      reason = "cannot read " + path + ": " + errno_text(error);
      return nullptr;
    }
    store->exists_ = true;
  } else if (errno != ENOENT) {
    reason = "cannot read " + path + ": " + errno_text(errno);
    return nullptr;
  }

  // The most telling reason first: a lock failure in a folder this user cannot write is
  // told as the folder.
  if (locked && *locked == LOCKED_REASON) {
    store->read_only_ = std::move(locked);
  } else if (!read_sight_log(store->text_).is_log) {
    store->read_only_ = std::string(NOT_A_LOG_REASON);
  } else {
    store->read_only_ = write_refusal(store->folder_, *file, store->exists_);
    if (!store->read_only_) store->read_only_ = std::move(locked);
  }
  if (store->read_only_) {
    store->lock_.reset();  // a program that never writes holds no lock
  } else if (store->lock_.is_open()) {
    store->remove_stale_temporary_files();
  }
  return store;
}

std::optional<std::string> FileSightLogStore::take_lock() {
  const std::string lock_path = in_folder(folder_, std::string(base_) + std::string(LOCK_SUFFIX));
  FileDescriptor lock(
      open_retrying(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, NEW_FILE_MODE));
  const int error = lock.is_open() ? 0 : errno;
  if (error == EACCES || error == EROFS) {
    // flock needs no write access: a lock file this user may only read still locks.
    lock = FileDescriptor(open_retrying(lock_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  }
  if (!lock.is_open()) {
    if (error == ENOENT) return std::nullopt;  // no folder yet: locked at the first save
    return "cannot take the lock " + base_ + std::string(LOCK_SUFFIX) + ": " + errno_text(error);
  }
  int result = 0;
  do {
    result = ::flock(lock.get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    if (errno == EWOULDBLOCK) return std::string(LOCKED_REASON);
    return "cannot take the lock " + base_ + std::string(LOCK_SUFFIX) + ": " + errno_text(errno);
  }
  lock_ = std::move(lock);
  return std::nullopt;
}

std::optional<std::string> FileSightLogStore::prepare_new_log() {
  if (const int error = make_folders(folder_); error != 0) {
    return "cannot make the log's folder: " + errno_text(error);
  }
  if (std::optional<std::string> locked = take_lock()) {
    if (*locked == LOCKED_REASON) read_only_ = locked;
    return locked;
  }
  if (!lock_.is_open()) return "cannot take the lock " + base_ + std::string(LOCK_SUFFIX);
  // Another program may have made the log while this one had no lock yet: its sights are
  // not in this text, so it is not replaced.
  struct stat st {};
  if (!exists_ && ::stat(in_folder(folder_, base_).c_str(), &st) == 0) {
    read_only_ = "another QUILLOR has made this log meanwhile: open it again";
    lock_.reset();
    return read_only_;
  }
  return std::nullopt;
}

std::optional<std::string> FileSightLogStore::save(std::string_view text) {
  if (read_only_) return read_only_;
  if (!lock_.is_open()) {
    if (std::optional<std::string> refusal = prepare_new_log()) return refusal;
  }
  const std::string path = in_folder(folder_, base_);
  struct stat replaced {};
  const bool replacing = ::stat(path.c_str(), &replaced) == 0;
  if (replacing && (replaced.st_mode & S_IWUSR) == 0) {
    read_only_ = std::string(READ_ONLY_FILE_REASON);  // made read-only since the open
    return read_only_;
  }
  FileDescriptor folder(open_retrying(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.is_open()) return save_failed(errno);
  const std::string temporary = temporary_name();
  if (const int error =
          write_temporary_file(folder.get(), temporary, text, replacing ? &replaced : nullptr);
      error != 0) {
    return save_failed(error);
  }
  if (::renameat(folder.get(), temporary.c_str(), folder.get(), base_.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return save_failed(error);
  }
  text_ = std::string(text);
  exists_ = true;
  // The rename is on disk only once the folder is.
  if (const int error = fsync_retrying(folder.get()); error != 0) {
    return "the log was replaced, but its folder may not be on the disk yet: " + errno_text(error);
  }
  return std::nullopt;
}

std::unique_ptr<SightLogStore> FileSightLogStore::open_other(std::string_view path,
                                                             std::string& reason) {
  return open(std::string(path), reason);
}

std::string FileSightLogStore::temporary_name() const {
  return temporary_file_name(base_);
}

void FileSightLogStore::remove_stale_temporary_files() const {
  ::remove_stale_temporary_files(folder_, base_);
}

std::optional<std::string> read_log_file(const std::string& path, std::string& reason) {
  FileDescriptor in(open_retrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!in.is_open()) {
    reason = "cannot read " + path + ": " + errno_text(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = path + " is not a regular file";
    return std::nullopt;
  }
  std::string text;
  if (const int error = read_whole(in.get(), text); error != 0) {
    reason = "cannot read " + path + ": " + errno_text(error);
    return std::nullopt;
  }
  return text;
}
