#!/usr/bin/env python3
"""A static content server for the hot-update end-to-end test, on a free port of 127.0.0.1.

Usage: hotfix_server.py ROOT HOLDFILE. Prints the port on its first line, then serves ROOT. Every GET
is logged to stderr as "GET PATH". While HOLDFILE exists, a package (.zip) answer sends half of its
bytes, logs "HELD PATH" and sends the rest only once HOLDFILE is gone: a download the test can
photograph or interrupt.
"""
import http.server
import os
import sys
import time

ROOT, HOLD = sys.argv[1], sys.argv[2]


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=ROOT, **kwargs)

    def log_message(self, *args):
        pass

    def do_GET(self):
        sys.stderr.write("GET %s\n" % self.path)
        sys.stderr.flush()
        super().do_GET()

    def copyfile(self, source, outputfile):
        data = source.read()
        if self.path.endswith(".zip") and os.path.exists(HOLD):
            half = len(data) // 2
            outputfile.write(data[:half])
            outputfile.flush()
            sys.stderr.write("HELD %s\n" % self.path)
            sys.stderr.flush()
            while os.path.exists(HOLD):
                time.sleep(0.05)
            data = data[half:]
        try:
            outputfile.write(data)
        except OSError:
            pass  # the game went away mid-download


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
