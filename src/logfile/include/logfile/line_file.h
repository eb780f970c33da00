// SPDX-License-Identifier: GPL-3.0-or-later
// A file of lines that programs only add to, as the class results are kept: many students'
// practices may end at once, each adding its line to one shared file.
// - The lock: flock on the sibling FILE.lock (never renamed, never removed), held only
//   while a line is added; a program that finds it held waits for it, up to a few seconds.
// - An addition: the file read under the lock, the line added, the whole text written to
//   .FILE.PID.tmp in the same folder (O_EXCL|O_NOFOLLOW), fsynced, renamed over FILE, then
//   the folder fsynced, as the sight log is saved: a kill at any moment leaves the file as
//   it was or with the line. A new file is 0600 in a folder made 0700, and begins with the
//   kind's heading; the temporary files of programs that are gone are removed.
// - A file that is not of the kind is never written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct LineFileKind {
  std::string_view heading;                // the first lines of a new file
  bool (*is_kind)(std::string_view text);  // whether a file's text is of the kind
  std::string_view not_kind;               // the reason given for one that is not
};

// Adds line (ended by its newline) to the file at path: nullopt, or the reason it was not
// added ("the results file is locked by another QUILLOR", "the save failed: ...").
std::optional<std::string> add_line_to_file(const std::string& path, const LineFileKind& kind,
                                            std::string_view line);
