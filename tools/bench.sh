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

# What only the benchmarks need besides: Google Benchmark, the X DAMAGE extension's client library and
# plain mpv, the video figure's floor.
bash "$root/tools/setup.sh" libbenchmark-dev libxcb-damage0-dev mpv

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
bin="$build/bin"
bench="$build/bench"
out="$build/bench-results"
mkdir -p "$out"

# The median of the first n values of an awk array, for the figures that several runs make.
awk_median='
function median(values, n,    i, j, t) {
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (values[j] < values[i]) { t = values[i]; values[i] = values[j]; values[j] = t }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}'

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

# Session list: the course content screen with a course of 200 sessions of 10 files each from a gateway on
# loopback, its session list scrolled down and up at a steady 2000 px/s for 8 s, against a bare ListView
# of as many plain text rows of the same height at the same size. Each run gives the median and the 95th
# percentile of its frame times; the runs alternate app and floor, and the figures are the medians over
# the runs.
list_runs=5
bench_session_list_scroll() {
    local geometry="" line shot
    : >"$out/list_scroll.runs"
    for run in $(seq 1 "$list_runs"); do
        for half in 0 1; do
            # ABBA, as for the start-up; the app goes first, so the floor knows the list's size.
            if (( (half == 0) == (run % 2 == 1) )); then
                shot=() && [ "$run" = 1 ] && shot=(--shot "$out/list-app.png")
                line="$("$bench/lumora_list_scroll_bench" --app "${shot[@]}" 2>/dev/null | grep '^app ')" ||
                    { echo "bench: the session list run failed" >&2; return 1; }
                geometry="$(awk '{ print $(NF-2) }' <<<"$line")"
            else
                shot=() && [ "$run" = 1 ] && shot=(--shot "$out/list-floor.png")
                line="$("$bench/lumora_list_scroll_bench" --floor --list "$geometry" "${shot[@]}" 2>/dev/null |
                    grep '^floor ')" ||
                    { echo "bench: the floor list run failed" >&2; return 1; }
            fi
            echo "$line" | tee -a "$out/list_scroll.runs"
        done
    done
    awk "$awk_median"'
        { kind = $1; ++n[kind]; med[kind, n[kind]] = $5; p95[kind, n[kind]] = $8 }
        END {
            for (i = 1; i <= n["app"]; ++i) { am[i] = med["app", i]; ap[i] = p95["app", i] }
            for (i = 1; i <= n["floor"]; ++i) { fm[i] = med["floor", i]; fp[i] = p95["floor", i] }
            a = median(am, n["app"]); f = median(fm, n["floor"]); b = median(ap, n["app"]); g = median(fp, n["floor"])
            printf "medians of %d interleaved runs each\n", n["app"]
            printf "%-44s %8.2f ms %8.2f ms %8.2f\n", "session list scroll frame time, median", a, f, a / f
            printf "%-44s %8.2f ms %8.2f ms %8.2f\n", "session list scroll frame time, p95", b, g, b / g
        }' "$out/list_scroll.runs"
}
# Video: the 720p sample from the sample gateway played through the application's video view (the real
# VideoPlayerView over the real media plug-ins, hosted by a bench harness: the player path of the app),
# against plain mpv playing the same address in a window of the same size on the same display. mpv draws
# with --vo=gpu over OpenGL (on X11 through EGL, the only OpenGL context Debian's mpv has): the renderer
# libmpv's render API runs inside the app, on the same Mesa
# driver, so what differs is the app's own work (the Qt Quick scene, the view, its watermark). Decoding in
# software in both (hwdec=no), no user configuration. CPU is utime + stime from /proc over a fixed window
# once playback has settled; the runs alternate, and the figure is the median per second.
video_runs=5
video_size=1280x720
video_settle=4
video_window=10
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# The CPU seconds per second that the process $1 uses over the window, once it has settled.
measure_cpu() {
    local pid="$1" first last
    sleep "$video_settle"
    first="$(cpu_ticks "$pid")" || return 1
    sleep "$video_window"
    last="$(cpu_ticks "$pid")" || return 1
    awk -v a="$first" -v b="$last" -v hz="$(getconf CLK_TCK)" -v s="$video_window" 'BEGIN { printf "%.3f\n", (b - a) / hz / s }'
}
bench_video_cpu() {
    local url="$base_url/media/video/medium.mp4" pid value fifo="$scratch/playing" shot
    if ! curl -sfr 0-0 -o /dev/null "$url"; then
        echo "video CPU per second (720p sample): the sample gateway has no 720p video (is ffmpeg installed?)"
        return 0
    fi
    : >"$out/video_cpu.runs"
    for run in $(seq 1 "$video_runs"); do
        for half in 0 1; do
            if (( (half == 0) == (run % 2 == 1) )); then
                rm -f "$fifo" && mkfifo "$fifo"
                shot=() && [ "$run" = 1 ] && shot=(--shot "$out/video-app.png")
                "$bench/lumora_video_play_bench" "$url" "$video_size" "${shot[@]}" >"$fifo" 2>/dev/null &
                pid=$!
                pids+=("$pid")
                # Measured from the moment the picture moves.
                timeout 30 grep -q -m1 '^playing' <"$fifo" || { kill "$pid"; echo "bench: the app never played" >&2; return 1; }
                value="$(measure_cpu "$pid")"
                kill "$pid"; wait "$pid" 2>/dev/null || true
                echo "app   $value" | tee -a "$out/video_cpu.runs"
            else
                mpv --no-config --vo=gpu --gpu-api=opengl --gpu-context=x11egl --hwdec=no --geometry="$video_size+0+0" \
                    --no-border --osc=no --osd-level=0 --really-quiet "$url" >/dev/null 2>&1 &
                pid=$!
                pids+=("$pid")
                value="$(measure_cpu "$pid")"
                # What mpv showed, after its window: the picture to set beside the app's.
                [ "$run" = 1 ] && ffmpeg -loglevel error -y -f x11grab -video_size "$video_size" -i "$DISPLAY+0,0" \
                    -frames:v 1 "$out/video-mpv.png" || true
                kill "$pid"; wait "$pid" 2>/dev/null || true
                echo "mpv   $value" | tee -a "$out/video_cpu.runs"
            fi
        done
    done
    awk "$awk_median"'
        { ++n[$1]; v[$1, n[$1]] = $2 }
        END {
            for (i = 1; i <= n["app"]; ++i) a[i] = v["app", i]
            for (i = 1; i <= n["mpv"]; ++i) m[i] = v["mpv", i]
            x = median(a, n["app"]); y = median(m, n["mpv"])
            printf "medians of %d interleaved runs each (through the video view in a bench harness)\n", n["app"]
            printf "%-44s %8.3f s/s %8.3f s/s %6.2f\n", "video CPU per second (720p sample)", x, y, x / y
        }' "$out/video_cpu.runs"
}
echo
echo "== session list: frame times while it scrolls, against a bare ListView (app, floor, ratio)"
bench_session_list_scroll | tee "$out/list_scroll.txt"
echo
echo "== video: CPU per second of playback, against plain mpv (app, mpv, ratio)"
bench_video_cpu | tee "$out/video_cpu.txt"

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
goal "video CPU / plain mpv" "$(ratio "$out/video_cpu.txt" "video CPU per second")" 1.15
echo
echo "bench: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; results in $out"
