#!/bin/sh
# Runs the Windows test table under Wine in a prefix of its own, then stops that prefix's server.
# Usage: run_under_wine.sh <wine> <wineserver> <prefix> <program.exe>
set -u
wine="$1"; wineserver="$2"; prefix="$3"; program="$4"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
# No window of Wine's own on the test display.
unset DISPLAY WAYLAND_DISPLAY
"$wine" "$program" "سلام دنیا" "two words" ""
status=$?
"$wineserver" -k 2>/dev/null
exit $status
