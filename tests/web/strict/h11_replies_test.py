# SPDX-License-Identifier: GPL-3.0-or-later
"""The web server's replies read by a strict HTTP/1.1 parser (h11, Debian's python3-h11).

    python3 h11_replies_test.py <serve_fixture executable>

Starts the real server over the browser tests' fixture library on a free loopback port,
sends each request over its own connection and reads the reply with h11 as a client
would: status line, header syntax, Content-Length against the body, and no byte after
the message (a body sent with the reply to HEAD would be such bytes). Every wait is
bounded.
"""
import json
import selectors
import socket
import subprocess
import sys
import unittest

import h11

STEP_LIMIT_S = 10  # any single wait
SERVER = None  # the fixture server, set by main()


class FixtureServer:
    """serve_fixture on 127.0.0.1, port chosen by the system; it ends when its input closes."""

    def __init__(self, path):
        self.process = subprocess.Popen([path, "0"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        line = self._read_line(30)
        if not line.startswith("LISTENING "):
            self.stop()
            raise RuntimeError(f"the server did not start: {line!r}")
        self.port = int(line.split()[1])

    def _read_line(self, limit_s):
        with selectors.DefaultSelector() as selector:
            selector.register(self.process.stdout, selectors.EVENT_READ)
            if not selector.select(limit_s):
                return ""
        return self.process.stdout.readline().strip()

    def stop(self):
        self.process.stdin.close()
        try:
            self.process.wait(STEP_LIMIT_S)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(STEP_LIMIT_S)


class Reply:
    def __init__(self, response, body):
        self.status = response.status_code
        self.http_version = response.http_version
        self.headers = [(name.decode(), value.decode()) for name, value in response.headers]
        self.body = body

    def header(self, name):
        values = [value for key, value in self.headers if key == name.lower()]
        return values[0] if len(values) == 1 else None

    def head_fields(self):
        """The headers apart from Date, which moves on from one reply to the next."""
        return [(name, value) for name, value in self.headers if name != "date"]


def exchange(method, target, body=b"", headers=(), wire=None):
    """Sends one request and reads its reply with h11. `wire`, when given, is sent in place
    of the request h11 writes (for requests h11 refuses to write); h11 still reads the
    reply as the reply to `method`."""
    client = h11.Connection(our_role=h11.CLIENT)
    fields = [("Host", f"127.0.0.1:{SERVER.port}"), *headers]
    if body:
        fields.append(("Content-Length", str(len(body))))
    request = client.send(h11.Request(method=method, target=target, headers=fields))
    if body:
        request += client.send(h11.Data(data=body))
    request += client.send(h11.EndOfMessage())
    with socket.create_connection(("127.0.0.1", SERVER.port), timeout=STEP_LIMIT_S) as sock:
        sock.sendall(wire if wire is not None else request)
        response, data = None, bytearray()
        while True:
            event = client.next_event()
            if event is h11.NEED_DATA:
                client.receive_data(sock.recv(65536))
            elif isinstance(event, h11.Response):
                response = event
            elif isinstance(event, h11.Data):
                data += event.data
            elif isinstance(event, h11.EndOfMessage):
                break
            else:
                raise AssertionError(f"unexpected {event!r}")
        # The server closes after one reply; nothing may follow the message. h11 keeps
        # the bytes after the message for the next one; there must be none.
        while chunk := sock.recv(65536):
            client.receive_data(chunk)
        client.receive_data(b"")
        trailing = client.trailing_data
        if trailing[0]:
            raise AssertionError(f"{len(trailing[0])} bytes after the message: "
                                 f"{bytes(trailing[0][:80])!r}")
    return Reply(response, bytes(data))


class StrictReplies(unittest.TestCase):
    def assert_reply(self, reply, status, content_type, no_store):
        self.assertEqual(reply.status, status)
        self.assertEqual(reply.header("content-type"), content_type)
        # A length for every reply, and the body has it.
        self.assertEqual(reply.header("content-length"), str(len(reply.body)))
        self.assertEqual(reply.header("cache-control"), "no-store" if no_store else None)
        self.assertTrue(reply.header("server").startswith("Lyrentis/"))
        self.assertTrue(reply.header("date").endswith(" GMT"))

    def test_get_routes(self):
        page = exchange("GET", "/")
        self.assert_reply(page, 200, "text/html", no_store=False)
        self.assertIn(b"<title>Karaoke Queue</title>", page.body)

        tracks = exchange("GET", "/api/tracks")
        self.assert_reply(tracks, 200, "application/json", no_store=True)
        # The fixture's 8 named tracks (two of them video), 205 fillers, the 4 tracks
        # whose shown names the pages check and the 3 versions of one song.
        self.assertEqual(len(json.loads(tracks.body)), 220)

        found = exchange("GET", "/api/search?q=love+song&limit=5")
        self.assert_reply(found, 200, "application/json", no_store=True)
        self.assertEqual([t["filename"] for t in json.loads(found.body)],
                         ["Love Song.zip", "love songs.cdg"])

        show = exchange("GET", "/api/show")
        self.assert_reply(show, 200, "application/json", no_store=True)
        self.assertEqual(json.loads(show.body), {"nowPlaying": None, "queue": []})

        icon = exchange("GET", "/favicon.ico")
        self.assert_reply(icon, 200, "image/png", no_store=False)
        self.assertTrue(icon.body.startswith(b"\x89PNG\r\n\x1a\n"))

    def test_head_has_the_headers_of_get_and_no_body(self):
        for target in ["/", "/favicon.ico", "/api/tracks", "/api/search?q=love",
                       "/api/queue", "/api/show", "/api/nothing", "/nothing"]:
            with self.subTest(target=target):
                get = exchange("GET", target)
                head = exchange("HEAD", target)
                self.assertEqual(head.status, get.status)
                self.assertEqual(head.head_fields(), get.head_fields())
                self.assertNotEqual(get.body, b"")
                self.assertEqual(head.body, b"")

    def test_errors(self):
        # Every error reply is marked no-store, under /api/ and elsewhere.
        cases = [
            ("not found", "GET", "/nothing", {}, 404),
            ("not found under /api/", "GET", "/api/nothing", {}, 404),
            ("bad body", "POST", "/api/queue/add",
             {"body": b'{"trackId": ', "headers": [("Content-Type", "application/json")]}, 400),
            ("malformed field", "GET", "/api/queue",
             {"wire": b"GET /api/queue HTTP/1.1\r\nHost: h\r\nBad Field: x\r\n\r\n"}, 400),
            ("unknown method", "DELETE", "/api/queue", {}, 501),
        ]
        for name, method, target, options, status in cases:
            with self.subTest(name):
                reply = exchange(method, target, **options)
                self.assert_reply(reply, status, "text/html", no_store=True)
                self.assertIn(f"<h1>{status} ".encode(), reply.body)
        # HEAD that fails after its request line: the head of the error reply alone.
        reply = exchange("HEAD", "/", wire=b"HEAD / HTTP/1.1\r\nHost: h\r\nBad Field: x\r\n\r\n")
        self.assertEqual(reply.status, 400)
        self.assertEqual(reply.body, b"")
        self.assertEqual(reply.header("cache-control"), "no-store")
        self.assertEqual(reply.header("content-length"),
                         exchange("GET", "/", wire=b"GET / HTTP/1.1\r\nBad Field: x\r\n\r\n")
                         .header("content-length"))


def main():
    global SERVER
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} <serve_fixture>", file=sys.stderr)
        return 2
    SERVER = FixtureServer(sys.argv[1])
    try:
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    finally:
        SERVER.stop()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
