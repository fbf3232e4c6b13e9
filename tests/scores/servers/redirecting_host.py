# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

"""A web host that serves the files of a folder and answers a request for
/redirect/PATH with a redirect to /PATH, as any server on the way of a plain
HTTP request could.

    python3 redirecting_host.py PORT FOLDER
"""
import functools
import http.server
import sys


class Redirecting(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", self.path[len("/redirect"):])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()

    def log_message(self, *args):
        pass


handler = functools.partial(Redirecting, directory=sys.argv[2])
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), handler).serve_forever()
