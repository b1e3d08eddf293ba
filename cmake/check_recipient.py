#!/usr/bin/env python3
"""Fails when a published player would not start on the recipient's machine
of recipient.txt: when one of the programs, or a library, plugin or helper
of the runtime folders, lists among its DT_NEEDED libraries one that the
runtime does not carry and the recipient's packages do not hold. The loader
finds a library by that name, the runtime's lib/ first (the programs'
RUNPATH), then the system, as ldd shows. Fails as well when the README's
list of what the recipient needs differs from the packages of the table.

    check_recipient.py --runtime <folder>... --program <elf>... --readme <README.md>
"""

import argparse
import os
import re
import sys

from runtime import needed, recipient

README_LIST = "What the recipient needs"


def is_elf(path):
    with open(path, "rb") as candidate:
        return candidate.read(4) == b"\x7fELF"


def files_under(folders):
    return [os.path.join(d, f) for folder in folders for d, _, files in os.walk(folder)
            for f in sorted(files)]


def readme_packages(readme):
    """The package names in backquotes in the paragraph that starts the list."""
    with open(readme) as text:
        paragraphs = re.split(r"\n\s*\n", text.read())
    for paragraph in paragraphs:
        if README_LIST in paragraph:
            return set(re.findall(r"`([^`]+)`", paragraph.split(README_LIST, 1)[1]))
    return set()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runtime", nargs="+", default=[])
    parser.add_argument("--program", nargs="+", default=[])
    parser.add_argument("--readme", required=True)
    args = parser.parse_args()
    packages, libraries, _ = recipient()
    carried = files_under(args.runtime)
    carried_names = {os.path.basename(path) for path in carried}
    faults = []
    for path in args.program + [p for p in carried if not os.path.islink(p) and is_elf(p)]:
        faults += ["%s needs %s, which is neither carried nor the recipient's" % (path, name)
                   for name in needed(path)
                   if name not in carried_names and name not in libraries]
    listed = readme_packages(args.readme)
    named = {name for names in packages for name in names}
    faults += ["the README's list lacks the package %s" % name for name in sorted(named - listed)]
    faults += ["the README lists %s, which the recipient's table has not" % name
               for name in sorted(listed - named)]
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
