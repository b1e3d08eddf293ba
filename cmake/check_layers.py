#!/usr/bin/env python3
"""Fails when a source includes a header of a layer above its own, when
units include each other round a circle, or when a layer that must stay
free of widgets includes a Qt header of another module.

The table below is the one statement of the layers: a unit may include the
headers of its own layer and of the layers that layer names. tests/ and
bench/ stand outside the layers and may include anything.

    check_layers.py <source root> [<Qt include root>]
"""

import os
import re
import sys

# layer: (folders, layers it may include, Qt modules it may include or None
# for any). Folders are matched by the longest prefix of a file's path.
LAYERS = {
    "platform": (["platform"], [], None),
    "support": (["support"], ["platform"], None),
    "model": (["core"], ["support", "platform"], ["QtCore", "QtGui"]),
    "script": (["core/script"], ["model", "support", "platform"], ["QtCore", "QtGui"]),
    "kinds": (["core/kinds"], ["script", "model", "support", "platform"], None),
    "presentation": (
        ["core/presentation"],
        ["kinds", "script", "model", "support", "platform"],
        None,
    ),
    "player": (
        ["player"],
        ["presentation", "kinds", "script", "model", "support", "platform"],
        None,
    ),
    "editor": (
        ["editor"],
        ["presentation", "kinds", "script", "model", "support", "platform"],
        None,
    ),
}

# Units that may include one another, each group being one piece of the
# system in several files: the interpreter's statements, expressions and
# command table call each other by nature (an expression calls a function
# whose arguments are expressions).
CIRCLES_ALLOWED = [
    {"core/script/mPlaycmd", "core/script/mPlaycmdtab", "core/script/mPlayexpr"},
]

OUTSIDE = ("tests", "bench")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def layer_of(path):
    best, length = None, -1
    for name, (folders, _, _) in LAYERS.items():
        for folder in folders:
            if (path == folder or path.startswith(folder + "/")) and len(folder) > length:
                best, length = name, len(folder)
    return best


def sources(root):
    for top in sorted({f.split("/")[0] for l in LAYERS.values() for f in l[0]}):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def qt_module(qt_root, header):
    if not qt_root:
        return None
    for module in sorted(os.listdir(qt_root)):
        if module.startswith("Qt") and os.path.isfile(os.path.join(qt_root, module, header)):
            return module
    return None


def circles(edges):
    """Strongly connected components of more than one unit (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main():
    root = sys.argv[1]
    qt_root = sys.argv[2] if len(sys.argv) > 2 else None
    problems = []
    edges = {}
    for path in sources(root):
        layer = layer_of(path)
        folders, allowed, qt_allowed = LAYERS[layer]
        unit = os.path.splitext(path)[0]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            content = text.read()
        for kind, included in INCLUDE.findall(content):
            if kind == "<":
                if qt_allowed is None or not included.startswith("Q"):
                    continue
                module = qt_module(qt_root, included)
                if module and module not in qt_allowed:
                    problems.append(f"{path}: <{included}> is {module}, which {layer} may not use")
                continue
            if included.startswith(OUTSIDE):
                problems.append(f"{path}: includes {included}, which no layer may")
                continue
            target = layer_of(included)
            if target is None:
                continue
            if target != layer and target not in allowed:
                problems.append(f"{path}: includes {included} of {target}, above {layer}")
            other = os.path.splitext(included)[0]
            if other != unit:
                edges.setdefault(unit, set()).add(other)
    for component in circles(edges):
        if any(set(component) <= allowed for allowed in CIRCLES_ALLOWED):
            continue
        problems.append("units include each other round a circle: " + " -> ".join(component))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s); the layers are in {__file__}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
