// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's file: the open (lock, text, read-only reasons, stale temporary files),
// the atomic save and the plain read of --fix.
#include "logfile/sight_log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "almanac/echoed_text.h"
#include "kept_file.h"
#include "logfile/sight_log_path.h"
#include "navigation/sight_log.h"

namespace {

// The identity of what stands at path, never through a link (a link is not the file).
FileSightLogStore::FileIdentity identity_of(const struct stat& st) {
  FileSightLogStore::FileIdentity id;
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.mtime_ns = st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec;
  id.ctime_ns = st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec;
  return id;
}

// The text of a large log in pages of 2 MiB where the kernel has them: a log of a million
// sights is read into 45 pages instead of 23 000, and given back as fast. Only advice: where
// the kernel has none to give, the pages are the usual ones.
void ask_for_large_pages(char* data, std::size_t size) {
  constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20U;
  const std::size_t into_page = reinterpret_cast<std::uintptr_t>(data) % LARGE_PAGE;
  const std::size_t skip = into_page == 0 ? 0 : LARGE_PAGE - into_page;
  if (size <= skip + LARGE_PAGE) return;
  const std::size_t length = (size - skip) / LARGE_PAGE * LARGE_PAGE;
  ::madvise(data + skip, length, MADV_HUGEPAGE);
}

// read_file's answer for a file that is not a regular one (or a link in its place).
constexpr int NOT_REGULAR = -1;

std::string unreadable_reason(const std::string& path, int error) {
  if (error == NOT_REGULAR || error == ELOOP) return echoed_text(path) + " is not a regular file";
  return "cannot read " + echoed_text(path) + ": " + errno_text(error);
}

// Why this user cannot write the file or its folder, or nullopt. The owner's write bit
// is read from the mode itself: root passes every access check.
std::optional<std::string> write_refusal(const std::string& folder, const std::string& path,
                                         bool exists) {
  if (exists) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) {
      return std::string(READ_ONLY_FILE_REASON);
    }
    if (st.st_nlink > 1) return std::string(HARD_LINK_REASON);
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
    reason = "cannot follow the link " + echoed_text(path) + ": " + errno_text(errno);
    return nullptr;
  }
  SplitPath split = split_path(*file);
  struct stat st {};
  if (split.base.empty() || (::stat(file->c_str(), &st) == 0 && !S_ISREG(st.st_mode))) {
    reason = echoed_text(path) + " is not a regular file";
    return nullptr;
  }
  auto store = std::unique_ptr<FileSightLogStore>(new FileSightLogStore());
  store->name_ = path;
  store->folder_ = std::move(split.folder);
  store->base_ = std::move(split.base);
  if (const int error = store->read_file(); error != 0) {
    reason = unreadable_reason(path, error);
    return nullptr;
  }

  // Read-only for what the file is first; the lock (and its file) only for a log that can
  // be written, and then the file read again if it changed before the lock was taken.
  store->read_only_ = log_heading_refusal(store->text_);
  if (!store->read_only_) {
    store->read_only_ = write_refusal(store->folder_, store->path(), store->identity_.exists);
  }
  if (store->read_only_) return store;
  const FileIdentity read = store->identity_;
  store->read_only_ = store->take_lock();
  if (store->read_only_) {
    store->lock_.reset();  // a program that never writes holds no lock
    return store;
  }
  if (store->lock_.is_open()) {
    struct stat now {};
    const bool exists = ::lstat(store->path().c_str(), &now) == 0;
    if (exists != read.exists || (exists && identity_of(now) != read)) {
      if (const int error = store->read_file(); error != 0) {
        reason = unreadable_reason(path, error);
        return nullptr;
      }
      store->read_only_ = log_heading_refusal(store->text_);
      if (store->read_only_) {
        store->lock_.reset();
        return store;
      }
    }
    store->remove_stale_temporary_files();
  }
  return store;
}

