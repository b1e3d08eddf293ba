#!/usr/bin/env bash
# Configures (once) and builds everything into ./build. VEX_CI=ON (set by
# .ci/run) configures it as CI builds: no debug information.
# VEX_JOBS caps the compile jobs (all cores unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DVEX_CI="${VEX_CI:-OFF}"
cmake --build build --parallel "${VEX_JOBS:-$(nproc)}"
