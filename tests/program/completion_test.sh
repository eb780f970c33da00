#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shell completion scripts as made by the build, called the way the shells call them
# on partial command lines: bash's function with COMP_WORDS split as bash splits them (at
# "=" and ":" too), and zsh's function with its completion builtins replaced by ones that
# print what they are given (compadd filters as zsh does, upper or lower case alike under
# the matcher the script passes).
# Usage: completion_test.sh BASH_SCRIPT ZSH_SCRIPT
set -euo pipefail
bash_script=$1
zsh_script=$2
command -v zsh >/dev/null || { echo "FAIL: zsh is not installed (run tools/install-deps test)"; exit 1; }
bash -n "$bash_script" || { echo "FAIL: $bash_script is not valid bash"; exit 1; }
zsh -n "$zsh_script" || { echo "FAIL: $zsh_script is not valid zsh"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
touch "$tmp/log.tsv" "$tmp/other.txt"
failures=0
checks=0

# The candidates bash's function gives for the words of a line, the last one being the
# word under the cursor.
bash_candidates() {
  (
    source "$bash_script"
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    _quillor
    printf '%s\n' "${COMPREPLY[@]}"
  )
}

# zsh's: its function run as compinit runs an autoloaded #compdef file, the cursor's word
# in PREFIX.
zsh_candidates() {
  zsh -f -c '
    compadd() {
      local matcher= array= w
      while (( $# )); do
        case $1 in
          -M) matcher=$2; shift ;;
          -a) array=$2; shift ;;
        esac
        shift
      done
      for w in ${(P)array}; do
        if [[ -n $matcher ]]; then
          [[ ${(U)w} == ${(U)PREFIX}* ]] && print -r -- $w
        else
          [[ $w == ${PREFIX}* ]] && print -r -- $w
        fi
      done
      return 0
    }
    _files() { print -r -- "_files" }
    _message() { print -r -- "_message $*" }
    script=$1; shift
    words=("$@")
    CURRENT=$#
    PREFIX=${words[CURRENT]}
    source $script
  ' zsh "$zsh_script" "$@"
}

# expect SHELL WANT WORD...: WANT is the candidates, one a line.
expect() {
  local shell=$1 want=$2 got
  shift 2
  got=$("${shell}_candidates" "$@")
  checks=$((checks + 1))
  if [ "$got" != "$want" ]; then
    echo "FAIL: $shell on: $*"
    echo "  want: ${want//$'\n'/ | }"
    echo "  got:  ${got//$'\n'/ | }"
    failures=$((failures + 1))
  fi
}

nl=$'\n'
# The options: the requests and modes first, then the mode's own not yet given.
expect bash "--almanac" quillor --al
expect bash "--help$nl--version$nl--practice$nl--almanac$nl--plan$nl--sights$nl--results$nl--fix$nl--azimuth$nl--identify" quillor -
expect bash "--seed$nl--student$nl--sheet" quillor --practice --s
expect bash "--student$nl--sheet" quillor --practice --seed 5 --s
expect bash "--student$nl--sheet" quillor --practice --seed = 5 --s
expect bash "--dut1$nl--page$nl--format" quillor --almanac 2011-01-13T12 : 00 --
expect bash "--page$nl--format" quillor --almanac 2011-01-13T12 : 00 --dut1 0.2 --
expect bash "--page" quillor --almanac 2011-01-13T12 : 00 --dut1 0.2 --format = json --
# An option of several modes, offered with each of them.
expect bash "--window$nl--sigma$nl--at$nl--all$nl--format" quillor --fix --
expect bash "--window$nl--sigma$nl--at$nl--all" quillor --fix --format gpx --
expect bash "--format" quillor --results --
# An option's value is the user's to type.
expect bash "" quillor --almanac 20
expect bash "" quillor --practice --seed ""
# The bodies after --almanac WHEN, in either case, a name of two words escaped or quoted.
expect bash "SIRIUS" quillor --almanac 2011-01-13T12 : 00 SIR
expect bash "RIGEL${nl}RIGIL\\ KENTAURUS" quillor --almanac 2011-01-13T12 : 00 rig
expect bash "AL\\ NA\\'IR" quillor --almanac = 2011-01-13 --dut1 -0.2 'al\ n'
expect bash "KAUS AUSTRALIS" quillor --almanac 2011-01-13T12 : 00 SUN '"kaus'
expect bash "ARIES${nl}ARCTURUS" quillor --almanac 2011-01-13T12 : 00 AR
# The files after --sights and --fix; nothing where the menu takes no argument.
expect bash "$tmp/log.tsv" quillor --sights "$tmp/lo"
expect bash "$tmp/log.tsv$nl$tmp/other.txt" quillor --fix "$tmp/"
expect bash "$tmp/log.tsv$nl$tmp/other.txt" quillor --results "$tmp/"
expect bash "" quillor "$tmp/"

expect zsh "--almanac" quillor --al
expect zsh "--seed$nl--student$nl--sheet" quillor --practice --s
expect zsh "_message -r WHEN" quillor --almanac 20
expect zsh "_message -r N" quillor --practice --seed=
expect zsh "RIGEL${nl}RIGIL KENTAURUS" quillor --almanac=2011-01-13T12:00 rig
expect zsh "AL NA'IR" quillor --almanac 2011-01-13T12:00 --dut1 -0.2 "al n"
expect zsh "_files" quillor --fix lo
expect zsh "--window$nl--sigma$nl--at$nl--all$nl--format" quillor --fix --
expect zsh "--dut1$nl--page" quillor --almanac 2011-01-13 --format=tsv --
expect zsh "--course$nl--speed$nl--from$nl--height$nl--format" quillor --plan 2026-06-21 --
expect zsh "" quillor lo

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
