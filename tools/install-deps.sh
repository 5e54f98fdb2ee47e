#!/usr/bin/env bash
# Installs, with apt-get, whatever Debian packages the build and the tests
# need that are not installed yet. Runs as root, or through sudo.
set -euo pipefail

packages=(
    build-essential cmake qtbase5-dev qtbase5-dev-tools
    libdeflate-dev pkg-config # the book reader inflates the books with libdeflate
    fonts-dejavu-core # the toolkit ships no font; the program and its tests need one
    xvfb xauth xdotool
    librsvg2-bin # rsvg-convert draws the book at the size a test's screen needs
    # The accessibility bus and registry, a session bus, a client to drive
    # the program with, and xprop to see the bus's address on the display.
    at-spi2-core dbus-daemon python3 python3-pyatspi x11-utils
    clang clang-format libbenchmark-dev
    libxcb-damage0-dev # the start-up benchmark
    libclang-rt-14-dev # clang's sanitizer and libFuzzer runtimes, only recommended by clang
    desktop-file-utils appstream dpkg-dev file
    python3-yaml # the dictionary compiler's tests
    g++-mingw-w64-x86-64 wine wine64 # the Windows version resource, built and run under Wine
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
