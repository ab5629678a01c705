#!/usr/bin/python3
"""Reads a running program's windows as a screen reader does, over the AT-SPI bus.

Starts the program (with Qt's AT-SPI bridge switched on), waits until it shows up on the
accessibility bus, prints every accessible object of its windows as "role: name", and checks:

  * each "role<TAB>name" line of the expectations file names an object that is there,
  * every control that can take the focus has a name, and no two of the focusable controls
    a window shows at one time share a name (a page control's hidden pages may repeat the
    captions of the page in front, as their own "Save" or "Clear" buttons do).

A bus that does not answer, a program that never appears or a tree without objects is a
failure (exit status 1), never a pass.
"""

import argparse
import sys
import time

from drive import end_program, find_application, pyatspi, start_program


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def read_expectations(path):
    expected = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            role, tab, name = line.partition("\t")
            if not tab or not role or not name:
                fail(f"{path}:{number}: expected 'role<TAB>name', got {line!r}")
            expected.append((role, name))
    return expected


class Node:
    def __init__(self, role, name, description, focusable, showing, depth):
        self.role = role
        self.name = name
        self.description = description
        self.focusable = focusable
        self.showing = showing
        self.depth = depth


def walk(accessible, depth, nodes, limit=5000):
    if accessible is None or len(nodes) >= limit:
        return
    states = accessible.getState()
    nodes.append(
        Node(
            accessible.getRoleName(),
            accessible.name or "",
            accessible.description or "",
            states.contains(pyatspi.STATE_FOCUSABLE),
            states.contains(pyatspi.STATE_SHOWING),
            depth,
        )
    )
    for index in range(accessible.childCount):
        walk(accessible.getChildAtIndex(index), depth + 1, nodes, limit)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--expect", required=True, help="file of 'role<TAB>name' lines")
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("program", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if options.program[:1] == ["--"]:
        options.program = options.program[1:]
    if not options.program:
        fail("no program to start")
    expected = read_expectations(options.expect)

    # Asking for the desktop starts the accessibility bus and its registry when they are not
    # running yet; without them there is nothing to read.
    try:
        desktop = pyatspi.Registry.getDesktop(0)
    except Exception as error:
        fail(f"the accessibility bus does not answer: {error}")
    if desktop is None:
        fail("the accessibility bus does not answer: no desktop object")

    program = start_program(options.program)
    try:
        app = find_application(program.pid, time.monotonic() + options.timeout)
        if app is None:
            status = program.poll()
            if status is not None:
                fail(f"{options.program[0]} ended with status {status} before it showed a window")
            fail(f"{options.program[0]} did not appear on the accessibility bus")
        # The windows come up over the bus one by one; read until two readings agree.
        nodes = []
        previous = -1
        deadline = time.monotonic() + options.timeout
        while time.monotonic() < deadline:
            nodes = []
            walk(app, 0, nodes)
            if len(nodes) == previous and len(nodes) > 1:
                break
            previous = len(nodes)
            time.sleep(0.5)
    finally:
        end_program(program)

    for node in nodes:
        line = "  " * node.depth + f"{node.role}: {node.name}"
        if node.description:
            line += f"  [{node.description}]"
        print(line)
    if len(nodes) <= 1:
        fail("the program's accessible tree is empty")

    problems = []
    present = {(node.role, node.name) for node in nodes}
    for role, name in expected:
        if (role, name) not in present:
            problems.append(f"missing {role} {name!r}")

    # Each top-level window (depth 1) with its focusable controls.
    window = None
    seen = {}
    for node in nodes:
        if node.depth == 1:
            window = node.name
            seen = {}
        if not node.focusable or node.depth <= 1:
            continue
        if not node.name.strip():
            problems.append(f"a focusable {node.role} without a name in window {window!r}")
        elif not node.showing:
            continue
        elif node.role == "page tab" and seen.get(node.name) == "page tab list":
            continue  # a page tab list is named after the page in front
        elif node.role in ("list item", "menu item", "table cell"):
            continue  # items are told apart by their list, as two lists may offer "Day(s)"
        elif node.name in seen:
            problems.append(f"two focusable controls named {node.name!r} in window {window!r}")
        seen[node.name] = node.role

    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"OK: {len(nodes)} objects, {len(expected)} expected names found")
    return 0


if __name__ == "__main__":
    sys.exit(main())
