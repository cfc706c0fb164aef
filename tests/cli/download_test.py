#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""veltrano-convert --download against a server of this test on 127.0.0.1 (HTTP, and HTTPS with
certificates made here by openssl): the exit code, the message, and user.csv whole or unchanged.

Usage: download_test.py [--wrapper PROGRAM] VELTRANO_CONVERT
--wrapper runs the program through another (wine64 for the Windows build)."""

import argparse
import base64
import http.server
import os
import pty
import select
import shutil
import signal
import socket
import ssl
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest

PROGRAM = None
WRAPPER = []
FSYNC_SHIM = None  # a library whose fsync raises SIGINT the first time

ETAG = '"db-2026-12-20"'
LAST_MODIFIED = "Sun, 20 Dec 2026 04:00:00 GMT"
DATABASE = (
    b"RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY\n"
    + b"".join(b"%d,DL%dABC,Hans,Muster,Mainz,Rheinland-Pfalz,Germany\n" % (2620000 + i, i % 10)
               for i in range(2000)))
EARLIER = b"1234567,DL1ABC,Hans,Mainz,Rheinland-Pfalz,,Germany\n"
HTML = b"<!DOCTYPE html>\n<html><head><title>Maintenance</title></head><body>Back soon</body></html>\n"
# Beginnings of files that are taken for the database.
ACCEPTED = [
    b"\xef\xbb\xbfradio_id,callsign,first_name,last_name,city,state,country,remarks\r\n" + EARLIER,
    b"RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY",  # the header alone
    EARLIER + EARLIER,  # records from the first line on, as the older copies have them
    b"3100001,N0CALL,Jo,Smith,Denver,Colorado,United States,DMR\n",
]
STALL_SECONDS = 1  # the time-out the tests set; the server stalls far longer
CONNECT_SECONDS = 2
MIB = 1 << 20
HEADER_LINE = DATABASE[:DATABASE.index(b"\n") + 1]
# A copy of exactly one mebibyte, which --max-size 1 still takes: the header and one long record.
ONE_MIB = HEADER_LINE + b"2620000,DL1ABC,%s,Mainz,RP,Germany\n"
ONE_MIB %= b"x" * (MIB - len(ONE_MIB) + 2)


class Handler(http.server.BaseHTTPRequestHandler):
    # What the server sends as the database; a test may change it for a run.
    database = DATABASE
    etag = ETAG
    seen = []  # (path, If-None-Match, If-Modified-Since) of every request
    seen_at = []  # (port, path, If-None-Match) of every request
    authorization = []  # the Authorization header of every request
    moving = None  # where /moving sends on to; None: it serves the database itself
    stalling = threading.Event()  # /stall has sent its first bytes
    plain_base = ""  # the plain HTTP server's address
    other_base = ""  # the address of a second plain server, another origin

    def log_message(self, *args):
        pass

    def send(self, status, body=b"", content_type="text/csv", extra=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        Handler.seen.append((self.path, self.headers.get("If-None-Match"),
                             self.headers.get("If-Modified-Since")))
        Handler.seen_at.append((self.server.server_address[1], self.path,
                                self.headers.get("If-None-Match")))
        Handler.authorization.append(self.headers.get("Authorization"))
        validators = [("ETag", Handler.etag), ("Last-Modified", LAST_MODIFIED)]
        if self.path == "/user.csv" or (self.path == "/moving" and Handler.moving is None):
            if self.headers.get("If-None-Match") == Handler.etag:
                self.send_response(304)
                self.send_header("ETag", Handler.etag)
                self.end_headers()
            else:
                self.send(200, Handler.database, extra=validators)
        elif self.path.startswith("/redirect/"):
            left = int(self.path.rsplit("/", 1)[1])
            target = "/user.csv" if left <= 1 else "/redirect/%d" % (left - 1)
            self.send(302, b"", extra=[("Location", target)])
        elif self.path == "/to-plain":
            self.send(302, b"", extra=[("Location", Handler.plain_base + "/user.csv")])
        elif self.path == "/to-ftp":
            self.send(302, b"", extra=[("Location", "ftp://127.0.0.1/user.csv")])
        elif self.path == "/away":
            self.send(302, b"", extra=[("Location", Handler.other_base + "/user.csv")])
        elif self.path == "/moving":
            self.send(302, b"", extra=[("Location", Handler.moving)])
        elif self.path.startswith("/large-header/"):
            # One line of 110 kB, or 120 lines of 1 kB.
            lines = [("X-Padding", "x" * 110000)] if self.path.endswith("/1") else \
                [("X-Padding-%d" % i, "x" * 1000) for i in range(120)]
            self.send(200, DATABASE, extra=lines)
        elif self.path == "/missing":
            self.send(404, b"no such file\n", "text/plain")
        elif self.path == "/error":
            self.send(500, b"it broke\n", "text/plain")
        elif self.path == "/page":
            self.send(200, HTML, "text/html; charset=utf-8")
        elif self.path.startswith("/accepted/"):
            self.send(200, ACCEPTED[int(self.path.rsplit("/", 1)[1])], "application/octet-stream")
        elif self.path == "/sized":
            self.send(200, b"820\r\n" + EARLIER, "text/plain")
        elif self.path == "/plain":
            self.send(200, b"Hello, world\nsecond line\n", "text/plain")
        elif self.path == "/short":
            self.send_response(200)
            self.send_header("Content-Length", str(len(DATABASE)))
            self.end_headers()
            self.wfile.write(DATABASE[: len(DATABASE) // 2])
            self.wfile.flush()
            self.close_connection = True
        elif self.path == "/at-close":
            # No length: the close ends the body, here after its last line.
            self.send_response(200)
            self.end_headers()
            self.wfile.write(DATABASE)
        elif self.path == "/cut-at-close":
            self.send_response(200)
            self.end_headers()
            self.wfile.write(DATABASE[: len(DATABASE) // 2])
        elif self.path == "/chunked-cut":
            # The connection closes after the first chunk, in the middle of a line.
            half = DATABASE[: len(DATABASE) // 2]
            self.wfile.write(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            self.wfile.write(b"%x\r\n%s\r\n" % (len(half), half))
        elif self.path == "/endless":
            self.send_response(200)
            self.end_headers()
            records = DATABASE[len(HEADER_LINE):]
            self.wfile.write(DATABASE)
            while True:
                self.wfile.write(records)
        elif self.path == "/one-mib":
            self.send(200, ONE_MIB)
        elif self.path == "/huge":
            self.send_response(200)
            self.send_header("Content-Length", str(256 * MIB + 1))
            self.end_headers()
            self.wfile.write(DATABASE)
            time.sleep(STALL_SECONDS + 20)
        elif self.path == "/drip":
            # Never a stall of STALL_SECONDS, but far below a kilobyte a second.
            self.send_response(200)
            self.send_header("Content-Length", str(len(DATABASE)))
            self.end_headers()
            for byte in DATABASE:
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(STALL_SECONDS / 4)
        elif self.path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", str(len(DATABASE)))
            self.end_headers()
            self.wfile.write(DATABASE[:1000])
            self.wfile.flush()
            Handler.stalling.set()
            time.sleep(STALL_SECONDS + 20)
        else:
            self.send(404, b"", "text/plain")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    block_on_close = False

    def handle_error(self, request, client_address):
        # The program gives up on an endless or a slow body by closing the connection.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def start_server(context=None):
    server = Server(("127.0.0.1", 0), Handler)
    if context is not None:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def make_certificates(folder):
    """A test authority and two server certificates it signed, one for 127.0.0.1, one for a
    name that does not match the address; and another authority, which signed neither."""
    def run(*args):
        subprocess.run(["openssl", *args], cwd=folder, check=True, capture_output=True)
    key = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    for name in ("ca", "other-ca"):
        run("req", "-x509", *key, "-keyout", name + ".key", "-out", name + ".pem", "-days", "2",
            "-subj", "/CN=Veltrano test authority " + name,
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    for name, alt in (("good", "IP:127.0.0.1"), ("wrong", "DNS:wrong.example")):
        run("req", *key, "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name)
        with open(os.path.join(folder, name + ".ext"), "w") as ext:
            ext.write("subjectAltName=%s\nextendedKeyUsage=serverAuth\n" % alt)
        run("x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile", name + ".ext")
    contexts = {}
    for name in ("good", "wrong"):
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(os.path.join(folder, name + ".pem"),
                                os.path.join(folder, name + ".key"))
        contexts[name] = context
    return os.path.join(folder, "ca.pem"), contexts


def windows():
    return bool(WRAPPER)


class Download(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.certs = tempfile.mkdtemp(prefix="veltrano-certs-")
        cls.ca, contexts = make_certificates(cls.certs)
        cls.fifo = os.path.join(cls.certs, "ca.fifo")  # opened, it would wait for a writer
        os.mkfifo(cls.fifo)
        cls.http = start_server()
        cls.https = start_server(contexts["good"])
        cls.https_wrong = start_server(contexts["wrong"])
        cls.other = start_server()
        cls.base = "http://127.0.0.1:%d" % cls.http.server_address[1]
        Handler.other_base = "http://127.0.0.1:%d" % cls.other.server_address[1]
        cls.unanswered = socket_that_takes_no_connection()
        Handler.plain_base = cls.base

    @classmethod
    def tearDownClass(cls):
        for s in cls.unanswered:
            s.close()
        for server in (cls.http, cls.https, cls.https_wrong, cls.other):
            server.shutdown()
            server.server_close()
        shutil.rmtree(cls.certs, ignore_errors=True)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="veltrano-download-")
        Handler.database = DATABASE
        Handler.etag = ETAG
        Handler.seen = []
        Handler.seen_at = []
        Handler.authorization = []
        Handler.moving = None
        Handler.stalling.clear()

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def command(self, *args):
        return WRAPPER + [PROGRAM, *args, "--stall-timeout", str(STALL_SECONDS),
                          "--connect-timeout", str(CONNECT_SECONDS)]

    def run_tool(self, *args, before=()):
        """Runs the program with args in the test's folder; before, a command that then runs it."""
        done = subprocess.run([*before, *self.command(*args)], cwd=self.folder,
                              capture_output=True, timeout=120)
        return done.returncode, done.stdout.decode(), done.stderr.decode().replace("\r\n", "\n")

    def files(self):
        return sorted(os.listdir(self.folder))

    def test_fetches_converts_and_keeps_the_validators(self):
        url = self.base + "/user.csv"
        code, out, err = self.run_tool("--download", "--url", url)
        self.assertEqual((code, err), (0, ""))
        out = out.replace("\r\n", "\n")
        self.assertTrue(out.startswith("Downloaded user.csv: %d bytes from %s\n" % (len(DATABASE), url)
                                       + "File name read: user.csv\nLines found: 2001\n"), out)
        self.assertIn("Lines accepted : 2000\n", out)
        self.assertEqual(self.read("user.csv"), DATABASE)
        self.assertEqual(self.files(), ["contacts_users_2000.csv", "user.csv", "user.csv.meta"])
        meta = self.read("user.csv.meta").decode()
        self.assertIn("ETag: %s\n" % ETAG, meta)
        self.assertIn("Last-Modified: %s\n" % LAST_MODIFIED, meta)

    def test_converts_the_download_as_if_it_were_given_as_input(self):
        url = self.base + "/user.csv"
        choice = ["--id-prefix", "262000,2620010", "--limit", "7", "--dedupe"]
        code, out, err = self.run_tool("--download", *choice, "--url", url)
        self.assertEqual((code, err), (0, ""))
        downloaded, converted = out.replace("\r\n", "\n").split("\n", 1)
        self.assertEqual(downloaded, "Downloaded user.csv: %d bytes from %s" % (len(DATABASE), url))
        self.assertIn("Layout: radioid.net user.csv\n", converted)
        contacts = self.read("contacts_users_7.csv")
        os.remove(self.path("contacts_users_7.csv"))
        done = subprocess.run(WRAPPER + [PROGRAM, *choice, "user.csv"], cwd=self.folder,
                              capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.decode().replace("\r\n", "\n"), converted)
        self.assertEqual(self.read("contacts_users_7.csv"), contacts)

    def test_a_wrong_option_costs_no_download(self):
        for wrong in (["--limit", "0"], ["--layout", "csv"], ["--stall-timeout", "0"],
                      ["--connect-timeout", "x"], ["--url="], ["--max-size", "0"]):
            with self.subTest(wrong=wrong):
                done = subprocess.run(WRAPPER + [PROGRAM, "--download", "--url",
                                                 self.base + "/user.csv", *wrong],
                                      cwd=self.folder, capture_output=True, timeout=60)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(Handler.seen, [])
                self.assertEqual(self.files(), [])

    def test_unchanged_database_is_not_fetched_again(self):
        url = self.base + "/user.csv"
        self.assertEqual(self.run_tool("--download-only", "--url", url)[0], 0)
        code, out, err = self.run_tool("--download-only", "--url", url)
        self.assertEqual((code, out.replace("\r\n", "\n"), err), (0, "user.csv is up to date\n", ""))
        self.assertEqual(Handler.seen[-1], ("/user.csv", ETAG, LAST_MODIFIED))
        self.assertEqual(self.read("user.csv"), DATABASE)
        self.assertEqual(self.files(), ["user.csv", "user.csv.meta"], "--download-only converts nothing")
        # Up to date, --download still converts the copy it has.
        code, out, _ = self.run_tool("--download", "--url", url)
        self.assertEqual(code, 0)
        self.assertTrue(out.startswith("user.csv is up to date"), out)
        self.assertIn("File name read: user.csv", out)

    def test_validators_are_sent_only_for_the_copy_they_belong_to(self):
        url = self.base + "/user.csv"
        self.assertEqual(self.run_tool("--download-only", "--url", url)[0], 0)
        # The database changed on the server: a new copy comes.
        Handler.etag = '"db-2026-12-21"'
        Handler.database = DATABASE + b"2629999,DL9ZZZ,Eva,Beispiel,Trier,Rheinland-Pfalz,Germany\n"
        code, out, _ = self.run_tool("--download-only", "--url", url)
        self.assertEqual(code, 0)
        self.assertEqual(Handler.seen[-1][1], ETAG)
        self.assertEqual(self.read("user.csv"), Handler.database)
        # The copy was changed by hand, cut or grown: its validators are not sent, the whole
        # file comes.
        for edited in (b"edited", Handler.database + b"2629998,DL9ZZY,Jo,,Bonn,,Germany\n"):
            with self.subTest(edited=len(edited)):
                self.write("user.csv", edited)
                self.assertEqual(self.run_tool("--download-only", "--url", url)[0], 0)
                self.assertEqual(Handler.seen[-1], ("/user.csv", None, None))
                self.assertEqual(self.read("user.csv"), Handler.database)
        # Another address: the validators of the first are not sent to it.
        self.assertEqual(self.run_tool("--download-only", "--url", self.base + "/redirect/1")[0], 0)
        self.assertEqual(Handler.seen[-2:], [("/redirect/1", None, None), ("/user.csv", None, None)])

    def test_validators_go_only_to_the_origin_that_gave_them(self):
        here, there = self.http.server_address[1], self.other.server_address[1]
        # They came from the other server, through a redirect: only that one gets them back.
        away = self.base + "/away"
        self.assertEqual(self.run_tool("--download-only", "--url", away)[0], 0)
        code, out, _ = self.run_tool("--download-only", "--url", away)
        self.assertEqual((code, out.replace("\r\n", "\n")), (0, "user.csv is up to date\n"))
        self.assertEqual(Handler.seen_at[-2:], [(here, "/away", None), (there, "/user.csv", ETAG)])
        # They came from this server, which now sends on to the other one: they stay here.
        os.remove(self.path("user.csv"))
        moving = self.base + "/moving"
        self.assertEqual(self.run_tool("--download-only", "--url", moving)[0], 0)
        Handler.moving = Handler.other_base + "/user.csv"
        self.assertEqual(self.run_tool("--download-only", "--url", moving)[0], 0)
        self.assertEqual(Handler.seen_at[-2:], [(here, "/moving", ETAG), (there, "/user.csv", None)])
        self.assertEqual(self.read("user.csv"), DATABASE)

    def test_credentials_of_the_address_are_neither_kept_nor_printed(self):
        plain = self.base + "/user.csv"
        url = plain.replace("http://", "http://alice:s3cret@")
        code, out, err = self.run_tool("--download-only", "--url", url)
        self.assertEqual((code, out.replace("\r\n", "\n"), err),
                         (0, "Downloaded user.csv: %d bytes from %s\n" % (len(DATABASE), plain), ""))
        meta = self.read("user.csv.meta")
        self.assertIn(b"URL: %s\n" % plain.encode(), meta)
        self.assertNotIn(b"s3cret", meta)
        self.assertNotIn(b"alice", meta)
        if not windows():  # libcurl sends them to the address's host; WinHTTP leaves them out
            self.assertEqual(Handler.authorization[-1],
                             "Basic " + base64.b64encode(b"alice:s3cret").decode())
        # The record is the address's, whatever credentials go with it.
        code, out, _ = self.run_tool("--download-only", "--url", url.replace("s3cret", "other"))
        self.assertEqual((code, out.replace("\r\n", "\n")), (0, "user.csv is up to date\n"))

    def test_a_record_file_of_another_kind_is_passed_over(self):
        """Each case puts something in place of the record of a fetch, which held the right
        validators: the next fetch sends none, and leaves the thing as it was or replaces it."""
        url = self.base + "/user.csv"
        record = self.path("user.csv.meta")
        note = b"X-Note: a line that no fresh record has\n"
        def protected(meta):
            self.write("user.csv.meta", meta + note)
            os.chmod(record, 0o444)
        cases = [
            ("a pipe", lambda meta: os.mkfifo(record),
             lambda meta: self.assertTrue(stat.S_ISFIFO(os.lstat(record).st_mode))),
            ("a folder", lambda meta: os.mkdir(record),
             lambda meta: self.assertTrue(os.path.isdir(record))),
            ("write-protected", protected,
             lambda meta: self.assertEqual(self.read("user.csv.meta"), meta + note)),
            ("over 4 KiB",
             lambda meta: self.write("user.csv.meta", meta + b"X-Note: " + b"x" * 4096 + b"\n"),
             lambda meta: self.assertEqual(self.read("user.csv.meta"), meta, "a fresh record")),
        ]
        for what, make, check in cases:
            with self.subTest(what=what):
                for name in self.files():
                    (os.rmdir if os.path.isdir(self.path(name)) else os.remove)(self.path(name))
                self.assertEqual(self.run_tool("--download-only", "--url", url)[0], 0)
                meta = self.read("user.csv.meta")
                os.remove(record)
                make(meta)
                code, _, err = self.run_tool("--download-only", "--url", url)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(Handler.seen[-1], ("/user.csv", None, None))
                self.assertEqual(self.read("user.csv"), DATABASE)
                check(meta)

    def test_takes_the_header_or_a_record_as_the_first_line(self):
        for index, body in enumerate(ACCEPTED):
            with self.subTest(body=body[:40]):
                code, _, err = self.run_tool("--download-only", "--url",
                                             self.base + "/accepted/%d" % index)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(self.read("user.csv"), body)

    def test_takes_a_whole_copy_up_to_the_bound(self):
        for path, args, body in (("/at-close", [], DATABASE),  # no length: the close ends it
                                 ("/one-mib", ["--max-size", "1"], ONE_MIB)):
            with self.subTest(path=path):
                code, _, err = self.run_tool("--download-only", "--url", self.base + path, *args)
                self.assertEqual((code, err), (0, ""))
                self.assertEqual(self.read("user.csv"), body)

    def test_follows_up_to_five_redirects(self):
        code, _, err = self.run_tool("--download-only", "--url", self.base + "/redirect/5")
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(self.read("user.csv"), DATABASE)

    def test_the_stall_clock_starts_with_the_connection(self):
        # A server that takes the connection only long after the request, when a stall would long
        # since have been told: the wait for the connection is the connect time-out's, and the
        # stall time-out counts from the connection on.
        listener, *fillers = socket_that_takes_no_connection()
        self.addCleanup(listener.close)
        port = listener.getsockname()[1]
        url = "http://127.0.0.1:%d/user.csv" % port
        child = subprocess.Popen(WRAPPER + [PROGRAM, "--download-only", "--url", url,
                                            "--stall-timeout", str(STALL_SECONDS),
                                            "--connect-timeout", "300"],
                                 cwd=self.folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.addCleanup(child.kill)
        wait_until_connecting(port, {s.getsockname()[1] for s in fillers})
        # Three stall time-outs after the request, it still waits for its connection.
        with self.assertRaises(subprocess.TimeoutExpired):
            child.wait(3 * STALL_SECONDS)
        for s in fillers:
            s.close()
        listener.listen(16)
        server = Server(listener.getsockname(), Handler, bind_and_activate=False)
        server.socket.close()
        server.socket = listener
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.shutdown)
        # The system tries the connection again some seconds later; then the copy comes at once.
        _, err = child.communicate(timeout=120)
        self.assertEqual((child.returncode, err.decode()), (0, ""))
        self.assertEqual(self.read("user.csv"), DATABASE)

    def test_secure_download_with_a_trusted_certificate(self):
        if windows():
            self.skipTest("WinHTTP takes no file of trusted authorities")
        url = "https://127.0.0.1:%d/user.csv" % self.https.server_address[1]
        code, _, err = self.run_tool("--download-only", "--url", url, "--ca-file", self.ca)
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(self.read("user.csv"), DATABASE)

    def failures(self):
        """(what, arguments, the reason the message gives, or its beginning when it ends in ...)"""
        good = "https://127.0.0.1:%d/user.csv" % self.https.server_address[1]
        wrong = "https://127.0.0.1:%d/user.csv" % self.https_wrong.server_address[1]
        closed = socket_nobody_listens_on()
        trusted = [] if windows() else ["--ca-file", self.ca]
        unix = [] if windows() else [
            ("authorities from a pipe", [good, "--ca-file", self.fifo],
             "the file of trusted authorities %s is not a regular file" % self.fifo),
            # Wine cuts a header line to the length of its buffer and keeps nothing more.
            ("a header line over 100 kB", [self.base + "/large-header/1"],
             "the server's header is too large"),
        ]
        return unix + [
            ("404", [self.base + "/missing"], "HTTP status 404 (Not Found)"),
            ("500", [self.base + "/error"], "HTTP status 500 (Internal Server Error)"),
            ("HTML page", [self.base + "/page"], "not a user database: got an HTML page"),
            ("a size line first", [self.base + "/sized"],
             "not a user database: its first line is neither the radioid.net header nor a record"),
            ("other text", [self.base + "/plain"],
             "not a user database: its first line is neither the radioid.net header nor a record"),
            ("cut short", [self.base + "/short"],
             "the transfer ended after %d of %d bytes" % (len(DATABASE) // 2, len(DATABASE))),
            ("stall", [self.base + "/stall"], "time-out: no data for %d s" % STALL_SECONDS),
            ("drip", [self.base + "/drip"],
             "time-out: less than 1 KiB a second for %d s" % STALL_SECONDS),
            ("endless", [self.base + "/endless", "--max-size", "1"],
             "the copy is larger than 1 MiB (--max-size raises the bound)"),
            ("announced too large", [self.base + "/huge"],
             "the copy is larger than 256 MiB (--max-size raises the bound)"),
            ("cut at the close", [self.base + "/cut-at-close"],
             "the copy ends in the middle of a line"),
            ("cut after a chunk", [self.base + "/chunked-cut"],
             "the copy ends in the middle of a line" if windows() else
             "the transfer broke off after %d bytes" % (len(DATABASE) // 2)),
            ("redirects", [self.base + "/redirect/6"], "more than 5 redirects"),
            ("name mismatch", [wrong, *trusted], "TLS failure: ..."),
            ("untrusted", [good], "TLS failure: ..."),
            ("https to http", [good.replace("/user.csv", "/to-plain"), *trusted],
             "refused a redirect from https to http" if trusted else "TLS failure: ..."),
            ("https to ftp", [good.replace("/user.csv", "/to-ftp"), *trusted],
             "refused a redirect from https to ftp" if trusted else "TLS failure: ..."),
            ("http to ftp", [self.base + "/to-ftp"], "refused a redirect from http to ftp"),
            ("header lines over 100 kB", [self.base + "/large-header/120"],
             "the server's header is too large"),
            ("refused", ["http://127.0.0.1:%d/user.csv" % closed], "could not connect: ..."),
            ("connect time-out",
             ["http://127.0.0.1:%d/user.csv" % self.unanswered[0].getsockname()[1]],
             "time-out: no connection within %d s" % CONNECT_SECONDS),
        ]

    def test_ca_file_replaces_the_systems_authorities(self):
        if windows():
            self.skipTest("WinHTTP takes no file of trusted authorities")
        namespace = mount_namespace()
        if namespace is None:
            self.skipTest("unshare may not make a mount namespace here, so the system's store "
                          "cannot be one of the test's own")
        # A system store that trusts the test's authority, hashed and as the bundle, over the
        # folder where libcurl looks for both.
        store = os.path.join(self.folder, "store")
        os.mkdir(store)
        shutil.copy(self.ca, os.path.join(store, "veltrano-test.pem"))
        shutil.copy(self.ca, os.path.join(store, "ca-certificates.crt"))
        subprocess.run(["openssl", "rehash", store], check=True, capture_output=True)
        with_store = [*namespace, "sh", "-c", 'mount --bind "$0" /etc/ssl/certs && exec "$@"',
                      store]
        url = "https://127.0.0.1:%d/user.csv" % self.https.server_address[1]
        other = os.path.join(self.certs, "other-ca.pem")
        for args, code in (([], 0), (["--ca-file", other], 1)):
            with self.subTest(args=args):
                if os.path.exists(self.path("user.csv")):
                    os.remove(self.path("user.csv"))
                done, _, err = self.run_tool("--download-only", "--url", url, *args,
                                             before=with_store)
                self.assertEqual(done, code, err)
                if code == 0:
                    self.assertEqual(self.read("user.csv"), DATABASE)
                else:
                    self.assertTrue(err.startswith("veltrano-convert: download failed: "
                                                   "TLS failure: "), err)
                    self.assertFalse(os.path.exists(self.path("user.csv")))

    def test_a_failed_download_leaves_the_earlier_copy(self):
        for what, args, reason in self.failures():
            for earlier in (True, False):
                with self.subTest(what=what, earlier=earlier):
                    for name in self.files():
                        os.remove(self.path(name))
                    if earlier:
                        self.write("user.csv", EARLIER)
                    code, out, err = self.run_tool("--download", "--url", *args)
                    self.assertEqual(code, 1, err)
                    self.assertEqual(out, "")
                    tail = "; user.csv was not changed\n" if earlier else "; no user.csv was written\n"
                    expected = "veltrano-convert: download failed: " + reason
                    if reason.endswith("..."):
                        self.assertTrue(err.startswith(expected[:-3]), err)
                        self.assertTrue(err.endswith(tail), err)
                        self.assertEqual(err.count("\n"), 1, err)
                    else:
                        self.assertEqual(err, expected + tail)
                    self.assertEqual(self.files(), ["user.csv"] if earlier else [],
                                     "no temporary file, no contacts file")
                    if earlier:
                        self.assertEqual(self.read("user.csv"), EARLIER)

    def run_on_mount(self, options, *args):
        """Runs the program with args in a mount namespace where the test's folder is a tmpfs
        mounted with options, holding what the folder held; the folder then holds what the tmpfs
        held after the run."""
        namespace = mount_namespace()
        if namespace is None:
            self.skip_needing_root("a tmpfs of the test's own, in a mount namespace")
        saved = tempfile.mkdtemp(prefix="veltrano-mount-")
        script = (
            'folder=$1 options=$2 saved=$3; shift 3\n'
            'cp -a "$folder/." "$saved" && mount -t tmpfs -o size=1m veltrano "$folder" &&\n'
            'cp -a "$saved/." "$folder" && rm -rf "$saved"/* &&\n'
            'mount -o "remount,$options" "$folder" && cd "$folder" || exit 99\n'
            '"$@"; code=$?\n'
            'cp -a "$folder/." "$saved" || exit 99\n'
            'exit $code\n')
        try:
            done = subprocess.run([*namespace, "sh", "-c", script, "sh", self.folder, options,
                                   saved, *self.command(*args)], capture_output=True, timeout=120)
            self.assertNotEqual(done.returncode, 99, done.stderr)
            shutil.rmtree(self.folder)
            shutil.copytree(saved, self.folder)
        finally:
            shutil.rmtree(saved, ignore_errors=True)
        return done.returncode, done.stdout.decode(), done.stderr.decode().replace("\r\n", "\n")

    def skip_needing_root(self, what):
        why = "needs root for %s (or a user namespace where unshare may make one)" % what
        if os.environ.get("VELTRANO_REQUIRE_ROOT_TESTS") == "1":
            self.fail(why + "; VELTRANO_REQUIRE_ROOT_TESTS=1 wants it to run")
        self.skipTest(why)

    def test_a_copy_that_cannot_be_stored_leaves_the_earlier_one(self):
        if windows():
            self.skipTest("Wine's server, outside the mount namespace, would create the files "
                          "where the program does not see them")
        for what, options, reason in (("a full disk", "size=64k", "No space left on device"),
                                      ("a read-only folder", "ro", "Read-only file system")):
            with self.subTest(what=what):
                self.write("user.csv", EARLIER)
                code, out, err = self.run_on_mount(options, "--download", "--url",
                                                   self.base + "/user.csv")
                self.assertEqual((code, out), (1, ""), err)
                self.assertEqual(err, "veltrano-convert: download failed: user.csv cannot be "
                                      "written: %s; user.csv was not changed\n" % reason)
                self.assertEqual(self.files(), ["user.csv"])
                self.assertEqual(self.read("user.csv"), EARLIER)

    def test_wrong_usage(self):
        for args in (["--download", "input.csv"], ["--url", self.base], ["input.csv", "--url=x"],
                     ["--stall-timeout", "5", "input.csv"], ["--download", "--url"]):
            with self.subTest(args=args):
                done = subprocess.run(WRAPPER + [PROGRAM, *args], cwd=self.folder,
                                      capture_output=True, timeout=60)
                self.assertEqual(done.returncode, 2)
                self.assertIn(b"Usage: veltrano-convert", done.stderr)
                self.assertEqual(self.files(), [])

    def test_the_bar_is_drawn_on_a_terminal(self):
        if windows():
            self.skipTest("no pseudo terminal for the Windows program")
        url = self.base + "/user.csv"
        pid, terminal = pty.fork()
        if pid == 0:
            os.chdir(self.folder)
            fd = os.open(os.devnull, os.O_WRONLY)
            os.dup2(fd, 1)
            try:
                os.execv(PROGRAM, [PROGRAM, "--download-only", "--url", url])
            finally:
                os._exit(127)
        screen = b""
        while True:
            try:
                chunk = os.read(terminal, 4096)
            except OSError:
                break
            if not chunk:
                break
            screen += chunk
        _, status = os.waitpid(pid, 0)
        self.assertEqual(os.waitstatus_to_exitcode(status), 0)
        self.assertIn(b"[" + b"#" * 30 + b"] 100%", screen)
        self.assertIn(b"of 0.1 MB", screen)
        self.assertEqual(self.read("user.csv"), DATABASE)

    def test_an_interrupt_leaves_the_earlier_copy(self):
        if windows():
            self.skipTest("no interrupt sent to the Windows program from here")
        self.write("user.csv", EARLIER)
        child = subprocess.Popen([PROGRAM, "--download", "--url", self.base + "/stall",
                                  "--stall-timeout", "60"], cwd=self.folder,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertTrue(Handler.stalling.wait(10), "the transfer got under way")
        wait_until_written(child.pid, 1000)  # the first bytes are in the temporary file
        child.send_signal(signal.SIGINT)
        out, err = child.communicate(timeout=30)
        self.assertEqual(child.returncode, -signal.SIGINT, "ended by the signal")
        self.assertEqual(err, b"veltrano-convert: download failed: interrupted; "
                              b"user.csv was not changed\n")
        self.assertEqual(self.files(), ["user.csv"])
        self.assertEqual(self.read("user.csv"), EARLIER)

    def test_an_interrupt_while_the_copy_is_flushed_is_not_lost(self):
        if windows() or FSYNC_SHIM is None:
            self.skipTest("the interrupting fsync is a library preloaded on Linux")
        self.write("user.csv", EARLIER)
        url = self.base + "/user.csv"
        # The sanitizers' run-time wants to come first, before any preloaded library.
        asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
        done = subprocess.run([PROGRAM, "--download", "--url", url], cwd=self.folder,
                              capture_output=True, timeout=60,
                              env=dict(os.environ, LD_PRELOAD=FSYNC_SHIM, ASAN_OPTIONS=asan))
        self.assertEqual(done.returncode, -signal.SIGINT, done.stderr)
        # The copy was being put in place in one step: it is there, but nothing follows.
        self.assertEqual(done.stdout, b"Downloaded user.csv: %d bytes from %s\n"
                                      % (len(DATABASE), url.encode()))
        self.assertEqual(done.stderr, b"veltrano-convert: interrupted; user.csv is the new copy\n")
        self.assertEqual(self.files(), ["user.csv"], "no contacts file, no record")
        self.assertEqual(self.read("user.csv"), DATABASE)


_namespace = []


def mount_namespace():
    """The command that runs a program in a mount namespace of its own, as root or as the root of
    a user namespace where the system lets anybody make one; None where neither may."""
    if not _namespace:
        _namespace.append(None)
        for command in (["unshare", "--mount"], ["unshare", "--map-root-user", "--mount"]):
            try:
                if subprocess.run([*command, "true"], capture_output=True).returncode == 0:
                    _namespace[0] = command
                    break
            except FileNotFoundError:
                break
    return _namespace[0]


def wait_until_written(pid, count, timeout=10):
    """Waits until the process pid has written count bytes (Linux: /proc/PID/io), at most
    timeout seconds, by asking whenever the system lets the process run."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with open("/proc/%d/io" % pid) as io:
            fields = dict(line.split(": ") for line in io.read().splitlines())
        if int(fields["wchar"]) >= count:
            return
        os.sched_yield()
    raise AssertionError("the program wrote less than %d bytes in %d s" % (count, timeout))


def wait_until_connecting(port, others, timeout=60):
    """Waits until a connection to 127.0.0.1:port from none of the local ports others is being
    tried (Linux: /proc/net/tcp lists it as SYN_SENT), at most timeout seconds."""
    remote = "0100007F:%04X" % port
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with open("/proc/net/tcp") as table:
            for line in table.read().splitlines()[1:]:
                local, peer, state = line.split()[1:4]
                if peer == remote and state == "02" and int(local.split(":")[1], 16) not in others:
                    return
        time.sleep(0.01)
    raise AssertionError("no connection to port %d was tried in %d s" % (port, timeout))


def socket_nobody_listens_on():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def socket_that_takes_no_connection():
    """A listening socket whose queue of connections is full: the system drops further
    connection requests, so that a client's connect waits. Returns it and the connections that
    fill it, to be kept open."""
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(0)
    sockets = [listener]
    for _ in range(3):
        client = socket.socket()
        client.setblocking(False)
        try:
            client.connect(listener.getsockname())
        except BlockingIOError:
            pass
        sockets.append(client)
    # The queue is full once the system has taken a connection into it.
    select.select([], sockets[1:], [], 5)
    return sockets


def main():
    global PROGRAM, WRAPPER, FSYNC_SHIM
    parser = argparse.ArgumentParser()
    parser.add_argument("--wrapper")
    parser.add_argument("--fsync-shim")
    parser.add_argument("program")
    args, rest = parser.parse_known_args()
    PROGRAM = os.path.abspath(args.program)
    WRAPPER = [args.wrapper] if args.wrapper else []
    FSYNC_SHIM = args.fsync_shim and os.path.abspath(args.fsync_shim)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
