#!/usr/bin/env bash
# Configures and builds one build directory:
#   scripts/build.sh DIR [cmake options...] [--target NAME]...
set -euo pipefail
dir=$1
shift
options=()
targets=()
while (($#)); do
  if [ "$1" = "--target" ]; then
    targets+=("$2")
    shift 2
  else
    options+=("$1")
    shift
  fi
done
cmake -S "$(dirname "$0")/.." -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" ${targets[@]+--target "${targets[@]}"}
