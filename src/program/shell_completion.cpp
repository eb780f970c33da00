// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the completion scripts: the table's facts as shell arrays, then the one piece of
// logic each shell needs to read the words before the cursor. Both walk the words the
// same way: a word that begins with "-" is an option (an alias taken as its name, a value
// after "=" as given with it); one that takes a value and has none after "=" makes the
// next word its value; the last mode given decides the positional arguments.
#include "program/shell_completion.h"

#include <vector>

namespace {

// A text as one word of either shell, in single quotes: AL NA'IR is 'AL NA'\''IR'.
std::string quoted(std::string_view text) {
  std::string word = "'";
  for (char c : text) {
    if (c == '\'') {
      word += "'\\''";
    } else {
      word += c;
    }
  }
  return word + "'";
}

std::string word_list(const std::vector<std::string_view>& words) {
  std::string list;
  for (std::string_view w : words) {
    if (!list.empty()) list += ' ';
    list += quoted(w);
  }
  return list;
}

using Pairs = std::vector<std::pair<std::string_view, std::string_view>>;

// The table's facts, each a list of words or of pairs.
struct CompletionFacts {
  std::vector<std::string_view> requests;
  std::vector<std::string_view> modes;
  std::vector<std::string_view> options;
  Pairs mode_of;      // option -> its mode, or its modes separated by blanks
  Pairs takes_value;  // option -> the name of its value
  Pairs positional;   // mode -> the name of its positional arguments
  Pairs alias_of;     // alias -> name
};

CompletionFacts facts_of(const CommandGrammar& grammar) {
  CompletionFacts facts;
  for (const OptionRow& row : grammar.rows) {
    switch (row.role) {
      case OptionRole::request:
        facts.requests.push_back(row.name);
        break;
      case OptionRole::mode:
        facts.modes.push_back(row.name);
        if (row.positionals != Positionals::none) {
          facts.positional.emplace_back(row.name, row.positional_name);
        }
        break;
      case OptionRole::option:
        facts.options.push_back(row.name);
        facts.mode_of.emplace_back(row.name, row.mode);
        break;
    }
    if (row.value) facts.takes_value.emplace_back(row.name, row.value->name);
    if (!row.alias.empty()) facts.alias_of.emplace_back(row.alias, row.name);
  }
  return facts;
}

// bash: `local -A name=([key]=value ...)`; zsh: `local -A name; name=(key value ...)`.
std::string map_line(CompletionShell shell, std::string_view name, const Pairs& pairs) {
  std::string line = "  local -A " + std::string(name);
  if (shell == CompletionShell::bash) {
    line += "=(";
    for (const auto& [key, value] : pairs) line += "[" + quoted(key) + "]=" + quoted(value) + " ";
    if (!pairs.empty()) line.pop_back();
    return line + ")\n";
  }
  line += "\n  " + std::string(name) + "=(";
  for (const auto& [key, value] : pairs) line += quoted(key) + " " + quoted(value) + " ";
  if (!pairs.empty()) line.pop_back();
  return line + ")\n";
}

std::string facts_text(CompletionShell shell, const CompletionFacts& facts,
                       std::span<const std::string_view> body_names) {
  const std::vector<std::string_view> bodies(body_names.begin(), body_names.end());
  return "  local -a requests=(" + word_list(facts.requests) + ")\n" + "  local -a modes=(" +
         word_list(facts.modes) + ")\n" + "  local -a options=(" + word_list(facts.options) +
         ")\n" + map_line(shell, "mode_of", facts.mode_of) +
         map_line(shell, "takes_value", facts.takes_value) +
         map_line(shell, "positional", facts.positional) +
         map_line(shell, "alias_of", facts.alias_of) + "  local -a bodies=(" + word_list(bodies) +
         ")\n";
}

constexpr std::string_view BASH_HEAD =
    R"(# bash completion for quillor: its options, and at a mode's arguments the files or the
# body names it takes. Made from the program's table of options when it is built; do not
# edit.
_quillor() {
)";

constexpr std::string_view BASH_BODY =
    R"(  local cur=${COMP_WORDS[COMP_CWORD]} word name mode= value= i
  local -A given=()
  COMPREPLY=()
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ -n $value ]]; then value=; continue; fi
    [[ $word == -?* ]] || continue
    name=${word%%=*}
    name=${alias_of[$name]:-$name}
    given[$name]=1
    [[ " ${modes[*]} " == *" $name "* ]] && mode=$name
    [[ $word != *=* && -n ${takes_value[$name]+set} ]] && value=1
  done
  [[ -n $value || $cur == -*=* ]] && return 0
  if [[ $cur == -* ]]; then
    local -a offer=()
    if [[ -z $mode ]]; then
      offer=("${requests[@]}" "${modes[@]}")
    else
      for name in "${options[@]}"; do
        [[ " ${mode_of[$name]} " == *" $mode "* && -z ${given[$name]+set} ]] && offer+=("$name")
      done
    fi
    mapfile -t COMPREPLY < <(compgen -W "${offer[*]}" -- "$cur")
    return 0
  fi
  [[ -n $mode ]] || return 0
  case ${positional[$mode]:-} in
    FILE)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      ;;
    BODY)
      # Upper or lower case alike; a name of two words with its blank escaped, or as it
      # stands inside the quote the word was begun with.
      local prefix=$cur quote= escaped
      if [[ $prefix == [\"\']* ]]; then
        quote=1
        prefix=${prefix:1}
      else
        prefix=${prefix//\\/}
      fi
      for name in "${bodies[@]}"; do
        [[ ${name^^} == "${prefix^^}"* ]] || continue
        if [[ -n $quote ]]; then
          COMPREPLY+=("$name")
        else
          printf -v escaped '%q' "$name"
          COMPREPLY+=("$escaped")
        fi
      done
      ;;
  esac
  return 0
}
complete -F _quillor quillor
)";

constexpr std::string_view ZSH_HEAD = R"(#compdef quillor
# zsh completion for quillor: its options, and at a mode's arguments the files or the body
# names it takes. Made from the program's table of options when it is built; do not edit.
_quillor() {
)";

constexpr std::string_view ZSH_BODY = R"(  local word name mode= value= i
  local -A given
  for (( i = 2; i < CURRENT; i++ )); do
    word=${words[i]}
    if [[ -n $value ]]; then value=; continue; fi
    [[ $word == -?* ]] || continue
    name=${word%%=*}
    name=${alias_of[$name]:-$name}
    given[$name]=1
    (( ${modes[(Ie)$name]} )) && mode=$name
    [[ $word != *=* && -n ${takes_value[$name]} ]] && value=${takes_value[$name]}
  done
  if [[ -n $value ]]; then
    _message -r $value
    return 0
  fi
  if [[ $PREFIX == -*=* ]]; then
    _message -r ${takes_value[${PREFIX%%=*}]:-value}
    return 0
  fi
  if [[ $PREFIX == -* ]]; then
    local -a offer
    if [[ -z $mode ]]; then
      offer=($requests $modes)
    else
      for name in $options; do
        [[ " ${mode_of[$name]} " == *" $mode "* && -z ${given[$name]} ]] && offer+=($name)
      done
    fi
    compadd -a offer
    return 0
  fi
  case ${positional[$mode]} in
    FILE) _files ;;
    BODY) compadd -M 'm:{a-z}={A-Z}' -a bodies ;;
  esac
  return 0
}
_quillor "$@"
)";

}  // namespace

std::string completion_script(CompletionShell shell, const CommandGrammar& grammar,
                              std::span<const std::string_view> body_names) {
  const std::string facts = facts_text(shell, facts_of(grammar), body_names);
  if (shell == CompletionShell::bash) {
    return std::string(BASH_HEAD) + facts + std::string(BASH_BODY);
  }
  return std::string(ZSH_HEAD) + facts + std::string(ZSH_BODY);
}
