#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole CTest suite under a virtual display.
#   tools/test.sh [ctest arguments]             the normal build, in build/
#   tools/test.sh --sanitize [ctest arguments]  with AddressSanitizer (leak checks on) and
#                                               UndefinedBehaviorSanitizer, in build-asan/; the first
#                                               finding ends its test
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
configure=(-DCMAKE_BUILD_TYPE="${LUMORA_BUILD_TYPE:-Release}")
timeout=300
if [ "${1:-}" = "--sanitize" ]; then
    shift
    build="$root/build-asan"
    configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_SANITIZE=ON)
    # The suppressions name leaks of Qt, Mesa and mpv themselves, never of this project's code.
    suppressions="$root/tools/sanitizers/lsan.supp"
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0:symbolize=1:detect_odr_violation=0"
    # Mesa unloads its software GL driver when a process closes its display, and what the driver still
    # held then looks leaked, from a module that no longer has a name a suppression could match. Loaded
    # from the start, the driver stays until the process ends and its memory stays reachable.
    mesa_driver="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)"
    if [ -n "$mesa_driver" ]; then
        export LD_PRELOAD="$mesa_driver${LD_PRELOAD:+:$LD_PRELOAD}"
        ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
    fi
    export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    timeout=600
fi
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$build" -G Ninja "${configure[@]}"
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
jobs="$(nproc)"
# Every test gets the same display; GUI tests draw on it, the others run offscreen.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
    ctest --output-on-failure --timeout "$timeout" -j "$jobs" "$@"
