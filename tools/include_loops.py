#!/usr/bin/env python3
"""Lists the units (a .h with its .cpp) that include one another in a loop.

A unit's includes are the `#include "..."` lines of its header and its source.
Each strongly connected group of two or more units is printed on one line; the
exit status is 1 when there is any, so the check can stand in a script.
Run from the top of the checkout: tools/include_loops.py [folder ...]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SKIPPED = ("tests", "bench", "fuzz", "tools", "build")


def units(top, folders):
    found = {}
    for root, dirs, files in os.walk(top):
        rel = os.path.relpath(root, top)
        first = rel.split(os.sep)[0]
        if rel == ".":
            dirs[:] = [d for d in dirs if not d.startswith(".")]
        elif first.startswith(".") or first.startswith("build") or first in SKIPPED:
            dirs[:] = []
            continue
        if folders and first not in folders and rel != ".":
            continue
        for name in files:
            stem, ext = os.path.splitext(name)
            if ext not in (".h", ".cpp"):
                continue
            path = os.path.normpath(os.path.join(rel, name))
            unit = os.path.normpath(os.path.join(rel, stem))
            found.setdefault(unit, []).append(path)
    return found


def arrows(top, found):
    graph = {}
    for unit, paths in found.items():
        targets = set()
        for path in paths:
            with open(os.path.join(top, path), encoding="utf-8", errors="replace") as f:
                for inc in INCLUDE.findall(f.read()):
                    target = os.path.normpath(os.path.splitext(inc)[0])
                    if target in found and target != unit:
                        targets.add(target)
        graph[unit] = sorted(targets)
    return graph


def loops(graph):
    """Tarjan's strongly connected components, iterative."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(graph[child])))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return sorted(groups)


def main():
    found = units(".", set(sys.argv[1:]))
    groups = loops(arrows(".", found))
    for group in groups:
        print(" <-> ".join(group))
    print(f"{len(groups)} include loop(s)")
    return 1 if groups else 0


if __name__ == "__main__":
    sys.exit(main())
