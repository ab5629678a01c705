#!/usr/bin/env python3
"""Fails when an include goes from a folder to one it may not use.

Each folder of product code is one library; the folders it may include are those its library
links (the layers below it). The cores include no Qt header: Qt belongs to platform/, the shared
table window in batch/ and the two program folders."""
import pathlib
import re
import sys

# Each folder and the folders it may include, lowest layer first.
MAY_USE = {
    "text": set(),
    "table": {"text"},
    "html": {"text"},
    "listing": {"text", "table", "html"},
    "pagecheck": {"text", "table", "html", "listing"},
    "buttons": {"text", "table"},
    "buttonfile": {"text", "table", "buttons"},
    "payments": {"text", "table", "buttons"},
    "platform": {"text"},
    "batch": {"text", "table", "platform"},
    "quorvin": {"text", "table", "buttons", "buttonfile", "payments", "platform", "batch"},
    "tessaly": {"text", "table", "html", "listing", "pagecheck", "platform", "batch"},
}
QT_FOLDERS = {"platform", "batch", "quorvin", "tessaly"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def main(root):
    root = pathlib.Path(root)
    faults = []
    for folder, allowed in MAY_USE.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp", ".inc"):
                continue
            for included in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                top = included.split("/")[0]
                name = path.relative_to(root)
                if "/" in included and top in MAY_USE and top != folder and top not in allowed:
                    faults.append(f"{name}: includes {included}, a layer {folder}/ may not use")
                if included.startswith("Q") and folder not in QT_FOLDERS:
                    faults.append(f"{name}: includes Qt's {included} in a core")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
