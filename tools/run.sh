#!/usr/bin/env bash
# Sets up what is missing, builds, starts the sample gateway and then the application against it.
# Without a display it runs under a virtual one and saves a screenshot to build/run-screenshot.png.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="${LUMORA_BUILD_TYPE:-Release}"
cmake --build "$root/build" --parallel "$(nproc)"
bin="$root/build/bin"

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ -x "$bin/sample_gateway" ]; then
    "$bin/sample_gateway" --port 47810 --media "$root/build/sample-media" &
    pids+=($!)
    for _ in $(seq 1 100); do
        (exec 3<>/dev/tcp/127.0.0.1/47810) 2>/dev/null && break
        sleep 0.1
    done
fi

if [ -z "${DISPLAY:-}" ]; then
    display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    export DISPLAY="$display"
    sleep 1
    "$bin/lumora" &
    app=$!
    pids+=($app)
    sleep "${LUMORA_SCREENSHOT_AFTER:-6}"
    ffmpeg -loglevel error -y -f x11grab -video_size 1920x1080 -i "$display" -frames:v 1 \
        "$root/build/run-screenshot.png" && echo "run: screenshot saved to build/run-screenshot.png"
    wait "$app"
else
    "$bin/lumora"
fi
