#!/usr/bin/env python3
"""Serves one file over HTTP to one address, for a device previewing the project.

Answers GET and HEAD of "/" + the file's name to the allowed address only; no listing, nothing
else of the folder. Prints "ready" once listening. Ends when the program that started it is
gone, or after ten idle minutes.
"""
import argparse
import http.server
import os
import sys
import threading
import time
import urllib.parse

IDLE_SECONDS = 600
POLL_SECONDS = 0.5


class Handler(http.server.BaseHTTPRequestHandler):
    def version_string(self):
        return "PackageServer"

    def log_message(self, format, *args):
        pass

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def answer(self, send_body):
        self.server.touch()
        if self.client_address[0] != self.server.allow:
            self.send_error(403)
            return
        path = urllib.parse.urlsplit(self.path).path
        if urllib.parse.unquote(path) != "/" + self.server.name:
            self.send_error(404)
            return
        try:
            package = open(self.server.file, "rb")
        except OSError:
            self.send_error(404)
            return
        with package:
            size = os.fstat(package.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            if send_body:
                self.connection.sendfile(package)
        self.server.touch()


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, file, allow):
        super().__init__(address, Handler)
        self.file = file
        self.name = os.path.basename(file)
        self.allow = allow
        self.last_request = time.monotonic()

    def touch(self):
        self.last_request = time.monotonic()


def watch(server, parent):
    while True:
        time.sleep(POLL_SECONDS)
        if os.getppid() != parent or time.monotonic() - server.last_request > IDLE_SECONDS:
            os._exit(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--file", required=True)
    parser.add_argument("--port", required=True, type=int)
    parser.add_argument("--bind", required=True)
    parser.add_argument("--allow", required=True)
    arguments = parser.parse_args()
    parent = os.getppid()
    file = os.path.abspath(arguments.file)
    if not os.path.isfile(file):
        print("no such file: " + file, file=sys.stderr)
        return 2
    try:
        server = Server((arguments.bind, arguments.port), file, arguments.allow)
    except OSError as error:
        print("cannot listen on %s:%d: %s" % (arguments.bind, arguments.port, error.strerror), file=sys.stderr)
        return 1
    threading.Thread(target=watch, args=(server, parent), daemon=True).start()
    print("ready", flush=True)
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
