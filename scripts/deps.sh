#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when any is
# missing. Needs root (or sudo) only when something is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config ccache qt6-base-dev qt6-base-dev-tools
  libgl-dev qt6-multimedia-dev qt6-webengine-dev qt6-svg-dev qt6-image-formats-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-libav libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth ffmpeg
  fonts-dejavu-core fonts-liberation2 zlib1g-dev libjpeg-dev libgif-dev
  libcurl4-openssl-dev timgm6mb-soundfont clang-format clang libclang-rt-14-dev llvm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
