#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, quillor(1) and quillor-log(5): groff and man render them without a
# warning, in a UTF-8 locale and in plain ASCII, within 80 columns; they name the
# project's version; quillor(1)'s worked example, its practice session and its evening of
# sights are the program's real screens, row for row; and quillor-log(5)'s example is a
# log the program reads whole, whose fix is the one the page shows.
# Usage: manual_test.sh SOURCE_DIR VERSION QUILLOR
source "$(dirname "$0")/common.sh"
src=$1
version=$2
quillor=$3
need man
need groff
page=$src/man/quillor.1
log_page=$src/man/quillor-log.5

for each in "$page" "$log_page"; do
  name=$(basename "$each")
  groff -man -ww -z "$each" 2>"$tmp/warnings.txt" || fail "groff cannot format $name"
  expect_empty "groff -ww warns about $name" "$tmp/warnings.txt"
  for locale in C.UTF-8 C; do
    out=$tmp/$name-$locale.txt
    MANWIDTH=80 LC_ALL=$locale man --warnings -l "$each" >"$out" 2>"$tmp/warnings.txt" ||
      fail "man -l cannot render $name in $locale"
    expect_empty "man -l warns about $name in $locale" "$tmp/warnings.txt"
    width=$(LC_ALL=C.UTF-8 wc -L <"$out")
    [ "$width" -le 80 ] || fail "$name rendered in $locale has lines $width columns wide"
  done
done
cp "$tmp/quillor.1-C.UTF-8.txt" "$tmp/page-C.UTF-8.txt"

grep -q "^\.TH QUILLOR 1 .*\"QUILLOR $version\"" "$page" ||
  fail "the page's title line does not name version $version"
grep -q "^\.TH QUILLOR-LOG 5 .*\"QUILLOR $version\"" "$log_page" ||
  fail "quillor-log.5's title line does not name version $version"

# quillor-log(5)'s example, as the source has it between the comment that names it and
# .fi: each row indented by four blanks joined to the one before it, each \(-> a tab, each
# \- a hyphen. The program reads every line of it (no line it cannot read), and its fix is
# the page's.
awk '/^\.\\" The example log:/ { on = 1; next }
     on && /^\.fi/ { exit }
     on && !/^\./ { print }' "$log_page" |
  awk '/^    / { line = line substr($0, 5); next }
       { if (NR > 1) print line; line = $0 }
       END { print line }' |
  sed -e 's/\\(->/\t/g' -e 's/\\-/-/g' >"$tmp/example.tsv"
[ "$(head -n 1 "$tmp/example.tsv")" = "# QUILLOR sight log 1" ] ||
  fail "quillor-log.5's example is not found, or does not begin with the log's first line"
status=0
"$quillor" --fix "$tmp/example.tsv" >"$tmp/example-fix.txt" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "quillor --fix gives no fix for quillor-log.5's example: $(cat "$tmp/example-fix.txt")"
! grep -q '^    line [0-9]*:' "$tmp/example-fix.txt" ||
  fail "quillor --fix cannot read a line of quillor-log.5's example: $(cat "$tmp/example-fix.txt")"
fix=$(grep '^FIX ' "$tmp/example-fix.txt")
sed 's/^ *//' "$tmp/quillor-log.5-C.UTF-8.txt" | grep -qxF "$fix" ||
  fail "quillor-log.5 does not show the example's fix as the program prints it: $fix"

# quillor(1)'s examples of --format, as the source has them after the comment that names
# each (\(-> a tab, \- a hyphen, \(aq an apostrophe, \e a backslash), against what the
# program prints for them; the GPX is of quillor-log(5)'s example log.
mkdir "$tmp/formats"
cp "$tmp/example.tsv" "$tmp/formats/evening.tsv"
format_example() {  # NAME ARGUMENTS...
  local name=$1
  shift
  awk -v name="$name" '$0 == ".\\\" format example: " name { on = 1; next }
                       on && /^\.fi/ { exit }
                       on && !/^\./ { print }' "$page" |
    sed -e 's/\\(->/\t/g' -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\e/\\/g' >"$tmp/formats/$name.shown"
  [ -s "$tmp/formats/$name.shown" ] || fail "quillor.1 has no example of --format=$name"
  (cd "$tmp/formats" && "$quillor" "$@" --format="$name") >"$tmp/formats/$name.printed" ||
    fail "quillor $* --format=$name fails"
  diff -u "$tmp/formats/$name.printed" "$tmp/formats/$name.shown" >&2 ||
    fail "quillor.1's example of --format=$name differs from the program's output"
}
format_example json --almanac 2011-01-13T12:00 SUN SIRIUS
format_example tsv --practice --answers --brief --seed 1-3
format_example gpx --fix evening.tsv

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
echo "manual pages render cleanly; quillor(1)'s example, practice session and evening of sights match the program's screens; quillor-log(5)'s example is a log with its fix; the examples of --format are the program's output"
