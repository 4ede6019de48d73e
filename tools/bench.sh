#!/usr/bin/env bash
# The benchmark suite: the client's start-up against a bare Qt Quick floor, the answer and list figures,
# the video and document figures. Every figure is printed with its anchor (the floor, or the same measure
# taken where the goal says) and the ratio between them: absolute times on a shared machine move with its
# load, ratios measured in one run much less. Not a test and not part of CI.
#
#   bash tools/bench.sh [--pairs N]      (at least 11 pairs; 15 by default)
#
# Installs what is missing, builds Release with the benchmark targets (-DLUMORA_BENCH=ON), then measures
# on an X server of its own (Xvfb with Mesa llvmpipe), against the sample gateway on the build's port. The
# measuring part runs in a private network namespace, so that the gateway's port is its own whatever else
# runs on the machine; where no namespace can be made, it refuses to run while something already listens
# on that port (the application would talk to that instead).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
pairs=15
inside=""
while (($#)); do
    case "$1" in
    --pairs) pairs="$2"; shift 2 ;;
    --in-private-network) inside=1; shift ;;
    *) echo "usage: bash tools/bench.sh [--pairs N]" >&2; exit 2 ;;
    esac
done
if ((pairs < 11)); then
    echo "bench: at least 11 pairs, so that a median means something" >&2
    exit 2
fi

if [ -z "$inside" ]; then
    # What only the benchmarks need besides: Google Benchmark, the X DAMAGE extension's client library and
    # plain mpv, the video figure's floor.
    bash "$root/tools/setup.sh" libbenchmark-dev libxcb-damage0-dev mpv
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BENCH=ON >/dev/null
    cmake --build "$build" --parallel "$(nproc)" >/dev/null
    # The rest in a network of its own: a loopback that only this run uses.
    if unshare --user --map-root-user --net true 2>/dev/null; then
        exec unshare --user --map-root-user --net -- \
            bash -c 'ip link set lo up && exec bash "$0" --pairs "$1" --in-private-network' \
            "${BASH_SOURCE[0]}" "$pairs"
    fi
    echo "bench: no private network namespace here; the sample gateway shares the machine's loopback"
fi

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

# The medians of two kinds of runs in a file of "<kind> <value>" lines, and their ratio, as one figure
# line: file, the app's kind, the anchor's kind, the figure's name, its unit, the values' printf format.
median_pair() {
    awk -v a="$2" -v b="$3" -v name="$4" -v unit="$5" -v format="$6" "$awk_median"'
        { ++n[$1]; v[$1, n[$1]] = $2 }
        END {
            for (i = 1; i <= n[a]; ++i) x[i] = v[a, i]
            for (i = 1; i <= n[b]; ++i) y[i] = v[b, i]
            p = median(x, n[a]); q = median(y, n[b])
            printf "medians of %d interleaved runs each\n", n[a]
            printf "%-44s " format " %s " format " %s %8.2f\n", name, p, unit, q, unit, p / q
        }' "$1"
}

pids=()
scratch="$(mktemp -d)"
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Every figure, one line each, tab-separated: figure, app, anchor, unit, goal (the ratio's limit), and the
# one-minute load average when it was taken.
table="$out/figures.tsv"
: >"$table"
load_now() { cut -d' ' -f1 /proc/loadavg; }
# figure app anchor unit goal
record() {
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" "$(load_now)" >>"$table"
}

# The gateway's port must be this run's own: in a private namespace it is; elsewhere a process that already
# listens there would answer the application in the sample gateway's place.
base_url="$(sed -n 's/^LUMORA_BASE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")"
port="${base_url##*:}"
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "bench: something already listens on 127.0.0.1:$port, the port the application talks to;" \
        "stop it (or run where a private network namespace can be made) and start again" >&2
    exit 1
fi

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
"$bin/sample_gateway" --port "$port" --media "$build/sample-media" >"$out/gateway.log" 2>&1 &
gateway=$!
pids+=("$gateway")
# Its first run makes the sample videos before it listens.
for _ in $(seq 1 900); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    kill -0 "$gateway" 2>/dev/null || { echo "bench: the sample gateway ended:" >&2; cat "$out/gateway.log" >&2; exit 1; }
    sleep 0.1
