#!/usr/bin/env bash
# Prints the desktop host's figures: bench/app_figures.sh [BUILD_DIR]
#   launch to first presented frame, CPU use over 10 s on a still slide,
#   resident memory with a section open, click to start of playback of a short MP3.
# Without a display it runs itself under xvfb-run (with SDL's dummy audio driver).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
exe=$build/app/orvessa
fixture=$root/tests/fixtures/app
if [ -z "${DISPLAY:-}" ]; then
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A section of the course when the build has one (else the glossary deck, else the test package).
section_app=$fixture section=app_demo
for name in vocabulary u_1_less_1_se_a; do
  if [ -f "$build/app/Content/$name.yaml" ]; then section_app=$build/app section=$name; fi
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Runs the program on a script in the background; its pid in $pid.
start() {  # APP PACKAGE SCRIPT-TEXT
  printf '%b' "$3" >"$work/script.txt"
  "$exe" --windowed -v --app "$1" --package "$2" --script "$work/script.txt" >"$work/out" 2>"$work/err" &
  pid=$!
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

for i in 1 2 3 4 5; do
  start "$fixture" app_demo 'tick 1\nquit\n'
  wait "$pid"
  sed -n 's/.*first frame presented \([0-9.]*\) ms.*/\1/p' "$work/err"
done | median | xargs printf 'launch to first presented frame: %.1f ms (median of 5, from main)\n'

start "$fixture" app_demo 'sleep 13\n'
sleep 2
before=$(cpu_ticks "$pid")
sleep 10
after=$(cpu_ticks "$pid")
wait "$pid"
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
  'BEGIN { printf "CPU on a still slide over 10 s: %.2f s of CPU (%.1f %%)\n", t / hz, 100 * t / hz / 10 }'

# Resident memory in all, and the parts of it that are the program's heap and the GL driver.

start "$section_app" "$section" 'sleep 4\n'
sleep 3
awk -v s="$section" '/VmRSS/ { printf "resident memory with %s open: %d MiB\n", s, $2 / 1024 }' "/proc/$pid/status"
awk '/^[0-9a-f]+-/ { name = $6 } /^Rss:/ { if (name == "[heap]") heap += $2; else if (name ~ /libLLVM|_dri\.so|libGL/) gl += $2 }
  END { printf "  of which heap: %d MiB, GL driver: %d MiB\n", heap / 1024, gl / 1024 }' "/proc/$pid/smaps"
wait "$pid"

start "$fixture" app_demo "tick 2\n$(for _ in 1 2 3 4 5 6 7 8 9; do printf 'click app_demo.play_btn\\nend-sounds\\n'; done)"
wait "$pid"
sed -n 's/.*started \([0-9.]*\) ms after play.*/\1/p' "$work/err" | median |
  xargs printf 'click to start of playback of a short MP3: %.1f ms (median of 9; the click runs play at once)\n'
renderer=$(sed -n 's/.*info: renderer //p' "$work/err")
echo "(renderer: $renderer; audio: ${SDL_AUDIODRIVER:-default})"
