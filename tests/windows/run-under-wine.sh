#!/usr/bin/env bash
# Builds this folder for Windows with MinGW-w64 and runs tst_versionresource
# under Wine, in a Wine prefix of its own that is removed afterwards, with no
# display. Fails when the build or any check of the test fails.
# Usage: run-under-wine.sh BUILD-FOLDER PROGRAM-VERSION
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$1
version=$2

cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCORVELLE_VERSION="$version"
cmake --build "$build"

WINEPREFIX=$(mktemp -d)
export WINEPREFIX
export WINEDEBUG=-all
# No .NET and no HTML engine: Wine makes the prefix without offering them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
trap 'wineserver -k 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT

wine "$build/tst_versionresource.exe"
