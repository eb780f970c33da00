// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of a file the program keeps, shared by the sight log's file and the class
// results file: a path split into its folder and name, a link followed to its file, the
// folders made and fsynced, a temporary file written whole (in pieces that can be given up)
// and fsynced beside the file it replaces, and the temporary files of programs that are
// gone removed.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr mode_t NEW_FOLDER_MODE = 0700;
inline constexpr mode_t NEW_FILE_MODE = 0600;
inline constexpr std::string_view LOCK_SUFFIX = ".lock";
inline constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

struct SplitPath {
  std::string folder;
  std::string base;
};

// "a/b/sights.tsv" -> "a/b" and "sights.tsv"; "sights.tsv" -> "." and "sights.tsv".
SplitPath split_path(const std::string& path);
std::string in_folder(const std::string& folder, std::string_view name);

// The file the path names, through a symbolic link to where it points, so that a save
// replaces the file and not the link. nullopt and errno set when a link leads nowhere.
std::optional<std::string> resolved_path(const std::string& path);

// fsync(2) of a folder by its path: 0, or the errno.
int fsync_folder(const std::string& folder);

// Makes folder and every missing folder above it, each 0700 whatever the umask; each folder
// made is fsynced, and so is its parent, whose entry for it is on disk only then. 0, or the
// errno.
int make_folders(const std::string& folder);

// "the save failed: No space left on device".
std::string save_failed(int error);

// Writes the pieces, one after another, to a new temporary file in the folder open as
// dir_fd, with the mode (and, where this user may, the owner) of the file it replaces
// (nullptr for a new file), fsyncs it and gives its identity in written. Between writes of
// up to 1 MiB it asks stop (when given) with the fraction written, and gives up with
// ECANCELED. 0, or the errno; the file is removed again when it fails.
int write_temporary_file(int dir_fd, const std::string& name,
                         std::span<const std::string_view> pieces, const struct stat* replaced,
                         const std::function<bool(double done)>& stop, struct stat& written);

// ".sights.tsv.1234.tmp": this program's temporary file for the file named base.
std::string temporary_file_name(std::string_view base);

// Removes the temporary files of base in folder left by programs that are gone (and one of
// this program's own PID, left by an earlier holder of it). For the program that holds the
// file's lock.
void remove_stale_temporary_files(const std::string& folder, std::string_view base);
