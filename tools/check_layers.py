#!/usr/bin/env python3
"""Prints the include graph between the source folders and fails on an
edge that points up or sideways, or on a cycle.

Every folder of src/ (and the viewer) is one library. A folder may include
only the folders below it in LAYERS; an include of a folder at the same or
a higher layer is an upward edge, and a cycle is one by definition. The
build already refuses an include of a library that is not linked; this
check also catches a link that should not exist, and include spellings the
build cannot see: "../x.h", or a bare "x.h" that names another folder.

Usage: tools/check_layers.py [SOURCE_ROOT]   (default: the repository)
Exit status 0 when the graph is layered, 1 otherwise.
"""
import os
import re
import sys

# Lowest first. A folder may include the folders of every earlier line;
# folders on one line are beside each other and may not include each other.
LAYERS = [
    ["texts"],
    ["model"],
    ["package", "html", "project_edit", "settings"],
    ["builder", "viewer"],
    ["project_ui", "launcher"],
    ["settings_ui"],
    ["shell", "cli"],
]
RANK = {folder: rank for rank, line in enumerate(LAYERS) for folder in line}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = (".h", ".cpp")


def folder_of(relative):
    """The library a source file belongs to, or None for files outside."""
    parts = relative.split(os.sep)
    if parts[0] == "src" and len(parts) > 2:
        return parts[1]
    if parts[0] == "viewer":
        return "launcher" if len(parts) > 2 and parts[1] == "launcher" else "viewer"
    return None


def prefix_folder(include):
    """The folder an include names through its prefix ("model/x.h")."""
    head, sep, _ = include.partition("/")
    if sep and head == "viewer" and include.startswith("viewer/launcher/"):
        return "launcher"
    return head if sep else None


def scan(root):
    edges = {}  # (from, to) -> first file:line that makes the edge
    problems = []
    for top in ("src", "viewer"):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(dirpath, name)
                relative = os.path.relpath(path, root)
                source = folder_of(relative)
                if source is None:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    include = match.group(1)
                    line = text.count("\n", 0, match.start()) + 1
                    where = f"{relative}:{line}"
                    if include.endswith(".moc"):
                        continue
                    if ".." in include.split("/"):
                        problems.append(f'{where}: "{include}" climbs out of its folder; '
                                        'name the library instead ("model/x.h")')
                        continue
                    target = prefix_folder(include)
                    if target is None:
                        problems.append(f'{where}: "{include}" does not name its library '
                                        f'("{source}/{include}")')
                        continue
                    if target != source:
                        edges.setdefault((source, target), where)
    return edges, problems


def cycles(edges):
    """Every strongly connected group of more than one folder (Tarjan)."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, []).append(b)
        graph.setdefault(b, [])
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return groups


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    edges, problems = scan(root)

    folders = sorted({f for edge in edges for f in edge}, key=lambda f: (RANK.get(f, 99), f))
    print("Include graph between folders (lowest layer first):")
    for folder in folders:
        below = sorted((b for a, b in edges if a == folder), key=lambda f: (RANK.get(f, 99), f))
        print(f"  {folder:<12} -> {', '.join(below) if below else '(nothing)'}")

    for folder in folders:
        if folder not in RANK:
            problems.append(f"{folder}/: not in the layer table of {os.path.basename(__file__)}")
    for (a, b), where in sorted(edges.items()):
        if a in RANK and b in RANK and RANK[b] >= RANK[a]:
            problems.append(f"{where}: {a} -> {b} points {'up' if RANK[b] > RANK[a] else 'sideways'}")
    for group in cycles(edges):
        problems.append("cycle between " + ", ".join(group))

    if problems:
        print(f"\n{len(problems)} layering problem(s):")
        for problem in problems:
            print("  " + problem)
        return 1
    print("\nLayered: no upward edge, no cycle.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
