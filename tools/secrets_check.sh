#!/usr/bin/env bash
# Looks for the learner's secrets in everything a full run writes, and fails with the lines that carry
# one:
#   1. the whole CTest suite, every test's output kept (ctest -V);
#   2. the real app as tools/run.sh starts it (the real binary against the real sample gateway, on a
#      virtual display of its own), driven with xdotool through the sign-in and every learner page:
#      its standard output and error, the gateway's log, and every file the app wrote under the home
#      folder it ran with.
# The secrets are those the sample gateway handed out in these runs, as it records them itself
# (--record): every access and refresh token (whole, and the claims and signature parts), every one-time
# code and every mobile number it sent a code to, in Latin, Persian and Arabic digits; a number also in
# its +98 and 0098 forms, since all of them hold the ten digits after the leading 0. The gateway's own
# line "sign-in code for 0912****567: 123456" is the stand-in for the SMS and is the only line exempt.
#
#   tools/secrets_check.sh [--no-tests]   --no-tests: only the driven app (the quick part)
#
# LUMORA_BUILD_DIR (default build/) is the build it uses; its base address must be a loopback one, so
# run.sh starts the sample gateway. LUMORA_RUN_NO_BUILD=1 uses what is built there as it is. Results go to <build>/secrets-check/, screenshots of each page too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMORA_BUILD_DIR:-$root/build}"
run_tests=1
if [ "${1:-}" = "--no-tests" ]; then
    run_tests=0
fi

out="$build/secrets-check"
rm -rf "$out"
mkdir -p "$out"
record="$out/gateway-record.txt"
: >"$record"
export SAMPLE_GATEWAY_RECORD="$record"

fail() {
    echo "secrets_check: $*" >&2
    exit 1
}

bash "$root/tools/setup.sh" xdotool
if [ -z "${LUMORA_RUN_NO_BUILD:-}" ]; then
    cmake -S "$root" -B "$build" -G Ninja >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
fi

# ---- 1. the suite ----
if [ "$run_tests" = 1 ]; then
    echo "secrets_check: running the whole suite with every test's output"
    status=0
    (cd "$build" && xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
        ctest -V --timeout 300 -j "$(nproc)") >"$out/tests.log" 2>&1 || status=$?
    if [ "$status" != 0 ]; then
        grep -E '^[0-9]+/[0-9]+ Test|tests failed' "$out/tests.log" | grep -v ' Passed ' >&2 || true
        fail "the suite failed (status $status); its output is in $out/tests.log"
    fi
    grep -q '^100% tests passed' "$out/tests.log" || fail "$out/tests.log is not the suite's whole output"
fi

# ---- 2. the real app, driven ----
home="$out/home"
mkdir -p "$home/Downloads"
# The homework the learner hands in, picked in the open dialog, which starts in the home folder.
printf '%%PDF-1.4 homework answer\n' >"$home/answer.pdf"
run_pid=""
stop_run() {
    if [ -n "$run_pid" ]; then
        kill "$run_pid" 2>/dev/null || true
        wait "$run_pid" 2>/dev/null || true
        run_pid=""
    fi
}
trap stop_run EXIT

echo "secrets_check: running the app as tools/run.sh starts it"
# No display: run.sh starts a virtual one. A home of its own keeps the machine's settings out of the run
# and lets every file the app writes be searched; without a session bus the token stays in memory.
env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/.run" \
    LUMORA_BUILD_DIR="$build" LUMORA_RUN_NO_BUILD=1 LUMORA_SCREENSHOT_AFTER=1 \
    bash "$root/tools/run.sh" >"$out/run.log" 2>&1 &
run_pid=$!

display=""
for _ in $(seq 1 600); do
    display="$(sed -n 's/^run: the app runs on the virtual display \(:[0-9]*\).*/\1/p' "$out/run.log")"
    [ -n "$display" ] && break
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$display" ] || fail "the app did not come up; see $out/run.log"
export DISPLAY="$display"
window="$(xdotool search --sync --limit 1 --name '^lumora$')"
# The size the positions below are measured at.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1400 900
# The splash asks for the version, then pauses twice for a second before the sign-in page.
for _ in $(seq 1 100); do
    grep -q '^request POST /Idp/Tenant/Version' "$record" && break
    sleep 0.1
