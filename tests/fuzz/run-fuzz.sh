#!/usr/bin/env bash
# Builds the book reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz and fuzzes it for a bounded time,
# starting from a freshly generated seed corpus. Fails on any crash, leak,
# sanitizer report, out-of-memory or hang; the input that caused it is kept
# in build-fuzz/fuzz-artifacts/.
#
#     tests/fuzz/run-fuzz.sh [SECONDS]      (default 60)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
jobs="$(nproc)"

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVELLE_FUZZ=ON -DCORVELLE_TESTS=OFF -DCORVELLE_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_loader corvelle-fuzz-seeds

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="$PWD/build-fuzz/fuzz-artifacts"
mkdir -p "$work/corpus" "$artifacts"
build-fuzz/tests/fuzz/corvelle-fuzz-seeds "$work/seeds"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-fuzz/tests/fuzz/fuzz_loader -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=32768 -dict=tests/fuzz/book.dict -artifact_prefix="$artifacts/" \
    -print_final_stats=1 "$work/corpus" "$work/seeds"
