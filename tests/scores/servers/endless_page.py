# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

"""A web host whose every page never ends: it sends a score-page-like line
again and again, as fast as the other side takes it.

    python3 endless_page.py PORT
"""
import http.server
import sys

LINE = b"<TR><TD><!--poi-->100</TD><TD><!--nam-->Endless</TD><TD><!--cou-->Nowhere</TD></TR>\r\n" * 800


class Endless(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.end_headers()
        try:
            while True:
                self.wfile.write(LINE)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, *args):
        pass


http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Endless).serve_forever()
