#!/usr/bin/env bash
# Builds the fuzz targets (clang with ASan, UBSan and libFuzzer, in build-fuzz/) and runs them.
#   tools/fuzz.sh                  every target for 60 s
#   tools/fuzz.sh TARGET [SECONDS] one target (answer_models, jwt_payload, barbarian_value,
#                                  credential_parts, multipart_filename, html_sanitizer, jalali)
#   tools/fuzz.sh all SECONDS      every target, one after the other
# Each target starts from its seeds (tests/fuzz/corpus/) and the inputs it once failed on
# (tests/fuzz/regressions/); what it learns stays in build-fuzz/corpus/. An input that fails is saved in
# build-fuzz/artifacts/ and ends the run with an error; add it to tests/fuzz/regressions/<target>/ with
# the fix, so that the normal suite replays it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:-all}"
seconds="${2:-60}"
build="$root/build-fuzz"

bash "$root/tools/setup.sh"
mkdir -p "$build"
# Several runs may start together (one per target): one of them builds, the others wait for it.
(
    flock 9
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++-14 -DLUMORA_FUZZ=ON >/dev/null
    cmake --build "$build" --target fuzzers --parallel "$(nproc)"
) 9>"$build/.build-lock"

targets=(answer_models jwt_payload barbarian_value credential_parts multipart_filename html_sanitizer jalali)
if [ "$target" != all ]; then
    if [[ ! " ${targets[*]} " =~ " $target " ]]; then
        echo "fuzz: no target named $target (targets: ${targets[*]})" >&2
        exit 2
    fi
    targets=("$target")
fi

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
    corpus="$build/corpus/$t"
    artifacts="$build/artifacts/$t"
    mkdir -p "$corpus" "$artifacts" "$root/tests/fuzz/regressions/$t"
    log="$build/fuzz-$t.log"
    echo "fuzz: $t for ${seconds}s (log: $log)"
    # -timeout: an input that takes more than 10 s counts as a hang, which is a fault like a crash.
    if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "$root/tests/fuzz/corpus/$t" \
        "$root/tests/fuzz/regressions/$t" >"$log" 2>&1; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
        speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
        size="$(find "$corpus" -type f | wc -l)"
        echo "fuzz: $t passed: $runs inputs, $speed per second, corpus of $size inputs"
    else
        echo "fuzz: $t FAILED; the input is in $artifacts/:" >&2
        grep -E 'ERROR|check failed|fatal|SUMMARY' "$log" | head -5 >&2 || true
        status=1
    fi
done
exit "$status"
