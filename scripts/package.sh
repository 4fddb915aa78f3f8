#!/usr/bin/env bash
# Builds the Debian package ostrel_<version>_<architecture>.deb into build/package/
# from the install rules, and checks it with lintian (errors fail; the warnings that
# remain are listed with their reasons in docs/packaging.md) and its AppStream entry
# with appstreamcli. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
out=build/package
rm -rf "$out"
cpack --config build/CPackConfig.cmake -G DEB -B "$out" >&2
package=$(ls "$out"/ostrel_*.deb)
appstreamcli validate --no-net build/org.ostrel.Ostrel.metainfo.xml >&2
lintian --fail-on error "$package" >&2
echo "$package"