done
sleep 3

# The lines of the record so far; a step checks what came after.
mark() { wc -l <"$record"; }
# Waits until the gateway has read a request "METHOD PATH" (a prefix of the path) since line $1.
reached() {
    local since="$1" request="$2" page="$3"
    for _ in $(seq 1 200); do
        if tail -n +"$((since + 1))" "$record" | grep -q -F "request $request"; then
            return 0
        fi
        sleep 0.1
    done
    shot "missing-$page"
    fail "the $page was not reached: the gateway never read $request (screenshot $out/missing-$page.png)"
}
shot() {
    ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -window_id "$window" -i "$DISPLAY" -frames:v 1 \
        "$out/$1.png" || true
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-0.5}"
}
# Keys go where a click put the focus, as real key presses (never events sent to a window).
typed() {
    xdotool type --delay 60 "$1"
    sleep 0.3
}

# The learner's walk, at the positions the pages have in a 1400 x 900 window. Each step checks that the
# gateway read the request its page makes (a changed layout stops the walk here, never passes it by).
drive() {
    local since number code
    number="09$(shuf -i 100000000-999999999 -n 1)"
    since="$(mark)"
    click 699 470
    typed "$number"
    click 699 610
    reached "$since" "POST /Idp/UserRegistration/RegisterUser" "sign-in number step"
    grep -q "^mobile $number\$" "$record" || fail "the gateway was sent another number than the one typed"
    code="$(sed -n 's/^code //p' "$record" | tail -n 1)"
    since="$(mark)"
    # The code field has the focus; the sixth digit submits it.
    typed "$code"
    reached "$since" "POST /Idp/Account/Login/PasswordLess" "sign-in code step"
    reached "$since" "GET /orvanta/api/Basket/UserAllCourseAndPackage" "dashboard"
    reached "$since" "GET /orvanta/api/Basket/Wallet" "wallet's load"
    reached "$since" "GET /People/api/People/GetById" "profile's load"
    sleep 2
    shot dashboard

    since="$(mark)"
    click 180 454 2
    reached "$since" "GET /orvanta/api/Basket/UserPackageCoursesV2" "package details"
    shot package-details
    since="$(mark)"
    click 612 357 2
    reached "$since" "POST /orvanta/api/Main/SessionDetails" "course content"
    shot course-content

    # The first session's two-page document.
    click 1214 99 1
    since="$(mark)"
    click 1265 206 2
    reached "$since" "GET /media/pdf/" "PDF view"
    shot pdf-view
    # The second session's download: the file comes, then the save dialog.
    click 1316 444 1
    click 1286 362 1
    since="$(mark)"
    click 890 146 2
    reached "$since" "GET /media/pdf/" "file download"
    shot save-dialog
    click 946 615 1
    [ -n "$(ls -A "$home/Downloads")" ] || fail "the downloaded file was not saved (screenshot $out/save-dialog.png)"
    # The third session's first homework: a description, the picked file, and send.
    click 1272 601 1
    click 1280 316 1
    click 104 267 1
    click 523 446
    typed "my answer"
    click 523 628 1.5
    click 492 357
    click 946 615 1
    since="$(mark)"
    click 103 726 3
    reached "$since" "POST /FileManager/api/File/AddFiles" "homework upload"
    reached "$since" "POST /orvanta/api/Home/UserPractice" "homework submit"
    shot homework-sent
    # Leave the course (and say so), back to the package, back to the dashboard.
    click 1372 34 1
    click 600 474 1.5
    click 1291 73 1.5

    click 1148 73 2
    shot wallet
    since="$(mark)"
    click 714 546 2
    reached "$since" "POST /orvanta/api/Basket/Bill" "pro-forma invoice (from the wallet's orders)"
    shot proforma-invoice
    click 1291 73 1.5

    # The header menu's profile; the update is sent as the form stands, after its confirmation.
    click 153 73 1
    since="$(mark)"
    click 194 130 2
    reached "$since" "GET /media/img/national-card.png" "profile"
    shot profile
    xdotool mousemove --window "$window" 700 500
    for _ in $(seq 1 15); do xdotool click 5; sleep 0.05; done
    sleep 1
    click 170 662 1
    since="$(mark)"
    click 559 508 3
    reached "$since" "PUT /People/api/People/BaseUpdatePeople" "profile update"

    # Sign out from the header menu; the sign-in page is back once it asks for a code again.
    click 153 73 1
    click 194 178 1
    click 600 478 3
    shot signed-out
    since="$(mark)"
    click 699 470
    typed "$number"
    click 699 610
    reached "$since" "POST /Idp/UserRegistration/RegisterUser" "sign-in page after the sign-out"
}

