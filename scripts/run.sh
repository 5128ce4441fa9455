#!/usr/bin/env bash
# Sets up, builds and starts the course: only the program and what it needs,
# no tests and no benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" run
"$root/scripts/build.sh" "$root/build" -DORVESSA_BENCH=OFF --target orvessa
exec "$root/build/app/orvessa" "$@"
