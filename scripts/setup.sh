#!/usr/bin/env bash
# Installs what Orvessa needs on Debian 12: scripts/setup.sh [run]
#   with "run", only what building and starting the course needs.
set -euo pipefail
# GoogleTest's headers too: the build reads them when it is set up.
packages=(
  build-essential cmake pkg-config libyaml-cpp-dev libgtest-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
)
if [ "${1:-}" != "run" ]; then
  packages+=(git libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth lame python3)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
