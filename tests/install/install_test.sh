#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs QUILLOR into a temporary prefix as the README says (stripped) and checks what a
# user finds there: the program in bin, stripped, answering --help and --version; its
# manual pages (the program's and the sight log's), which man renders without a warning; the copyright file with the licences
# of the program and of the libraries linked into it; and the shell completion scripts
# where bash-completion and zsh look under a prefix of one's own.
# Usage: install_test.sh BUILD_DIR VERSION
source "$(dirname "$0")/common.sh"
build=$1
version=$2
need man

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" --strip >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  fail "cmake --install failed"
}
[ -x "$prefix/bin/quillor" ] || fail "bin/quillor is not installed as a program"
sections=$(readelf -S "$prefix/bin/quillor")
! grep -q '\.symtab' <<<"$sections" || fail "bin/quillor is installed with its symbols"
for licence in GPL-3.0+ BSD-3-Clause LGPL-2+; do  # the program's, ERFA's and libnova's
  grep -qxF "License: $licence" "$prefix/share/doc/quillor/copyright" ||
    fail "share/doc/quillor/copyright does not state the licence $licence"
done
page=$prefix/share/man/man1/quillor.1
[ -f "$page" ] || fail "share/man/man1/quillor.1 is not installed"

MANWIDTH=80 man --warnings -l "$page" >"$tmp/page.txt" 2>"$tmp/warnings.txt" ||
  fail "man -l cannot render the installed page"
expect_empty "man -l warns about the installed page" "$tmp/warnings.txt"
grep -q '^NAME' "$tmp/page.txt" || fail "the installed page renders without its NAME section"
log_page=$prefix/share/man/man5/quillor-log.5
[ -f "$log_page" ] || fail "share/man/man5/quillor-log.5 is not installed"
MANWIDTH=80 man --warnings -l "$log_page" >"$tmp/log-page.txt" 2>"$tmp/warnings.txt" ||
  fail "man -l cannot render the installed quillor-log.5"
expect_empty "man -l warns about the installed quillor-log.5" "$tmp/warnings.txt"
grep -q '^NAME' "$tmp/log-page.txt" || fail "the installed quillor-log.5 renders without its NAME section"

for script in share/bash-completion/completions/quillor share/zsh/site-functions/_quillor; do
  [ -s "$prefix/$script" ] || fail "$script is not installed"
done
grep -q '^complete -F _quillor quillor$' "$prefix/share/bash-completion/completions/quillor" ||
  fail "the installed bash completion does not complete quillor"
[ "$(head -n 1 "$prefix/share/zsh/site-functions/_quillor")" = "#compdef quillor" ] ||
  fail "the installed zsh completion does not begin with #compdef quillor"

check_arguments "$prefix/bin/quillor" "$version"
echo "installed: bin/quillor, share/man/man1/quillor.1, share/man/man5/quillor-log.5, the bash and zsh completions"
