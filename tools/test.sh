#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole CTest suite under a virtual display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="${LUMORA_BUILD_TYPE:-Release}"
cmake --build "$root/build" --parallel "$(nproc)"
cd "$root/build"
jobs="$(nproc)"
# Every test gets the same display; GUI tests draw on it, the others run offscreen.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    ctest --output-on-failure --timeout 300 -j "$jobs" "$@"
