#!/usr/bin/env bash
# The benchmark suite: the client's start-up against a bare Qt Quick floor, and the answer and list
# figures. Every figure is printed with its floor and the ratio between them: absolute times on a shared
# machine move with its load, ratios measured in one run much less. Not a test and not part of CI.
#
#   bash tools/bench.sh [--pairs N]      (at least 11 pairs; 15 by default)
#
# Installs what is missing, builds Release with the benchmark targets (-DLUMORA_BENCH=ON), then runs on
# an X server of its own (Xvfb with Mesa llvmpipe), against the sample gateway on the build's port.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
pairs=15
while (($#)); do
    case "$1" in
    --pairs) pairs="$2"; shift 2 ;;
    *) echo "usage: bash tools/bench.sh [--pairs N]" >&2; exit 2 ;;
    esac
done
if ((pairs < 11)); then
    echo "bench: at least 11 pairs, so that a median means something" >&2
    exit 2
fi

# What only the benchmarks need besides: Google Benchmark and the X DAMAGE extension's client library.
bash "$root/tools/setup.sh" libbenchmark-dev libxcb-damage0-dev

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
bin="$build/bin"
bench="$build/bench"
out="$build/bench-results"
mkdir -p "$out"

pids=()
scratch="$(mktemp -d)"
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# An X server of our own: nothing else draws on it while the probe watches.
display=""
for _ in $(seq 1 50); do
    n=$((200 + RANDOM % 300))
    [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "bench: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
# Both programs start from the same empty home: no stored sign-in, no settings.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" \
    XDG_CACHE_HOME="$scratch/home/.cache" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The sample gateway on the port the build points at, so the splash's version check is answered and the
# sign-in page follows.
base_url="$(sed -n 's/^LUMORA_BASE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")"
port="${base_url##*:}"
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "bench: a gateway is already listening on port $port; the app talks to that one"
else
    "$bin/sample_gateway" --port "$port" --media "$build/sample-media" >"$out/gateway.log" 2>&1 &
    pids+=($!)
    # Its first run makes the sample videos before it listens.
    for _ in $(seq 1 900); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
fi

echo "bench: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
echo
echo "== start-up: the client against the floor (a bare Qt Quick Material window, same GL, font, size)"
"$bench/lumora_startup_bench" --pairs "$pairs" --shots "$out" \
    --app "$bin/lumora" \
    --floor "$bench/lumora_bench_floor" "$bin/data/assets/fonts/Vazirmatn-Regular.ttf" | tee "$out/startup.txt"
for shot in "$out"/*.ppm; do
    [ -f "$shot" ] && ffmpeg -loglevel error -y -i "$shot" "${shot%.ppm}.png" && rm "$shot"
done
echo "(first frames and what each showed when its peak RSS was read: $out/{app,floor}-{first,settled}.png)"

echo
echo "== course answer: read into the models against the raw nlohmann parse of the same bytes"
QT_QPA_PLATFORM=offscreen "$bench/lumora_answer_read_bench" | tee "$out/answer_read.txt"

# The two figures below need the course content screen (its session list and its video view). Each has
# its place here; until then they say so instead of printing a number.
#
# Session list: open a course of 200 sessions from the sample gateway, scroll its session list from top to
# bottom at a steady speed, and take the median and the 95th percentile of the frame times (the view's
# frameSwapped intervals) against the floor's: a plain ListView of 200 rows of the same height.
bench_session_list_scroll() {
    echo "session list scroll (200 sessions), frame time: not measured yet: needs the course content screen"
}
# Video: play the 720p sample from the sample gateway through the app's video view for 20 s, and compare
# the CPU seconds per second of playback (utime + stime over /proc) with plain `mpv --vo=gpu` on the same
# file and display.
bench_video_cpu() {
    echo "video CPU per second (720p sample), app against plain mpv: not measured yet: needs the course content screen"
}
echo
echo "== list and video"
bench_session_list_scroll
bench_video_cpu

# The goals, each a ratio from this one run.
ratio() { awk -v name="$2" 'index($0, name) == 1 { print $NF }' "$1"; }
goal() {
    local value="$2" limit="$3"
    if [ -z "$value" ]; then
        printf '  %-40s %8s  (goal <= %s)\n' "$1" "-" "$limit"
    else
        printf '  %-40s %8s  (goal <= %s) %s\n' "$1" "$value" "$limit" \
            "$(awk -v v="$value" -v l="$limit" 'BEGIN { print (v <= l) ? "met" : "NOT MET" }')"
    fi
}
echo
echo "== goals"
goal "first non-blank frame / floor" "$(ratio "$out/startup.txt" "first non-blank frame")" 1.20
goal "peak RSS on the sign-in page / floor" "$(ratio "$out/startup.txt" "peak RSS")" 1.25
goal "course answer read / raw parse" "$(ratio "$out/answer_read.txt" "course answer read")" 2
goal "video CPU / plain mpv" "" 1.15
echo
echo "bench: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; results in $out"
