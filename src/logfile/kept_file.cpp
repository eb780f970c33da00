// SPDX-License-Identifier: GPL-3.0-or-later
// The kept file's pieces, on the system calls of posix_file.h.
#include "kept_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "logfile/posix_file.h"

namespace {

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

// Writes the pieces one after another, in writes of up to 1 MiB (small pieces gathered
// into one), asking stop between them with the fraction written: 0, the errno, or
// ECANCELED. Each MiB is sent on to the disk as the next is written, and waited for before
// the one after, so that the fsync at the end has little left to do and a stop is never
// far behind.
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

}  // namespace

SplitPath split_path(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string in_folder(const std::string& folder, std::string_view name) {
  return folder + (folder.back() == '/' ? "" : "/") + std::string(name);
}

std::optional<std::string> resolved_path(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* target = ::realpath(path.c_str(), nullptr);
  if (target == nullptr) return std::nullopt;
  std::string resolved = target;
  std::free(target);  // NOLINT(cppcoreguidelines-no-malloc): realpath's own buffer
  return resolved;
}

int fsync_folder(const std::string& folder) {
  FileDescriptor fd(open_retrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.is_open()) return errno;
  return fsync_retrying(fd.get());
}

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

// The reasons are short, for a row of the screen that already names the file.
std::string save_failed(int error) {
  return "the save failed: " + errno_text(error);
}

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

std::string temporary_file_name(std::string_view base) {
  return "." + std::string(base) + "." + std::to_string(::getpid()) + std::string(TEMPORARY_SUFFIX);
}

void remove_stale_temporary_files(const std::string& folder_path, std::string_view base) {
  FileDescriptor folder(open_retrying(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.is_open()) return;
  DIR* entries = ::fdopendir(folder.get());
  if (entries == nullptr) return;
  const int folder_fd = folder.release();  // closedir closes it
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(entries)) {
    const pid_t pid = temporary_file_pid(entry->d_name, base);
    // This program's own PID: a file left by an earlier holder of the PID, since this
    // program has written nothing yet.
    if (pid > 0 && (pid == ::getpid() || process_is_gone(pid))) stale.emplace_back(entry->d_name);
  }
  for (const std::string& name : stale) ::unlinkat(folder_fd, name.c_str(), 0);
  ::closedir(entries);
}
