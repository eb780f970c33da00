// SPDX-License-Identifier: GPL-3.0-or-later
// The sight log's file: the open (lock, text, read-only reasons, stale temporary files),
// the atomic save and the plain read of --fix.
#include "logfile/sight_log_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "almanac/echoed_text.h"
#include "logfile/sight_log_path.h"
#include "navigation/sight_log.h"

namespace {

constexpr mode_t NEW_FOLDER_MODE = 0700;
constexpr mode_t NEW_FILE_MODE = 0600;
constexpr std::string_view LOCK_SUFFIX = ".lock";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

struct SplitPath {
  std::string folder;
  std::string base;
};

// "a/b/sights.tsv" -> "a/b" and "sights.tsv"; "sights.tsv" -> "." and "sights.tsv".
SplitPath split_path(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string in_folder(const std::string& folder, std::string_view name) {
  return folder + (folder.back() == '/' ? "" : "/") + std::string(name);
}

// The file the path names, through a symbolic link to where it points, so that a save
// replaces the file and not the link. nullopt and errno set when a link leads nowhere.
std::optional<std::string> resolved_path(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* target = ::realpath(path.c_str(), nullptr);
  if (target == nullptr) return std::nullopt;
  std::string resolved = target;
  std::free(target);  // NOLINT(cppcoreguidelines-no-malloc): realpath's own buffer
  return resolved;
}

// fsync(2) of a folder by its path: 0, or the errno.
int fsync_folder(const std::string& folder) {
  FileDescriptor fd(open_retrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.is_open()) return errno;
  return fsync_retrying(fd.get());
}

// Makes folder and every missing folder above it, each 0700 whatever the umask; each folder
// made is fsynced, and so is its parent, whose entry for it is on disk only then.
int make_folders(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const SplitPath up = split_path(folder);
  if (up.folder != folder) {
    if (const int error = make_folders(up.folder); error != 0) return error;
  }
  if (::mkdir(folder.c_str(), NEW_FOLDER_MODE) != 0) return errno == EEXIST ? 0 : errno;
  if (::chmod(folder.c_str(), NEW_FOLDER_MODE) != 0) return errno;
  if (const int error = fsync_folder(folder); error != 0) return error;
  return fsync_folder(up.folder);
}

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

// Writes the pieces one after another, in writes of up to 1 MiB (small pieces gathered
// into one), asking stop between them with the fraction written: 0, the errno, or
// ECANCELED. Each MiB is sent on to
// the disk as the next is written, and waited for before the one after, so that the fsync
// at the end has little left to do and a stop is never far behind.
int write_in_pieces(int fd, std::span<const std::string_view> pieces,
                    const std::function<bool(double done)>& stop) {
  constexpr std::size_t WRITE_SIZE = std::size_t{1} << 20U;
  constexpr std::size_t GATHERED = std::size_t{64} << 10U;  // pieces below this are gathered
  std::size_t total = 0;
  for (std::string_view piece : pieces) total += piece.size();
  std::string gathered;
  off_t written = 0;
  off_t synced = 0;  // the bytes before this are on their way to the disk
  const auto write_out = [&](std::string_view text) {
    if (stop &&
        stop(static_cast<double>(written) / static_cast<double>(std::max<std::size_t>(total, 1)))) {
      return ECANCELED;
    }
    if (const int error = write_whole(fd, text); error != 0) return error;
    written += static_cast<off_t>(text.size());
    if (written - synced >= static_cast<off_t>(WRITE_SIZE)) {
      // The MiB before these started, then waited for: the rest is the kernel's to start.
      if (synced > 0) {
        ::sync_file_range(
            fd, 0, synced,
            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
      }
      ::sync_file_range(fd, synced, written - synced, SYNC_FILE_RANGE_WRITE);
      synced = written;
    }
    return 0;
  };
  for (std::string_view piece : pieces) {
    if (piece.size() < GATHERED) {
      gathered += piece;
      if (gathered.size() < WRITE_SIZE) continue;
      piece = {};
    }
    if (!gathered.empty()) {
      if (const int error = write_out(gathered); error != 0) return error;
      gathered.clear();
    }
    for (; !piece.empty(); piece.remove_prefix(std::min(piece.size(), WRITE_SIZE))) {
      if (const int error = write_out(piece.substr(0, WRITE_SIZE)); error != 0) return error;
    }
  }
  return gathered.empty() ? 0 : write_out(gathered);
}

// The PID in a temporary file's name, ".sights.tsv.1234.tmp", or 0 when the name is not
// one of this log's temporary files.
pid_t temporary_file_pid(std::string_view name, std::string_view base) {
  const std::string prefix = "." + std::string(base) + ".";
  if (name.size() <= prefix.size() + TEMPORARY_SUFFIX.size() ||
      name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - TEMPORARY_SUFFIX.size()) != TEMPORARY_SUFFIX) {
    return 0;
  }
  const std::string_view digits =
      name.substr(prefix.size(), name.size() - prefix.size() - TEMPORARY_SUFFIX.size());
  if (digits.size() > 9 || digits.front() == '0') return 0;  // PIDs stay below 2^22
  pid_t pid = 0;
  for (char digit : digits) {
    if (digit < '0' || digit > '9') return 0;
    pid = pid * 10 + (digit - '0');
  }
  return pid;
}

bool process_is_gone(pid_t pid) {
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// read_file's answer for a file that is not a regular one (or a link in its place).
constexpr int NOT_REGULAR = -1;

std::string unreadable_reason(const std::string& path, int error) {
  if (error == NOT_REGULAR || error == ELOOP) return echoed_text(path) + " is not a regular file";
  return "cannot read " + echoed_text(path) + ": " + errno_text(error);
}

// The reasons are short, for a row of the screen that already names the file.
std::string save_failed(int error) {
  return "the save failed: " + errno_text(error);
}

// Writes text to a new temporary file in the folder open as dir_fd, with the mode (and,
// where this user may, the owner) of the file it replaces, fsyncs it and gives its
// identity in written. 0, or the errno; the file is removed again when it fails.
int write_temporary_file(int dir_fd, const std::string& name,
                         std::span<const std::string_view> pieces, const struct stat* replaced,
                         const std::function<bool(double done)>& stop, struct stat& written) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  FileDescriptor file(openat_retrying(dir_fd, name.c_str(), flags, NEW_FILE_MODE));
  if (!file.is_open() && errno == EEXIST) {
    // Ours by its PID but not by this program: left by a program that had the same PID,
    // or planted. Unlinking it never follows it.
    if (::unlinkat(dir_fd, name.c_str(), 0) != 0) return errno;
    file = FileDescriptor(openat_retrying(dir_fd, name.c_str(), flags, NEW_FILE_MODE));
  }
  if (!file.is_open()) return errno;
  int error = 0;
  const mode_t mode = replaced != nullptr ? (replaced->st_mode & 07777) : NEW_FILE_MODE;
  if (::fchmod(file.get(), mode) != 0) error = errno;
  if (error == 0 && replaced != nullptr &&
      (replaced->st_uid != ::geteuid() || replaced->st_gid != ::getegid())) {
    // Kept when allowed (root saving another user's log); a user's own group may differ.
    [[maybe_unused]] const int kept = ::fchown(file.get(), replaced->st_uid, replaced->st_gid);
  }
  if (error == 0) error = write_in_pieces(file.get(), pieces, stop);
  if (error == 0) error = fsync_retrying(file.get());
  if (error == 0 && ::fstat(file.get(), &written) != 0) error = errno;
  if (const int closed = file.close_now(); error == 0) error = closed;
  if (error != 0) ::unlinkat(dir_fd, name.c_str(), 0);
  return error;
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
    const std::string temporary =
        "." + split.base + "." + std::to_string(::getpid()) + std::string(TEMPORARY_SUFFIX);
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
  return "." + base_ + "." + std::to_string(::getpid()) + std::string(TEMPORARY_SUFFIX);
}

void FileSightLogStore::remove_stale_temporary_files() const {
  FileDescriptor folder(open_retrying(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.is_open()) return;
  DIR* entries = ::fdopendir(folder.get());
  if (entries == nullptr) return;
  const int folder_fd = folder.release();  // closedir closes it
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(entries)) {
    const pid_t pid = temporary_file_pid(entry->d_name, base_);
    // This program's own PID: a file left by an earlier holder of the PID, since this
    // program has written nothing yet.
    if (pid > 0 && (pid == ::getpid() || process_is_gone(pid))) stale.emplace_back(entry->d_name);
  }
  for (const std::string& name : stale) ::unlinkat(folder_fd, name.c_str(), 0);
  ::closedir(entries);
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
