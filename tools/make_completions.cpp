// SPDX-License-Identifier: GPL-3.0-or-later
// Writes QUILLOR's shell completion script for bash or zsh from the program's table of
// options and the almanac's body names; the build runs it, and the install puts the
// scripts where the shells look.
// Usage: quillor_make_completions bash|zsh FILE
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/bodies.h"
#include "program/command_line.h"
#include "program/shell_completion.h"

int main(int argc, char** argv) {
  const std::string_view shell = argc == 3 ? argv[1] : "";
  if (shell != "bash" && shell != "zsh") {
    std::cerr << "usage: quillor_make_completions bash|zsh FILE\n";
    return 2;
  }
  std::vector<std::string_view> names;
  for (const Body& body : almanac_bodies()) names.push_back(body.name);
  const std::string script = completion_script(
      shell == "bash" ? CompletionShell::bash : CompletionShell::zsh, quillor_grammar(), names);
  std::ofstream out(argv[2], std::ios::binary);
  out << script;
  out.close();
  if (!out) {
    std::cerr << "quillor_make_completions: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
