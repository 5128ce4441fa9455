#!/usr/bin/env bash
# Sets up, builds and runs every test: a warnings-as-errors build, the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# bounded run of the package-file fuzzer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

"$root/scripts/build.sh" "$root/build" -DORVESSA_WERROR=ON -DORVESSA_BENCH=ON
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")

"$root/scripts/build.sh" "$root/build-asan" -DORVESSA_WERROR=ON -DORVESSA_SANITIZE=ON -DORVESSA_BENCH=OFF
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)")

"$root/scripts/fuzz.sh" 30
