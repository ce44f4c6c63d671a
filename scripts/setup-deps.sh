#!/usr/bin/env bash
# Usage: scripts/setup-deps.sh
# Installs every Debian package that building, running and testing Quillora needs.
# Idempotent: apt-get runs only when a package is missing.
set -euo pipefail
source "$(dirname "$0")/usage.sh"

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools qtdeclarative5-dev qtwebengine5-dev qtmultimedia5-dev
  libqt5sql5-sqlite libqt5svg5-dev qttools5-dev qttools5-dev-tools
  libqt-color-widgets-dev libquazip1-qt5-dev libsqlite3-dev libssl-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
  qml-module-qtquick-layouts qml-module-qtmultimedia qml-module-qtwebengine
  qml-module-qtgraphicaleffects qml-module-qtqml-models2 qml-module-qttest qml-module-qtwebchannel
  qt5-image-formats-plugins qttranslations5-l10n libqt5multimedia5-plugins gstreamer1.0-plugins-base
  xvfb xauth imagemagick openbox xdotool ffmpeg mupdf-tools zip unzip openssl python3 curl
  fonts-roboto fonts-roboto-unhinted libbenchmark-dev sqlite3 libxcb1-dev
  clang libclang-rt-14-dev
  qml-module-qtlocation qml-module-qtpositioning libqt5location5-plugins
  gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  qml-module-qt3d qml-module-qtquick-scene3d qt3d-defaultgeometryloader-plugin qt3d-gltfsceneio-plugin
  qt3d-assimpsceneimport-plugin qml-module-qtcharts libqt5charts5-dev qml-module-qt-labs-calendar libqt5pdf5 qtpdf5-dev
  assimp-testmodels
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup-deps: all packages present"
  exit 0
fi

echo "setup-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
