#!/usr/bin/env bash
# Peak resident memory of the headless runner on a package of 40 slides and
# 30 clips, walked from start to the last slide: bench/runner_memory.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Content"
python3 - "$work/Content/bench.yaml" <<'PY'
import sys
slides, clips = 40, 30
out = ["package: bench", "main: main", "symbols:", "  main:", f"    frames: {slides*10+7}",
       "    labels: {start: 1, " + ", ".join(f"s{s}: {s*10-2}" for s in range(1, slides+1)) + "}", "    children:"]
for c in range(clips):
    s = c % slides + 1
    out.append(f"      - {{name: clip_{c}, symbol: Clip, frames: [{s*10-2}, {s*10+7}]}}")
out.append("    scripts:")
out.append("      1: [stop]")
for s in range(1, slides+1):
    out.append(f"      {s*10-2}: [{{set: {{slide_jamping: {s}}}}}, stop_all_sounds]")
    out.append(f"      {s*10+7}: [stop]")
out += ["  Clip:", "    frames: 20", "    art: [{rect: [0, 0, 80, 30]}]"]
open(sys.argv[1], "w").write("\n".join(out) + "\n")
PY
script="$work/walk.txt"
for s in $(seq 1 40); do echo "tick 12" >> "$script"; done
/usr/bin/time -f "runner peak resident memory: %M KiB" "$build/tools/orvessa-run" --app "$work" -q bench "$script" >/dev/null
