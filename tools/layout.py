#!/usr/bin/python3
"""Prints the layout of the sources as floors, read from their own #include lines.

Each folder under src/ is a room (each folder under src/platform/ too, and a file at the top of
src/platform/ is a room of its own). A room stands on a floor above every room it includes, so
floor 1 is the ground. Where rooms include each other in a circle, the fewest includes are taken
as running back up, and each of those is named with its file and its include; rooms that include
each other both ways are named with one include of each way.

  tools/layout.py [--src DIR] [--dot FILE] [--check]

--dot writes the rooms and their includes as a Graphviz graph (back-up includes in red).
--check exits 1 when an include runs back up or two rooms include each other.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def room_of(path):
    """The room of a path under src/: "letters", "platform/render", "platform/Services"."""
    parts = path.split("/")
    if parts[0] != "platform" or len(parts) == 1:
        return parts[0]
    if len(parts) == 2:
        return "platform/" + parts[1].split(".")[0]
    return "platform/" + parts[1]


def read_includes(src):
    """Every include of a file under src/ that names another file under src/: (file, include)."""
    found = []
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(folder, name)
            file = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if m and os.path.isfile(os.path.join(src, m.group(1))):
                        found.append((file, m.group(1)))
    return found


def circles(rooms, weight):
    """The rooms grouped into circles (strongly connected components), each group listed after
    every group it includes."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    uses = defaultdict(list)
    for a, b in weight:
        uses[a].append(b)

    def visit(r):
        index[r] = low[r] = len(index)
        stack.append(r)
        on_stack.add(r)
        for b in sorted(uses[r]):
            if b not in index:
                visit(b)
                low[r] = min(low[r], low[b])
            elif b in on_stack:
                low[r] = min(low[r], index[b])
        if low[r] == index[r]:
            group = []
            while True:
                b = stack.pop()
                on_stack.discard(b)
                group.append(b)
                if b == r:
                    break
            groups.append(sorted(group))

    sys.setrecursionlimit(max(1000, 4 * len(rooms)))
    for r in sorted(rooms):
        if r not in index:
            visit(r)
    return groups


def order_circle(group, weight):
    """The rooms of one circle from the top down, so that the fewest includes point up (exact
    for small circles: the best order of each set of rooms placed above the rest)."""
    n = len(group)
    if n == 1:
        return group
    if n > 14:  # too many to try every set: nothing-includes-it first, as the names come
        return group
    w = [[weight.get((a, b), 0) for b in group] for a in group]
    best = {0: (0, [])}
    for size in range(n):
        for placed, (cost, order) in sorted((k, v) for k, v in best.items() if bin(k).count("1") == size):
            for v in range(n):
                if placed & (1 << v):
                    continue
                # v goes below every placed room: its includes of them run back up
                extra = sum(w[v][u] for u in range(n) if placed & (1 << u))
                key = placed | (1 << v)
                if key not in best or cost + extra < best[key][0]:
                    best[key] = (cost + extra, order + [group[v]])
    return best[(1 << n) - 1][1]


def order_rooms(rooms, weight):
    """Every room from the top down: circles in the order of their includes, each circle in
    the order in which the fewest of its includes run back up."""
    order = []
    for group in reversed(circles(rooms, weight)):
        order.extend(order_circle(group, weight))
    return order


def layout(src):
    includes = read_includes(src)
    files = defaultdict(list)  # (from room, to room) -> ["file includes target", ...]
    rooms = set()
    for file, target in includes:
        a, b = room_of(file), room_of(target)
        rooms.update((a, b))
        if a != b:
            files[(a, b)].append(f"{file} includes {target}")
    weight = {edge: len(lines) for edge, lines in files.items()}
    order = order_rooms(rooms, weight)
    place = {r: i for i, r in enumerate(order)}
    back = sorted(edge for edge in files if place[edge[0]] > place[edge[1]])
    floor = {}
    for r in reversed(order):  # from the bottom up: each room above what it includes downward
        below = [floor[b] for (a, b) in files if a == r and (a, b) not in back]
        floor[r] = 1 + max(below, default=0)
    ties = sorted((a, b) for (a, b) in files if a < b and (b, a) in files)
    rings = [g for g in circles(rooms, weight) if len(g) > 1]
    return rooms, files, floor, back, ties, rings


def print_layout(rooms, files, floor, back, ties, rings):
    for r in sorted(rooms, key=lambda r: (-floor[r], r)):
        uses = sorted({b for (a, b) in files if a == r}, key=lambda b: (-floor[b], b))
        print(f"floor {floor[r]:2}  {r:24} includes {', '.join(uses) if uses else 'nothing'}")
    print()
    print(f"{len(rooms)} rooms on {max(floor.values(), default=0)} floors, {len(files)} arrows between them")
    count = sum(len(files[e]) for e in back)
    print(f"includes that run back up: {f'{count}, on {len(back)} arrow' + ('s' if len(back) > 1 else '') if count else 'none'}")
    for edge in back:
        for line in files[edge]:
            print(f"  {line}  ({edge[0]} floor {floor[edge[0]]}, {edge[1]} floor {floor[edge[1]]})")
    print(f"rooms that include each other: {len(ties) if ties else 'none'}")
    for a, b in ties:
        print(f"  {a} <-> {b}: {files[(a, b)][0]}; {files[(b, a)][0]}")
    print(f"circles of rooms: {len(rings) if rings else 'none'}")
    for ring in rings:
        print(f"  {', '.join(ring)}")


def write_dot(path, rooms, files, floor, back):
    with open(path, "w", encoding="utf-8") as out:
        out.write("digraph layout {\n  rankdir=TB;\n  node [shape=box];\n")
        for f in sorted(set(floor.values())):
            same = " ".join(f'"{r}";' for r in sorted(rooms) if floor[r] == f)
            out.write(f"  {{ rank=same; {same} }}\n")
        for (a, b), lines in sorted(files.items()):
            style = ' [color=red, label="back up"]' if (a, b) in back else ""
            out.write(f'  "{a}" -> "{b}"{style};  // {len(lines)} include(s)\n')
        out.write("}\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--src", default=os.path.join(here, "..", "src"), help="the source folder (src/)")
    parser.add_argument("--dot", help="also write a Graphviz graph to this file")
    parser.add_argument("--check", action="store_true", help="exit 1 on an include that runs back up or a two-way tie")
    args = parser.parse_args()
    if not os.path.isdir(args.src):
        print(f"layout: no source folder at {args.src}", file=sys.stderr)
        return 2
    rooms, files, floor, back, ties, rings = layout(os.path.normpath(args.src))
    print_layout(rooms, files, floor, back, ties, rings)
    if args.dot:
        write_dot(args.dot, rooms, files, floor, back)
    return 1 if args.check and (back or ties) else 0


if __name__ == "__main__":
    sys.exit(main())