done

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
# "<figure>   app unit   floor unit   ratio" lines of the start-up table.
startup_figure() { awk -v name="$1" 'index($0, name) == 1 { print $(NF-4), $(NF-2) }' "$out/startup.txt"; }
read -r a f <<<"$(startup_figure "first non-blank frame")" && record "first non-blank frame" "$a" "$f" ms 1.10
read -r a f <<<"$(startup_figure "CPU time to first frame")" && record "CPU time to the first frame" "$a" "$f" ms 1.10
read -r a f <<<"$(startup_figure "peak RSS on the settled page")" && record "peak RSS, settled sign-in page" "$a" "$f" MB 1.15
blanks="$(awk '/^blank frames before the first/ { print $(NF-1) }' "$out/startup.txt")"
record "blank frames before the first" "${blanks:-}" 0 frames "="

echo
echo "== course answer: read into the models against the raw nlohmann parse of the same bytes"
QT_QPA_PLATFORM=offscreen "$bench/lumora_answer_read_bench" | tee "$out/answer_read.txt"
read -r a f <<<"$(awk 'index($0, "course answer read") == 1 { print $(NF-4), $(NF-2) }' "$out/answer_read.txt")"
record "course answer read (200 x 10)" "$a" "$f" ms 1.25

# Session list: the course content screen with a course from a gateway on loopback, its session list
# scrolled down and up at a steady 2000 px/s for 8 s, against a bare ListView of as many plain text rows of
# the same height at the same size. Each run gives the median and the 95th percentile of its frame times;
# the runs alternate app and floor, and the figures are the medians over the runs. $1 is the number of
# sessions (200 of ten files, or a long course as the gateway sends one), $2 the name of the results.
list_runs=5
bench_session_list_scroll() {
    local sessions="$1" name="$2" geometry="" line shot
    : >"$out/$name.runs"
    for run in $(seq 1 "$list_runs"); do
        for half in 0 1; do
            # ABBA, as for the start-up; the app goes first, so the floor knows the list's size.
            if (( (half == 0) == (run % 2 == 1) )); then
                shot=() && [ "$run" = 1 ] && shot=(--shot "$out/$name-app.png")
                line="$("$bench/lumora_list_scroll_bench" --app --sessions "$sessions" "${shot[@]}" 2>/dev/null |
                    grep '^app ')" || { echo "bench: the session list run failed" >&2; return 1; }
                geometry="$(awk '{ print $(NF-2) }' <<<"$line")"
            else
                shot=() && [ "$run" = 1 ] && shot=(--shot "$out/$name-floor.png")
                line="$("$bench/lumora_list_scroll_bench" --floor --sessions "$sessions" --list "$geometry" \
                    "${shot[@]}" 2>/dev/null | grep '^floor ')" ||
                    { echo "bench: the floor list run failed" >&2; return 1; }
            fi
            echo "$line" | tee -a "$out/$name.runs"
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
        }' "$out/$name.runs"
}
# "<figure>   app ms   floor ms   ratio" lines: app and anchor.
two_figures() { awk -v name="$2" 'index($0, name) == 1 { print $(NF-4), $(NF-2) }' "$1"; }

echo
echo "== session list, 200 sessions: frame times while it scrolls, against a bare ListView (app, floor, ratio)"
bench_session_list_scroll 200 list_scroll | tee "$out/list_scroll.txt"
read -r a f <<<"$(two_figures "$out/list_scroll.txt" "session list scroll frame time, median")"
record "session list scroll frame, 200 sessions" "$a" "$f" ms 1.10

