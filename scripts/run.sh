#!/usr/bin/env bash
# Installs what is missing, builds, and opens the editor. With "play" it
# plays the sample project in the player instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
# The web engine refuses to start as root with its sandbox on.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
if [ "${1:-}" = "play" ]; then
  exec ./build/bin/quillor resources/sample/demo.vxp
fi
exec ./build/bin/vextrona "$@"
