#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fetch today's database in the window, end to end, against a server of this test on 127.0.0.1
(the server of tests/cli/download_test.py; HTTPS with its own authority on Linux, plain HTTP on
loopback under Wine, whose WinHTTP takes no authority of a test's own). Runs inside
tests/support/with_x_server.sh --window-manager, which gives it an X server with openbox.

A fetch fills the path field and Transform (Enter: it has the focus) writes what
veltrano-convert --download writes; a second fetch is "up to date"; a cut body, a cancel (Escape
or a second click) and a close in the middle leave the earlier copy and no temporary file, and a
close ends the program within 2 s (more under Wine); a Transform pressed during a fetch writes
nothing; a data folder that is a file or cannot be written shows the window's box, and a later try
works; the fetch goes through the proxy of https_proxy (Linux) or of the user's Internet settings
(Windows).

Usage: e2e_fetch.py [--wine] [--screenshot PNG] VELTRANO VELTRANO_CONVERT"""

import argparse
import http.server
import os
import shutil
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))
import download_test as server  # noqa: E402

PROGRAM = CONVERT = SCREENSHOT = None
WINE = False
WINE64 = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
MAIN_TITLE = "^Transform UserDb\\.bin for MD9600/MD2017 usage$"
# Closing the window ends the transfer and the program within this; Wine's start and end of a
# process take longer of their own.
CLOSE_SECONDS = 2.0


# The address the window fetches (/window) leads where the test routes it.
route = "/user.csv"
original_get = server.Handler.do_GET


def routed_get(self):
    if self.path == "/window":
        self.path = route
    if self.path == "/half":  # 60 % of the database, then nothing more for a while
        self.send_response(200)
        self.send_header("Content-Length", str(len(server.DATABASE)))
        self.end_headers()
        self.wfile.write(server.DATABASE[:len(server.DATABASE) * 6 // 10])
        self.wfile.flush()
        time.sleep(15)
        return
    original_get(self)


server.Handler.do_GET = routed_get


class Proxy(socketserver.ThreadingTCPServer):
    """A forward proxy on loopback: CONNECT tunnels (HTTPS) and absolute GETs (plain HTTP);
    counts what it carried."""
    daemon_threads = True
    allow_reuse_address = True
    requests = []


class ProxyHandler(socketserver.BaseRequestHandler):
    def handle(self):
        head = b""
        while b"\r\n\r\n" not in head:
            got = self.request.recv(4096)
            if not got:
                return
            head += got
        line = head.split(b"\r\n", 1)[0].decode("latin-1")
        Proxy.requests.append(line)
        method, target, _ = line.split(" ", 2)
        if method == "CONNECT":
            host, port = target.rsplit(":", 1)
            upstream = socket.create_connection((host, int(port)))
            self.request.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
            rest = head.split(b"\r\n\r\n", 1)[1]
        else:
            if "://" in target:
                hostport, path = target.split("://", 1)[1].split("/", 1)
            else:  # the origin form, with the address in Host (as Wine's WinHTTP sends it)
                path = target.lstrip("/")
                hostport = [h.split(b":", 1)[1].strip().decode() for h in head.split(b"\r\n")
                            if h.lower().startswith(b"host:")][0]
                Proxy.requests[-1] += " " + hostport
            host, port = hostport.rsplit(":", 1)
            upstream = socket.create_connection((host, int(port)))
            first, others = head.split(b"\r\n", 1)
            rest = ("%s /%s HTTP/1.0\r\n" % (method, path)).encode() + others
        upstream.sendall(rest)
        pipe(self.request, upstream)


def pipe(a, b):
    def one_way(src, dst):
        try:
            while True:
                data = src.recv(65536)
                if not data:
                    break
                dst.sendall(data)
        except OSError:
            pass
        for s in (src, dst):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
    t = threading.Thread(target=one_way, args=(b, a), daemon=True)
    t.start()
    one_way(a, b)
    t.join()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout


def visible(title):
    for _ in range(5):
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                              capture_output=True, text=True)
        if "X Error" not in done.stderr:
            return done.stdout.split()
    return []


def wait_until(what, check, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what + "; windows: " + titles())


def titles():
    ids = xdotool("search", "--onlyvisible", "--name", ".").split()
    return "|".join(xdotool("getwindowname", i).strip() for i in ids)


def read(path):
    with open(path, "rb") as f:
        return f.read()


class WindowFetch(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="veltrano-fetch-")
        cls.ca, contexts = server.make_certificates(cls.work)
        cls.http = server.start_server()
        cls.https = server.start_server(contexts["good"])
        cls.proxy = Proxy(("127.0.0.1", 0), ProxyHandler)
        threading.Thread(target=cls.proxy.serve_forever, daemon=True).start()
        if WINE:
            cls.url = "http://127.0.0.1:%d/window" % cls.http.server_address[1]
        else:
            cls.url = "https://127.0.0.1:%d/window" % cls.https.server_address[1]
        cls.env = dict(os.environ, VELTRANO_DATABASE_URL=cls.url, VELTRANO_LANGUAGE="C")
        for name in ("https_proxy", "HTTPS_PROXY", "http_proxy", "no_proxy", "NO_PROXY"):
            cls.env.pop(name, None)
        home = os.path.join(cls.work, "home")
        if WINE:
            cls.env.update(WINEPREFIX=os.path.join(cls.work, "prefix"), WINEDEBUG="-all",
                           WINEDLLOVERRIDES="mscoree,mshtml=")
            os.makedirs(cls.env["WINEPREFIX"])
            subprocess.run([WINESERVER, "-p"], env=cls.env, check=True)
            # Wine's own processes, started here, keep whatever output they are given open.
            subprocess.run([WINE64, "wineboot", "--init"], env=cls.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            cls.app = os.path.join(cls.work, "app")
            os.makedirs(cls.app)
            shutil.copy(PROGRAM, os.path.join(cls.app, "Veltrano.exe"))
            # The user moved the Documents folder, to a Greek name. (Wine's shell reads no
            # folder there beyond MAX_PATH, nor does Windows' own offer one.)
            cls.documents = os.path.join(cls.work, "Έγγραφα Ελένη")
            os.makedirs(cls.documents)
            subprocess.run([WINE64, "reg", "add", r"HKCU\Software\Microsoft\Windows\CurrentVersion"
                            r"\Explorer\User Shell Folders", "/v", "Personal", "/t", "REG_EXPAND_SZ",
                            "/d", "Z:" + cls.documents.replace("/", "\\"), "/f"], env=cls.env,
                           stdin=subprocess.DEVNULL, capture_output=True, check=True)
        else:
            # The user's documents folder of the user-dirs rules, a name outside ASCII.
            cls.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(cls.work, "config"))
            os.makedirs(os.path.join(cls.env["XDG_CONFIG_HOME"]), exist_ok=True)
            with open(os.path.join(cls.env["XDG_CONFIG_HOME"], "user-dirs.dirs"), "w") as f:
                f.write('XDG_DOCUMENTS_DIR="$HOME/Dokumente Ελένη"\n')
            cls.documents = os.path.join(home, "Dokumente Ελένη")
            cls.env["VELTRANO_CA_FILE"] = cls.ca
            # The file manager is asked through xdg-open: this one notes what it was asked.
            cls.bin = os.path.join(cls.work, "bin")
            os.makedirs(cls.bin)
            with open(os.path.join(cls.bin, "xdg-open"), "w") as f:
                f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s/opened"\n' % cls.work)
            os.chmod(os.path.join(cls.bin, "xdg-open"), 0o755)
            cls.env["PATH"] = cls.bin + ":" + os.environ["PATH"]
            cls.env.pop("XDG_CURRENT_DESKTOP", None)
        cls.folder = os.path.join(cls.documents, "Veltrano")
        cls.target = os.path.join(cls.folder, "user.csv")
        cls.program = None

    @classmethod
    def tearDownClass(cls):
        if cls.program is not None and cls.program.poll() is None:
            cls.program.kill()
        if WINE:
            subprocess.run([WINESERVER, "-k"], env=cls.env)
            subprocess.run([WINESERVER, "-w"], env=cls.env)
        for s in (cls.http, cls.https, cls.proxy):
            s.shutdown()
            s.server_close()
        subprocess.run(["chmod", "-R", "u+w", cls.work])
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        global route
        route = "/user.csv"
        server.Handler.database = server.DATABASE
        server.Handler.etag = server.ETAG
        server.Handler.seen = []
        server.Handler.stalling.clear()
        Proxy.requests = []
        if os.path.isfile(self.folder) or os.path.islink(self.folder):
            os.remove(self.folder)
        if os.path.isdir(self.folder):
            os.chmod(self.folder, 0o755)
            shutil.rmtree(self.folder)

    def tearDown(self):
        self.close()

    # The program and its window.

    def start(self, extra_env=None, mount=None):
        """Starts the program; with mount (tmpfs options, Linux) its data folder is a tmpfs of a
        mount namespace of its own, which holds the earlier copy."""
        env = dict(self.env, **(extra_env or {}))
        if WINE:
            command = [WINE64, "Z:" + os.path.join(self.app, "Veltrano.exe").replace("/", "\\")]
            out = subprocess.DEVNULL
        else:
            command = [PROGRAM]
            out = None
        if mount:
            os.makedirs(self.folder, exist_ok=True)
            script = ('mount -t tmpfs -o size=64k veltrano "$1" && printf "%s" "$2" > "$1/user.csv"'
                      ' && mount -o "remount,$3" "$1" || exit 99\n'
                      'shift 3; exec "$@"\n')
            command = [*server.mount_namespace(), "sh", "-c", script, "sh", self.folder,
                       server.EARLIER.decode(), mount, *command]
        type(self).program = subprocess.Popen(command, env=env, cwd=self.work, stdin=subprocess.DEVNULL,
                                              stdout=out, stderr=out)
        self.win = wait_until("the main window", lambda: (visible(MAIN_TITLE) or [None])[0],
                              120 if WINE else 30)
        self.focus()

    def focus(self):
        xdotool("windowactivate", "--sync", self.win)
        xdotool("windowfocus", "--sync", self.win)
        time.sleep(0.3)

    def key(self, *keys):
        xdotool("key", "--clearmodifiers", *keys)

    def close(self):
        program = type(self).program
        if program is None:
            return 0
        if program.poll() is None:
            self.focus()
            self.key("alt+F4")
            try:
                program.wait(30)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
        type(self).program = None
        return program.returncode

    def fetch(self):
        self.focus()
        self.key("alt+f")

    def forget_the_folder(self):
        """Takes the remembered folder out of the settings file (Linux, the program not running),
        so that the window's storing of the fetched copy's folder changes the file."""
        if WINE:
            return
        path = os.path.join(self.env["XDG_CONFIG_HOME"], "veltrano", "user.reg")
        if os.path.exists(path):
            # The key's section, up to the blank line that ends it.
            kept, skipping = [], False
            for line in read(path).split(b"\r\n"):
                if line.startswith(b"["):
                    skipping = line.endswith(b"\\DefaultUserbinPath]")
                if not skipping:
                    kept.append(line)
            with open(path, "wb") as f:
                f.write(b"\r\n".join(kept))

    def store_stamp(self):
        """The settings file's last change (Linux; None under Wine, whose store is the registry)."""
        if WINE:
            return None
        path = os.path.join(self.env["XDG_CONFIG_HOME"], "veltrano", "user.reg")
        return os.stat(path).st_mtime_ns if os.path.exists(path) else 0

    def wait_for_the_fetch_to_end(self, stamp):
        """Waits until the window has taken the fetched copy: the copy is whole, and (on Linux) the
        window stored its folder, which it does in the step that gives Transform the focus. The
        copy alone is whole a moment before the window hears of it; under load, a key pressed
        then went to the fetch button."""
        wait_until("the fetched user.csv", lambda: os.path.isfile(self.target) and
                   read(self.target) == server.DATABASE)
        if WINE:
            time.sleep(1)
        else:
            wait_until("the window to store the fetched copy's folder",
                       lambda: self.store_stamp() != stamp)
            time.sleep(0.3)

    def box(self):
        """Waits for the window's failure box and closes it with Enter."""
        before = set(visible(MAIN_TITLE))
        def box_shown():
            # The box has the program's title, which is not the main window's.
            name = "^Veltrano$"
            ids = [i for i in visible(name) if i not in before]
            return ids[0] if ids else None
        box = wait_until("the failure box", box_shown)
        xdotool("windowactivate", "--sync", box)
        time.sleep(0.3)
        self.key("Return")
        wait_until("the box to close", lambda: box not in visible("^Veltrano$"))

    def leftovers(self):
        return sorted(n for n in os.listdir(self.folder) if n not in ("user.csv", "user.csv.meta")
                      and not n.startswith("contacts_users_"))

    def expected_contacts(self, *more):
        """What veltrano-convert --download writes for the server's database."""
        folder = tempfile.mkdtemp(dir=self.work)
        url = self.url.replace("/window", "/user.csv")
        if WINE:
            command = [WINE64, "Z:" + CONVERT.replace("/", "\\"), "--download", "--url", url, *more]
        else:
            command = [CONVERT, "--download", "--url", url, "--ca-file", self.ca, *more]
        subprocess.run(command, cwd=folder, env=self.env, check=True, capture_output=True)
        name = [n for n in os.listdir(folder) if n.startswith("contacts_users_")]
        self.assertEqual(len(name), 1, os.listdir(folder))
        return name[0], read(os.path.join(folder, name[0]))

    # The cases.

    def test_fetch_then_transform_writes_what_the_command_line_writes(self):
        name, expected = self.expected_contacts()
        self.forget_the_folder()
        self.start()
        stamp = self.store_stamp()
        self.fetch()
        # Transform has the focus and the path field holds the fetched copy: Enter converts it.
        self.wait_for_the_fetch_to_end(stamp)
        self.key("Return")
        contacts = os.path.join(self.folder, name)
        wait_until("the contacts file", lambda: os.path.isfile(contacts) and
                   read(contacts) == expected)
        self.assertEqual(self.leftovers(), [])
        # The second fetch asks with the validators and gets "not modified": the copy stays.
        stamp = os.stat(self.target).st_mtime_ns
        server.Handler.seen = []
        self.fetch()
        wait_until("the second request", lambda: server.Handler.seen)
        self.assertEqual(server.Handler.seen[0][1], server.ETAG)
        os.remove(contacts)
        time.sleep(1)
        self.key("Return")  # the focus is on Transform again once the fetch ended
        wait_until("the contacts file again", lambda: os.path.isfile(contacts))
        self.assertEqual(os.stat(self.target).st_mtime_ns, stamp)
        if not WINE:
            # One click opens the folder of the contacts file.
            self.key("alt+o")
            opened = os.path.join(self.work, "opened")
            wait_until("the file manager", lambda: os.path.isfile(opened))
            self.assertEqual(read(opened).decode().strip(), "file://" + self.folder.replace(
                " ", "%20").replace("Ελένη", "%CE%95%CE%BB%CE%AD%CE%BD%CE%B7"))
        self.assertEqual(self.close(), 0)
        # The next start remembers the folder of the fetched copy.
        if not WINE:
            store = read(os.path.join(self.env["XDG_CONFIG_HOME"], "veltrano", "user.reg"))
            self.assertIn(b"DefaultUserbinPath", store)

    def test_own_contacts_go_first(self):
        """The own contacts, chosen once in the window, go first into the contacts file of the
        fetched database, as veltrano-convert --add puts them."""
        # The name is typed into the file dialog: xdotool types a letter beyond ASCII by remapping
        # a key for it, which a loaded X server may not have passed on to the window yet (and
        # Wine's windows take no Greek at all), so it is German alone here; names outside ASCII
        # come through the documents folder, "Dokumente Ελένη".
        own = os.path.join(self.work, "Eigene Kontakte.csv")
        with open(own, "wb") as f:
            # One the database lacks, and one in place of the database's record of that ID.
            f.write(b"9990001,DL9OWN,Freund,Mainz,Rheinland-Pfalz,,Germany\n"
                    b"2620005,DL5NEW,Korrigiert,Bonn,Nordrhein-Westfalen,,Germany\n")
        native = "Z:" + own.replace("/", "\\") if WINE else own
        name, expected = self.expected_contacts("--add", native)
        self.forget_the_folder()
        self.start()
        self.key("alt+w")
        dialog = wait_until("the dialog of the own contacts",
                            lambda: (visible("^Choose your own contacts$") or [None])[0])
        xdotool("windowactivate", "--sync", dialog)
        time.sleep(1)
        xdotool("type", "--delay", "20", native)
        self.key("Return")
        wait_until("the dialog to close", lambda: not visible("^Choose your own contacts$"))
        if not WINE:
            # The name typed reached the dialog's name field: the window stored the file.
            store = os.path.join(self.env["XDG_CONFIG_HOME"], "veltrano", "user.reg")
            wait_until("the own contacts stored",
                       lambda: b"OwnContacts" in read(store), 10)
        stamp = self.store_stamp()
        self.fetch()
        self.wait_for_the_fetch_to_end(stamp)
        self.key("Return")
        contacts = os.path.join(self.folder, name)

        def written():
            return os.path.isfile(contacts) and read(contacts) == expected
        try:
            wait_until("the contacts file with the own contacts", written, 10)
        except AssertionError:
            # On two loaded cores under Wine the Enter can come before the window has given
            # Transform the focus (the fetch test above holds that focus); what this test holds is
            # where the own contacts go, so Transform is clicked.
            self.focus()
            xdotool("mousemove", "--window", self.win, "53", "68", "click", "1")
            wait_until("the contacts file with the own contacts", written, 60 if WINE else 20)
        self.assertTrue(expected.startswith(b"9990001,DL9OWN"), expected[:80])
        self.assertEqual(self.close(), 0)

    def prepare_earlier(self):
        os.makedirs(self.folder, exist_ok=True)
        with open(self.target, "wb") as f:
            f.write(server.EARLIER)

    def test_a_cut_body_leaves_the_earlier_copy(self):
        global route
        self.prepare_earlier()
        route = "/short"
        self.start()
        self.fetch()
        self.box()
        self.assertEqual(read(self.target), server.EARLIER)
        self.assertEqual(self.leftovers(), [])
        # The button is back, and a later try works.
        route = "/user.csv"
        self.fetch()
        wait_until("the later fetch", lambda: read(self.target) == server.DATABASE)

    def stalled_fetch(self):
        global route
        self.prepare_earlier()
        route = "/stall"
        self.start()
        self.fetch()
        self.assertTrue(server.Handler.stalling.wait(20), "the transfer got under way")
        time.sleep(0.5)

    def test_cancel_leaves_the_earlier_copy(self):
        global route
        for how in ("Escape", "alt+c"):  # Escape, and a second click of the button
            with self.subTest(how=how):
                server.Handler.stalling.clear()
                if self.program is None:
                    self.stalled_fetch()
                else:
                    route = "/stall"
                    self.fetch()
                    self.assertTrue(server.Handler.stalling.wait(20))
                    time.sleep(0.5)
                # A Transform pressed during the fetch does nothing: it is disabled.
                xdotool("mousemove", "--window", self.win, "50", "68", "click", "1")
                self.focus()
                self.key(how)
                time.sleep(CLOSE_SECONDS)
                self.assertEqual(read(self.target), server.EARLIER)
                self.assertEqual(self.leftovers(), [])
        route = "/user.csv"
        self.fetch()
        wait_until("the fetch after the cancel", lambda: read(self.target) == server.DATABASE)

    def test_closing_during_a_transfer_ends_the_program(self):
        self.stalled_fetch()
        program = type(self).program
        begun = time.monotonic()
        self.key("alt+F4")
        program.wait(30)
        took = time.monotonic() - begun
        type(self).program = None
        print("the program ended %.2f s after the close" % took, file=sys.stderr)
        limit = CLOSE_SECONDS + (3 if WINE else 0)
        self.assertLess(took, limit, "the program took %.1f s to end" % took)
        self.assertEqual(program.returncode, 0)
        self.assertEqual(read(self.target), server.EARLIER)
        self.assertEqual(self.leftovers(), [])

    def test_a_data_folder_that_is_a_file_or_cannot_be_written(self):
        os.makedirs(self.documents, exist_ok=True)
        with open(self.folder, "wb") as f:
            f.write(b"not a folder")
        self.start()
        self.fetch()
        self.box()
        self.assertEqual(read(self.folder), b"not a folder")
        os.remove(self.folder)
        if os.geteuid() != 0 and not WINE:
            os.makedirs(self.folder)
            os.chmod(self.folder, 0o555)
            self.fetch()
            self.box()
            self.assertEqual(os.listdir(self.folder), [])
            os.chmod(self.folder, 0o755)
        self.fetch()
        wait_until("the fetch once the folder is right", lambda: os.path.isfile(self.target) and
                   read(self.target) == server.DATABASE)

    def test_a_full_disk_or_a_read_only_folder(self):
        if WINE or server.mount_namespace() is None:
            self.skipTest("a tmpfs of the test's own needs Linux and a mount namespace")
        # The database is larger than the 64 KiB tmpfs; the read-only one takes nothing.
        server.Handler.database = server.DATABASE * 2
        server.Handler.etag = '"larger"'
        for what, options in (("a full disk", "rw"), ("a read-only folder", "ro")):
            with self.subTest(what=what):
                self.start(mount=options)
                self.fetch()
                self.box()
                self.assertIsNone(self.program.poll(), "the program ended")
                self.close()

    def test_fetches_through_the_users_proxy(self):
        proxy = "127.0.0.1:%d" % self.proxy.server_address[1]
        if WINE:
            set_wine_proxy(self.env, proxy)
            self.start()
        else:
            self.start({"https_proxy": "http://" + proxy})
        self.fetch()
        wait_until("the fetch through the proxy", lambda: os.path.isfile(self.target) and
                   read(self.target) == server.DATABASE)
        self.assertTrue(Proxy.requests, "nothing went through the proxy")
        port = (self.http if WINE else self.https).server_address[1]
        self.assertIn("127.0.0.1:%d" % port, Proxy.requests[0])
        if WINE:
            set_wine_proxy(self.env, None)

    def test_zz_screenshot_of_a_fetch_in_progress(self):
        global route
        if not SCREENSHOT:
            self.skipTest("no --screenshot given")
        self.prepare_earlier()
        route = "/half"
        self.start()
        self.fetch()
        time.sleep(4)
        fb = os.environ.get("VELTRANO_XVFB_FBDIR")
        if fb:
            subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "xwd_to_png.py"),
                            os.path.join(fb, "Xvfb_screen0"), SCREENSHOT, "276", "212", "530",
                            "380"], check=True)
        self.key("Escape")


def set_wine_proxy(env, proxy):
    """The user's Internet settings as Windows keeps them: a named proxy, or none."""
    key = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Internet Settings\Connections"
    if proxy is None:
        flags, name = 1, b""
    else:
        flags, name = 3, proxy.encode()
    blob = (b"\x46\x00\x00\x00" + b"\x02\x00\x00\x00" + flags.to_bytes(4, "little") +
            len(name).to_bytes(4, "little") + name + b"\x00" * 4 + b"\x00" * 4 + b"\x00" * 32)
    subprocess.run([WINE64, "reg", "add", key, "/v", "DefaultConnectionSettings", "/t",
                    "REG_BINARY", "/d", blob.hex(), "/f"], env=env, capture_output=True,
                   check=True)


def main():
    global PROGRAM, CONVERT, WINE, SCREENSHOT
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine", action="store_true")
    parser.add_argument("--screenshot")
    parser.add_argument("program")
    parser.add_argument("convert")
    args, rest = parser.parse_known_args()
    PROGRAM, CONVERT, WINE = os.path.abspath(args.program), os.path.abspath(args.convert), args.wine
    SCREENSHOT = args.screenshot and os.path.abspath(args.screenshot)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
