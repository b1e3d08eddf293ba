#!/bin/sh
# Prints the libraries section of recipient.txt: every library (by soname)
# that a Debian 12 and a Debian 13 system made of the recipient's packages
# both hold, with the package that holds it on each. Each root is a
# debootstrap --variant=minbase system with exactly the packages of
# recipient.txt installed (--no-install-recommends).
#
#   recipient_libraries.sh <Debian 12 root> <Debian 13 root>
set -eu
libraries() {
    chroot "$1" sh -c '
        ldconfig
        ldconfig -p | sed -n "s/^\s*\(\S*\) (libc6,x86-64[^)]*) => \(\S*\)$/\1 \2/p" | sort -u |
        while read -r name path; do
            owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")")
            echo "$name $(echo "$owner" | head -n 1 | cut -d: -f1)"
        done' | sort
}
libraries "$1" > "${TMPDIR:-/tmp}/recipient12.$$"
libraries "$2" | join "${TMPDIR:-/tmp}/recipient12.$$" -
rm -f "${TMPDIR:-/tmp}/recipient12.$$"
