#!/usr/bin/env python3
"""Assembles the runtime a published player carries: every library that the
given programs and Qt plugins load, found through their DT_NEEDED entries
(readelf -d) and located by ldd, except what the recipient's machine has
(recipient.txt). A library of the recipient's is neither copied nor
followed: what it needs comes with it there.

    runtime.py <folder> [--program <elf>]... [--plugin <qt plugin folder> <name>]...
               [--copy <file or folder> <name>]... [--without <folder>]...
               [--qt-conf <name> <prefix>]...

Libraries go to <folder>/lib under their sonames, plugins to
<folder>/plugins/<name>, copies to <folder>/<name>. Libraries found in a
--without folder (another part of the runtime) are not copied again. Each
--qt-conf writes the settings that send Qt to the runtime, for a program in
the folder of <name>, whose runtime root is <prefix> relative to it.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

RECIPIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "recipient.txt")


def recipient(path=RECIPIENT):
    """The recipient's packages (each a list of its names), its libraries
    (by soname) and those of them carried all the same, as recipient.txt
    lists them."""
    packages, libraries, anyway = [], set(), set()
    with open(path) as table:
        for line in table:
            fields = line.split()
            if fields and fields[0] == "package":
                packages.append(fields[1:])
            elif fields and fields[0] == "library":
                libraries.add(fields[1])
            elif fields and fields[0] == "carry":
                anyway.add(fields[1])
    return packages, libraries, anyway


QT_CONF = """[Paths]
Prefix = %s
Libraries = lib
Plugins = plugins
LibraryExecutables = libexec
Data = .
Translations = translations
"""


def needed(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True)
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out.stdout)


def located(path):
    out = subprocess.run(["ldd", path], capture_output=True, text=True, check=True)
    return dict(re.findall(r"^\s*(\S+) => (/\S+)", out.stdout, re.MULTILINE))


def copy(source, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if os.path.isdir(source):
        shutil.copytree(source, target, dirs_exist_ok=True)
    else:
        shutil.copy2(source, target)


def elf_files(path):
    if not os.path.isdir(path):
        return [path]
    return [os.path.join(d, f) for d, _, files in os.walk(path) for f in sorted(files)
            if f.endswith(".so")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--program", action="append", default=[])
    parser.add_argument("--plugin", nargs=2, action="append", default=[])
    parser.add_argument("--copy", nargs=2, action="append", default=[])
    parser.add_argument("--without", action="append", default=[])
    parser.add_argument("--qt-conf", nargs=2, action="append", default=[])
    args = parser.parse_args()

    if os.path.isdir(args.folder):
        shutil.rmtree(args.folder)
    roots = list(args.program)
    for plugins, name in args.plugin:
        target = os.path.join(args.folder, "plugins", name)
        copy(os.path.join(plugins, name), target)
        roots += elf_files(target)
    for source, name in args.copy:
        copy(source, os.path.join(args.folder, name))

    elsewhere = {n for w in args.without if os.path.isdir(w) for n in os.listdir(w)}
    _, libraries, carried_anyway = recipient()
    recipients = libraries - carried_anyway
    where = {}
    carried = {}
    queue = list(roots)
    while queue:
        path = queue.pop()
        where.update(located(path))
        for name in needed(path):
            if name in recipients or name in carried or name in elsewhere:
                continue
            if name not in where:
                sys.exit("runtime.py: %s needs %s, which ldd cannot find" % (path, name))
            carried[name] = where[name]
            queue.append(where[name])
    for name, path in sorted(carried.items()):
        copy(path, os.path.join(args.folder, "lib", name))
    for name, prefix in args.qt_conf:
        with open(os.path.join(args.folder, name), "w") as conf:
            conf.write(QT_CONF % prefix)


if __name__ == "__main__":
    main()
