#!/usr/bin/env bash
# Installs what the build and the tests need, when any of it is missing: the
# Debian 12 packages, and the pinned Ruffle web player that the Flash-enabled
# player plays movies with (third_party/ruffle, fetched by npm, checked
# against the integrity hash of its lock file). Needs root (or sudo) only
# when a package is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(build-essential cmake ninja-build pkg-config ccache qt6-base-dev qt6-base-dev-tools
  libgl-dev qt6-multimedia-dev qt6-webengine-dev qt6-svg-dev qt6-image-formats-plugins
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-libav libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libgtest-dev
  libgmock-dev libbenchmark-dev xvfb xauth ffmpeg
  fonts-dejavu-core fonts-liberation2 fonts-wine zlib1g-dev libjpeg-dev libgif-dev libfontconfig-dev
  libcurl4-openssl-dev timgm6mb-soundfont clang-format gifsicle libsecret-1-dev clang
  libclang-rt-14-dev llvm adwaita-icon-theme python3 x11-utils gdb)
# CI also has LibreOffice read back the rich text we write, and Debian's
# Chromium show the page of an exported movie; elsewhere those halves of
# their tests skip, so a developer's machine does without them.
[ "${VEX_CI:-}" != ON ] || packages+=(libreoffice-writer-nogui chromium)
# A machine with a node.js of its own keeps it; npm only fetches Ruffle.
command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

ruffle=third_party/ruffle
pinned_is_installed() {
  node -e 'const [want, have] = process.argv.slice(1).map(f => require(f));
           process.exit(have.version === want.dependencies["@ruffle-rs/ruffle"] ? 0 : 1)' \
    "./$ruffle/package.json" "./$ruffle/node_modules/@ruffle-rs/ruffle/package.json" 2>/dev/null
}
if ! pinned_is_installed; then
  echo "Installing the Ruffle web player"
  if ! npm ci --prefix "$ruffle" --ignore-scripts --no-audit --no-fund --loglevel=error; then
    echo "npm could not fetch Ruffle. It checks the registry's certificate against the" \
      "system's CA store (Debian's ca-certificates): behind a proxy that re-signs TLS, put" \
      "the proxy's certificate in that store (/usr/local/share/ca-certificates/, then" \
      "update-ca-certificates)." >&2
    exit 1
  fi
fi
