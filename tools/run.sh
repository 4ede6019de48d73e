#!/usr/bin/env bash
# Sets up what is missing, builds what the run needs, starts the sample gateway and then the application
# against it. Without a display it runs under a virtual one, saves a screenshot of the window to
# build/run-screenshot.png and says how to reach that display with a VNC viewer.
#
# LUMORA_BUILD_DIR (default build/) picks the build folder; LUMORA_RUN_NO_BUILD=1 runs what is built there
# without setting up or building; LUMORA_SCREENSHOT_AFTER is how many seconds the window shows before the
# screenshot (default 5).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build}"
bin="$build/bin"

# The host brings the engine, the plug-ins and the application library with its assets; the tests are
# left out.
run_targets=(lumora sample_gateway)

if [ -z "${LUMORA_RUN_NO_BUILD:-}" ]; then
    bash "$root/tools/setup.sh"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${LUMORA_BUILD_TYPE:-Release}"
    cmake --build "$build" --parallel "$(nproc)" --target "${run_targets[@]}"
fi

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
# Ctrl+C and a plain kill end the run through the cleanup above.
trap 'exit 130' INT
trap 'exit 143' TERM

# The gateway listens where the build's base address points: the app cannot be told otherwise at run time.
base_url="$(sed -n 's/^LUMORA_BASE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")"
if [[ "$base_url" =~ ^http://(127\.0\.0\.1|localhost):([0-9]+)$ ]]; then
    port="${BASH_REMATCH[2]}"
    log="$build/sample-gateway.log"
    : >"$log"
    # Its lines (the sign-in codes among them) reach the terminal; the log tells when it listens.
    "$bin/sample_gateway" --port "$port" --media "$build/sample-media" > >(tee "$log") &
    gateway=$!
    pids+=("$gateway")
    # On its first start it draws the sample pictures before it listens (a few seconds).
    until grep -q '^listening on ' "$log"; do
        if ! kill -0 "$gateway" 2>/dev/null; then
            status=0
            wait "$gateway" || status=$?
            echo "run: the sample gateway did not start on port $port (status $status); the app was not started" >&2
            exit $((status == 0 ? 1 : status))
        fi
        sleep 0.2
    done
else
    echo "run: the build talks to $base_url; no sample gateway is started"
fi

if [ -n "${DISPLAY:-}" ]; then
    "$bin/lumora"
    exit $?
fi

# A virtual display of its own: Xvfb picks a free number and reports it.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
number="$(head -n 1 "$display_file")"
rm -f "$display_file"
if [ -z "$number" ]; then
    echo "run: the virtual display did not start" >&2
    exit 1
fi
export DISPLAY=":$number"

"$bin/lumora" &
app=$!
pids+=("$app")

# The screenshot shows the main window only, once it has been up for a moment.
window=""
for _ in $(seq 1 300); do
    kill -0 "$app" 2>/dev/null || break
    window="$( (xwininfo -name lumora 2>/dev/null || true) | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')"
    [ -n "$window" ] && break
    sleep 0.1
done
screenshot="$build/run-screenshot.png"
if [ -n "$window" ]; then
    sleep "${LUMORA_SCREENSHOT_AFTER:-5}"
    if ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -window_id "$window" -i "$DISPLAY" -frames:v 1 "$screenshot"; then
        echo "run: screenshot of the window saved to $screenshot"
    fi
else
    echo "run: the app showed no window" >&2
fi
echo "run: the app runs on the virtual display $DISPLAY (number $number); press Ctrl+C to stop it"
echo "run: to see and use it, in another terminal: x11vnc -display $DISPLAY -localhost -usepw, then a VNC viewer on 127.0.0.1 at the port it prints (PORT=, 5900 when free; from another machine through ssh -L 5900:127.0.0.1:5900)"
status=0
wait "$app" || status=$?
exit "$status"
