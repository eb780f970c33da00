// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sight log is when the command line names no FILE: sights.tsv in the quillor
// folder of the user's data folder, $XDG_DATA_HOME, or ~/.local/share when that is unset
// (the XDG base directory rules: an empty or relative XDG_DATA_HOME counts as unset); and
// the same for the program's other files there (the class results, results.tsv).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file called name in the quillor data folder, or nullopt.
std::optional<std::string> default_data_file_path(const char* xdg_data_home, const char* home,
                                                  std::string_view name);
// file when given, else that default from the environment; nullopt and the reason ("no
// home folder for what: ...") when there is none.
std::optional<std::string> data_file_path(const std::optional<std::string>& file,
                                          std::string_view name, std::string_view what,
                                          std::string& reason);

// The default log from the two variables' values (nullptr for unset), or nullopt when
// neither gives an absolute folder.
std::optional<std::string> default_sight_log_path(const char* xdg_data_home, const char* home);

// The log to open: file when given, else the default from the environment (HOME, or the
// user's home folder in the password database when HOME is unset). nullopt and the
// reason when there is no home folder to put it in.
std::optional<std::string> sight_log_path(const std::optional<std::string>& file,
                                          std::string& reason);
