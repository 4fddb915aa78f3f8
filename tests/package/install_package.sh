#!/usr/bin/env bash
# Installs the Debian package that check_package.sh built into this machine's system
# with dpkg -i, starts the installed editor as the unprivileged user "nobody" on a
# private X server with --open of an entity file, checks its window, and removes the
# package again, finding nothing of it left under /usr. It changes the system, so it
# runs only as root and when OSTREL_SYSTEM_INSTALL_TEST=1 asks for it (CI does);
# otherwise it is skipped (exit code 77) and says why.
# usage: install_package.sh PACKAGE_DIR ENTITY_FILE DISPLAY_NUMBER
set -euo pipefail
packages=$1 entity=$2 display=$3

skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "installing into the system needs root (CI runs as root)"
[ "${OSTREL_SYSTEM_INSTALL_TEST:-}" = 1 ] \
  || skip "it installs into this machine's system; set OSTREL_SYSTEM_INSTALL_TEST=1 to run it (CI does)"
for tool in dpkg Xvfb xwininfo setpriv; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (packages dpkg, xvfb, x11-utils, util-linux)"
done
if dpkg-query -W -f='${Status}' ostrel 2>/dev/null | grep -q "install ok installed"; then
  skip "a package ostrel is installed already, which this test would replace and remove"
fi
package=$(ls "$packages"/ostrel_*.deb 2>/dev/null | head -1)
[ -n "$package" ] || skip "no package in $packages (test_package builds it)"

work=$(mktemp -d)
chmod 755 "$work"
server= editor= installed=
cleanup() {
  [ -n "$editor" ] && kill "$editor" 2>/dev/null && wait "$editor" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  [ -n "$installed" ] && dpkg --purge ostrel >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

# The folders of the package that are there before, such as /usr/share/applications,
# stay after it is removed; everything else it brought must go.
dpkg-deb -c "$package" | awk '$1 ~ /^d/ {print substr($6, 2)}' | sed 's|/$||' | grep . |
  while read -r folder; do [ -d "$folder" ] && echo "$folder"; done >"$work/folders-before" || true

dpkg -i "$package" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
installed=yes
dpkg -L ostrel >"$work/files"
echo "installed $(wc -l <"$work/files") paths"

# The user's own folders, and the entity file the desktop would hand over.
home="$work/home"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
cp "$entity" "$home/Car.mof"
chown -R nobody:nogroup "$home"

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done

setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/runtime" DISPLAY=":$display" \
      QT_QPA_PLATFORM=xcb ostrel --open "$home/Car.mof" >"$work/editor.log" 2>&1 &
editor=$!

# The window shows the entity's name in its title once the file is open.
shown=
for _ in $(seq 300); do
  if xwininfo -root -tree -display ":$display" 2>/dev/null | grep -q 'Αυτοκίνητο'; then
    shown=yes
    break
  fi
  kill -0 "$editor" 2>/dev/null || break
  sleep 0.1
done
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ -n "$shown" ] || { fail "no window with the entity's name"; cat "$work/editor.log"; }
# setpriv and env replace themselves by the editor, so the process is the editor's.
[ "$(ps -o user= -p "$editor" | tr -d ' ')" = nobody ] || fail "the editor does not run as nobody"
# The installed program folder is read-only for the user: what the editor writes
# goes to the user's data folder.
[ -d "$home/.local/share/ostrel/activelibraries" ] || fail "no libraries in the user's data folder"
kill "$editor"
wait "$editor" 2>/dev/null || true
editor=

dpkg --purge ostrel >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
installed=
while read -r path; do
  [ "$path" = /. ] && continue # dpkg's name of the root folder
  [ -e "$path" ] || [ -L "$path" ] || continue
  grep -qx -- "$path" "$work/folders-before" && continue
  fail "left behind after removal: $path"
done <"$work/files"
[ ! -e /usr/lib/ostrel ] || fail "left behind after removal: /usr/lib/ostrel"
echo "removed; nothing of it left under /usr"
[ "$failures" -eq 0 ]
