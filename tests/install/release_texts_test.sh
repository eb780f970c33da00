#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README and the manual pages name the release as the build does: every version they
# show in the program's own forms (the banner's "QUILLOR v2.4", the release line, the
# manual's title, the package's file name) is the project's version and release date
# (CMakeLists.txt). They are documents read as they stand in the repository, so they are
# written by hand and held to the one home here rather than made by the build.
# Usage: release_texts_test.sh SOURCE_DIR VERSION BANNER_TITLE BANNER_RELEASE
source "$(dirname "$0")/common.sh"
src=$1
version=$2
title=$3
release=$4

# Every match of the pattern in the file is the wanted text, and there is at least one.
expect_all() {  # FILE PATTERN WANTED WHAT
  local found
  found=$(grep -oE "$2" "$src/$1" | sort -u) || fail "$1 names no $4 (wanted \"$3\")"
  [ "$found" = "$3" ] ||
    fail "$1 names the $4 as \"$(echo "$found" | paste -sd '|')\", the build as \"$3\""
}

expect_all README.md 'QUILLOR v[0-9]+\.[0-9]+' "$title" "banner's version"
expect_all README.md 'Release of [0-9]+ [A-Z][a-z]+ [0-9]{4}' "$release" "release line"
expect_all README.md 'quillor_[0-9][0-9.]*_' "quillor_${version}_" "package's version"
expect_all man/quillor.1 'QUILLOR v[0-9]+\.[0-9]+' "$title" "banner's version"
expect_all man/quillor.1 '"QUILLOR [0-9][0-9.]*"' "\"QUILLOR $version\"" "title line's version"
expect_all man/quillor-log.5 '"QUILLOR [0-9][0-9.]*"' "\"QUILLOR $version\"" "title line's version"
echo "README.md, man/quillor.1 and man/quillor-log.5 name release $version ($title, $release)"
