// SPDX-License-Identifier: GPL-3.0-or-later
// The default places of the program's files, from XDG_DATA_HOME and HOME.
#include "logfile/sight_log_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view DATA_FOLDER = "/quillor/";
constexpr std::string_view SIGHT_LOG = "sights.tsv";

bool is_absolute(const char* folder) {
  return folder != nullptr && folder[0] == '/';
}

}  // namespace

std::optional<std::string> default_data_file_path(const char* xdg_data_home, const char* home,
                                                  std::string_view name) {
  if (is_absolute(xdg_data_home)) {
    return std::string(xdg_data_home) + std::string(DATA_FOLDER) + std::string(name);
  }
  if (is_absolute(home)) {
    return std::string(home) + "/.local/share" + std::string(DATA_FOLDER) + std::string(name);
  }
  return std::nullopt;
}

std::optional<std::string> data_file_path(const std::optional<std::string>& file,
                                          std::string_view name, std::string_view what,
                                          std::string& reason) {
  if (file) return file;
  const char* home = std::getenv("HOME");
  if (!is_absolute(home)) {
    const passwd* user = getpwuid(getuid());
    if (user != nullptr) home = user->pw_dir;
  }
  std::optional<std::string> path =
      default_data_file_path(std::getenv("XDG_DATA_HOME"), home, name);
  if (!path) {
    reason =
        "no home folder for " + std::string(what) + ": set HOME or XDG_DATA_HOME, or name the FILE";
  }
  return path;
}

std::optional<std::string> default_sight_log_path(const char* xdg_data_home, const char* home) {
  return default_data_file_path(xdg_data_home, home, SIGHT_LOG);
}

std::optional<std::string> sight_log_path(const std::optional<std::string>& file,
                                          std::string& reason) {
  return data_file_path(file, SIGHT_LOG, "the sight log", reason);
}
