#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page of veltrano-convert as man shows it: help2man makes it from --help, and reads
an option's description from the indentation of --help, so a description that is not one block of
lines indented alike comes out cut into several paragraphs, or glued to the text after it. Each
option of --help must be one paragraph of the page holding exactly the option's text, and the
licence that --version names must be on the page.

Usage: man_page_test.py VELTRANO_CONVERT PAGE
"""

import os
import re
import subprocess
import sys


def words(text):
    return " ".join(text.split())


def help_options(help_text):
    """The options of --help: each option line with the lines of its description, as text."""
    options = []
    block = None
    for line in help_text.splitlines():
        if re.match(r"^ {1,10}-", line):
            block = [line]
            options.append(block)
        elif block is not None and re.match(r"^ {20,}\S", line) and not line.lstrip().startswith("-"):
            block.append(line)
        else:
            block = None
    return [words(" ".join(block)) for block in options]


def rendered_paragraphs(page):
    # Wide enough that no paragraph is broken into lines, so that nothing is hyphenated.
    env = dict(os.environ, LC_ALL="C", MANWIDTH="2000", MANPAGER="cat")
    env.pop("MAN_KEEP_FORMATTING", None)
    shown = subprocess.run(["man", "-l", page], env=env, check=True, capture_output=True, text=True)
    # A paragraph ends at a blank line; a heading (less indented than the text) is one of its own.
    paragraphs = [[]]
    for line in shown.stdout.splitlines():
        heading = re.match(r"^ {0,6}\S", line)
        if not line.strip() or heading:
            paragraphs.append([])
        paragraphs[-1].append(line)
        if heading:
            paragraphs.append([])
    return [words(" ".join(p)) for p in paragraphs if words(" ".join(p))], shown.stdout


def main():
    program, page = sys.argv[1], sys.argv[2]
    run = lambda option: subprocess.run([program, option], check=True, capture_output=True,
                                        text=True).stdout
    options = help_options(run("--help"))
    if len(options) < 10:
        sys.exit(f"FAIL: only {len(options)} options found in --help")
    paragraphs, shown = rendered_paragraphs(page)
    failures = []
    for option in options:
        if option in paragraphs:
            continue
        name = option.split()[0]
        near = [p for p in paragraphs if p.startswith(name) or name in p.split()[:2]]
        failures.append(f"{name} is not one paragraph of the page:\n  --help: {option}\n"
                        f"  page:   {near[0] if near else '(none starts with it)'}")
    # A note about the options as a whole is a paragraph of its own, not the end of the last one.
    note = "A failed, partial or oversized download leaves the earlier user.csv as it was."
    if note not in paragraphs:
        failures.append(f"'{note}' is not a paragraph of its own")
    licence = run("--version").splitlines()[2]
    section = re.search(r"^COPYRIGHT\n(.*?)(?:\n\S|\Z)", shown, re.S | re.M)
    if not section or words(licence) not in words(section.group(1)):
        failures.append(f"the page has no COPYRIGHT section with '{licence}'")
    if failures:
        sys.exit("FAIL: " + "\n".join(failures))
    print(f"man page test passed: {len(options)} options, each one paragraph")


main()