# The long course: 10,000 sessions of two files, some 22 MB, as the gateway sends it. From the request to
# the first frame of its session list, against the raw JSON parse of the same bytes in the same process;
# each run a process of its own, the figures the medians of the runs.
panel_runs=5
bench_long_course_panel() {
    : >"$out/long_course_panel.runs"
    for _ in $(seq 1 "$panel_runs"); do
        "$bench/lumora_list_scroll_bench" --panel --sessions 10000 2>/dev/null | grep '^panel ' |
            tee -a "$out/long_course_panel.runs" || { echo "bench: the long course's panel run failed" >&2; return 1; }
    done
    awk "$awk_median"'
        { ++n; p[n] = $7; r[n] = $13; m[n] = $22; bytes = $4 }
        END {
            a = median(p, n); f = median(r, n)
            printf "medians of %d runs (%.1f MB answer), peak RSS %.0f MB\n", n, bytes / 1048576, median(m, n)
            printf "%-44s %8.1f ms %8.1f ms %8.2f\n", "long course, answer to panel", a, f, a / f
        }' "$out/long_course_panel.runs"
}
echo
echo "== the 10,000-session course: answer to panel against the raw parse, then the scroll (app, anchor, ratio)"
bench_long_course_panel | tee "$out/long_course_panel.txt"
read -r a f <<<"$(two_figures "$out/long_course_panel.txt" "long course, answer to panel")"
record "answer to panel, 10,000 sessions" "$a" "$f" ms 2
bench_session_list_scroll 10000 long_course_scroll | tee "$out/long_course_scroll.txt"
read -r a f <<<"$(two_figures "$out/long_course_scroll.txt" "session list scroll frame time, median")"
record "session list scroll frame, 10,000 sessions" "$a" "$f" ms 1.10

# Video: the 720p sample from the sample gateway played through the application's video view (the real
# VideoPlayerView over the real media plug-ins, hosted by a bench harness: the player path of the app),
# against plain mpv playing the same address in a window of the same size on the same display. mpv draws
# with --vo=gpu over OpenGL (on X11 through EGL, the only OpenGL context Debian's mpv has): the renderer
# libmpv's render API runs inside the app, on the same Mesa
# driver, so what differs is the app's own work (the Qt Quick scene, the view, its watermark). Decoding in
# software in both (hwdec=no), no user configuration. CPU is utime + stime from /proc over a fixed window
# once playback has settled; the runs alternate, and the figure is the median per second.
video_url="$base_url/media/video/medium.mp4"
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
    local pid value fifo="$scratch/playing" shot
    : >"$out/video_cpu.runs"
    for run in $(seq 1 "$video_runs"); do
        for half in 0 1; do
            if (( (half == 0) == (run % 2 == 1) )); then
                rm -f "$fifo" && mkfifo "$fifo"
                shot=() && [ "$run" = 1 ] && shot=(--shot "$out/video-app.png")
                "$bench/lumora_video_play_bench" "$video_url" "$video_size" "${shot[@]}" >"$fifo" 2>/dev/null &
                pid=$!
                pids+=("$pid")
                # Measured from the moment the picture moves.
                timeout 30 grep -q -m1 '^playing' <"$fifo" || { kill "$pid"; echo "bench: the app never played" >&2; return 1; }
                value="$(measure_cpu "$pid")"
                kill "$pid"; wait "$pid" 2>/dev/null || true
                echo "app   $value" | tee -a "$out/video_cpu.runs"
            else
                mpv --no-config --vo=gpu --gpu-api=opengl --gpu-context=x11egl --hwdec=no --geometry="$video_size+0+0" \
                    --no-border --osc=no --osd-level=0 --really-quiet "$video_url" >/dev/null 2>&1 &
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
    median_pair "$out/video_cpu.runs" app mpv "video CPU per second (720p sample)" s/s %8.3f
}

