#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the project's #include edges against the layer table of DEVELOPERS.md.

Each row of the table names a folder and, in its "may use" column, the folders whose headers its
files may include (in backticks; "everything above" stands for every folder of the rows above)
and the single headers of other folders that they may include (`folder/name.h` in backticks).
A file may always include headers of its own folder; the tests, benchmarks and fuzz targets may
include every layer. Prints every include that the table does not allow, and ends with 1 when
there is one.
Usage: scripts/check-includes.py [REPOSITORY]   (default: the repository this script is in)
"""
import pathlib
import re
import subprocess
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1])
table = (root / "DEVELOPERS.md").read_text(encoding="utf-8")

# The rows of the layout table: | `folder/` | what | may use |
rows = []
for line in table.splitlines():
    cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
    if len(cells) != 3:
        continue
    names = re.findall(r"`([a-z_]+)/`", cells[0])
    if len(names) != 1 or not line.startswith("| `"):
        continue
    rows.append((names[0], cells[2]))
# They test or measure every layer.
FREE = {"tests", "bench", "fuzz", "packaging"}
rows = [(name, may_use) for name, may_use in rows if name not in FREE]
layers = [name for name, _ in rows]
if not layers:
    sys.exit("check-includes: no layer table in DEVELOPERS.md")

allowed = {}
allowed_headers = {}
for index, (name, may_use) in enumerate(rows):
    uses = {used for used in re.findall(r"`([a-z_]+)/`", may_use) if used in layers}
    if "everything above" in may_use:
        uses.update(layers[:index])
    allowed[name] = uses | {name}
    allowed_headers[name] = set(re.findall(r"`([a-z_]+/[a-z_]+\.h)`", may_use))

files = subprocess.run(["git", "-C", str(root), "ls-files", "*.h", "*.cpp"], check=True,
                       capture_output=True, text=True).stdout.split()
include = re.compile(r'^\s*#\s*include\s*"(([a-z_]+)/[^"]+)"', re.MULTILINE)
faults = []
for file in files:
    layer = file.split("/", 1)[0]
    if layer in FREE or "/" not in file:
        continue
    if layer not in allowed:
        faults.append(f"{file}: {layer}/ has no row in the layer table")
        continue
    text = (root / file).read_text(encoding="utf-8", errors="replace")
    for match in include.finditer(text):
        header, used = match.group(1), match.group(2)
        if used in layers and used not in allowed[layer] and header not in allowed_headers[layer]:
            line = text.count("\n", 0, match.start()) + 1
            faults.append(f"{file}:{line}: {layer}/ may not use {used}/ ({match.group(0).strip()})")
for fault in faults:
    print(fault)
if faults:
    print(f"check-includes: {len(faults)} include(s) against the layer table of DEVELOPERS.md")
    sys.exit(1)
print(f"check-includes: {len(files)} files, every include as the layer table allows")
