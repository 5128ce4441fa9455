#!/usr/bin/env bash
# Sets up, builds and starts the course: the program, and the package checker
# and headless runner that authors use; no tests and no benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" run
"$root/scripts/build.sh" "$root/build" -DORVESSA_BENCH=OFF --target orvessa --target orvessa-check --target orvessa-run
exec "$root/build/app/orvessa" "$@"
