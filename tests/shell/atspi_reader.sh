#!/usr/bin/env bash
# The AT-SPI reading of the editor (atspi_reader.py) in a program folder of its own,
# on a private X server and a private D-Bus session, so that it touches neither the
# user's desktop nor the user's accessibility bus. Exit code 77 (skipped) says what
# is missing when the tools are not installed.
# usage: atspi_reader.sh PROGRAM_DIR ENTITY_FILE DISPLAY_NUMBER
set -euo pipefail
program=$1 entity=$2 display=$3
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (packages xvfb, dbus, at-spi2-core)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  echo "skipped: python3-pyatspi is not installed"
  exit 77
fi

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/program" "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cp -a "$program/ostrel" "$program"/*2.txt "$program/ostrel.cfg" "$work/program/"
cp "$entity" "$work/entity.mof"

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
# A machine busy with the rest of the suite can take seconds to start the server.
for _ in $(seq 300); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb :$display did not start:"
    cat "$work/xvfb.log"
    exit 1
  fi
  sleep 0.1
done

export DISPLAY=":$display" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
# On a real X server libxkbcommon-x11 strndup()s counted, unterminated names, which the
# sanitizers' strict string checks (scripts/sanitize.sh) report as a read past the buffer.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi
dbus-run-session -- /usr/bin/python3 "$here/atspi_reader.py" "$work/program/ostrel" "$work/entity.mof"
