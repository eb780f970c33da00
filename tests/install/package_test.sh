#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a temporary directory and checks it: its
# name and version, the program, the manual pages, the copyright file and the shell
# completion scripts (in Debian's places) inside, the
# ncursesw runtime among its dependencies, and the packaged program answering --version.
# Usage: package_test.sh BUILD_DIR VERSION
source "$(dirname "$0")/common.sh"
build=$1
version=$2
need dpkg-deb

(cd "$build" && cpack -G DEB -B "$tmp/deb") >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  fail "cpack -G DEB failed"
}
debs=("$tmp"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = quillor ] || fail "the package is not named quillor"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"

dpkg-deb -c "$deb" >"$tmp/contents.txt"
grep -Eq '^-rwxr-xr-x .* \./usr/bin/quillor$' "$tmp/contents.txt" ||
  fail "no program ./usr/bin/quillor in the package: $(cat "$tmp/contents.txt")"
grep -Eq ' \./usr/share/man/man1/quillor\.1(\.gz)?$' "$tmp/contents.txt" ||
  fail "no manual page ./usr/share/man/man1/quillor.1 in the package"
grep -Eq ' \./usr/share/man/man5/quillor-log\.5(\.gz)?$' "$tmp/contents.txt" ||
  fail "no manual page ./usr/share/man/man5/quillor-log.5 in the package"
grep -Eq ' \./usr/share/doc/quillor/copyright$' "$tmp/contents.txt" ||
  fail "no copyright file ./usr/share/doc/quillor/copyright in the package"
for script in usr/share/bash-completion/completions/quillor usr/share/zsh/vendor-completions/_quillor; do
  grep -Eq "^-rw-r--r-- .* \./$script\$" "$tmp/contents.txt" || fail "no ./$script in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libncursesw6 libtinfo6; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends does not name $lib: $depends"
done

dpkg-deb -x "$deb" "$tmp/root"
check_arguments "$tmp/root/usr/bin/quillor" "$version"
echo "package $(basename "$deb"): Depends: $depends"
