#!/bin/sh
# Runs a command as on a desktop where the authoring software was never
# installed: inside a private mount namespace (run it under "unshare -m"),
# every Qt 6 library, Qt's plugin, program and data folders, libcurl and the
# given build folder are hidden.
#
#   escondido.sh <build folder> <command> [<argument>...]
set -eu
construcao=$1
shift
mount --make-rprivate /

for biblioteca in /usr/lib/x86_64-linux-gnu/libQt6* /usr/lib/x86_64-linux-gnu/libcurl*; do
    [ -f "$biblioteca" ] && [ ! -L "$biblioteca" ] && mount --bind /dev/null "$biblioteca"
done
for pasta in /usr/lib/x86_64-linux-gnu/qt6 /usr/lib/qt6 /usr/share/qt6 "$construcao"; do
    [ -d "$pasta" ] && mount -t tmpfs -o mode=0755 vazio "$pasta"
done
exec "$@"
