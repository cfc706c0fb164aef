#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations of the window, its dialogs and the reporter: every .ts file holds every text
that the sources mark for translation now (lupdate finds no new or vanished one), each with a
finished translation that keeps its placeholders and its one accelerator, no two texts of one
dialog share an access key, a few key texts have the words each language must show, and the
buttons that Qt's own dialogs have too say what Qt's translation of that language says.
Usage: translations_test.py LUPDATE REPOSITORY [QT_TRANSLATIONS]"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, root = sys.argv[1], pathlib.Path(sys.argv[2])
qt_translations = pathlib.Path(sys.argv[3] if len(sys.argv) > 3 else "/usr/share/qt6/translations")
LANGUAGES = {"de": "de_DE", "en": "en_US", "fr": "fr_FR", "es": "es_ES", "it": "it_IT",
             "nl": "nl_NL", "pl": "pl_PL", "pt_BR": "pt_BR", "cs": "cs_CZ", "sv": "sv_SE"}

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
    "fr": {
        ("veltrano::TfrmUserDb", "Transform"): "Convertir",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "Charger USERDB.BIN",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "Une erreur s'est produite dans l'application",
        ("veltrano::ReporterSettings", "Fehlerbericht speichern"): "Enregistrer le rapport",
        ("ContactChoiceDialog", "&Write"): "É&crire",
    },
    "es": {
        ("veltrano::TfrmUserDb", "Transform"): "Convertir",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "Cargar USERDB.BIN",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "Se ha producido un error en la aplicación",
        ("ContactChoiceDialog", "&Write"): "&Escribir",
    },
    "it": {
        ("veltrano::TfrmUserDb", "Transform"): "Converti",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "Carica USERDB.BIN",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "Si è verificato un errore nell'applicazione",
        ("ContactChoiceDialog", "&Write"): "Scr&ivi",
    },
    "nl": {
        ("veltrano::TfrmUserDb", "Transform"): "Converteren",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "USERDB.BIN laden",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "Er is een fout opgetreden in de toepassing",
        ("ContactChoiceDialog", "&Write"): "&Schrijven",
    },
    "pl": {
        ("veltrano::TfrmUserDb", "Transform"): "Konwertuj",
        ("veltrano::TfrmUserDb", "File not exists or blocked"):
            "Plik nie istnieje lub jest zablokowany",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "Wczytaj USERDB.BIN",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "W aplikacji wystąpił błąd",
        ("ContactChoiceDialog", "&Write"): "&Zapisz",
    },
    "pt_BR": {
        ("veltrano::TfrmUserDb", "Transform"): "Converter",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "Carregar USERDB.BIN",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "Ocorreu um erro no aplicativo",
        ("ContactChoiceDialog", "&Write"): "&Gravar",
    },
    "cs": {
        ("veltrano::TfrmUserDb", "Transform"): "Převést",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "Načíst USERDB.BIN",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "V aplikaci došlo k chybě",
        ("ContactChoiceDialog", "&Write"): "Zap&sat",
    },
    "sv": {
        ("veltrano::TfrmUserDb", "Transform"): "Konvertera",
        ("veltrano::OpenDialog", "Laden der USERDB.BIN"): "Läs in USERDB.BIN",
        ("veltrano::ReporterSettings", "In der Anwendung trat ein Fehler auf"):
            "Ett fel uppstod i programmet",
        ("ContactChoiceDialog", "&Write"): "&Skriv",
    },
}

# The buttons of the program's dialogs that Qt's dialogs have too: in every language but the two
# whose words were chosen before (the reporter's German is its own), the word of Qt's
# translation, the access key aside (it may move so that it stays unique in the dialog).
LIKE_QT = {
    ("veltrano::OpenDialog", "&Open"): ("QFileDialog", "&Open"),
    ("veltrano::OpenDialog", "Cancel"): ("QWizard", "Cancel"),
    ("ContactChoiceDialog", "Cancel"): ("QWizard", "Cancel"),
    ("veltrano::ReportAssistant", "< &Zurück"): ("QWizard", "< &Back"),
    ("veltrano::ReportAssistant", "&Weiter >"): ("QWizard", "&Next >"),
    ("veltrano::ReportAssistant", "&Fertig stellen"): ("QWizard", "&Finish"),
    ("veltrano::ReportAssistant", "Abbrechen"): ("QWizard", "Cancel"),
    ("veltrano::ExceptionReporter", "&OK"): ("QPlatformTheme", "OK"),
}
# Where a catalogue has no such text in that context (Qt's older ones name no platform theme).
QT_ELSEWHERE = {("QPlatformTheme", "OK"): ("QMessageBox", "OK")}
# Qt 6 has no qtbase_sv; its older qt_sv holds the same texts.
QT_CATALOGUE = {"sv": "qt_sv.qm"}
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


def access_key(text):
    found = re.search(r"&([^&])", text.replace("&&", ""))
    return found.group(1).lower() if found else None


def without_key(text):
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def qt_texts(code, scratch):
    """Qt's own translation of one language, read through lconvert; None where it is missing."""
    qm = qt_translations / QT_CATALOGUE.get(code, f"qtbase_{code}.qm")
    if not qm.exists():
        return None
    lconvert = pathlib.Path(lupdate).with_name("lconvert")
    ts = pathlib.Path(scratch) / f"qt_{code}.ts"
    subprocess.run([str(lconvert), "-i", str(qm), "-o", str(ts)], check=True)
    return {key: (t.text or "") for key, t in messages(ts)[1].items()}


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
    # A context is one dialog (or the texts of one): its access keys must differ, or Alt and
    # the letter would reach only the first of them.
    keys_of = {}
    for (context, source), translation in held.items():
        key = access_key(translation.text or "")
        if key is not None:
            keys_of.setdefault((context, key), []).append(translation.text)
    for (context, key), texts in sorted(keys_of.items()):
        if len(texts) > 1:
            faults.append(f"{path.name}: in {context} the access key {key!r} is in {texts}")
    if code in ("de", "en"):
        continue
    with tempfile.TemporaryDirectory() as scratch:
        qt = qt_texts(code, scratch)
    if qt is None:
        faults.append(f"{path.name}: Qt's own translation is missing in {qt_translations}")
        continue
    for key, qt_key in LIKE_QT.items():
        ours = without_key(held[key].text or "") if key in held else None
        theirs = without_key(qt.get(qt_key) or qt.get(QT_ELSEWHERE.get(qt_key), ""))
        if ours != theirs:
            faults.append(f"{path.name}: {key} -> {ours!r}, Qt says {theirs!r} for {qt_key}")

for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print(f"translations: {len(now)} texts, each translated in {', '.join(LANGUAGES)}")
