#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A small HTTP(S) server on 127.0.0.1 for the tests of fetching exchange rates.

Started by a test (tests/support/local_rate_server.h), it prints "PORT <n>"
on standard output once it listens and appends each request line it gets to
the --log file. It serves the files of --root and these paths:

  /status/<code>          answers <code> with a short body
  /silent                 reads the request and never answers
  /cut/<file>             says the file's length, sends half of it, closes
  /big                    5 MB, with its Content-Length
  /big-stream             5 MB without a Content-Length (ends by closing)
  /redirect/<file>        302 to /<file> on this server
  /redirect-http/<port>/<file>   302 to http://127.0.0.1:<port>/<file>
  /slow/<file>            the file, one byte every tenth of a second
  /html                   an HTML page

With --proxy it acts as an HTTP proxy that answers itself: a request for
http://any.host/<path> is logged whole and answered as /<path> would be.
With --tls CERT KEY it speaks HTTPS.
"""
import argparse
import http.server
import os
import ssl
import sys
import threading
import time

BIG = 5 * 1000 * 1000
forever = threading.Event()


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    log_file = None
    proxy = False

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    def send_body(self, status, body, content_type="text/xml", length=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        self.wfile.write(body)

    def read_file(self, name):
        path = os.path.join(self.root, os.path.basename(name))
        if not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def do_GET(self):
        with open(self.log_file, "a") as log:
            log.write(self.command + " " + self.path + "\n")
        path = self.path
        if self.proxy:
            if not path.startswith("http://"):
                self.send_body(400, b"not a proxy request\n", "text/plain")
                return
            path = "/" + path[len("http://"):].split("/", 1)[1]
        path = path.split("?", 1)[0]
        parts = path.strip("/").split("/")
        if parts[0] == "status" and len(parts) == 2:
            self.send_body(int(parts[1]), b"no rates here\n", "text/plain")
        elif parts[0] == "silent":
            forever.wait()
        elif parts[0] == "cut" and len(parts) == 2:
            body = self.read_file(parts[1]) or b""
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
        elif parts[0] == "big":
            self.send_body(200, b"<" + b"x" * (BIG - 1))
        elif parts[0] == "big-stream":
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.end_headers()
            chunk = b"x" * 65536
            for _ in range(BIG // len(chunk) + 1):
                try:
                    self.wfile.write(chunk)
                except OSError:
                    return
            self.close_connection = True
        elif parts[0] == "redirect" and len(parts) == 2:
            self.send_response(302)
            self.send_header("Location", "/" + parts[1])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif parts[0] == "redirect-http" and len(parts) == 3:
            self.send_response(302)
            self.send_header("Location", "http://127.0.0.1:%s/%s" % (parts[1], parts[2]))
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif parts[0] == "slow" and len(parts) == 2:
            body = self.read_file(parts[1]) or b""
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            for i in range(len(body)):
                try:
                    self.wfile.write(body[i : i + 1])
                    self.wfile.flush()
                except OSError:
                    return
                time.sleep(0.1)
        elif parts[0] == "html":
            self.send_body(200, b"<!DOCTYPE html><html><body>Moved</body></html>\n", "text/html")
        else:
            body = self.read_file(parts[-1]) if len(parts) == 1 else None
            if body is None:
                self.send_body(404, b"not found\n", "text/plain")
            else:
                self.send_body(200, body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that gave up (a cancel, a size limit) is no fault here


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--proxy", action="store_true")
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    args = parser.parse_args()
    Handler.root = args.root
    Handler.log_file = args.log
    Handler.proxy = args.proxy
    open(args.log, "w").close()
    server = Server(("127.0.0.1", 0), Handler)
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls[0], args.tls[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    sys.stdout.write("PORT %d\n" % server.server_address[1])
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
