#!/usr/bin/env bash
# Installs what is missing, builds Corvelle for release and makes its Debian
# package: build-package/corvelle_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCORVELLE_TESTS=OFF
cmake --build build-package --target package -j"$(nproc)"
ls build-package/corvelle_*.deb
