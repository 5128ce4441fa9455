#!/usr/bin/env bash
# Fuzzes the package-file reader for a bounded time: scripts/fuzz.sh SECONDS
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, skipped"
  exit 0
fi
CXX=clang++ "$root/scripts/build.sh" "$root/build-fuzz" -DORVESSA_FUZZ=ON -DORVESSA_APP=OFF -DORVESSA_BENCH=OFF --target fuzz_package
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
find "$root/tests" "$root/units" "$root/player" "$root/shell" "$root/glossary" -name '*.yaml' -exec cp {} "$corpus/" \; 2>/dev/null || true
"$root/build-fuzz/tests/fuzz_package" -artifact_prefix="$root/build-fuzz/" -max_total_time="$seconds" -max_len=8192 -timeout=10 "$corpus" 2>&1 | tail -n 3