drive
stop_run
cp "$build/sample-gateway.log" "$out/sample-gateway.log" 2>/dev/null || true

# ---- the search ----
patterns="$out/patterns.txt"
codes="$out/code-patterns.txt"
: >"$patterns"
: >"$codes"
# Latin digits, and the same in Persian and in Arabic digits.
digit_forms() {
    printf '%s\n' "$1"
    printf '%s\n' "$1" | sed 'y/0123456789/۰۱۲۳۴۵۶۷۸۹/'
    printf '%s\n' "$1" | sed 'y/0123456789/٠١٢٣٤٥٦٧٨٩/'
}
while read -r kind value; do
    case "$kind" in
    token)
        printf '%s\n' "$value" >>"$patterns"
        # The claims and the signature each name this token alone; the header is every token's.
        printf '%s\n' "$value" | cut -d. -f2 >>"$patterns"
        printf '%s\n' "$value" | cut -d. -f3 >>"$patterns"
        ;;
    refresh) printf '%s\n' "$value" >>"$patterns" ;;
    mobile) digit_forms "${value#0}" >>"$patterns" ;;
    code) digit_forms "$value" >>"$codes" ;;
    esac
done <"$record"
sort -u -o "$patterns" "$patterns"
sort -u -o "$codes" "$codes"
grep -q . "$patterns" || fail "the gateway recorded no secret: nothing was signed in"
grep -q '^request POST /Idp/Account/Login/PasswordLess' "$record" || fail "no sign-in reached the gateway"

searched=("$out/run.log" "$out/sample-gateway.log")
[ "$run_tests" = 1 ] && searched+=("$out/tests.log")
while IFS= read -r -d '' file; do searched+=("$file"); done < <(find "$home" -type f ! -name answer.pdf -print0)
# The search must see what it searches: the gateway's own SMS lines carry the codes it recorded.
grep -a -q -w -F -f "$codes" "$out/sample-gateway.log" || fail "the search cannot see the gateway's code lines"
found="$out/found.txt"
: >"$found"
# The gateway's SMS stand-in, as it prints it (ctest -V puts "N: " before a test's lines).
sms='([0-9]+: )?sign-in code for [0-9]{4}\*+[0-9]{3}: [0-9]{6}$'
for file in "${searched[@]}"; do
    [ -f "$file" ] || continue
    { grep -a -n -H -F -f "$patterns" "$file" || true
      # A code is six digits: only where it stands alone, not inside a longer number or a hex address.
      grep -a -n -H -w -F -f "$codes" "$file" | grep -a -v -E "^[^:]+:[0-9]+:$sms" || true; } >>"$found"
done
echo "secrets_check: searched ${#searched[@]} files for $(wc -l <"$patterns") token and number forms and $(wc -l <"$codes") code forms"
if [ -s "$found" ]; then
    sort -u "$found" >&2
    fail "a secret was written out: the lines above"
fi
echo "secrets_check: no token, one-time code or mobile number in any output"
