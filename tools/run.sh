#!/usr/bin/env bash
# Installs what is missing, builds Corvelle and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target corvelle -j"$(nproc)"
exec build/corvelle "$@"
