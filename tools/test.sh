#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ files, then
# builds and runs the whole test suite: once plainly, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes the book reader
# for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/check-format.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVELLE_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure

# Fuzzes the book reader for a minute (clang, libFuzzer, sanitizers).
tests/fuzz/run-fuzz.sh 60

# Full stacks on malloc, so that leak suppressions can name the library that leaked.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCORVELLE_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure
