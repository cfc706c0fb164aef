#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it, read through AT-SPI (pyatspi) on the session bus that
dbus-run-session gives it.

  atspi_probe.py tree PROGRAM SAMPLE
      the accessible tree of the window: every control's role and name, the path field labelled
      by its label, the progress bar's value before and after a Transform of SAMPLE.
  atspi_probe.py language CODE PROGRAM
      under the system language given (LANG), the texts of the failure box after a Transform that
      fails and of the open dialog, as the screen reader reads them.

Ends with 0 when everything held, 1 (saying what) when not."""
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

faults = []


def check(condition, what):
    if not condition:
        faults.append(what)
    return condition


def wait(what, probe, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under the walk: look again
            found = None
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: timed out waiting for {what}\n" + "\n".join(faults))


def children(node):
    return [node[i] for i in range(node.childCount)]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            return app
    return None


def shown(app, role, name):
    """The top-level window of app with that role and name, when it shows."""
    for window in children(app):
        if (window.getRoleName() == role and window.name == name and
                window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


def find(root, role, name=None):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def value(node):
    return node.queryValue().currentValue


def press(node, opens_modal=False):
    """Presses the button as a screen reader does. Qt answers the press of a tool button only
    when its click returns, which for one that opens a modal dialog is when the dialog closes:
    then the call is given up after a moment, and the dialog is looked for as usual."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{node.name!r} offers no Press, only {names}")
    if not opens_modal:
        action.doAction(names.index("Press") if "Press" in names else 0)
        return
    Atspi.set_timeout(1000, -1)
    try:
        action.doAction(names.index("Press") if "Press" in names else 0)
    except GLib.GError as e:
        if "reply" not in str(e):
            raise
    finally:
        Atspi.set_timeout(-1, -1)


