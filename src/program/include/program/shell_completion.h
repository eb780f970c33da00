// SPDX-License-Identifier: GPL-3.0-or-later
// The shell completion scripts of a command line, made from its table of options, so that
// a new row completes with no script to edit: bash's (a function for `complete -F`) and
// zsh's (a #compdef function). At an option they offer the requests and the modes, or once
// a mode is given the options of that mode not given yet; after an option that takes a
// value, nothing (the value is the user's); at a mode's positional argument, files when
// it is a FILE and the names given when it is a BODY (upper or lower case alike).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "program/command_grammar.h"

enum class CompletionShell { bash, zsh };

std::string completion_script(CompletionShell shell, const CommandGrammar& grammar,
                              std::span<const std::string_view> body_names);
