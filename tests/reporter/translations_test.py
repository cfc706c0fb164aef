#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations of the window, its dialogs and the reporter: both .ts files hold every text
that the sources mark for translation now (lupdate finds no new or vanished one), each with a
finished translation that keeps its placeholders and its one accelerator, and a few key texts
have the words each language must show.
Usage: translations_test.py LUPDATE REPOSITORY"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, root = sys.argv[1], pathlib.Path(sys.argv[2])
LANGUAGES = {"de": "de_DE", "en": "en_US"}

# Key texts per language: (context, source) -> translation. A .ts copied from the sources would
# keep the German of the reporter in English and the English of the window in German.
PINNED = {
    "de": {
        ("veltrano::TfrmUserDb", "Transform"): "Umwandeln",
        ("veltrano::TfrmUserDb", "Process action"): "Vorgang",
        ("veltrano::TfrmUserDb", "Select UserDb.bin first"): "Zuerst UserDb.bin wählen",
        ("veltrano::TfrmUserDb", "File not exists or blocked"): "Datei fehlt oder ist gesperrt",
        ("veltrano::OpenDialog", "&Open"): "Ö&ffnen",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "In der Anwendung trat ein Fehler auf",
        ("ContactChoiceDialog", "&Write"): "&Schreiben",
    },
    "en": {
        ("veltrano::TfrmUserDb", "Transform"): "Transform",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "Load USERDB.BIN",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "An error occurred in the application",
        ("veltrano::ReporterSettings", "Fehlerbericht speichern"): "Save the bug report",
        ("veltrano::ReporterSettings", "Anwendung schließen"): "Close the application",
        ("veltrano::ReportAssistant", "&Weiter >"): "&Next >",
        ("ReportAssistant", "Kontaktdaten"): "Contact details",
    },
}
PLACEHOLDER = re.compile(r"%(?:\d+|appname%|modname%)")


def messages(path):
    tree = ET.parse(path)
    found = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.find("translation")
    return tree.getroot().get("language"), found


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


faults = []
sources = [str(p) for folder in ("ui", "reporter") for pattern in ("*.cpp", "*.h", "*.ui")
           for p in sorted((root / folder).glob(pattern))]
with tempfile.TemporaryDirectory() as scratch:
    fresh = pathlib.Path(scratch) / "now.ts"
    subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", str(root),
                    *sources, "-ts", str(fresh)], check=True)
    _, now = messages(fresh)
if not now:
    faults.append("lupdate found no text marked for translation")

for code, language in LANGUAGES.items():
    path = root / "translations" / f"veltrano_{code}.ts"
    declared, held = messages(path)
    if declared != language:
        faults.append(f"{path.name}: language {declared}, not {language}")
    for key in sorted(set(now) - set(held)):
        faults.append(f"{path.name}: no entry for {key} (run the update_translations target)")
    for key in sorted(set(held) - set(now)):
        faults.append(f"{path.name}: {key} is in no source any more")
    for key, translation in sorted(held.items()):
        text = translation.text or ""
        if translation.get("type") or not text:
            faults.append(f"{path.name}: {key} is not translated ({translation.get('type')})")
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(key[1])):
            faults.append(f"{path.name}: {key} -> {text!r} changes the placeholders")
        if accelerators(text) != accelerators(key[1]):
            faults.append(f"{path.name}: {key} -> {text!r} changes the accelerator")
    for key, expected in PINNED[code].items():
        got = held[key].text if key in held else None
        if got != expected:
            faults.append(f"{path.name}: {key} -> {got!r}, expected {expected!r}")

for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print(f"translations: {len(now)} texts, each translated in {', '.join(LANGUAGES)}")
