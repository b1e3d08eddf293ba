#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test headless and
# then each benchmark once.
# VEX_JOBS caps the compile jobs and the tests run at once (all cores unless
# set), for a machine shared with others.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phases.sh
phase deps
bash scripts/deps.sh
phase build
bash scripts/build.sh
# The web engine refuses to start as root with its sandbox on.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
# The same run from any terminal: the tests run offscreen, and those on an X
# server start one of their own; with a display the offscreen platform
# would draw through the display's GL instead.
unset DISPLAY WAYLAND_DISPLAY
phase test
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${VEX_JOBS:-$(nproc)}" --timeout 600 -LE bench
# Each benchmark once, briefly: it still starts and runs to its end.
phase bench
ctest --output-on-failure --parallel "${VEX_JOBS:-$(nproc)}" --timeout 600 -L bench
