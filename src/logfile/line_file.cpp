// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a line to a shared file of lines under its lock, by an atomic replace.
#include "logfile/line_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "almanac/echoed_text.h"
#include "kept_file.h"
#include "logfile/posix_file.h"

namespace {

// How long another program's lock is waited for: an addition takes milliseconds.
constexpr int LOCK_TRIES = 100;
constexpr std::chrono::milliseconds LOCK_PAUSE{50};

// Takes the lock on FILE.lock in folder: the open lock, or the reason.
std::optional<std::string> take_lock(const SplitPath& split, FileDescriptor& lock) {
  const std::string lock_name = split.base + std::string(LOCK_SUFFIX);
  lock = FileDescriptor(open_retrying(in_folder(split.folder, lock_name).c_str(),
                                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, NEW_FILE_MODE));
  if (!lock.is_open()) return "cannot take the lock " + lock_name + ": " + errno_text(errno);
  for (int i = 0; i < LOCK_TRIES; ++i) {
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return std::nullopt;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return "cannot take the lock " + lock_name + ": " + errno_text(errno);
    }
    std::this_thread::sleep_for(LOCK_PAUSE);
  }
  return "the file is locked by another QUILLOR";
}

}  // namespace

std::optional<std::string> add_line_to_file(const std::string& path, const LineFileKind& kind,
                                            std::string_view line) {
  const std::optional<std::string> file = resolved_path(path);
  if (!file) return "cannot follow the link " + echoed_text(path) + ": " + errno_text(errno);
  const SplitPath split = split_path(*file);
  if (split.base.empty()) return echoed_text(path) + " is not a regular file";
  if (const int error = make_folders(split.folder); error != 0) {
    return "cannot make the file's folder: " + errno_text(error);
  }
  FileDescriptor lock;
  if (std::optional<std::string> refusal = take_lock(split, lock)) return refusal;
  remove_stale_temporary_files(split.folder, split.base);

  // What is on disk now, under the lock: another program may have added to it.
  std::string text;
  struct stat replaced {};
  FileDescriptor in(open_retrying(file->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  const bool exists = in.is_open();
  if (exists) {
    if (::fstat(in.get(), &replaced) != 0 || !S_ISREG(replaced.st_mode)) {
      return echoed_text(path) + " is not a regular file";
    }
    // The owner's write bit, read from the mode: root passes every access check.
    if ((replaced.st_mode & S_IWUSR) == 0) return "the file is read-only";
    if (const int error = read_whole(in.get(), text); error != 0) {
      return "cannot read " + echoed_text(path) + ": " + errno_text(error);
    }
    in.reset();
  } else if (errno != ENOENT) {
    return "cannot read " + echoed_text(path) + ": " + errno_text(errno);
  }
  if (!kind.is_kind(text)) return std::string(kind.not_kind);
  if (text.empty()) text = kind.heading;
  if (!text.ends_with('\n')) text += '\n';  // a last line without its end stays whole
  text += line;

  FileDescriptor folder(open_retrying(split.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.is_open()) return save_failed(errno);
  const std::string temporary = temporary_file_name(split.base);
  struct stat written {};
  const std::string_view pieces[] = {text};
  if (const int error = write_temporary_file(folder.get(), temporary, pieces,
                                             exists ? &replaced : nullptr, {}, written);
      error != 0) {
    return save_failed(error);
  }
  if (::renameat(folder.get(), temporary.c_str(), folder.get(), split.base.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return save_failed(error);
  }
  if (const int error = fsync_retrying(folder.get()); error != 0) {
    return "the line was added, but the folder may not be on the disk yet: " + errno_text(error);
  }
  return std::nullopt;
}