int FileSightLogStore::read_file() {
  // Never through a link that was not there at the open; a FIFO must not hang us.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
  FileDescriptor in(open_retrying(path().c_str(), flags));
  text_.clear();
  identity_ = FileIdentity{};
  if (!in.is_open()) return errno == ENOENT ? 0 : errno;  // none yet: a new log
  struct stat st {};
  if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return NOT_REGULAR;
  // Room for the whole file at once: grown by doubling, a large log would hold twice its size.
  text_.reserve(static_cast<std::size_t>(st.st_size) + 1);
  ask_for_large_pages(text_.data(), text_.capacity());
  if (const int error = read_whole(in.get(), text_); error != 0) {
    text_.clear();
    return error;
  }
  identity_ = identity_of(st);
  return 0;
}

std::string FileSightLogStore::path() const {
  return in_folder(folder_, base_);
}

std::string FileSightLogStore::lock_path() const {
  return in_folder(folder_, base_ + std::string(LOCK_SUFFIX));
}

std::optional<std::string> FileSightLogStore::take_lock() {
  const std::string lock_file = lock_path();
  FileDescriptor lock(
      open_retrying(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, NEW_FILE_MODE));
  const int error = lock.is_open() ? 0 : errno;
  if (error == EACCES || error == EROFS) {
    // flock needs no write access: a lock file this user may only read still locks.
    lock = FileDescriptor(open_retrying(lock_file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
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

std::optional<std::string> FileSightLogStore::keep_lock() {
  struct stat held {};
  struct stat there {};
  if (::fstat(lock_.get(), &held) == 0 && ::lstat(lock_path().c_str(), &there) == 0 &&
      held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
    return std::nullopt;
  }
  // Deleted or replaced: another program may have locked a new one meanwhile.
  lock_.reset();
  if (std::optional<std::string> refusal = take_lock()) return refusal;
  if (!lock_.is_open()) return "cannot take the lock " + base_ + std::string(LOCK_SUFFIX);
  return std::nullopt;
}

std::optional<std::string> FileSightLogStore::check_file() {
  struct stat st {};
  const bool exists = ::lstat(path().c_str(), &st) == 0;
  if (exists && S_ISLNK(st.st_mode)) {
    read_only_ = "a link has taken the log's place";
    return read_only_;
  }
  if (exists && S_ISREG(st.st_mode) && st.st_nlink > 1) {
    read_only_ = std::string(HARD_LINK_REASON);  // linked since the open
    return read_only_;
  }
  if (exists == identity_.exists && (!exists || identity_of(st) == identity_)) return std::nullopt;
  if (const int error = read_file(); error != 0) return unreadable_reason(name_, error);
  read_only_ = log_heading_refusal(text_);
  if (read_only_) {
    lock_.reset();
    return read_only_;
  }
  return std::string(CHANGED_ON_DISK_REASON);
}

std::optional<std::string> FileSightLogStore::prepare_new_log() {
  if (const int error = make_folders(folder_); error != 0) {
    return "cannot make the log's folder: " + errno_text(error);
  }
  if (std::optional<std::string> locked = take_lock()) return locked;
  if (!lock_.is_open()) return "cannot take the lock " + base_ + std::string(LOCK_SUFFIX);
  return std::nullopt;
}

std::optional<std::string> FileSightLogStore::save(std::span<const std::string_view> pieces,
                                                   const std::function<bool(double done)>& stop) {
  if (read_only_) return read_only_;
  if (std::optional<std::string> refusal = lock_.is_open() ? keep_lock() : prepare_new_log()) {
    return refusal;
  }
  const std::string file = path();
  struct stat replaced {};
  if (::lstat(file.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode) &&
      (replaced.st_mode & S_IWUSR) == 0) {
    read_only_ = std::string(READ_ONLY_FILE_REASON);  // made read-only since the open
    return read_only_;
  }
  // Another program, or a hand, may have changed the log since it was read: a log made
  // meanwhile by a program that had no lock yet is such a change too.
  if (std::optional<std::string> changed = check_file()) return changed;
  const bool replacing = identity_.exists;
  FileDescriptor folder(open_retrying(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.is_open()) return save_failed(errno);
  const std::string temporary = temporary_name();
  struct stat written {};
  if (const int error = write_temporary_file(folder.get(), temporary, pieces,
                                             replacing ? &replaced : nullptr, stop, written);
      error != 0) {
    return error == ECANCELED ? std::string("the save was given up") : save_failed(error);
  }
  if (::renameat(folder.get(), temporary.c_str(), folder.get(), base_.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return save_failed(error);
  }
  text_.clear();  // the screen holds the log; text() is what was last read
  // The rename itself sets the file's change time: its identity is read once it is there.
  struct stat there {};
  identity_ = ::lstat(file.c_str(), &there) == 0 ? identity_of(there) : identity_of(written);
  // The rename is on disk only once the folder is.
  if (const int error = fsync_retrying(folder.get()); error != 0) {
    return "the log was replaced, but its folder may not be on the disk yet: " + errno_text(error);
  }
  return std::nullopt;
}

bool FileSightLogStore::is_this_log(std::string_view path) const {
  struct stat there {};
  struct stat here {};
  const std::string other_path(path);
  if (::stat(other_path.c_str(), &there) == 0) {
    return ::lstat(this->path().c_str(), &here) == 0 && there.st_dev == here.st_dev &&
           there.st_ino == here.st_ino;
  }
  // Neither is on disk yet: the same place by name.
  const std::optional<std::string> resolved = resolved_path(other_path);
  return other_path == name_ || (resolved && *resolved == this->path());
}

std::unique_ptr<SightLogStore> FileSightLogStore::open_other(std::string_view path,
                                                             std::string& reason) {
  return open(std::string(path), reason);
}

std::vector<std::string> FileSightLogStore::recovery_paths() const {
  std::vector<std::string> paths = {path() + std::string(RECOVERY_SUFFIX)};
  std::string ignored;
  if (const std::optional<std::string> data_log = sight_log_path(std::nullopt, ignored)) {
    std::string whole = path();
    if (whole.front() != '/') {
      if (char* cwd = ::getcwd(nullptr, 0); cwd != nullptr) {
        whole = in_folder(cwd, whole);
        std::free(cwd);  // NOLINT(cppcoreguidelines-no-malloc): getcwd's own buffer
      }
    }
    std::replace(whole.begin(), whole.end(), '/', '%');
    paths.push_back(in_folder(split_path(*data_log).folder, whole + std::string(RECOVERY_SUFFIX)));
  }
  return paths;
}

std::optional<std::string> FileSightLogStore::write_recovery(std::string_view text,
                                                             std::string& reason) {
  for (const std::string& place : recovery_paths()) {
    const SplitPath split = split_path(place);
    if (const int error = make_folders(split.folder); error != 0) {
      reason = errno_text(error);
      continue;
    }
    FileDescriptor folder(open_retrying(split.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.is_open()) {
      reason = errno_text(errno);
      continue;
    }
    const std::string temporary = temporary_file_name(split.base);
    struct stat written {};
    const std::string_view pieces[] = {text};
    int error = write_temporary_file(folder.get(), temporary, pieces, nullptr, {}, written);
    if (error == 0 &&
        ::renameat(folder.get(), temporary.c_str(), folder.get(), split.base.c_str()) != 0) {
      error = errno;
      ::unlinkat(folder.get(), temporary.c_str(), 0);
    }
    if (error == 0) error = fsync_retrying(folder.get());
    if (error == 0) return place;
    reason = errno_text(error);
  }
  return std::nullopt;
}

std::optional<RecoveryFile> FileSightLogStore::recovery() const {
  for (const std::string& place : recovery_paths()) {
    std::string reason;
    if (std::optional<std::string> text = read_log_file(place, reason)) {
      return RecoveryFile{place, std::move(*text)};
    }
  }
  return std::nullopt;
}

void FileSightLogStore::remove_recovery() {
  for (const std::string& place : recovery_paths()) {
    if (::unlink(place.c_str()) == 0) fsync_folder(split_path(place).folder);
  }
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
    reason = unreadable_reason(path, errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = unreadable_reason(path, NOT_REGULAR);
    return std::nullopt;
  }
  std::string text;
  text.reserve(static_cast<std::size_t>(st.st_size) + 1);
  ask_for_large_pages(text.data(), text.capacity());
  if (const int error = read_whole(in.get(), text); error != 0) {
    reason = unreadable_reason(path, error);
    return std::nullopt;
  }
  return text;
}
