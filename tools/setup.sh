#!/usr/bin/env bash
# Installs whatever this Debian 12 machine lacks to build, run and test the client, and the Debian
# packages named as arguments (tools/bench.sh names the ones only the benchmarks need).
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

debs=(
  cmake ninja-build g++ pkg-config clang-format git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-pdf-dev qml6-module-qtquick-pdf qt6-svg-dev qt6-qpa-plugins qt6-image-formats-plugins
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml
  qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-platform qml6-module-qttest
  qml6-module-qt5compat-graphicaleffects libqt6opengl6-dev libqt6svg6
  qcoro-qt6-dev nlohmann-json3-dev qtkeychain-qt6-dev libsqlite3-dev libmpv-dev
  ffmpeg xvfb xauth x11-utils tzdata libgl1-mesa-dri libglx-mesa0 mesa-utils-bin
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64
  dbus-daemon gnome-keyring
  libpulse-dev pulseaudio pulseaudio-utils  # the system volume; a private sound server for its test
  clang-14 libfuzzer-14-dev libgmime-3.0-dev  # the fuzz build; GMime reads uploads back as a MIME parser
)
debs+=("$@")
# npm comes with Node.js; install Debian's only where the machine has no npm at all.
command -v npm >/dev/null 2>&1 || debs+=(nodejs npm)

missing=()
for p in "${debs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Font and icon assets from npm, exactly as tools/assets/package-lock.json pins them.
assets="$here/tools/assets"
if [ ! -f "$assets/node_modules/.installed" ] || [ "$assets/package-lock.json" -nt "$assets/node_modules/.installed" ] \
    || [ "$assets/package.json" -nt "$assets/node_modules/.installed" ]; then
  echo "setup: installing font and icon assets from npm (npm ci)"
  (cd "$assets" && npm ci --no-audit --no-fund)
  touch "$assets/node_modules/.installed"
fi
