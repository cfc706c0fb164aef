#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file of the repository lacks the licence line among its first three lines.

Source files are the C++ files, the CMake files, the scripts and the forms; data (databases,
golden files, translations, pictures) carries no such line.
"""
import pathlib
import subprocess
import sys

LINE = "SPDX-License-Identifier: GPL-3.0-or-later"


def is_source(name: str) -> bool:
    path = pathlib.PurePosixPath(name)
    return (path.suffix in {".cpp", ".h", ".sh", ".py", ".cmake", ".ui"}
            or path.name == "CMakeLists.txt" or name.endswith(".nsi.in") or name == ".ci/run")


def main() -> int:
    names = subprocess.run(["git", "ls-files"], capture_output=True, text=True,
                           check=True).stdout.split()
    missing = []
    for name in filter(is_source, names):
        with open(name, encoding="utf-8") as f:
            head = [f.readline() for _ in range(3)]
        if not any(LINE in line for line in head):
            missing.append(name)
    for name in missing:
        print(f"{name}: no '{LINE}' in its first three lines", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
