#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page: groff and man render it without a warning, in a UTF-8 locale and in
# plain ASCII, within 80 columns; it names the project's version; and its worked example,
# its practice session and its evening of sights are the program's real screens, row for
# row.
# Usage: manual_test.sh SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
src=$1
version=$2
need man
need groff
page=$src/man/quillor.1

groff -man -ww -z "$page" 2>"$tmp/warnings.txt" || fail "groff cannot format the page"
expect_empty "groff -ww warns about the page" "$tmp/warnings.txt"

for locale in C.UTF-8 C; do
  out=$tmp/page-$locale.txt
  MANWIDTH=80 LC_ALL=$locale man --warnings -l "$page" >"$out" 2>"$tmp/warnings.txt" ||
    fail "man -l cannot render the page in $locale"
  expect_empty "man -l warns about the page in $locale" "$tmp/warnings.txt"
  width=$(LC_ALL=C.UTF-8 wc -L <"$out")
  [ "$width" -le 80 ] || fail "the page rendered in $locale has lines $width columns wide"
done

grep -q "^\.TH QUILLOR 1 .*\"QUILLOR $version\"" "$page" ||
  fail "the page's title line does not name version $version"

# The 30 rows of the fixture against the 30 rows the manual shows from "AP LATITUDE" on,
# both without trailing blanks.
tail -n +3 "$src/tests/fixtures/sight-example.txt" | sed 's/[[:space:]]*$//' >"$tmp/expected.txt"
# (awk reads the whole page: a reader that stops early would break the pipe under pipefail)
awk '/^AP LATITUDE/ { on = 1 } on && shown < 30 { print; ++shown }' "$tmp/page-C.UTF-8.txt" |
  sed 's/[[:space:]]*$//' >"$tmp/example.txt"
diff -u "$tmp/expected.txt" "$tmp/example.txt" >&2 ||
  fail "the manual's worked example differs from the program's screen (tests/fixtures/sight-example.txt)"
# The same for the worked practice session: its 30 rows from "PRACTICE SIGHT" on.
tail -n +3 "$src/tests/fixtures/practice-seed-1-session.txt" | head -n 30 |
  sed 's/[[:space:]]*$//' >"$tmp/expected.txt"
awk '/^PRACTICE SIGHT/ { on = 1 } on && shown < 30 { print; ++shown }' "$tmp/page-C.UTF-8.txt" |
  sed 's/[[:space:]]*$//' >"$tmp/example.txt"
diff -u "$tmp/expected.txt" "$tmp/example.txt" >&2 ||
  fail "the manual's practice session differs from the program's screen (tests/fixtures/practice-seed-1-session.txt)"
# The worked evening of the sight log: the log's first 5 rows from "SIGHT LOG" on, and the
# fix screen's 14 from "FIX   sights.tsv" on.
manual_rows() {  # FIXTURE FIRST-ROW-PATTERN COUNT
  tail -n +3 "$src/tests/fixtures/$1" | head -n "$3" | sed 's/[[:space:]]*$//' >"$tmp/expected.txt"
  awk -v start="$2" -v count="$3" '$0 ~ start { on = 1 } on && shown < count { print; ++shown }' \
    "$tmp/page-C.UTF-8.txt" | sed 's/[[:space:]]*$//' >"$tmp/example.txt"
  diff -u "$tmp/expected.txt" "$tmp/example.txt" >&2 ||
    fail "the manual's worked evening differs from the program's screen (tests/fixtures/$1)"
}
manual_rows sightlog-evening.txt '^SIGHT LOG  sights[.]tsv$' 5
manual_rows sightlog-evening-fix.txt '^FIX   sights[.]tsv$' 17
echo "manual page renders cleanly; its example, its practice session and its evening of sights match the program's screens"
