#!/usr/bin/env bash
# The course's start against a headless Chromium, side by side:
#   bench/versus_chromium.sh [BUILD_DIR]
# Orvessa shows the home screen, saves a screenshot and quits; Chromium renders
# an equivalent static page (the 25 unit tiles, four buttons and the bars) to a
# screenshot. Seven runs each, in turn, under Xvfb. Prints the medians of the
# whole process's wall time and CPU time and of the peak resident memory of
# its largest process, and the three ratios; for Orvessa also the peak memory
# with a section open (opened through the menu). A benchmark, not a test.
# Installs Debian's chromium package when it is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
exe=$build/app/orvessa
runs=7

if ! command -v chromium >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends chromium
fi

# One virtual display for every run. -noreset: a desktop's display server
# keeps running when a program leaves; Xvfb would reset once its only client
# left and build its keyboard map again for the next one, which Orvessa
# would pay and Chromium, drawing without a display, would not.
if [ -z "${ORVESSA_BENCH_XVFB:-}" ]; then
  exec env ORVESSA_BENCH_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$build"
fi
# No sound card: SDL's dummy driver, so that the sound device still opens and
# the mixer with its decoders is loaded and counted.
[ -e /dev/snd ] || export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# In memory, so that neither figure is the disk's.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/home.html" <<'PY'
import sys
colours = ["#c0392b", "#d35400", "#e67e22", "#b7950b", "#9a9a1a", "#7d9a1a", "#4e9a1a", "#27ae60", "#1e8449",
           "#16a085", "#138d75", "#1abc9c", "#17a589", "#148f77", "#2e86c1", "#2874a6", "#2e4fb8", "#3c2fb8",
           "#5b2fb8", "#7d2fb8", "#9b2fb8", "#b82fa8", "#b82f86", "#b82f64", "#b82f42"]
tiles = "".join(f'<div class="tile" style="background:{c}"><b>Unit {i + 1}</b><small>Lessons 1-7</small></div>'
                for i, c in enumerate(colours))
open(sys.argv[1], "w").write(f"""<!doctype html><html><head><meta charset="utf-8"><style>
body {{ margin: 0; width: 800px; height: 640px; overflow: hidden; background: #fdfbf5;
       font-family: "DejaVu Sans", sans-serif; color: #fff }}
.bar {{ background: #1f2a44; display: flex; align-items: center; padding: 0 24px }}
header.bar {{ height: 64px }} footer.bar {{ position: absolute; bottom: 0; left: 0; right: 0; height: 40px }}
.buttons {{ display: grid; grid-template-columns: 180px 180px 180px 56px; gap: 12px; padding: 12px 16px }}
.tiles {{ display: grid; grid-template-columns: repeat(5, 1fr); gap: 12px; padding: 0 16px }}
.buttons div, .tile {{ border-radius: 12px; display: flex; flex-direction: column; align-items: center;
                      padding: 6px 0; box-shadow: 0 4px #0005 }}
.tile {{ height: 64px; justify-content: space-around }} .tile b {{ font-size: 24px }}
</style></head><body>
<header class="bar"><b style="font-size: 28px">Orvessa</b><span style="margin-left: auto">English for class 5</span></header>
<div class="buttons"><div style="background:#d35400"><b>Cover</b>Start here</div>
<div style="background:#8e44ad"><b>Logo</b>Our course</div>
<div style="background:#16a085"><b>Glossary</b>Hear every word</div><div style="background:#2a7de1">Aims</div></div>
<div class="tiles">{tiles}</div>
<footer class="bar"><b>Choose a unit, or open the cover to begin</b></footer></body></html>
""")
PY
printf 'screenshot %s\nquit\n' "$work/orvessa.bmp" >"$work/home.txt"
# Through the menu to the first section of unit 1, which asks for its sounds.
printf 'tick 2\nclick Orvessa.unit_1_btn\ntick 2\nclick Orvessa.row_3_btn\nsleep 2\nscreenshot %s\nquit\n' \
  "$work/section.bmp" >"$work/section.txt"

sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)  # Chromium refuses to run as root inside its sandbox

# Runs a command; prints its wall time and CPU time in seconds and the peak
# resident memory of its largest process in KiB (wait4 reports the largest
# of the process and the children it waited for).
measure() {
  python3 - "$@" <<'PY'
import os, subprocess, sys, time
start = time.perf_counter()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(child.pid, 0)
wall = time.perf_counter() - start
if os.waitstatus_to_exitcode(status) != 0:
    sys.exit(f"failed: {' '.join(sys.argv[1:])}")
print(f"{wall:.4f} {usage.ru_utime + usage.ru_stime:.4f} {usage.ru_maxrss}")
PY
}

orvessa() { measure "$exe" --windowed --package Orvessa --app "$build/app" --script "$work/$1.txt"; }
chromium_run() {
  local profile
  profile=$(mktemp -d -p "$work")
  measure chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile" "${sandbox[@]}" --hide-scrollbars \
    --window-size=800,640 --screenshot="$work/chromium.png" "file://$work/home.html"
  rm -rf "$profile"
}

for ((i = 0; i < runs; ++i)); do
  orvessa home >>"$work/orvessa"
  chromium_run >>"$work/chromium"
  orvessa section >>"$work/section"
done
[ -s "$work/orvessa.bmp" ] && [ -s "$work/chromium.png" ] && [ -s "$work/section.bmp" ]

median() {  # FILE COLUMN
  awk -v c="$2" '{ print $c }' "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
report() {  # LABEL COLUMN UNIT SCALE
  local mine theirs
  mine=$(median "$work/orvessa" "$2")
  theirs=$(median "$work/chromium" "$2")
  awk -v l="$1" -v a="$mine" -v b="$theirs" -v u="$3" -v s="$4" \
    'BEGIN { printf "%-40s %9.3f %s %9.3f %s   ratio %.3f\n", l, a * s, u, b * s, u, a / b }'
}
echo "median of $runs runs, in turn             Orvessa      Chromium"
report "wall time, whole process" 1 s 1
report "CPU time, whole process" 2 s 1
report "peak resident memory, largest process" 3 MiB 0.0009765625
awk -v m="$(median "$work/section" 3)" -v c="$(median "$work/chromium" 3)" \
  'BEGIN { printf "%-40s %9.3f MiB                 ratio %.3f\n", "  Orvessa with a section open", m / 1024, m / c }'
echo "(audio: ${SDL_AUDIODRIVER:-default})"
