#!/usr/bin/env bash
# Builds the Debian package with cpack from the build tree and checks it as a
# distribution would: its file name and control fields, the desktop files in the
# standard folders and no database of theirs (Debian's triggers make those), no
# maintainer scripts, no lintian error and only the warnings docs/packaging.md
# lists, and an AppStream entry that appstreamcli passes without error or warning.
# usage: check_package.sh BUILD_DIR OUTPUT_DIR SOURCE_DIR
set -euo pipefail
build=$1 out=$2 source=$3

for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (packages cmake, dpkg-dev, lintian, appstream)"
    exit 77
  fi
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log"; exit 1; }
version=$(sed -n 's/^project(ostrel VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
package="$out/ostrel_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || { echo "FAIL: no $(basename "$package")"; ls "$out"; exit 1; }
echo "built $(basename "$package")"

# Control fields.
[ "$(dpkg-deb -f "$package" Section)" = education ] || fail "section is not education"
[ -n "$(dpkg-deb -f "$package" Maintainer)" ] || fail "no maintainer"
dpkg-deb -f "$package" Description | sed -n 2p | grep -q . || fail "no extended description"
for library in libqt6widgets6 libgsf-1-114 libavformat59 libc6; do
  dpkg-deb -f "$package" Depends | grep -q "\b$library\b" || fail "Depends lacks $library"
done

# Files: the programs, Debian's documents and the desktop's files in their folders.
contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in ./usr/bin/ostrel ./usr/bin/ostrel-convert ./usr/lib/ostrel/ostrel \
            ./usr/share/applications/ostrel.desktop \
            ./usr/share/icons/hicolor/scalable/apps/ostrel.svg \
            ./usr/share/mime/packages/ostrel-mof.xml \
            ./usr/share/metainfo/org.ostrel.Ostrel.metainfo.xml \
            ./usr/share/doc/ostrel/copyright ./usr/share/doc/ostrel/changelog.gz \
            ./usr/share/man/man1/ostrel.1.gz ./usr/share/man/man1/ostrel-convert.1.gz; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done
# The databases belong to the triggers of shared-mime-info, desktop-file-utils and
# the icon theme; a package that shipped them would overwrite the system's.
if grep -E '^\./usr/share/(mime/[^p]|applications/mimeinfo\.cache|icons/hicolor/icon-theme\.cache)' <<<"$contents"; then
  fail "the package ships a database the triggers make"
fi
control=$(dpkg-deb --ctrl-tarfile "$package" | tar -t | sort | tr '\n' ' ')
[ "$control" = "./ ./control ./md5sums " ] || fail "control files beyond control and md5sums: $control"

# lintian: no error; every warning is one docs/packaging.md lists with its reason.
lintian --fail-on none "$package" >"$out/lintian.txt" 2>/dev/null || true
if grep '^E: ' "$out/lintian.txt"; then
  fail "lintian reports errors"
fi
while read -r tag; do
  grep -q "\`$tag\`" "$source/docs/packaging.md" || fail "lintian warning $tag is not listed in docs/packaging.md"
done < <(sed -n 's/^W: [^ ]* \([a-z0-9-]*\).*/\1/p' "$out/lintian.txt" | sort -u)
echo "lintian: $(grep -c '^W: ' "$out/lintian.txt" || true) warnings, all listed"

# AppStream, offline: no error and no warning.
mkdir -p "$out/tree"
dpkg-deb -x "$package" "$out/tree"
appstreamcli validate --no-net "$out/tree/usr/share/metainfo/org.ostrel.Ostrel.metainfo.xml" \
  >"$out/appstream.txt" 2>&1 || true
if grep -E '^(E|W): ' "$out/appstream.txt"; then
  fail "appstreamcli reports errors or warnings"
fi
desktop-file-validate "$out/tree/usr/share/applications/ostrel.desktop" || fail "desktop entry"

[ "$failures" -eq 0 ]