# The first video's time to its first frame on the course content screen: the library loaded as the
# screen opens (the app), against it loaded before the course opens (the anchor: the start-up's former
# place for it). One process per run, the runs alternating; the medians.
first_video_runs=5
bench_first_video() {
    local line
    : >"$out/first_video.runs"
    for run in $(seq 1 "$first_video_runs"); do
        for mode in app anchor; do
            (( run % 2 == 0 )) && mode="$([ "$mode" = app ] && echo anchor || echo app)"
            line="$("$bench/lumora_first_video_bench" "$video_url" "--$mode" 2>/dev/null | grep 'first video frame')" ||
                { echo "bench: the first video run ($mode) failed" >&2; return 1; }
            awk '{ print $1, $(NF-1) }' <<<"$line" | tee -a "$out/first_video.runs"
        done
    done
    median_pair "$out/first_video.runs" app anchor "first video, pick to first frame" ms %8.0f
}

if ! curl -sfr 0-0 -o /dev/null "$video_url"; then
    echo
    echo "== video: the sample gateway has no 720p video (is ffmpeg installed?); the video figures are left out"
else
    echo
    echo "== video: CPU per second of playback, against plain mpv (app, mpv, ratio)"
    bench_video_cpu | tee "$out/video_cpu.txt"
    read -r a f <<<"$(awk 'index($0, "video CPU per second") == 1 { print $(NF-4), $(NF-2) }' "$out/video_cpu.txt")"
    record "video CPU per second, 720p" "$a" "$f" s/s 1.0

    echo
    echo "== the first video's time to its first frame (app: loaded as the course opens; anchor: loaded before)"
    bench_first_video | tee "$out/first_video.txt"
    read -r a f <<<"$(two_figures "$out/first_video.txt" "first video, pick to first frame")"
    record "first video, pick to first frame" "$a" "$f" ms 1.10

    echo
    echo "== video opened and closed 200 times on the 720p sample: after the last cycle, against the first"
    "$bench/lumora_video_cycles_bench" "$video_url" --cycles 200 2>/dev/null | tee "$out/video_cycles.txt"
    read -r a f <<<"$(two_figures "$out/video_cycles.txt" "video open/close RSS")"
    record "video open/close x200, RSS" "$a" "$f" MB 1.05
    read -r a f <<<"$(two_figures "$out/video_cycles.txt" "video open/close threads")"
    record "video open/close x200, threads" "$a" "$f" threads 1.00
    read -r a f <<<"$(two_figures "$out/video_cycles.txt" "video open/close descriptors")"
    record "video open/close x200, descriptors" "$a" "$f" fds 1.00
fi

echo
echo "== a document opened and closed 50 times: descriptors after the last cycle, against the first"
QT_QPA_PLATFORM=offscreen "$bench/lumora_pdf_cycles_bench" --cycles 50 2>/dev/null | tee "$out/pdf_cycles.txt"
read -r a f <<<"$(two_figures "$out/pdf_cycles.txt" "PDF open/close descriptors")"
record "PDF open/close x50, descriptors" "$a" "$f" fds 1.00

# The table: each figure beside its goal, with the load it was taken under.
echo
echo "== goals (ratio = app / anchor; the anchor is the floor, the raw parse, plain mpv or the first cycle)"
awk -F'\t' '
    BEGIN { printf "%-44s %12s %12s %7s %9s %6s\n", "figure", "app", "anchor", "ratio", "goal", "load" }
    {
        figure = $1; app = $2; anchor = $3; unit = $4; goal = $5; load = $6
        if (app == "" || anchor == "") {
            printf "%-44s %12s %12s %7s %9s %6s  not measured\n", figure, "-", "-", "-", goal, load
            next
        }
        if (goal == "=") {
            verdict = (app + 0 == anchor + 0) ? "met" : "NOT MET"
            printf "%-44s %12s %12s %7s %9s %6s  %s\n", figure, app " " unit, anchor " " unit, "-", "= " anchor, load, verdict
            next
        }
        ratio = anchor + 0 > 0 ? app / anchor : 0
        verdict = (anchor + 0 > 0 && ratio <= goal + 0.0005) ? "met" : "NOT MET"
        printf "%-44s %12s %12s %7.2f %9s %6s  %s\n", figure, app " " unit, anchor " " unit, ratio, "<= " goal, load, verdict
    }' "$table" | tee "$out/goals.txt"
echo
echo "bench: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; results in $out"
