#!/usr/bin/env python3
"""Fails when a program lists among its DT_NEEDED libraries one of those the
platform loads only when first needed (the web engine, Qt's media, libcurl),
which a stray link line brings back unnoticed, or when a program lacks a part
of our platform that one of the modules over them takes from it, which would
make that module fail to load.

    check_modules.py --platform <static library> --module <library>...
                     --program <program>...
"""

import argparse
import re
import subprocess
import sys

from runtime import needed

# What no program may load before main.
LOADED_WHEN_NEEDED = re.compile(r"libQt6WebEngine.*|libQt6Multimedia.*|libcurl.*")


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def symbols(path, which, table="--dynamic"):
    """The names of the symbols of that kind, without their versions; weak
    ones aside, which may stay unresolved."""
    fields = (line.split() for line in run("nm", table, which, path).splitlines())
    return {f[-1].split("@")[0] for f in fields if len(f) > 1 and f[-2] not in ("w", "v")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--platform", required=True)
    parser.add_argument("--module", nargs="+", default=[])
    parser.add_argument("--program", nargs="+", default=[])
    args = parser.parse_args()
    faults = []
    ours = symbols(args.platform, "--defined-only", "--extern-only")
    taken = {module: symbols(module, "--undefined-only") & ours for module in args.module}
    for program in args.program:
        faults += ["%s needs %s, which is loaded only when first needed" % (program, name)
                   for name in needed(program) if LOADED_WHEN_NEEDED.fullmatch(name)]
        exported = symbols(program, "--defined-only")
        for module, wanted in taken.items():
            faults += ["%s lacks %s, which %s takes from it" % (program, symbol, module)
                       for symbol in sorted(wanted - exported)]
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
