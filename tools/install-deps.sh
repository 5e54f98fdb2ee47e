#!/usr/bin/env bash
# Installs, with apt-get, whatever Debian packages the build and the tests
# need that are not installed yet. Runs as root, or through sudo.
set -euo pipefail

packages=(
    build-essential cmake qtbase5-dev qtbase5-dev-tools zlib1g-dev
    fonts-dejavu-core # the toolkit ships no font; the program and its tests need one
    xvfb xauth xdotool
    clang clang-format libbenchmark-dev
    libxcb-damage0-dev pkg-config # the start-up benchmark
    libclang-rt-14-dev # clang's sanitizer and libFuzzer runtimes, only recommended by clang
    desktop-file-utils appstream dpkg-dev file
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