def start(program, arguments, environment, folder):
    return subprocess.Popen([program, *arguments], cwd=folder, env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def environment(**values):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANG", "LANGUAGE", "VELTRANO_LANGUAGE") and not k.startswith("LC_")}
    # Qt's bridge speaks AT-SPI without a desktop that asks for it.
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env.update(values)
    return env


MAIN_TITLE = "Transform UserDb.bin for MD9600/MD2017 usage"


def tree(program, sample):
    folder = tempfile.mkdtemp()
    database = pathlib.Path(folder, "UserDb.bin")
    database.write_bytes(pathlib.Path(sample).read_bytes())
    env = environment(LANG="C", XDG_CONFIG_HOME=os.path.join(folder, "config"))
    process = start(program, [str(database)], env, folder)
    try:
        app = wait("the program on the accessibility bus", lambda: application(process.pid))
        frame = wait("the main window", lambda: shown(app, "frame", MAIN_TITLE))
        got = [(node.getRoleName(), node.name) for node in walk(frame)
               if node.getRoleName() not in ("filler", "scroll bar")]
        got = [(role, name if not name.startswith("Ver.: ") else "Ver.: ...") for role, name in got]
        expected = [
            ("frame", MAIN_TITLE),
            ("label", "Select UserDb.bin first"),
            ("text", "Select UserDb.bin first"),
            ("push button", "Choose the database file (F4)"),
            ("push button", "Transform"),
            ("push button", "Fetch today's database"),
            ("push button", "Open the folder of the contacts file"),
            ("push button", "Choose the file of your own contacts"),
            ("label", "Ver.: ..."),
            ("label", "Process action"),
            ("progress bar", "Progress"),
            ("text", "Process action"),
        ]
        check(got == expected, f"the window's tree is {got}")
        for node in walk(frame):
            if node.getRoleName() != "filler":
                check(node.name != "", f"a {node.getRoleName()} without a name")
        path = find(frame, "text", "Select UserDb.bin first")
        if path is not None:
            labels = [target.name for relation in path.getRelationSet()
                      if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
            check(labels == ["Select UserDb.bin first"], f"the path field is labelled by {labels}")
        bar = find(frame, "progress bar", "Progress")
        if bar is not None:
            interface = bar.queryValue()
            check((interface.minimumValue, interface.maximumValue, value(bar)) == (0, 100, 0),
                  "the bar before the run: "
                  f"{(interface.minimumValue, interface.maximumValue, value(bar))}")
            press(find(frame, "push button", "Transform"))
            wait("the bar at 100", lambda: value(bar) == 100)
            log = find(frame, "text", "Process action").queryText()
            check("contacts_users_13.csv" in log.getText(0, -1),
                  f"the log read through AT-SPI: {log.getText(0, -1)!r}")
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait(30)


# What a user of each language reads: the failure box (its title is the program's name in every
# language), then the open dialog with its own buttons and Qt's texts in it (Qt's Swedish has no
# "Look in:", its file name label stands in).
TEXTS = {
    "de": {
        "LANG": "de_DE.UTF-8",
        "main": "UserDb.bin für MD9600/MD2017 umwandeln",
        "transform": "Umwandeln",
        "message": "In der Anwendung trat ein Fehler auf",
        "buttons": ["Sende einen Fehlerbericht", "Fehlerbericht speichern",
                    "Fehlerbericht anzeigen", "Anwendung fortsetzen", "Anwendung neu starten",
                    "Anwendung schließen"],
        "continue": "Anwendung fortsetzen",
        "choose": "Datenbankdatei wählen (F4)",
        "dialog": "Laden der USERDB.BIN",
        "dialog buttons": ["Öffnen", "Abbrechen"],
        "qt label": "Suchen in:",
    },
    "en": {
        "LANG": "en_US.UTF-8",
        "main": MAIN_TITLE,
        "transform": "Transform",
        "message": "An error occurred in the application",
        "buttons": ["Send a bug report", "Save the bug report", "Show the bug report",
                    "Continue the application", "Restart the application",
                    "Close the application"],
        "continue": "Continue the application",
        "choose": "Choose the database file (F4)",
        "dialog": "Load USERDB.BIN",
        "dialog buttons": ["Open", "Cancel"],
        "qt label": "Look in:",
    },    "fr": {
        "LANG": "fr_FR.UTF-8",
        "main": 'Convertir UserDb.bin pour MD9600/MD2017',
        "transform": 'Convertir',
        "message": "Une erreur s'est produite dans l'application",
        "buttons": ['Envoyer le rapport', 'Enregistrer le rapport', 'Afficher le rapport', "Continuer l'application", "Redémarrer l'application", "Fermer l'application"],
        "continue": "Continuer l'application",
        "choose": 'Choisir le fichier de base de données (F4)',
        "dialog": 'Charger USERDB.BIN',
        "dialog buttons": ['Ouvrir', 'Annuler'],
        "qt label": 'Voir dans :',
    },
    "es": {
        "LANG": "es_ES.UTF-8",
        "main": 'Convertir UserDb.bin para MD9600/MD2017',
        "transform": 'Convertir',
        "message": 'Se ha producido un error en la aplicación',
        "buttons": ['Enviar informe de error', 'Guardar informe de error', 'Mostrar informe de error', 'Continuar la aplicación', 'Reiniciar la aplicación', 'Cerrar la aplicación'],
        "continue": 'Continuar la aplicación',
        "choose": 'Elegir el fichero de la base de datos (F4)',
        "dialog": 'Cargar USERDB.BIN',
        "dialog buttons": ['Abrir', 'Cancelar'],
        "qt label": 'Ver en:',
    },
    "it": {
        "LANG": "it_IT.UTF-8",
        "main": 'Converti UserDb.bin per MD9600/MD2017',
        "transform": 'Converti',
        "message": "Si è verificato un errore nell'applicazione",
        "buttons": ['Invia il rapporto', 'Salva il rapporto', 'Mostra il rapporto', "Continua l'applicazione", "Riavvia l'applicazione", "Chiudi l'applicazione"],
        "continue": "Continua l'applicazione",
        "choose": 'Scegli il file del database (F4)',
        "dialog": 'Carica USERDB.BIN',
        "dialog buttons": ['Apri', 'Annulla'],
        "qt label": 'Cerca in:',
    },
    "nl": {
        "LANG": "nl_NL.UTF-8",
        "main": 'UserDb.bin converteren voor MD9600/MD2017',
        "transform": 'Converteren',
        "message": 'Er is een fout opgetreden in de toepassing',
        "buttons": ['Foutrapport verzenden', 'Foutrapport opslaan', 'Foutrapport tonen', 'Toepassing voortzetten', 'Toepassing opnieuw starten', 'Toepassing sluiten'],
        "continue": 'Toepassing voortzetten',
        "choose": 'Het databasebestand kiezen (F4)',
        "dialog": 'USERDB.BIN laden',
        "dialog buttons": ['Openen', 'Annuleren'],
        "qt label": 'Zoeken in:',
    },
    "pl": {
        "LANG": "pl_PL.UTF-8",
        "main": 'Konwersja UserDb.bin dla MD9600/MD2017',
        "transform": 'Konwertuj',
        "message": 'W aplikacji wystąpił błąd',
        "buttons": ['Wyślij raport o błędzie', 'Zachowaj raport o błędzie', 'Pokaż raport o błędzie', 'Kontynuuj działanie aplikacji', 'Uruchom ponownie aplikację', 'Zamknij aplikację'],
        "continue": 'Kontynuuj działanie aplikacji',
        "choose": 'Wybierz plik bazy danych (F4)',
        "dialog": 'Wczytaj USERDB.BIN',
        "dialog buttons": ['Otwórz', 'Anuluj'],
        "qt label": 'Szukaj w:',
    },
    "pt_BR": {
        "LANG": "pt_BR.UTF-8",
        "main": 'Converter UserDb.bin para MD9600/MD2017',
        "transform": 'Converter',
        "message": 'Ocorreu um erro no aplicativo',
        "buttons": ['Enviar relatório de erro', 'Salvar relatório de erro', 'Mostrar relatório de erro', 'Continuar o aplicativo', 'Reiniciar o aplicativo', 'Fechar o aplicativo'],
        "continue": 'Continuar o aplicativo',
        "choose": 'Escolher o arquivo do banco de dados (F4)',
        "dialog": 'Carregar USERDB.BIN',
        "dialog buttons": ['Abrir', 'Cancelar'],
        "qt label": 'Procurar em:',
    },
    "cs": {
        "LANG": "cs_CZ.UTF-8",
        "main": 'Převod UserDb.bin pro MD9600/MD2017',
        "transform": 'Převést',
        "message": 'V aplikaci došlo k chybě',
        "buttons": ['Odeslat hlášení o chybě', 'Uložit hlášení o chybě', 'Zobrazit hlášení o chybě', 'Pokračovat v aplikaci', 'Restartovat aplikaci', 'Zavřít aplikaci'],
        "continue": 'Pokračovat v aplikaci',
        "choose": 'Vybrat soubor databáze (F4)',
        "dialog": 'Načíst USERDB.BIN',
        "dialog buttons": ['Otevřít', 'Zrušit'],
        "qt label": 'Hledat v:',
    },
    "sv": {
        "LANG": "sv_SE.UTF-8",
        "main": 'Konvertera UserDb.bin för MD9600/MD2017',
        "transform": 'Konvertera',
        "message": 'Ett fel uppstod i programmet',
        "buttons": ['Skicka en felrapport', 'Spara felrapporten', 'Visa felrapporten', 'Fortsätt programmet', 'Starta om programmet', 'Stäng programmet'],
        "continue": 'Fortsätt programmet',
        "choose": 'Välj databasfilen (F4)',
        "dialog": 'Läs in USERDB.BIN',
        "dialog buttons": ['Öppna', 'Avbryt'],
        "qt label": 'Filnamn:',
    },
}


def language(code, program):
    texts = TEXTS[code]
    folder = tempfile.mkdtemp()
    env = environment(LANG=texts["LANG"], XDG_CONFIG_HOME=os.path.join(folder, "config"),
                      XDG_STATE_HOME=os.path.join(folder, "state"))
    name = os.path.basename(program)
    # Even root cannot read this regular file: the run's open fails.
    process = start(program, ["/proc/sys/vm/drop_caches"], env, folder)
    try:
        app = wait("the program on the accessibility bus", lambda: application(process.pid))
        frame = wait(f"the main window {texts['main']!r}",
                     lambda: shown(app, "frame", texts["main"]))
        press(wait("the Transform button", lambda: find(frame, "push button", texts["transform"])))
        box = wait(f"the failure box titled {name!r}", lambda: shown(app, "dialog", name))
        labels = [node.name for node in walk(box) if node.getRoleName() == "label"]
        check(texts["message"] in labels, f"the failure box says {labels}")
        buttons = [node.name for node in walk(box) if node.getRoleName() == "push button"]
        check(sorted(buttons) == sorted(texts["buttons"]), f"the failure box's buttons: {buttons}")
        press(find(box, "push button", texts["continue"]))
        wait("the failure box to close", lambda: shown(app, "dialog", name) is None)

        press(wait("the path field's button", lambda: find(frame, "push button", texts["choose"])),
              opens_modal=True)
        dialog = wait(f"the open dialog {texts['dialog']!r}",
                      lambda: shown(app, "dialog", texts["dialog"]))
        buttons = [node.name for node in walk(dialog) if node.getRoleName() == "push button"]
        for button in texts["dialog buttons"]:
            check(button in buttons, f"the open dialog has no button {button!r}: {buttons}")
        labels = [node.name for node in walk(dialog) if node.getRoleName() == "label"]
        check(texts["qt label"] in labels, f"the open dialog's labels: {labels}")
        cancel = find(dialog, "push button", texts["dialog buttons"][1])
        if cancel is not None:
            press(cancel)
            wait("the open dialog to close", lambda: shown(app, "dialog", texts["dialog"]) is None)
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait(30)


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        tree(sys.argv[2], sys.argv[3])
    else:
        language(sys.argv[2], sys.argv[3])
    for fault in faults:
        print(f"FAIL: {fault}")
    sys.exit(1 if faults else 0)
